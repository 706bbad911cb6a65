#pragma once
// "Orbite circulaire à cette altitude": the geocentric speed of a circular orbit at the altitude
// being edited, set as the user would type it.
#include "Contexte.h"

namespace kestrune {

// Circular speed at an altitude, km/s: sqrt(mu / r), mu = G0·RT² (m³/s²) and r = RT + altitude
// (m), with the program's own constants.
double vitesseCirculaire(const Etat& e, double altitudeKm);

// The same speed rounded to 0.1 m/s, the value the entry sets (km/s).
double vitesseCirculaireSaisie(const Etat& e, double altitudeKm);

// Types the firing angle 0 and the circular speed at the current altitude into the geocentric
// speed through the editor ("Valid." on each slot); latitude, azimuth and altitude stay. Refused
// during a run.
void MenuOrbCircAlt_Click(Contexte& k);

}  // namespace kestrune
