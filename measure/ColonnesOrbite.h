#pragma once
// The orbit's figures and the specific energies of one step as CSV columns, for the timeline of
// a run (kestrune-sim --orbit). Numbers in full precision with a point, whatever the locale.
#include <string>

#include "Modele.h"
#include "NombreCsv.h"
#include "Orbite.h"

namespace kestrune {

// "a_km,e,perigee_km,apogee_km,period_s,inclination_deg,ek_mj_kg,ep_mj_kg,em_mj_kg"
std::string enteteOrbite();

// The columns of enteteOrbite() for the body after step p, with the program's constants of k:
// semi-major axis (km, negative when the orbit is open), eccentricity, perigee and apogee
// altitudes (km), Kepler period (s), inclination (degrees), kinetic, potential and total
// specific energies (MJ/kg). Apogee and period are empty on an open orbit, the inclination for
// a purely radial motion.
std::string colonnesOrbite(const Modele& k, const Pas& p);
// The same columns appended to a row, each after a comma, with the constants of the run
// (worked out once per run): no allocation once the row has grown to its size.
void ajouterColonnesOrbite(std::string& ligne, const Constantes& c, const Pas& p);

}  // namespace kestrune
