#include "SuiviCarte.h"

#include <cmath>

namespace kestrune {

PointGeo pointSousSatellite(double pi, double ww, const double p[3], double t) {
    const double degres = 180 / pi;
    double lon = std::atan2(p[1], p[0]) - t * ww;
    double lat = std::atan2(p[2], std::hypot(p[0], p[1]));
    return {longitudeCarte(lon * degres), lat * degres};
}

namespace {
// Beyond this angle (rad) from the time it was worked out at, the frame's angle is worked out
// again: within it, the second-order turn below is good to 4·10⁻¹⁰ rad.
constexpr double TOUR_APPROCHE_MAX = 0.01;
}  // namespace

void SuiviCarte::angleExact(double t) {
    cosAngle_ = std::cos(t * ww_);
    sinAngle_ = std::sin(t * ww_);
    tAngle_ = t;
}

void SuiviCarte::directionTerrestre(const double p[3], double t, double u[3]) {
    double d = (t - tAngle_) * ww_;  // rad, since the angle was worked out
    if (!(std::abs(d) <= TOUR_APPROCHE_MAX)) {
        angleExact(t);
        d = 0;
    }
    double cd = 1 - d * d / 2, sd = d - d * d * d / 6;
    double c = cosAngle_ * cd - sinAngle_ * sd, s = sinAngle_ * cd + cosAngle_ * sd;
    double inverse = 1 / std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    // The frame turned by the angle a: the position turned back by a.
    u[0] = (p[0] * c + p[1] * s) * inverse;
    u[1] = (p[1] * c - p[0] * s) * inverse;
    u[2] = p[2] * inverse;
}

void SuiviCarte::debutVol(Modele& k, bool reprise) {
    ++version_;
    if (reprise && aCourante_) return;  // a resumed run goes on with the same track
    ++generation_;
    if (aCourante_) {
        anciennes_.push_back(std::move(courante_));
        if (anciennes_.size() > ANCIENNES_MAX) anciennes_.erase(anciennes_.begin());
    }
    const Etat& e = k.e;
    pi_ = e.PI;
    ww_ = e.WW;
    const double lancement[3] = {e.XI, e.YI, e.ZI};
    courante_ = TraceCarte{};
    courante_.lancement = pointSousSatellite(pi_, ww_, lancement, 0);
    courante_.points.push_back(courante_.lancement);
    aCourante_ = true;
    ecart_ = 0.2;
    dernierGarde_ = true;
    angleExact(0);
    directionTerrestre(lancement, 0, repere_);
}

// A point is kept when its direction in the terrestrial frame has turned by ecart_ degrees or
// more since the last one kept (the chord between the two unit vectors, that angle to 10⁻⁵).
void SuiviCarte::apresPas(Modele& k, const Pas& p) {
    if (!aCourante_) return;
    // The display frame's conversion uses the run time at the start of the step.
    dernierePosition_[0] = p.px, dernierePosition_[1] = p.py, dernierePosition_[2] = p.pz;
    dernierTemps_ = p.t - k.e.DT;
    dernierGarde_ = false;
    double u[3];
    directionTerrestre(dernierePosition_, dernierTemps_, u);
    double c[3] = {u[0] - repere_[0], u[1] - repere_[1], u[2] - repere_[2]};
    double degres = 180 / pi_;
    double corde2 = (c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) * degres * degres;
    if (corde2 < ecart_ * ecart_) return;
    repere_[0] = u[0], repere_[1] = u[1], repere_[2] = u[2];
    garder(pointSousSatellite(pi_, ww_, dernierePosition_, dernierTemps_));
}

void SuiviCarte::garder(const PointGeo& p) {
    courante_.points.push_back(p);
    dernierGarde_ = true;
    ++version_;
    if (courante_.points.size() < POINTS_MAX) return;
    // Too many points: every other one goes, and the kept points are twice as far apart; the
    // first and the one just kept stay (the next is measured from it).
    std::vector<PointGeo>& v = courante_.points;
    const PointGeo dernier = v.back();
    const bool dernierPair = (v.size() - 1) % 2 == 0;
    std::size_t n = 0;
    for (std::size_t i = 0; i < v.size(); i += 2) v[n++] = v[i];
    v.resize(n);
    if (!dernierPair) v.push_back(dernier);
    ecart_ *= 2;
    ++generation_;
}

void SuiviCarte::nouvelEtatInitial(Modele&) {
    anciennes_.clear();
    courante_ = TraceCarte{};
    aCourante_ = false;
    ++version_;
    ++generation_;
}

ContenuCarte SuiviCarte::contenu(const Cotes* cotes) const {
    ContenuCarte c;
    c.cotes = cotes;
    c.anciennes = &anciennes_;
    c.courante = courante();
    c.pointActuel = aCourante_;
    if (aCourante_)
        c.actuel = dernierGarde_ ? courante_.points.back()
                                 : pointSousSatellite(pi_, ww_, dernierePosition_, dernierTemps_);
    return c;
}

}  // namespace kestrune
