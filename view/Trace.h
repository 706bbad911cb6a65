#pragma once
// Plotting of the trajectory and of the ground track during a run.
#include "Modele.h"

namespace kestrune {

// Plots the point (X, Y in the record, z) at distance R (m) from the centre, run time T (s) at
// the start of the step; sol = 1 for the ground point.
void tracerPoint(Modele& k, EtatTrace& t, double z, double R, double T, int sol);

// Stores (X, Y, z) into the ring at t.indice and advances it (1001 cells, back to 0).
void stockerPoint(Modele& k, EtatTrace& t, double z);

// Every NDM calls, redraws the globe turned to T·WW.
void tourGlobe(Modele& k, const EtatTrace& t, double T);

}  // namespace kestrune
