#pragma once
// One quantity against the run time, kept at a bounded size however long the run: the steps go
// into buckets of equal numbers of steps, and each bucket keeps only its lowest and its highest
// point, so that no peak is ever lost. When the buckets are full, neighbours are merged two by
// two and the buckets become twice as wide (amortised cost per step: a few comparisons). The
// first and the last point added are always kept too, so that the graph spans the whole run.
#include <cstddef>
#include <vector>

namespace kestrune {

struct PointSerie {
    double t = 0;  // run time, s
    double v = 0;  // value, in the unit of the series
};

class SerieDecimee {
  public:
    // At most `capacite` points (at least 6), two per bucket.
    explicit SerieDecimee(std::size_t capacite = 2000);

    void ajouter(double t, double v);
    void effacer();

    // The kept points in the order of time: the first point, each bucket's lowest and highest
    // point, the last point.
    std::vector<PointSerie> points() const;
    std::size_t taille() const;  // number of points that points() gives
    bool vide() const { return pleins_.empty() && nEnCours_ == 0; }
    long pasParSeau() const { return largeur_; }
    // Lowest and highest value ever added since the last clearing (0 when empty): those of the
    // buckets, which keep every extreme.
    double minimum() const;
    double maximum() const;

  private:
    struct Seau {
        PointSerie bas, haut;  // the lowest and the highest point of the bucket
    };
    static Seau fusion(const Seau& a, const Seau& b);
    static void ecrire(const Seau& s, std::vector<PointSerie>& sortie);
    static bool unique(const Seau& s) { return s.bas.t == s.haut.t && s.bas.v == s.haut.v; }
    static bool memes(const PointSerie& a, const PointSerie& b) { return a.t == b.t && a.v == b.v; }

    std::size_t seauxMax_;      // full buckets kept before the merge, capacity / 2 - 2
    std::vector<Seau> pleins_;  // the completed buckets, in the order of time
    Seau enCours_;              // the bucket being filled
    long nEnCours_ = 0;         // steps in it
    long largeur_ = 1;          // steps per bucket
    PointSerie premier_, dernier_;
};

// At most `maximum` points (at least 4) of a list in the order of time, for a graph narrower
// than the list: consecutive groups keep their lowest and highest point, the first and the last
// points stay.
std::vector<PointSerie> reduire(const std::vector<PointSerie>& points, std::size_t maximum);

}  // namespace kestrune
