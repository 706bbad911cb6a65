/*
 * Keeps a long series as a bounded number of min/max buckets. ajouter fills the current bucket of
 * largeur_ points and closes it into pleins_. When pleins_ overflows, neighbours are merged and
 * the width doubles. points() lays out the first point, each bucket's extremes in time order, then
 * the last point, dropping repeats.
 */
#include "SerieDecimee.h"

#include <algorithm>

namespace kestrune {

SerieDecimee::SerieDecimee(std::size_t capacite)
    : seauxMax_(std::max<std::size_t>(capacite, 6) / 2 - 2) {
    // One more than the maximum: pleins_ holds seauxMax_ + 1 buckets just before they are merged.
    pleins_.reserve(seauxMax_ + 1);
}

void SerieDecimee::effacer() {
    pleins_.clear();
    nEnCours_ = 0;
    largeur_ = 1;
}

// A step costs a few comparisons: the lowest and highest values are those of the buckets, found
// when asked for.
void SerieDecimee::ajouter(double t, double v) {
    PointSerie p{t, v};
    dernier_ = p;
    if (nEnCours_ == 0) {
        // Only the series' very first point sets premier_; later empty current buckets do not.
        if (pleins_.empty()) premier_ = p;
        enCours_ = {p, p};
    } else {
        if (v < enCours_.bas.v) enCours_.bas = p;
        if (v > enCours_.haut.v) enCours_.haut = p;
    }
    if (++nEnCours_ < largeur_) return;
    pleins_.push_back(enCours_);
    nEnCours_ = 0;
    if (pleins_.size() <= seauxMax_) return;
    // Full: merge neighbours two by two (an odd last bucket stays alone, half as wide).
    std::size_t n = 0;
    for (std::size_t i = 0; i < pleins_.size(); i += 2)
        pleins_[n++] = i + 1 < pleins_.size() ? fusion(pleins_[i], pleins_[i + 1]) : pleins_[i];
    pleins_.resize(n);
    // For example, 49 buckets of 1 point with seauxMax_ 48 become 25 buckets, and each new bucket
    // then takes 2 points.
    largeur_ *= 2;
}

double SerieDecimee::minimum() const {
    if (vide()) return 0;
    // Seeded from the current bucket when it has points, since pleins_ can be empty before the
    // first bucket closes.
    double m = nEnCours_ > 0 ? enCours_.bas.v : pleins_.front().bas.v;
    for (const Seau& s : pleins_) m = std::min(m, s.bas.v);
    return m;
}

double SerieDecimee::maximum() const {
    if (vide()) return 0;
    double m = nEnCours_ > 0 ? enCours_.haut.v : pleins_.front().haut.v;
    for (const Seau& s : pleins_) m = std::max(m, s.haut.v);
    return m;
}

SerieDecimee::Seau SerieDecimee::fusion(const Seau& a, const Seau& b) {
    // Ties keep the earlier point.
    return {b.bas.v < a.bas.v ? b.bas : a.bas, b.haut.v > a.haut.v ? b.haut : a.haut};
}

void SerieDecimee::ecrire(const Seau& s, std::vector<PointSerie>& sortie) {
    if (unique(s)) {
        sortie.push_back(s.bas);
    } else if (s.bas.t <= s.haut.t) {
        sortie.push_back(s.bas);
        sortie.push_back(s.haut);
    } else {
        sortie.push_back(s.haut);
        sortie.push_back(s.bas);
    }
}

std::vector<PointSerie> SerieDecimee::points() const {
    std::vector<PointSerie> sortie;
    if (vide()) return sortie;
    sortie.reserve(2 * pleins_.size() + 4);
    sortie.push_back(premier_);
    std::vector<PointSerie> seaux;
    for (const Seau& s : pleins_) ecrire(s, seaux);
    if (nEnCours_ > 0) ecrire(enCours_, seaux);
    for (const PointSerie& p : seaux)
        if (!memes(p, sortie.back())) sortie.push_back(p);
    if (!memes(dernier_, sortie.back())) sortie.push_back(dernier_);
    return sortie;
}

std::size_t SerieDecimee::taille() const { return points().size(); }

std::vector<PointSerie> reduire(const std::vector<PointSerie>& points, std::size_t maximum) {
    maximum = std::max<std::size_t>(maximum, 4);
    if (points.size() <= maximum) return points;
    // Groups of g points between the first and the last: two points each.
    std::size_t interieur = points.size() - 2, places = (maximum - 2) / 2;
    // Rounded up, so there are at most `places` groups. For example, 1002 points with maximum 100
    // give g = 21 and 48 groups, so at most 98 points.
    std::size_t g = (interieur + places - 1) / places;
    std::vector<PointSerie> sortie{points.front()};
    for (std::size_t debut = 1; debut <= interieur; debut += g) {
        std::size_t fin = std::min(debut + g, interieur + 1);
        auto bas = points.begin() + debut, haut = bas;
        for (auto p = bas; p != points.begin() + fin; ++p) {
            if (p->v < bas->v) bas = p;
            if (p->v > haut->v) haut = p;
        }
        if (bas == haut) {
            sortie.push_back(*bas);
        } else {
            sortie.push_back(bas < haut ? *bas : *haut);
            sortie.push_back(bas < haut ? *haut : *bas);
        }
    }
    sortie.push_back(points.back());
    return sortie;
}

}  // namespace kestrune
