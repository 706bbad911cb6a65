#pragma once
// "Vue d'ensemble": the zoom at which the whole lesson fits the drawing window, the view angles
// unchanged. Before a run (nothing stored since the last "Efface") the whole orbit of the initial
// state, known by its osculating apogee; after a run the trajectory drawn (the stored points).
#include "Contexte.h"

namespace kestrune {

// Beyond this apogee distance from the Earth's centre (and for an open orbit) the far view is
// taken: the smallest zoom.
constexpr double APOGEE_VUE_LOINTAINE = 400000e3;  // m
// Share of the drawing window's half-width and half-height that the picture may fill.
constexpr double PART_CADRE = 0.9;

// The zoom setting HSF (50 to 1000, F = HSF / 200) of the overview for the view in use.
double zoomEnsemble(const Etat& e);

// Zooms to the overview as the keys and the right-button drag zoom (also during a run).
void vueEnsemble(Contexte& k);

}  // namespace kestrune
