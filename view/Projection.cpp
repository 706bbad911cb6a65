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

PointEcran versEcran(const Etat& e, double sx, double sy) {
    PointEcran p;
    p.x = e.XX0 + (sx - e.X0) * (e.XXM - e.XX0) / (e.XM - e.X0);
    p.y = e.YYM + (sy - e.Y0) * (e.YY0 - e.YYM) / (e.YM - e.Y0);
    return p;
}

Projection projeter(const Etat& e, double x, double y, double z, double o) {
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
