#pragma once
// Keeps the ground tracks of the runs for the map: the sub-satellite point of every step, in the
// terrestrial frame (the same points the globe's ground track uses), thinned to a point every
// fifth of a degree or so. The last run's track is the current one; those before it are kept,
// faded on the map, until a new initial state ("Efface" clears the picture, not the map). A step
// costs a few products and one square root: latitude and longitude are worked out only for the
// points kept and the one shown last.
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
    // The direction of the geocentric position p (m) at run time t (s) in the terrestrial frame,
    // a unit vector, from the frame's angle kept from a nearby time.
    void directionTerrestre(const double p[3], double t, double u[3]);
    void angleExact(double t);

    std::vector<TraceCarte> anciennes_;
    TraceCarte courante_;
    bool aCourante_ = false;
    // The last step, its sub-satellite point worked out only when the map asks for it.
    double dernierePosition_[3] = {0, 0, 0};  // m
    double dernierTemps_ = 0;                 // the run time of its frame, s
    double pi_ = 0, ww_ = 0;                  // the run's π and Earth's rotation rate, rad/s
    bool dernierGarde_ = true;
    double ecart_ = 0.2;    // degrees between two kept points
    // The last kept point's direction in the terrestrial frame (unit vector), and the frame's
    // angle t·WW at a time near the step's: cos, sin and that time (s).
    double repere_[3] = {1, 0, 0};
    double cosAngle_ = 1, sinAngle_ = 0, tAngle_ = 0;
    unsigned long version_ = 0;
    unsigned long generation_ = 0;
};

// The sub-satellite point (degrees) of the geocentric position p (m) at run time t (s): the
// terrestrial frame has turned by t·WW about the polar axis since time 0.
PointGeo pointSousSatellite(double pi, double ww, const double p[3], double t);

}  // namespace kestrune
