#pragma once
// Perspective seen from 100 Earth radii, looking at the Earth's centre.
#include "Etat.h"

namespace kestrune {

// AR, AR2, SN, CS, SN2, CS2 from AD and AE (degrees).
void calculTrigo(Etat& e);

struct PointEcran {
    double x = 0, y = 0;  // twips
};

// Normalised image coordinates (y upwards) to the drawing window, twips (y downwards).
PointEcran versEcran(const Etat& e, double sx, double sy);

struct Projection {
    double q = 0;        // depth ratio: 1 at the Earth's centre
    double sx = 0, sy = 0;
    bool cache = false;  // beyond the centre plane and inside the Earth's disc
    PointEcran ecran;
};

// Projects (x + o, y, z), metres in the display frame; o is DX for the scene, 0 for the flight.
Projection projeter(const Etat& e, double x, double y, double z, double o);

}  // namespace kestrune
