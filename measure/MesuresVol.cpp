#include "MesuresVol.h"

#include <algorithm>
#include <cmath>

namespace kestrune {

namespace {

double carre(const double a[3]) { return a[0] * a[0] + a[1] * a[1] + a[2] * a[2]; }
double norme(const double a[3]) { return std::sqrt(carre(a)); }

}  // namespace

void MesuresVol::commencer(double RT, double t0, const double p0[3], const double v0[3]) {
    effacer();
    commence_ = true;
    RT_ = RT;
    r2Min_ = r2Max_ = carre(p0);
    recommencer(t0, p0, v0);
}

void MesuresVol::recommencer(double t0, const double p0[3], const double v0[3]) {
    retours_ = 0;
    retourPrec_ = 0;
    debut_ = t0;
    double r = norme(p0);
    for (int i = 0; i < 3; ++i) u_[i] = p0[i] / r;
    // n = u × v0 is the normal of the plane of motion; w = n × u lies in that plane, ahead.
    double n[3] = {u_[1] * v0[2] - u_[2] * v0[1], u_[2] * v0[0] - u_[0] * v0[2],
                   u_[0] * v0[1] - u_[1] * v0[0]};
    double nn = norme(n);
    reference_ = nn > 1e-6 * norme(v0);
    if (reference_) {
        for (double& x : n) x /= nn;
        w_[0] = n[1] * u_[2] - n[2] * u_[1];
        w_[1] = n[2] * u_[0] - n[0] * u_[2];
        w_[2] = n[0] * u_[1] - n[1] * u_[0];
    }
    tPrec_ = t0;
    retourDernier_ = t0;
    sPrec_ = 0;  // on the departure direction itself: the launch is not a return
}

// The body went from behind the plane through the centre perpendicular to w_ (s < 0) to ahead
// of it. It is a return when it crossed the half-plane of the departure direction (p.u > 0), not
// the opposite one; the time of the crossing is interpolated linearly within the step.
void MesuresVol::traversee(double t, double s, const double p[3]) {
    double devant = p[0] * u_[0] + p[1] * u_[1] + p[2] * u_[2];
    if (!(devant > 0)) return;
    retourPrec_ = retourDernier_;
    retourDernier_ = tPrec_ + (t - tPrec_) * (-sPrec_) / (s - sPrec_);
    ++retours_;
}

double MesuresVol::altitude(double r2) const { return std::sqrt(r2) - RT_; }

std::optional<double> MesuresVol::periode() const {
    if (retours_ < 1) return std::nullopt;
    return retourDernier_ - retourPrec_;
}

}  // namespace kestrune
