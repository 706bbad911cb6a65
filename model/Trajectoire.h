#pragma once
#include "Modele.h"

namespace kestrune {

// One run: from the initial state (REPR = 0) or from the saved state (REPR = 1), fixed steps of
// DT under gravity until a stop request, an impact below 35 km, or the closing of the window.
void Trajectoire(Modele& k);

// Gravity force at Q (N for a body of mass M): -M G0 R2 Q / |Q|³. Also returns |Q|² in d2.
void force(const Etat& e, const double q[3], double f[3], double& d2);

}  // namespace kestrune
