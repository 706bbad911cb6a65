#pragma once
// The menu "Me&sures" and what it opens: the record of the runs (always kept, so that the
// window shows the last run even when it is opened afterwards) and the window "Mesures",
// refreshed during a run (its readouts at most ten times a second, its graphs twice) and at the
// end of the run.
#include <QObject>
#include <QPointer>
#include <chrono>

#include "Enregistreur.h"
#include "FenetreMesures.h"

namespace kestrune {

class Fenetre;

// Installs the menu on the main window; the record and the window live as long as it does.
void installerMesures(Fenetre& fenetre, Contexte& k);

// Follows the runs for the window: the record first, then the refreshes.
class SuiviMesures : public QObject, public Observateur {
  public:
    // Shortest times between two refreshes of the window during a run: the readouts, and the
    // graphs, whose update and painting take some 20 ms (twice a second leaves the run above
    // 90 % of its speed with the window closed).
    static constexpr std::chrono::milliseconds PERIODE_LECTURES{100};
    static constexpr std::chrono::milliseconds PERIODE_GRAPHIQUES{500};

    SuiviMesures(Fenetre& fenetre, Contexte& k);
    ~SuiviMesures() override;

    void debutVol(Contexte&, bool) override { rafraichir(); }
    void apresPas(Contexte& k, const Pas& p) override;
    void finVol(Contexte&) override { rafraichir(); }
    void effacement(Contexte&) override { rafraichir(); }

    // Opens the window beside the main one (creates it the first time), or brings it forward.
    void ouvrir();
    FenetreMesures* fenetre() const { return fenetre_; }
    const Enregistreur& enregistreur() const { return enregistreur_; }

  private:
    void rafraichir(bool graphiques = true);

    Fenetre& principale_;
    Contexte& k_;
    Enregistreur enregistreur_;
    QPointer<FenetreMesures> fenetre_;
    std::chrono::steady_clock::time_point lectures_{}, graphiques_{};  // last refreshes
};

}  // namespace kestrune
