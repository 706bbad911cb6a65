#pragma once
// The readouts of the window "Mesures" as texts: French labels, values in the plain form of
// the main window's readouts (the user's decimal separator), units after a blank.
#include <string>
#include <vector>

#include "Enregistreur.h"

namespace kestrune {

struct Lecture {
    std::string libelle;  // "Altitude du périgée"
    std::string valeur;   // "375 km", or "—" when there is nothing to show
};

// Every readout, in the order of the window: the orbit of the last state, its energies, then
// what was measured over the run. Empty record: every value is "—".
std::vector<Lecture> lecturesMesures(const Enregistreur& r);

// A duration as the window shows it, the detail to the nearest minute: "5745 s (1 h 36 min)",
// "1718600 s (19 J 21 h 23 min)".
std::string texteDuree(double secondes);

}  // namespace kestrune
