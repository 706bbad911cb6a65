#include "SuiviCarte.h"

#include <cmath>

namespace kestrune {

PointGeo pointSousSatellite(const Etat& e, const double p[3], double t) {
    const double degres = 180 / e.PI;
    double lon = std::atan2(p[1], p[0]) - t * e.WW;
    double lat = std::atan2(p[2], std::hypot(p[0], p[1]));
    return {longitudeCarte(lon * degres), lat * degres};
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
    const double lancement[3] = {e.XI, e.YI, e.ZI};
    courante_ = TraceCarte{};
    courante_.lancement = pointSousSatellite(e, lancement, 0);
    courante_.points.push_back(courante_.lancement);
    aCourante_ = true;
    ecart_ = 0.2;
    dernierGarde_ = true;
}

void SuiviCarte::apresPas(Modele& k, const Pas& p) {
    if (!aCourante_) return;
    // The display frame's conversion uses the run time at the start of the step.
    const double position[3] = {p.px, p.py, p.pz};
    PointGeo q = pointSousSatellite(k.e, position, p.t - k.e.DT);
    dernier_ = q;
    dernierGarde_ = false;
    const PointGeo& a = courante_.points.back();
    double dlon = std::abs(q.lon - a.lon);
    dlon = std::min(dlon, 360 - dlon);
    if (std::max(dlon * std::cos(q.lat * k.e.PI / 180), std::abs(q.lat - a.lat)) >= ecart_) garder(q);
}

void SuiviCarte::garder(const PointGeo& p) {
    courante_.points.push_back(p);
    dernierGarde_ = true;
    ++version_;
    if (courante_.points.size() < POINTS_MAX) return;
    // Too many points: every other one goes, and the kept points are twice as far apart.
    std::vector<PointGeo>& v = courante_.points;
    std::size_t n = 0;
    for (std::size_t i = 0; i < v.size(); i += 2) v[n++] = v[i];
    v.resize(n);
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
    if (aCourante_) c.actuel = dernierGarde_ ? courante_.points.back() : dernier_;
    return c;
}

}  // namespace kestrune
