#pragma once
#include "Contexte.h"

namespace kestrune {

// Turns the six initial conditions into the initial state (XI..VZI), refreshes the captions and
// readouts that depend only on them, and runs the trial step for the speed relative to the Earth.
void Initialisations(Contexte& k);

}  // namespace kestrune
