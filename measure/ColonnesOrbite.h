#pragma once
// The orbit's figures and the specific energies of one step as CSV columns, for the timeline of
// a run (kestrune-sim --orbit). Numbers in full precision, whatever the locale.
#include <vector>

#include "LigneCSV.h"
#include "Modele.h"
#include "Orbite.h"

namespace kestrune {

// a_km, e, perigee_km, apogee_km, period_s, inclination_deg, ek_mj_kg, ep_mj_kg, em_mj_kg, with
// their French titles.
const std::vector<Colonne>& colonnesOrbite();

// The columns of colonnesOrbite() for the body after step p, added to a row, with the constants
// of the run (worked out once per run): semi-major axis (km, negative when the orbit is open),
// eccentricity, perigee and apogee altitudes (km), Kepler period (s), inclination (degrees),
// kinetic, potential and total specific energies (MJ/kg). Apogee and period are empty on an
// open orbit, the inclination for a purely radial motion.
void ajouterColonnesOrbite(LigneCSV& ligne, const Constantes& c, const Pas& p);

}  // namespace kestrune
