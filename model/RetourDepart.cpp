#include "RetourDepart.h"

#include <cmath>

namespace kestrune {

PlanDepart planDepart(double t0, const double p[3], const double v[3]) {
    PlanDepart d;
    d.t0 = t0;
    double r = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    double vv = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (!(r > 0)) return d;
    for (int i = 0; i < 3; ++i) d.u[i] = p[i] / r;
    // n = u × v is the normal of the plane of motion; w = n × u lies in that plane, ahead.
    double n[3] = {d.u[1] * v[2] - d.u[2] * v[1], d.u[2] * v[0] - d.u[0] * v[2],
                   d.u[0] * v[1] - d.u[1] * v[0]};
    double nn = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    d.valide = nn > 1e-6 * vv;
    if (!d.valide) return d;
    for (double& x : n) x /= nn;
    d.w[0] = n[1] * d.u[2] - n[2] * d.u[1];
    d.w[1] = n[2] * d.u[0] - n[0] * d.u[2];
    d.w[2] = n[0] * d.u[1] - n[1] * d.u[0];
    return d;
}

}  // namespace kestrune
