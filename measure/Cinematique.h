#pragma once
// The vectors a class compares at the body, from its geocentric position p (m) and velocity
// v (m/s): the velocity relative to the turning Earth, the velocity of the ground carried along
// by the rotation (ω × r), gravity, and the areal speed of Kepler's second law.
#include <array>

namespace kestrune {

using Vecteur = std::array<double, 3>;

// The body at one moment, geocentric.
struct EtatCorps {
    double t = 0;             // run time, s
    double p[3] = {0, 0, 0};  // position, m
    double v[3] = {0, 0, 0};  // velocity, m/s
};

// ω × r: the velocity of a point of the Earth at p, the Earth turning at ww (rad/s) about the
// polar axis z, m/s.
Vecteur vitesseEntrainement(double ww, const double p[3]);

// v − ω × r: the velocity relative to the turning Earth, in geocentric axes, m/s.
Vecteur vitesseRelative(double ww, const double p[3], const double v[3]);

// The program's gravity −μ r / r³ (μ = G0·RT², m³/s²), m/s².
Vecteur pesanteur(double mu, const double p[3]);

// |r × v| / 2: the area the radius sweeps per second, m²/s. Constant under a central force
// (Kepler's second law); a speed change makes it jump.
double vitesseAreolaire(const double p[3], const double v[3]);

// a turned by −angle about z (rad): geocentric axes to those of the Earth turned by `angle`.
Vecteur versAxesTerrestres(const Vecteur& a, double angle);

double norme(const Vecteur& a);

}  // namespace kestrune
