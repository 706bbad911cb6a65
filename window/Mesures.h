#pragma once
// The menu "Me&sures" and what it opens: the record of the runs (always kept, so that the panel
// shows the last run even when it is opened afterwards) and the panel "Mesures", docked beside
// the picture (the picture's scale then follows the room left to it) or floating, refreshed
// during a run (its readouts at most ten times a second, its graphs twice) and at its end.
#include <QDockWidget>
#include <QObject>
#include <QPointer>
#include <chrono>

#include "Cadence.h"
#include "Contexte.h"
#include "Enregistreur.h"
#include "FenetreMesures.h"

class QAction;

namespace kestrune {

class Fenetre;
class SuiviMesures;

// Installs the menu on the main window; the record and the panel live as long as it does.
SuiviMesures* installerMesures(Fenetre& fenetre, Contexte& k);

// The window's menu "Me&sures" (fenetre.panneaux.mesures), created after the others if not
// there yet.
QMenu* menuMesures(Fenetre& fenetre);

// The panel's state (shown, docked or floating) is kept in the user's settings from now on, and
// the state of the last session is put back.
void retenirMesures(Fenetre& fenetre);

// Follows the runs for the panel: the record first, then the refreshes.
class SuiviMesures : public QObject, public Observateur {
  public:
    // Shortest times between two refreshes of the panel during a run: the readouts, and the
    // graphs, whose update and painting take some 20 ms (twice a second leaves the run above
    // 90 % of its speed with the panel closed).
    static constexpr std::chrono::milliseconds PERIODE_LECTURES{100};
    static constexpr std::chrono::milliseconds PERIODE_GRAPHIQUES{500};

    SuiviMesures(Fenetre& fenetre, Contexte& k, QAction* entree);
    ~SuiviMesures() override;

    void debutVol(Modele&, bool) override { rafraichir(); }
    void apresPas(Modele& k, const Pas& p) override;
    void finVol(Modele&) override { rafraichir(); }
    void nouvelEtatInitial(Modele&) override { rafraichir(); }

    // Shows the panel docked on the right (creates it the first time), or brings it forward;
    // closes it. The menu entry does one or the other.
    void ouvrir();
    void fermer();
    FenetreMesures* fenetre() const { return fenetre_; }
    QDockWidget* dock() const { return dock_; }
    const Enregistreur& enregistreur() const { return enregistreur_; }

    void retenir();  // see retenirMesures
    // A second panel on the same record, for the big picture below the controls (made once),
    // refreshed with the dock's own while it is shown.
    FenetreMesures* enGrand(QWidget* parent);
    FenetreMesures* grande() const { return grande_; }
    // The look of both panels.
    void allure(Allure a);

  private:
    void rafraichir(bool graphiques = true);
    bool montree() const;
    void creer();
    void memoriser();

    Fenetre& principale_;
    Contexte& k_;
    QAction* entree_;
    Enregistreur enregistreur_;
    QPointer<QDockWidget> dock_;
    QPointer<FenetreMesures> fenetre_;
    QPointer<FenetreMesures> grande_;
    bool retenu_ = false;  // the state goes to the settings
    Cadence lectures_{PERIODE_LECTURES}, graphiques_{PERIODE_GRAPHIQUES};
};

}  // namespace kestrune
