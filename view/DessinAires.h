#pragma once
// Kepler's second law on the picture: the sectors the radius swept in equal times, from the
// Earth's centre to the trajectory, filled alternately in two colours, each complete one with
// its area. Geocentric frame only (in the turning frame the trajectory is not the orbit).
#include "AiresBalayees.h"
#include "Calque.h"
#include "Etat.h"

namespace kestrune {

void ajouterAires(Calque& c, const Etat& e, const AiresBalayees& aires);

// "12 min 30 s", "1 h 36 min", "45 s": a sector's duration for the legend.
std::string texteDureeSecteur(double secondes);

}  // namespace kestrune
