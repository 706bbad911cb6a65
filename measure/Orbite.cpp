#include "Orbite.h"

#include <cmath>

namespace kestrune {

namespace {

double scalaire(const double a[3], const double b[3]) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void vectoriel(const double a[3], const double b[3], double c[3]) {
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

}  // namespace

Constantes constantes(const Etat& e) { return {e.G0 * e.R2, e.RT, e.PI}; }

Energies energies(const Constantes& c, const double p[3], const double v[3]) {
    Energies w;
    w.cinetique = scalaire(v, v) / 2;
    w.potentielle = -c.mu / std::sqrt(scalaire(p, p));
    w.totale = w.cinetique + w.potentielle;
    return w;
}

double periodeKepler(const Constantes& c, double a) {
    return 2 * c.PI * std::sqrt(a * a * a / c.mu);
}

Orbite orbite(const Constantes& c, const double p[3], const double v[3]) {
    Orbite o;
    o.energies = energies(c, p, v);
    double r = std::sqrt(scalaire(p, p));
    double h[3];  // specific angular momentum r × v, m²/s
    vectoriel(p, v, h);
    double h2 = scalaire(h, h);
    // Eccentricity vector ((v² - mu/r) r - (r.v) v) / mu: it points to the perigee.
    double v2 = scalaire(v, v), rv = scalaire(p, v), ev[3];
    for (int i = 0; i < 3; ++i) ev[i] = ((v2 - c.mu / r) * p[i] - rv * v[i]) / c.mu;
    o.e = std::sqrt(scalaire(ev, ev));
    o.fermee = o.energies.totale < 0;
    o.a = -c.mu / (2 * o.energies.totale);
    // Perigee distance h² / (mu (1 + e)): well conditioned for every conic, 0 for radial motion.
    double rp = h2 / (c.mu * (1 + o.e));
    o.perigee = rp - c.RT;
    if (o.fermee) {
        o.apogee = 2 * o.a - rp - c.RT;  // ra + rp = 2a
        o.periode = periodeKepler(c, o.a);
    }
    double hn = std::sqrt(h2);
    // Below a millionth of r·v the motion is radial to the last digits: no plane.
    o.plan = hn > 1e-6 * r * std::sqrt(v2);
    if (o.plan) o.inclinaison = std::acos(std::fmax(-1.0, std::fmin(1.0, h[2] / hn))) * 180 / c.PI;
    return o;
}

}  // namespace kestrune
