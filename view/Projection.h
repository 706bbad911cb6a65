#pragma once
// Perspective seen from 100 Earth radii, looking at the Earth's centre.
#include <cmath>

#include "Etat.h"

namespace kestrune {

// AR, AR2, SN, CS, SN2, CS2 from AD and AE (degrees).
void calculTrigo(Etat& e);

struct PointEcran {
    double x = 0, y = 0;  // twips
};

struct Projection {
    double q = 0;        // depth ratio: 1 at the Earth's centre
    double sx = 0, sy = 0;
    bool cache = false;  // beyond the centre plane and inside the Earth's disc
    PointEcran ecran;
};

// Whether a projection means something on the picture: not at or behind the observer's eye (a
// body far out on an escape). What is drawn over the picture leaves such points out.
inline bool projetable(const Projection& p) { return p.q > 0.05; }

// Normalised image coordinates (y upwards) to the drawing window, twips (y downwards).
inline PointEcran versEcran(const EtatVue& e, double sx, double sy) {
    PointEcran p;
    p.x = e.XX0 + (sx - e.X0) * (e.XXM - e.XX0) / (e.XM - e.X0);
    p.y = e.YYM + (sy - e.Y0) * (e.YY0 - e.YYM) / (e.YM - e.Y0);
    return p;
}

// Projects (x + o, y, z), metres in the display frame; o is DX for the scene, 0 for the flight.
// Inline: it runs for every point of every step and of every scene drawing.
inline Projection projeter(const EtatVue& e, double x, double y, double z, double o) {
    // Into the observer's axes: the observer stands at RR·(CS2·CS, CS2·SN, SN2).
    double a = (x + o) - e.RR * e.CS;
    double b = y - e.RR * e.SN;
    double c = z;
    double u = e.CS * a + e.SN * b;
    double v = -e.SN * a + e.CS * b;
    double u2 = u + (1 - e.CS2) * e.RR;
    double w2 = c - e.SN2 * e.RR;
    double d = e.CS2 * u2 + e.SN2 * w2;
    double k = -e.SN2 * u2 + e.CS2 * w2;
    Projection p;
    double profondeur = -d;  // distance in front of the observer along the line of sight, m
    p.q = profondeur / e.RR;
    p.sx = e.F * v / profondeur;
    p.sy = e.F * k / profondeur;
    // Behind the plane of the centre and inside the disc (the image point's normalised radius
    // below RP); in front of that plane, the radius is not needed.
    p.cache = p.q > 1 && std::sqrt(p.sx * p.sx + p.sy * p.sy) < e.RP;
    p.ecran = versEcran(e, p.sx, p.sy);
    return p;
}

}  // namespace kestrune
