#pragma once
// The body's return to its departure point as the physics has it, whatever the picture: the
// time at which it crosses again the direction of that point, seen from the Earth's centre
// (geocentric frame), in the plane of its motion there. The picture's own test (a passage
// within 10 twips of the point on the screen) depends on the zoom and the screen; this one does
// not, and it gives the period and the stop at the departure point when the picture misses it.
#include <optional>

namespace kestrune {

// The reference of the returns: the departure direction u and, in the plane of the motion,
// the direction w 90 degrees ahead of it (unit vectors). None for a radial motion (no plane).
struct PlanDepart {
    bool valide = false;
    double t0 = 0;  // run time at the departure, s
    double u[3] = {0, 0, 0};
    double w[3] = {0, 0, 0};
};

// The reference of a departure at p (m) with velocity v (m/s) at run time t0 (s).
PlanDepart planDepart(double t0, const double p[3], const double v[3]);

// Side of the plane through the centre perpendicular to w: p.w, m (< 0 behind, >= 0 ahead).
inline double coteDepart(const PlanDepart& d, const double p[3]) {
    return p[0] * d.w[0] + p[1] * d.w[1] + p[2] * d.w[2];
}

// From behind (sPrec < 0) to ahead (s >= 0) across the departure's half-plane (p.u > 0), not
// the opposite one: a return.
inline bool estRetour(const PlanDepart& d, double sPrec, double s, const double p[3]) {
    return sPrec < 0 && s >= 0 && p[0] * d.u[0] + p[1] * d.u[1] + p[2] * d.u[2] > 0;
}

// The time of the crossing, interpolated linearly within the step from tPrec to t, s.
inline double instantRetour(double tPrec, double t, double sPrec, double s) {
    return tPrec + (t - tPrec) * (-sPrec) / (s - sPrec);
}

// The returns of one run, followed step by step from the departure point the picture captured.
// A follower may skip steps (perdre): the first return after a gap starts the count of the
// revolutions afresh.
struct SuiviRetour {
    PlanDepart plan;
    double tPrec = 0, sPrec = 0;       // the previous point's time (s) and side (m)
    bool suivi = false;                // the previous point was followed
    bool continu = false;              // every point since tDernier was followed
    double tDernier = 0;               // the last return (the departure at first), s
    std::optional<double> retour;      // the first return since the departure, s
    std::optional<double> tour;        // the time of the last whole revolution, s

    void commencer(double t0, const double p[3], const double v[3]) {
        plan = planDepart(t0, p, v);
        tPrec = tDernier = t0;
        sPrec = 0;  // on the departure direction itself: the departure is not a return
        suivi = continu = true;
        retour.reset();
        tour.reset();
    }
    // A step that was not followed.
    void perdre() { suivi = continu = false; }
    // The body at p (m) at run time t (s), after a step; true at a return.
    bool suivre(double t, const double p[3]) {
        if (!plan.valide) return false;
        double s = coteDepart(plan, p);
        bool r = suivi && estRetour(plan, sPrec, s, p);
        if (r) {
            double tr = instantRetour(tPrec, t, sPrec, s);
            if (!retour) retour = tr;
            if (continu)
                tour = tr - tDernier;
            else
                tour.reset();
            tDernier = tr;
            continu = true;
        }
        tPrec = t;
        sPrec = s;
        suivi = true;
        return r;
    }
};

}  // namespace kestrune
