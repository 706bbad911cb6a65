#pragma once
// What a run shows, measured step by step rather than computed: the lowest and highest
// altitudes reached and the period of the motion, the time between two successive returns of
// the body to the direction of its departure point (seen from the Earth's centre, in the
// geocentric frame). Fed after every step; a resumed run goes on with the same measurements; a
// speed change starts the period's measurement afresh (the new orbit has its own period).
#include <algorithm>
#include <optional>

namespace kestrune {

class MesuresVol {
  public:
    // A fresh run from p0 (m) with velocity v0 (m/s) at time t0 (s), over an Earth of radius RT
    // (m). The departure direction and the plane of the first motion are the reference of the
    // returns (none for a radial launch: no plane, no period measured).
    void commencer(double RT, double t0, const double p0[3], const double v0[3]);
    // The orbit changed (a speed change) at run time t, the body at p with velocity v: the
    // returns are counted afresh from there, the extremes go on.
    void recommencer(double t, const double p[3], const double v[3]);
    // The body at p (m) at run time t (s), after a step.
    void ajouter(double t, const double p[3]) {
        if (!commence_) return;
        double r2 = p[0] * p[0] + p[1] * p[1] + p[2] * p[2];
        r2Min_ = std::min(r2Min_, r2);
        r2Max_ = std::max(r2Max_, r2);
        if (!reference_) return;
        double s = p[0] * w_[0] + p[1] * w_[1] + p[2] * w_[2];  // side of the departure plane, m
        if (sPrec_ < 0 && s >= 0) traversee(t, s, p);
        tPrec_ = t;
        sPrec_ = s;
    }
    void effacer() { *this = MesuresVol(); }

    bool vide() const { return !commence_; }
    // m above the radius RT. The extremes are kept as squared distances and taken to altitudes
    // only here: the altitude of a squared distance only grows with it, so this is the altitude
    // of each step's own extreme, without a square root at every step.
    double altitudeMin() const { return altitude(r2Min_); }
    double altitudeMax() const { return altitude(r2Max_); }  // m
    // Time between the last two passages at the departure direction (the launch counts as the
    // first), s; none before the first return.
    std::optional<double> periode() const;
    int retours() const { return retours_; }  // returns counted since the launch
    // Run time of the launch, or of the last speed change, s.
    double debutMesure() const { return debut_; }

  private:
    double altitude(double r2) const;
    void traversee(double t, double s, const double p[3]);
    bool commence_ = false;
    double RT_ = 0;
    bool reference_ = false;        // a plane of motion to measure the returns in
    double u_[3] = {0, 0, 0};       // departure direction (unit)
    double w_[3] = {0, 0, 0};       // in the plane of motion, 90 degrees ahead of u_ (unit)
    double tPrec_ = 0, sPrec_ = 0;  // time and side (p.w_, m) of the previous point
    double r2Min_ = 0, r2Max_ = 0;  // squared distances, m²
    int retours_ = 0;
    double debut_ = 0;
    double retourPrec_ = 0, retourDernier_ = 0;  // times of the last two passages, s
};

}  // namespace kestrune
