#pragma once
// The menu "&Fichier" of the window: open and save a situation, save or copy the picture of the
// drawing, export the timeline of the current or last run as CSV. None of them starts, stops or
// changes a run; opening a situation is refused during a run, as the preset cases are.
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "Chronologie.h"
#include "Contexte.h"
#include "FicheDuVol.h"
#include "FichierSituation.h"
#include "FormeCSV.h"
#endif

class QAction;
class QMenu;
class QPagedPaintDevice;

namespace kestrune {

class Fenetre;
class RedactionLecon;

class MenuFichier : public QObject, private Observateur {
    Q_OBJECT

  public:
    MenuFichier(Fenetre& fenetre, Contexte& k);
    ~MenuFichier() override;

    // Each entry, without its file dialog. false (and the message shown) when it failed.
    bool ouvrir(const CheminFichier& chemin);
    // A guided lesson, played in the dock "Leçon"; refused during a run.
    bool ouvrirLecon(const CheminFichier& chemin);
    bool enregistrerSituation(const CheminFichier& chemin, const QString& commentaire);
    // encre: in ink-saving colours, for printing (white background).
    bool enregistrerImage(const CheminFichier& chemin, bool encre = false);
    void copierImage();
    // The timeline in the form chosen: international (kestrune-sim --csv's) or for a French
    // spreadsheet (French headers with units).
    bool exporterChronologie(const CheminFichier& chemin, FormeCSV forme = CSV_POINT);
    // The picture of the window with its caption band, as it is saved and copied.
    QImage imageLegendee(bool encre = false) const;

    // The worksheet of the last run (FicheDuVol): as a PDF file; on a printer's pages. Both
    // refused during a run (the entries are unavailable then too).
    bool enregistrerFiche(const CheminFichier& chemin, const ChoixFiche& choix);
    // poserLaPage false: the printer's page as its dialog left it (the preview's).
    bool imprimerFiche(QPagedPaintDevice& imprimante, const ChoixFiche& choix,
                       bool poserLaPage = true);
    FichePrete fiche(const ChoixFiche& choix);
    // The sheet of the lesson open in «Leçon» as a PDF (paper and orientation of the worksheet's
    // last choice), a block per step; corrige: a page of answers, each step flown for them.
    // Refused during a run or without a lesson (said).
    bool enregistrerFicheLecon(const CheminFichier& chemin, bool corrige);

    const Chronologie& chronologie() const { return chronologie_; }
    const QString& commentaire() const { return commentaire_; }
    QAction* entreeOuvrir() const { return ouvrir_; }
    // "Nouvelle leçon…" and "Ajouter l'étape…".
    RedactionLecon* redaction() const { return redaction_; }

    // The file dialogs (a test puts its own answers here): the chosen path, or "" when cancelled.
    std::function<QString(const QString& titre, const QString& filtre)> fichierAOuvrir;
    std::function<QString(const QString& titre, const QString& filtre, const QString& suffixe)>
        fichierAEnregistrer;
    // The filter chosen in the last save dialog (the form of a CSV export).
    QString filtreChoisi;
    // The comment kept with a saved situation, proposed as it was ("" for none); nothing when
    // the user cancels, and then nothing is saved.
    std::function<std::optional<QString>(const QString& actuel)> commentaireAEnregistrer;
    // The sheet's dialog, its last button captioned `action`: the choice (kept for next time),
    // or nothing when cancelled.
    std::function<std::optional<ChoixFiche>(const QString& action)> choixDeLaFiche;
    // Whether the lesson's sheet has its answers page: nothing when cancelled.
    std::function<std::optional<bool>()> corrigeDeLaLecon;
    // The sheet of a choice in the print preview, from which it is printed.
    std::function<void(const ChoixFiche& choix)> apercuFiche;

  private:
    void debutVol(Modele&, bool) override;
    void finVol(Modele&) override;
    // New conditions: the situation is no longer the file's.
    void nouvelEtatInitial(Modele&) override { situation_.clear(); }
    QAction* entree(const QString& texte, const QKeySequence& raccourci,
                    std::function<void()> faire);
    void message(const QString& titre, const QString& texte);
    // True (and said) while a lesson's step holds the conditions.
    bool refuserSousLecon();
    bool leconOuverte();

    Fenetre& fenetre_;
    Contexte& k_;
    Chronologie chronologie_;
    QString commentaire_;  // of the situation opened or saved last
    QString dossier_;      // where the last file was chosen
    QString situation_;    // the file of the situation opened or saved last, "" for none
    QAction* ouvrir_ = nullptr;
    QAction* leconOuvrir_ = nullptr;
    QMenu* fournies_ = nullptr;     // "Leçons fournies", unavailable during a run
    RedactionLecon* redaction_ = nullptr;
    std::vector<QAction*> fiches_;  // the sheet's entries, unavailable during a run
};

// The menu after the designed ones; it belongs to the window.
MenuFichier* installerMenuFichier(Fenetre& fenetre, Contexte& k);

// The situation of a file named on the command line: opened, or the message and the start-up.
void ouvrirAuLancement(Fenetre& fenetre, const CheminFichier& chemin);

}  // namespace kestrune
