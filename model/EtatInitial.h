#pragma once
// The initial state of a run from the six initial conditions: the physics of Initialisations.
#include "Etat.h"

namespace kestrune {

// Copies the conditions into PCI (physics order): slot 3 latitude, slot 0 altitude, the speed
// of slot 1 or 2 as MDVI says, slot 4 azimuth, slot 5 firing angle. PCI[5], the time step, is a
// setting of its own and stays.
void copierConditions(Etat& e);

// Circular and escape speeds at the initial altitude PCI[1], m/s, with the G0 in force.
double vitesseCirculaireInitiale(const Etat& e);
double vitesseLiberationInitiale(const Etat& e);

// The launch point and velocity (XI..VZI, VIRG), the gravity of the case (G0), the time step DT
// from PCI[5], then the trial step that gives the initial speed relative to the Earth
// (VXT, VYT, VZT, VIRTINI, VIRTAF).
void calculerEtatInitial(Etat& e);

}  // namespace kestrune
