#pragma once
// Kepler's second law, measured on the run: the areas the radius from the Earth's centre sweeps
// in equal times. The run is cut into sectors of one duration (a period of the orbit divided
// into N, or a duration chosen), from the launch or from the last speed change; each sector
// keeps the area swept (the sum of the triangles centre-position-next position of the steps, the
// step cut at the sector's end in proportion to its time) and points of its arc for the picture.
// An observer of the runs, added while the areas are shown.
#include <vector>

#include "Cinematique.h"
#include "Modele.h"

namespace kestrune {

struct Secteur {
    long numero = 0;            // 0 for the first one since the launch or the speed change
    double debut = 0, fin = 0;  // run time, s (fin: the end reached so far)
    Vecteur aire{};             // Σ (r × r') / 2 over its steps, m²: its norm is the area
    std::vector<Vecteur> arc;   // geocentric positions along the trajectory, m
    Vecteur bout{};             // the last position swept, m
    bool complet = false;

    double surface() const { return norme(aire); }  // m²
};

class AiresBalayees : public Observateur {
  public:
    static constexpr int SECTEURS_MIN = 4, SECTEURS_MAX = 12;
    static constexpr int POINTS_ARC = 48;          // arc points a sector keeps, about
    static constexpr double DUREE_ORBITE_OUVERTE = 600;  // s: the sectors of an open orbit
    static constexpr double DUREE_MIN = 1;               // s: the shortest sector

    // N sectors a period (held within 4 to 12), or sectors of `duree` s when it is above 0; the
    // sectors then start again from the next step.
    void parametres(int secteursParPeriode, double duree);

    void debutVol(Modele& k, bool reprise) override;
    void apresPas(Modele& k, const Pas& p) override;
    void evenement(Modele& k, const Evenement& ev) override;
    void nouvelEtatInitial(Modele& k) override;
    void effacement(Modele& k) override;

    // The sectors kept, oldest first: at most one period's worth, the last one being swept.
    std::vector<const Secteur*> secteurs() const;
    double dureeSecteur() const { return duree_; }  // s; 0 before the first step
    int secteursParPeriode() const { return n_; }
    bool parPeriode() const { return parPeriode_; }  // the duration is the period over N

  private:
    void commencer(const Etat& e, double t, const double p[3], const double v[3]);
    void ouvrir(double debut, const Vecteur& depart);
    Secteur& courant() { return anneau_[courant_]; }

    int n_ = 8;
    double dureeChoisie_ = 0;
    bool actif_ = false;       // a sector is being swept
    bool recommencer_ = false; // start afresh at the next step
    double debut_ = 0;         // s: start of the first sector
    double duree_ = 0;         // s: each sector's duration
    bool parPeriode_ = false;
    long pasParPoint_ = 1;     // steps between two arc points
    double dtPoints_ = 0;      // s: the step pasParPoint_ was worked out for
    long pas_ = 0;
    double tPrec_ = 0;
    Vecteur pPrec_{};
    std::vector<Secteur> anneau_;
    std::size_t courant_ = 0;
    long numero_ = 0;
};

}  // namespace kestrune
