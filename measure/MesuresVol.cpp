/*
 * Starts the step-by-step measurements. A speed change calls recommencer alone, so only the
 * returns and the measure's start are reset while the extremes carry on.
 */
#include "MesuresVol.h"

#include <algorithm>
#include <cmath>

namespace kestrune {

namespace {

double carre(const double a[3]) { return a[0] * a[0] + a[1] * a[1] + a[2] * a[2]; }

}  // namespace

void MesuresVol::commencer(double RT, double t0, const double p0[3], const double v0[3]) {
    effacer();
    commence_ = true;
    RT_ = RT;
    r2Min_ = r2Max_ = carre(p0);
    recommencer(t0, p0, v0);
}

void MesuresVol::recommencer(double t0, const double p0[3], const double v0[3]) {
    nbRetours_ = 0;
    debut_ = t0;
    retours_.commencer(t0, p0, v0);
}

double MesuresVol::altitude(double r2) const { return std::sqrt(r2) - RT_; }

}  // namespace kestrune
