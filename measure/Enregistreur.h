#pragma once
// Follows the runs of the program (an observer of the flight loop) and keeps what the window
// "Mesures" and its files show: the altitude, the speeds in both frames and the three specific
// energies against the run time, decimated to a bounded number of points; the measured
// extremes and period; the last state of the body, from which the orbit's figures are computed.
// "Lance" starts everything afresh, "Reprise" goes on, "Efface" clears.
#include <array>
#include <string>

#include "Contexte.h"
#include "MesuresVol.h"
#include "Orbite.h"
#include "SerieDecimee.h"

namespace kestrune {

// The series, in the order of the graphs.
enum class Grandeur {
    Altitude,     // km
    VitesseRG,    // speed in the geocentric frame, km/s
    VitesseRT,    // speed relative to the turning Earth, km/s
    Cinetique,    // kinetic energy v²/2, MJ/kg
    Potentielle,  // potential energy -mu/r, MJ/kg
    Totale,       // total energy, MJ/kg
};
constexpr int NB_GRANDEURS = 6;

// The body at one moment, geocentric.
struct EtatCorps {
    double t = 0;             // run time, s
    double p[3] = {0, 0, 0};  // position, m
    double v[3] = {0, 0, 0};  // velocity, m/s
};

// Whether the record keeps the series of the graphs, or only the measurements and the last
// state (for a run no graph will show: kestrune-sim --orbit).
enum class SeriesDesGraphes { Gardees, Omises };

class Enregistreur : public Observateur {
  public:
    explicit Enregistreur(std::size_t pointsParSerie = 2000,
                          SeriesDesGraphes series = SeriesDesGraphes::Gardees);
    explicit Enregistreur(SeriesDesGraphes series) : Enregistreur(2000, series) {}

    void debutVol(Contexte& k, bool reprise) override;
    void apresPas(Contexte& k, const Pas& p) override;
    void effacement(Contexte& k) override;

    // Empty when the series are left out (SeriesDesGraphes::Omises).
    const SerieDecimee& serie(Grandeur g) const { return series_[static_cast<int>(g)]; }
    const MesuresVol& mesures() const { return mesures_; }
    bool vide() const { return !connu_; }
    const EtatCorps& dernier() const { return dernier_; }  // the launch state, then each step's
    const Constantes& constantes() const { return constantes_; }
    // Total energy at the launch of the run (J/kg); "Reprise" keeps it. After "Efface" during a
    // run, the record starts again from the next step, and so does this reference.
    double energieLancement() const { return energie0_; }
    // The osculating orbit of the last state.
    Orbite orbiteActuelle() const;
    // Relative change of the total energy since the launch, (E - E0) / |E0|.
    double derive() const;

  private:
    void commencer(const EtatCorps& depart);
    void enregistrer(const EtatCorps& s);
    void effacer();

    std::array<SerieDecimee, NB_GRANDEURS> series_;
    bool seriesGardees_;
    MesuresVol mesures_;
    Constantes constantes_;
    double WW_ = 0;  // Earth's rotation rate, rad/s
    EtatCorps dernier_;
    bool connu_ = false;
    double energie0_ = 0;
};

// The series as CSV, a point as decimal separator: a header line, then one row per kept point;
// each quantity has its own time column, as each keeps its own extreme points.
std::string csvSeries(const Enregistreur& r);

}  // namespace kestrune
