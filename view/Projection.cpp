/*
 * Turns AD, negated, and AE from degrees to radians, with their sines and cosines.
 */
#include "Projection.h"

#include <cmath>

namespace kestrune {

void calculTrigo(Etat& e) {
    e.AR = -e.AD * e.PI / 180;
    e.AR2 = e.AE * e.PI / 180;
    e.SN = std::sin(e.AR);
    e.CS = std::cos(e.AR);
    e.SN2 = std::sin(e.AR2);
    e.CS2 = std::cos(e.AR2);
}

}  // namespace kestrune
