#pragma once
// What a run shows, measured step by step rather than computed: the lowest and highest
// altitudes reached and the period of the motion, the time between two successive returns of
// the body to the direction of its departure point (seen from the Earth's centre, in the
// geocentric frame). Fed after every step; a resumed run goes on with the same measurements; a
// speed change starts the period's measurement afresh (the new orbit has its own period).
#include <algorithm>
#include <optional>

#include "RetourDepart.h"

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
        if (retours_.suivre(t, p)) ++nbRetours_;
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
    std::optional<double> periode() const { return retours_.tour; }
    int retours() const { return nbRetours_; }  // returns counted since the launch
    // Run time of the launch, or of the last speed change, s.
    double debutMesure() const { return debut_; }

  private:
    double altitude(double r2) const;
    bool commence_ = false;
    double RT_ = 0;
    double r2Min_ = 0, r2Max_ = 0;  // squared distances, m²
    SuiviRetour retours_;           // the passages at the departure direction
    int nbRetours_ = 0;
    double debut_ = 0;
};

}  // namespace kestrune
