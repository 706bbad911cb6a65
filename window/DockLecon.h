#pragma once
// "Leçon": a dock that plays a guided lesson step by step. Each step sets its situation, shows
// its question and, when it asks for a figure, a box for the class's prediction; "Lancer
// l'étape" launches the run, whose end shows the figure measured beside the prediction, their
// difference in % and whether it is right within the step's tolerance. "Étape précédente" and
// "Étape suivante" move through the lesson (step 3 of 7). While the panel is open, the step holds
// the conditions it does not leave to the class (their controls disabled, their handlers refuse);
// closing the panel lets them go. Nothing here acts during a run.
#include <QDockWidget>
#include <QString>
#include <cmath>
#include <optional>

#include "Contexte.h"
#include "EcritureSure.h"
#include "Lecon.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrune {

class Fenetre;

class DockLecon : public QDockWidget, private Observateur {
  public:
    DockLecon(Fenetre& fenetre, Contexte& k);
    ~DockLecon() override;

    // The lesson of the file, shown from its first step: false (and the message) when it cannot
    // be read or during a run.
    bool ouvrir(const CheminFichier& chemin);
    bool ouvrir(const Lecon& lecon);
    // Step i (0 for the first) with its situation set; false during a run or beyond the lesson.
    bool allerA(int etape);
    // "Lancer l'étape": the prediction read (a decimal comma or point), the run flown; false
    // when refused (during a run, no lesson, a prediction that is not a number).
    bool lancerEtape();

    const std::optional<Lecon>& lecon() const { return lecon_; }
    // The name of the lesson's file ("" for a lesson given without one).
    const QString& fichier() const { return fichier_; }
    int etape() const { return etape_; }
    // The texts shown (tests): the step's progress, question and result.
    QString progression() const;
    QString question() const;
    QString resultat() const;
    QLineEdit* prediction() const { return prediction_; }

  private:
    void debutVol(Modele&, bool) override;
    // A step's run ends after the step's duration, as kestrune-sim flies it.
    void apresPas(Modele& k, const Pas& p) override {
        if (p.t >= arretA_) arreter(k);
    }
    void arreter(Modele& k);
    void finVol(Modele&) override;
    void montrer();
    void tenirEtape();
    const EtapeLecon* etapeCourante() const;  // nullptr while no step is shown
    void juger();
    void message(const QString& texte);

    Fenetre& fenetre_;
    Contexte& k_;
    std::optional<Lecon> lecon_;
    QString fichier_;
    int etape_ = 0;
    bool ouvert_ = false;  // shown, or hidden only with its window: the step holds
    bool attendResultat_ = false;
    double arretA_ = INFINITY;  // run time at which the step's run stops, s
    std::optional<double> predictionFaite_;
    QLabel *titre_, *progression_, *question_, *indice_, *libres_, *unite_, *resultat_;
    QLineEdit* prediction_;
    QPushButton *lancer_, *precedente_, *suivante_;
};

// The dock after the others (hidden until a lesson is opened); it belongs to the window.
DockLecon* installerLecon(Fenetre& fenetre, Contexte& k);

// The folder of the lessons shipped with the program, beside it once installed, in the language
// of the texts shown (French otherwise).
QString dossierLeconsFournies();

}  // namespace kestrune
