#pragma once
// The caption under a saved picture or graph: which case (the one chosen last, or «Conditions
// choisies»), the six initial conditions as their buttons show them (with a decimal comma), the
// time step, the frame and the run time shown, so that a worksheet keeps what the picture is of.
#include <string>
#include <vector>

#include "Contexte.h"

namespace kestrune {

// Three or four lines of plain text.
std::vector<std::string> legendeDuVol(const Contexte& k);

// What the run is: the name of the conditions a case or a menu entry set (the case's menu entry,
// «Orbite circulaire à 1000 km»), followed by « (modifié)» once a condition was changed after it;
// «Conditions choisies» for conditions entered by hand.
std::string nomAfficheDuCas(const Contexte& k);
// The caption of a designed menu entry.
std::string legendeDuMenu(Ctl menu);

}  // namespace kestrune
