/*
 * Vector helpers over raw three-double arrays: the rotation velocity ω ẑ × p, the velocity
 * relative to it, inverse-square gravity, areal speed and a turn about z.
 */
#include "Cinematique.h"

#include <cmath>

namespace kestrune {

Vecteur vitesseEntrainement(double ww, const double p[3]) { return {-ww * p[1], ww * p[0], 0}; }

Vecteur vitesseRelative(double ww, const double p[3], const double v[3]) {
    Vecteur w = vitesseEntrainement(ww, p);
    return {v[0] - w[0], v[1] - w[1], v[2] - w[2]};
}

Vecteur pesanteur(double mu, const double p[3]) {
    double r2 = p[0] * p[0] + p[1] * p[1] + p[2] * p[2];
    // k = −μ/r³, with r³ taken as r2·√r2.
    double k = -mu / (r2 * std::sqrt(r2));
    return {k * p[0], k * p[1], k * p[2]};
}

double vitesseAreolaire(const double p[3], const double v[3]) {
    Vecteur h = {p[1] * v[2] - p[2] * v[1], p[2] * v[0] - p[0] * v[2], p[0] * v[1] - p[1] * v[0]};
    return norme(h) / 2;
}

Vecteur versAxesTerrestres(const Vecteur& a, double angle) {
    double c = std::cos(angle), s = std::sin(angle);
    // Rotation by −angle: with angle π/2, (1,0,0) becomes (0,−1,0).
    return {c * a[0] + s * a[1], -s * a[0] + c * a[1], a[2]};
}

double norme(const Vecteur& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

}  // namespace kestrune
