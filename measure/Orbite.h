#pragma once
// The osculating orbit of the body: the Kepler orbit it would follow from its present position
// and velocity under the program's gravity alone, a = -mu r / r³ with mu = G0 RT² (m³/s²).
// Everything here is a pure function of a geocentric position (m) and velocity (m/s).
#include "Etat.h"

namespace kestrune {

// The program's constants that the orbit needs.
struct Constantes {
    double mu = 0;  // G0 × R2, m³/s²
    double RT = 0;  // Earth radius, m
    double PI = 0;  // the program's 3.141592
};
Constantes constantes(const Etat& e);

// Specific energies (per kilogram of the body), J/kg.
struct Energies {
    double cinetique = 0;    // v²/2
    double potentielle = 0;  // -mu/r
    double totale = 0;       // their sum: < 0 on a closed orbit
};
Energies energies(const Constantes& c, const double p[3], const double v[3]);

struct Orbite {
    bool fermee = false;     // total energy < 0: an ellipse; otherwise the body escapes
    double a = 0;            // semi-major axis, m: -mu / (2 × total energy); negative when open
    double e = 0;            // eccentricity (1 for a radial ellipse)
    double perigee = 0;      // altitude of the perigee above the radius RT, m (negative: the
                             // orbit goes through the Earth)
    double apogee = 0;       // altitude of the apogee, m (closed orbits only)
    double periode = 0;      // Kepler's third law 2 PI sqrt(a³/mu), s (closed orbits only)
    bool plan = false;       // false for a purely radial motion, whose plane is undefined
    double inclinaison = 0;  // angle of the orbit's plane on the equator, degrees, 0 to 180
    Energies energies;
};
Orbite orbite(const Constantes& c, const double p[3], const double v[3]);

// Kepler's third law: period of an ellipse of semi-major axis a (m), s.
double periodeKepler(const Constantes& c, double a);

}  // namespace kestrune
