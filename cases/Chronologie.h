#pragma once
// The timeline of the run in the window: the readouts of kestrune-sim --csv --orbit, recorded step
// by step at a bounded memory cost. It keeps the rows of steps N, 2N, 3N ... of the run, the step
// where the message line changed, and the last step. N is 1 at "Lance": a short run keeps every
// step. Past LIGNES_MAX rows (some 2 MB in memory, 1.4 MB as CSV) N doubles and the rows between
// are dropped, so a run of any length keeps at most LIGNES_MAX rows, the changes of the message
// line included (should those be the most, every second one goes). "Lance" starts it
// afresh, "Reprise" continues it (the steps counted on from the stopped run).
#include <string>
#include <vector>

#include "Simulation.h"

namespace kestrune {

class Chronologie : public Observateur {
  public:
    static constexpr long LIGNES_MAX = 10000;

    // lignesMax: the rows of steps kN kept at most.
    explicit Chronologie(long lignesMax = LIGNES_MAX);

    void debutVol(Modele& k, bool reprise) override;
    void apresPas(Modele& k, const Pas& p) override;
    void finVol(Modele& k) override;

    long tous() const { return tous_; }      // N, the rhythm of the rows in steps
    long pas() const { return pas_; }        // steps recorded since "Lance"
    bool vide() const { return pas_ == 0; }  // no run yet
    std::size_t lignes() const { return lignes_.size() + (dernierGarde_ ? 0 : 1); }

    // The header and the rows, as kestrune-sim --csv --orbit --every N writes them for the same run
    // (the message column filled where it changed since the row before), one line each; in the
    // French spreadsheet's form, as --csv-fr writes them (French headers with their units).
    std::string csv(FormeCSV forme = CSV_POINT) const;

  private:
    // The message line as the program shows it now ("" outside a program).
    std::string messageAffiche() const;
    struct Ligne {
        long pas;            // step number since "Lance"
        bool messageChange;  // the message line changed at this step: kept whatever N
        Releve releve;
    };
    void garder(Ligne l);
    void espacer();

    long lignesMax_;
    long tous_ = 1;
    long pas_ = 0;
    std::vector<Ligne> lignes_;
    // The last step, a row of its own when no other row holds it. Its readouts are read from the
    // window only when needed (at the end of the run, or at an export during it), not at every
    // step.
    Ligne dernier_{};
    bool dernierGarde_ = true;
    bool dernierLu_ = false;              // dernier_.releve holds its readouts
    std::string messagePrecedent_;        // the message line after the step before
    unsigned long ecrituresMessage_ = 0;  // the tableau's count of its writes, then
    const Modele* contexte_ = nullptr;  // the program's constants, for the orbit columns
};

}  // namespace kestrune
