#pragma once
// Keeps the ground tracks of the runs for the map: the sub-satellite point of every step, in the
// terrestrial frame (the same points the globe's ground track uses), thinned to a point every
// fifth of a degree or so. The last run's track is the current one; those before it are kept,
// faded on the map, until a new initial state ("Efface" clears the picture, not the map).
#include <vector>

#include "Carte.h"
#include "Modele.h"

namespace kestrune {

class SuiviCarte : public Observateur {
public:
    void debutVol(Modele& k, bool reprise) override;
    void apresPas(Modele& k, const Pas& p) override;
    void nouvelEtatInitial(Modele&) override;

    const std::vector<TraceCarte>& anciennes() const { return anciennes_; }
    const TraceCarte* courante() const { return aCourante_ ? &courante_ : nullptr; }
    // Grows at every change of what the map shows, so that a view redraws only when needed.
    unsigned long version() const { return version_; }
    // Grows when points already kept change or go (a new run, "Efface", a thinning): a view
    // that adds only the new points draws everything again then.
    unsigned long generation() const { return generation_; }
    // What the map shows of these tracks.
    ContenuCarte contenu(const Cotes* cotes) const;

    static constexpr std::size_t ANCIENNES_MAX = 20;     // earlier runs kept
    static constexpr std::size_t POINTS_MAX = 100000;    // per run, then thinned by half

private:
    void garder(const PointGeo& p);

    std::vector<TraceCarte> anciennes_;
    TraceCarte courante_;
    bool aCourante_ = false;
    PointGeo dernier_;      // the last step's point, kept or not
    bool dernierGarde_ = true;
    double ecart_ = 0.2;    // degrees between two kept points
    unsigned long version_ = 0;
    unsigned long generation_ = 0;
};

// The sub-satellite point (degrees) of the geocentric position p (m) at run time t (s): the
// terrestrial frame has turned by t·WW about the polar axis since time 0.
PointGeo pointSousSatellite(const Etat& e, const double p[3], double t);

}  // namespace kestrune
