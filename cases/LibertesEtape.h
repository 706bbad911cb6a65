#pragma once
// The controls a lesson's step leaves to the class, as the program's hold on the conditions.
#include "Contexte.h"
#include "Lecon.h"

namespace kestrune {

// Active, with the slots of the step's controls free: "vitesse" frees both speeds (relative to
// the centre and to the ground), "pas" the time step.
LibertesLecon libertesDe(const EtapeLecon& e);

}  // namespace kestrune
