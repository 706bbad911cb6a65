#pragma once
// The caption under a saved picture or graph: which case (the one chosen last, or «Conditions
// choisies»), the six initial conditions as their buttons show them, the time step, the frame
// and the run time shown, so that a worksheet keeps what the picture is of.
#include <string>
#include <vector>

#include "Contexte.h"

namespace kestrune {

// Three or four lines of plain text.
std::vector<std::string> legendeDuVol(const Contexte& k);

// The French name of the case chosen last (its menu entry), or «Conditions choisies».
std::string nomAfficheDuCas(const Contexte& k);

}  // namespace kestrune
