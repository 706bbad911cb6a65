#pragma once
// The table of runs ("Résultats"): one row per run that ends (impact, departure point, "Stop"),
// with the situation it started from and the orbit of its last step, so that a class compares
// runs (Kepler's third law, a missile's range against its firing angle). "Reprise" completes the
// row of the run it resumes. The table outlives "Raz", the cases and the situations opened.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Contexte.h"
#include "Enregistreur.h"
#include "FormeCSV.h"

namespace kestrune {

struct LigneResultat {
    int numero = 0;
    std::string cas;        // the case's menu entry, or «Conditions choisies»
    double altitude = 0;    // km
    double vitesseRG = 0;   // km/s, geocentric frame
    double vitesseRT = 0;   // km/s, relative to the Earth
    double latitude = 0, azimut = 0, angle = 0;  // degrees
    bool vitesseTerrestre = false;  // the speed was given relative to the Earth (MDVI = 1)
    double dt = 0;                  // time step at the launch, s
    FinVol fin = FinVol::Aucune;
    bool finParDuree = false;       // stopped after the duration asked (kestrune-sim)
    double duree = 0;               // run time at the end, s
    Orbite orbite;                  // osculating orbit of the last step (m, s)
    std::optional<double> periodeMesuree;  // s
    // Ground distance from the launch point to the impact point along the Earth's surface
    // (radius RT), both seen on the turning Earth, km; after an impact only.
    std::optional<double> portee;
    // The class's prediction of the figure a lesson's step asks for, in its unit.
    std::optional<double> prevision;
};

// T²/a³, s²/km³, with the measured period when there is one, Kepler's otherwise; none for an
// open orbit.
std::optional<double> rapportKepler(const LigneResultat& l);

// The columns, in order: French names with their units.
std::vector<std::string> colonnesResultats();
int nombreColonnesResultats();
// The fields of a row, as many as the columns; numbers with the decimal separator given, and
// empty where there is no value (the orbit's closed-only figures for an open one).
std::vector<std::string> champsResultat(const LigneResultat& l, char decimale);
// The same fields as the panel shows them: French numbers with the digits a class reads (six
// significant, e and T²/a³ four with a power of ten), never a computer notation.
std::vector<std::string> champsAffiches(const LigneResultat& l);
// The order in which the panel shows the columns (indices into colonnesResultats): a lesson's
// figures first, the other conditions after.
const std::vector<int>& ordreAffichage();
// The text of an end: "Impact", "Point de départ", "Stop", or "Durée" for a run stopped after
// its duration.
std::string texteFin(FinVol fin, bool parDuree = false);

class TableResultats : public Observateur {
  public:
    TableResultats();

    void debutVol(Modele& k, bool reprise) override;
    void apresPas(Modele& k, const Pas& p) override;
    void finVol(Modele& k) override;
    void nouvelEtatInitial(Modele& k) override;
    void evenement(Modele& k, const Evenement& ev) override;

    const std::vector<LigneResultat>& lignes() const { return lignes_; }
    void supprimer(std::size_t indice);
    void vider();  // the numbering starts again at 1
    // Rows kept from a former session, the numbering going on after them ("Reprise" does not
    // complete the last of them).
    void reprendre(std::vector<LigneResultat> lignes, int prochainNumero);
    int prochainNumero() const { return prochainNumero_; }
    // Called after a row is added or completed.
    std::function<void()> aChange;

  private:
    Enregistreur enregistreur_;  // the measured period and the last state of the run
    LigneResultat enCours_;      // the situation of the run being flown
    double depart_[3] = {0, 0, 0};  // launch point, geocentric = terrestrial at t = 0, m
    bool reprise_ = false;       // the run in flight completes the last row
    int numeroReprenable_ = 0;   // number of the last row while "Reprise" may complete it
    int prochainNumero_ = 1;
    std::vector<LigneResultat> lignes_;
};

// The table as CSV in the form given: the header line, then one line per row.
std::string csvResultats(const std::vector<LigneResultat>& lignes, FormeCSV forme = CSV_POINT);
// One CSV line of a row, without its line break.
std::string ligneCsvResultat(const LigneResultat& l, FormeCSV forme = CSV_POINT);
std::string enteteCsvResultats(FormeCSV forme = CSV_POINT);
// Tab-separated text for a spreadsheet's paste (decimal comma by default): the header, then the
// rows.
std::string texteTabuleResultats(const std::vector<LigneResultat>& lignes, char decimale = ',');

}  // namespace kestrune
