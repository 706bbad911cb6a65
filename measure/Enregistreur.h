#pragma once
// Follows the runs of the program (an observer of the flight loop) and keeps what the window
// "Mesures" and its files show: the altitude, the speeds in both frames and the three specific
// energies against the run time, decimated to a bounded number of points; the measured
// extremes and period; the last state of the body, from which the orbit's figures are computed.
// "Lance" starts everything afresh, "Reprise" goes on; a new initial state clears it, "Efface"
// (the picture only) does not.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Cinematique.h"
#include "FormeCSV.h"

#include "Modele.h"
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

// A speed change or a new message, at the run time of the first step that followed it.
struct Marque {
    double t = 0;  // s
    std::string libelle;
};

// Whether the record keeps the series of the graphs, or only the measurements and the last
// state (for a run no graph will show: kestrune-sim --orbit).
enum class SeriesDesGraphes { Gardees, Omises };

class Enregistreur : public Observateur {
  public:
    explicit Enregistreur(std::size_t pointsParSerie = 2000,
                          SeriesDesGraphes series = SeriesDesGraphes::Gardees);
    explicit Enregistreur(SeriesDesGraphes series) : Enregistreur(2000, series) {}

    void debutVol(Modele& k, bool reprise) override;
    void apresPas(Modele& k, const Pas& p) override;
    void nouvelEtatInitial(Modele& k) override;
    void finVol(Modele& k) override;
    void evenement(Modele& k, const Evenement& ev) override;

    // At most MARQUES_MAX markers are kept (the first ones): a run has a few.
    static constexpr std::size_t MARQUES_MAX = 200;
    const std::vector<Marque>& marques() const { return marques_; }
    // The period of the current orbit: measured between two returns to the departure direction
    // since the launch or the last speed change; or, when the run was stopped at the departure
    // point before such a return was counted, the time of that revolution.
    std::optional<double> periodeMesuree() const;
    // The period above is the time of the revolution that ended at the departure point.
    bool periodeJusquAuDepart() const;

    // Empty when the series are left out (SeriesDesGraphes::Omises).
    const SerieDecimee& serie(Grandeur g) const { return series_[static_cast<int>(g)]; }
    const MesuresVol& mesures() const { return mesures_; }
    bool vide() const { return !connu_; }
    const EtatCorps& dernier() const { return dernier_; }  // the launch state, then each step's
    const Constantes& constantes() const { return constantes_; }
    // Total energy at the launch of the run (J/kg); "Reprise" keeps it. After a new initial
    // state during a run, the record starts again from the next step, and so does this reference.
    double energieLancement() const { return energie0_; }
    // The osculating orbit of the last state.
    Orbite orbiteActuelle() const;
    // Relative change of the total energy since the launch, or since the last speed change when
    // there was one: (E - Eref) / max(|Eref|, |E0|), E0 the launch's.
    double derive() const;
    // Speed changes ("V +", "V -", the positioning's burns) since the launch.
    int manoeuvres() const { return manoeuvres_; }
    // The areal speed |r × v| / 2 of the last state, m²/s, and its relative jump at the last
    // speed change (none before one): constant in free flight, it changes only there.
    double vitesseAreolaire() const;
    std::optional<double> sautAreolaire() const;

  private:
    void commencer(const EtatCorps& depart);
    [[gnu::noinline]] void pasParticulier(const Pas& p);
    void enregistrer(const EtatCorps& s);
    void enregistrerSeries(const EtatCorps& s);
    void effacer();

    std::array<SerieDecimee, NB_GRANDEURS> series_;
    bool seriesGardees_;
    MesuresVol mesures_;
    Constantes constantes_;
    double WW_ = 0;  // Earth's rotation rate, rad/s
    EtatCorps dernier_;
    bool connu_ = false;
    double energie0_ = 0;
    double energieReference_ = 0;  // J/kg: at the launch, or the first step after a speed change
    int manoeuvres_ = 0;
    double areolaireAvant_ = 0;  // m²/s: the last state's before the last speed change
    std::vector<Marque> marques_;
    std::vector<Evenement> enAttente_;  // seen since the last step
    std::optional<double> tourAuDepart_;  // s: the run ended at the departure point
};

// The series as CSV in the form given: a header line (French names and units), then one row per
// run time kept by any series: the time, each quantity where its series kept that time (empty
// elsewhere: each series keeps its own extreme points), and the markers of that time.
std::string csvSeries(const Enregistreur& r, FormeCSV forme = CSV_POINT);

}  // namespace kestrune
