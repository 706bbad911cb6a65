/*
 * Builds the window's file menu and carries out its entries. The entries open and save situations,
 * save or copy the captioned picture, open lessons (picked in a dialog or from the lesson files
 * listed at construction), make worksheets as PDF or printed, and export the timeline as CSV. Each
 * entry first asks through a replaceable function member (file dialogs, comment, sheet choice,
 * answers question, preview), then calls a public method that does the work without any dialog;
 * ouvrirAuLancement uses the same methods. As an observer of the context, the object disables the
 * entries that read or change the situation during a run and restores them at its end. Failures
 * reach the user through message, which says nothing when the context has no user interface.
 */
#include "MenuFichier.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "BandeauLegende.h"
#include "DialogueCSV.h"
#include "DialogueFiche.h"
#include "DockCarte.h"
#include "DockLecon.h"
#include "DockResultats.h"
#include "Encre.h"
#include "Fenetre.h"
#include "FicheLecon.h"
#include "FichierLecon.h"
#include "FichierSituation.h"
#include "Figures.h"
#include "JugementLecon.h"
#include "Legende.h"
#include "Mesures.h"
#include "PageFicheLecon.h"
#include "PeintureCalque.h"
#include "RedactionLecon.h"
#include "SituationProgramme.h"
#include "TexteSituation.h"
#include "Traduction.h"
#include "ZoneDessin.h"

namespace kestrune {

namespace {

// Titles and filters are functions, so each is translated when called; the filters are also
// compared by value with filtreChoisi, and building both sides with the same function keeps the
// texts identical.
QString FILTRE_SITUATION() { return traduireQt("MenuFichier", "Situations Kestrune (*.kestrune)"); }
QString FILTRE_PNG() { return traduireQt("MenuFichier", "Images PNG (*.png)"); }
// The same picture in ink-saving colours, for printing.
QString FILTRE_PNG_ENCRE() {
    return traduireQt("MenuFichier", "Images PNG à imprimer, fond blanc (*.png)");
}

QString TITRE_OUVRIR() { return traduireQt("MenuFichier", "Ouvrir une situation"); }
QString TITRE_SITUATION() { return traduireQt("MenuFichier", "Enregistrer la situation"); }
QString TITRE_IMAGE() { return traduireQt("MenuFichier", "Enregistrer l'image"); }
QString TITRE_LECON() { return traduireQt("MenuFichier", "Ouvrir une leçon"); }
QString FILTRE_LECON() { return traduireQt("MenuFichier", "Leçons Kestrune (*.kestrune-lecon)"); }
QString TITRE_FICHE() { return traduireQt("MenuFichier", "Fiche de travail"); }
QString TITRE_FICHE_LECON() { return traduireQt("MenuFichier", "Fiche de la leçon"); }
QString FILTRE_PDF() { return traduireQt("MenuFichier", "Documents PDF (*.pdf)"); }
QString TITRE_CHRONOLOGIE() { return traduireQt("MenuFichier", "Exporter la chronologie"); }

}  // namespace

MenuFichier::MenuFichier(Fenetre& fenetre, Contexte& k)
    : QObject(&fenetre), fenetre_(fenetre), k_(k) {
    setObjectName(QStringLiteral("MenuFichier"));
    QMenu* menu =
        fenetre.ajouterMenu(traduireQt("MenuFichier", "&Fichier"), QStringLiteral("MnuFichier"));
    // Each entry goes through entree, gets its Latin-1 object name and is appended to the menu in
    // order; the action is returned so that the entries disabled during a run can be kept.
    auto ajouter = [&](const QString& texte, const QKeySequence& raccourci, const char* nom,
                       std::function<void()> faire) {
        QAction* a = entree(texte, raccourci, std::move(faire));
        a->setObjectName(QString::fromLatin1(nom));
        menu->addAction(a);
        return a;
    };
    ouvrir_ = ajouter(traduireQt("MenuFichier", "&Ouvrir une situation…"), QKeySequence::Open,
                      "MnuOuvrirSituation", [this] {
                          // Checked before the dialog so that no file is asked for only to be
                          // refused; ouvrir checks again for callers without a dialog.
                          if (refuserSousLecon()) return;
                          QString f = fichierAOuvrir(TITRE_OUVRIR(), FILTRE_SITUATION());
                          if (!f.isEmpty()) ouvrir(f);
                      });
    ajouter(traduireQt("MenuFichier", "&Enregistrer la situation…"), QKeySequence::Save,
            "MnuEnregistrerSituation", [this] {
                QString f = fichierAEnregistrer(TITRE_SITUATION(), FILTRE_SITUATION(), "kestrune");
                if (f.isEmpty()) return;
                // "Annuler" at the comment gives up the saving: the file stays as it was.
                std::optional<QString> commentaire = commentaireAEnregistrer(commentaire_);
                // An empty accepted text is still a value and is saved as "no comment"; only a
                // cancel gives nullopt.
                if (commentaire) enregistrerSituation(f, *commentaire);
            });
    menu->addSeparator();
    ajouter(traduireQt("MenuFichier", "Enregistrer l'&image…"),
            QKeySequence(QStringLiteral("Ctrl+Shift+S")), "MnuEnregistrerImage", [this] {
                // Cleared so that a replacement fichierAEnregistrer which never sets it gives the
                // plain PNG; the default one writes the dialog's chosen filter here.
                filtreChoisi.clear();
                QString f = fichierAEnregistrer(
                    TITRE_IMAGE(), FILTRE_PNG() + QStringLiteral(";;") + FILTRE_PNG_ENCRE(), "png");
                if (!f.isEmpty()) enregistrerImage(f, filtreChoisi == FILTRE_PNG_ENCRE());
            });
    ajouter(traduireQt("MenuFichier", "&Copier l'image"),
            QKeySequence(QStringLiteral("Ctrl+Shift+C")), "MnuCopierImage",
            [this] { copierImage(); });
    menu->addSeparator();
    // No lesson check here: ouvrirLecon refuses silently during a run or when the window has no
    // lesson dock.
    leconOuvrir_ = ajouter(traduireQt("MenuFichier", "Ouvrir une &leçon…"), QKeySequence(),
                           "MnuOuvrirLecon", [this] {
                               QString f = fichierAOuvrir(TITRE_LECON(), FILTRE_LECON());
                               if (!f.isEmpty()) ouvrirLecon(f);
                           });
    // Filled once, in file-name order; a file that cannot be read is skipped without a message.
    fournies_ = menu->addMenu(traduireQt("MenuFichier", "Leço&ns fournies"));
    fournies_->setObjectName(QStringLiteral("MnuLeconsFournies"));
    const QDir dossier(dossierLeconsFournies());
    for (const QFileInfo& f :
         dossier.entryInfoList({QStringLiteral("*.kestrune-lecon")}, QDir::Files, QDir::Name)) {
        LeconLue lue = lireFichierLecon(f.absoluteFilePath());
        if (!lue.lecon) continue;
        // Numbered for the keyboard; a "&" of the title is written as it is, not as a letter.
        const QString titre =
            QString::fromStdString(lue.lecon->titre).replace('&', QStringLiteral("&&"));
        // The number is the count of entries already added plus one, so skipped files leave no
        // gap: with a.kestrune-lecon, an unreadable b and c, the entries are "&1 …" and "&2 …".
        QAction* a = fournies_->addAction(
            QStringLiteral("&%1 %2").arg(fournies_->actions().size() + 1).arg(titre));
        const QString chemin = f.absoluteFilePath();
        // The path is captured by value, since f does not outlive the loop.
        connect(a, &QAction::triggered, this, [this, chemin] { ouvrirLecon(chemin); });
    }
    // An empty submenu stays disabled; finVol applies the same test when it enables it again.
    fournies_->setEnabled(!fournies_->isEmpty());
    // The lesson editor adds its own entries to this menu and asks for its file through
    // fichierAEnregistrer, so it gets the same folder memory and the "kestrune-lecon" suffix.
    redaction_ = new RedactionLecon(fenetre, k, *menu, [this] {
        return fichierAEnregistrer(traduireQt("MenuFichier", "Enregistrer la leçon"),
                                   FILTRE_LECON(), QStringLiteral("kestrune-lecon"));
    });
    menu->addSeparator();
    // The three sheet entries are collected in fiches_ so that debutVol and finVol can switch them
    // together.
    fiches_.push_back(ajouter(traduireQt("MenuFichier", "Fiche de &travail (PDF)…"), QKeySequence(),
                              "MnuFichePdf", [this] {
                                  auto choix =
                                      choixDeLaFiche(traduireQt("MenuFichier", "&Enregistrer…"));
                                  if (!choix) return;
                                  QString f =
                                      fichierAEnregistrer(TITRE_FICHE(), FILTRE_PDF(), "pdf");
                                  if (!f.isEmpty()) enregistrerFiche(f, *choix);
                              }));
    fiches_.push_back(ajouter(traduireQt("MenuFichier", "Fiche de la leçon (P&DF)…"),
                              QKeySequence(), "MnuFicheLecon", [this] {
                                  // The run is tested first so that nothing is said during a run;
                                  // leconOuverte speaks only when no lesson is open.
                                  if (k_.volEnCours || !leconOuverte()) return;
                                  std::optional<bool> avec = corrigeDeLaLecon();
                                  if (!avec) return;
                                  QString f =
                                      fichierAEnregistrer(TITRE_FICHE_LECON(), FILTRE_PDF(), "pdf");
                                  if (!f.isEmpty()) enregistrerFicheLecon(f, *avec);
                              }));
    // Printing always goes through the preview, which holds the print dialog.
    fiches_.push_back(ajouter(
        traduireQt("MenuFichier", "Im&primer…"), QKeySequence::Print, "MnuImprimer", [this] {
            auto choix = choixDeLaFiche(traduireQt("MenuFichier", "&Imprimer…"));
            if (choix) apercuFiche(*choix);
        }));
    menu->addSeparator();
    ajouter(traduireQt("MenuFichier", "E&xporter la chronologie (CSV)…"), QKeySequence(),
            "MnuExporterChronologie", [this] {
                // As for the image: an empty or first filter gives CSV_POINT, and only the
                // spreadsheet filter's exact text gives CSV_TABLEUR.
                filtreChoisi.clear();
                QString f = fichierAEnregistrer(
                    TITRE_CHRONOLOGIE(),
                    FILTRE_CSV_TABLEUR() + QStringLiteral(";;") + FILTRE_CSV_POINT(), "csv");
                if (!f.isEmpty())
                    exporterChronologie(
                        f, filtreChoisi == FILTRE_CSV_TABLEUR() ? CSV_TABLEUR : CSV_POINT);
            });

    // Assigned after the entries: their lambdas read these members only when triggered, so a
    // caller may still replace them after construction.
    fichierAOuvrir = [this](const QString& titre, const QString& filtre) {
        // dossier_ starts empty, leaving the starting folder to Qt, and changes only when a file
        // is actually chosen.
        QString f = QFileDialog::getOpenFileName(&fenetre_, titre, dossier_, filtre);
        if (!f.isEmpty()) dossier_ = QFileInfo(f).absolutePath();
        return f;
    };
    fichierAEnregistrer = [this](const QString& titre, const QString& filtre,
                                 const QString& suffixe) {
        // Preselects the first filter of a ";;" list: "A (*.png);;B (*.png)" gives "A (*.png)".
        // The dialog writes the filter chosen back into filtreChoisi.
        filtreChoisi = filtre.section(QStringLiteral(";;"), 0, 0);
        QString f = QFileDialog::getSaveFileName(&fenetre_, titre, dossier_, filtre, &filtreChoisi);
        if (f.isEmpty()) return f;
        dossier_ = QFileInfo(f).absolutePath();
        // The suffix is added only when the name has none: "vol" becomes "vol.pdf", while "vol.v2"
        // is kept as typed.
        if (QFileInfo(f).suffix().isEmpty()) f += '.' + suffixe;
        return f;
    };
    commentaireAEnregistrer = [this](const QString& actuel) -> std::optional<QString> {
        QInputDialog boite(&fenetre_);
        boite.setObjectName(QStringLiteral("commentaire"));
        boite.setInputMode(QInputDialog::TextInput);
        boite.setWindowTitle(TITRE_SITUATION());
        boite.setLabelText(traduireQt("MenuFichier", "Commentaire pour la classe (facultatif)"));
        boite.setTextValue(actuel);
        // Longer than any comment the rule allows, so that nothing is cut silently: a comment
        // too long is refused with its message when saved (ecrireFichierSituation).
        if (auto* ligne = boite.findChild<QLineEdit*>())
            ligne->setMaxLength(static_cast<int>(2 * COMMENTAIRE_MAX + 1));
        // Rejecting the box returns nullopt, and the caller then writes nothing.
        if (boite.exec() != QDialog::Accepted) return std::nullopt;
        return boite.textValue();
    };
    choixDeLaFiche = [this](const QString& action) -> std::optional<ChoixFiche> {
        // The dialog starts from the retained choice; its preview opens apercuFiche with the
        // choice shown at that moment, as a second modal dialog.
        DialogueFiche dialogue(&fenetre_, choixFicheRetenu(), action);
        dialogue.apercu = [this](const ChoixFiche& c) { apercuFiche(c); };
        if (dialogue.exec() != QDialog::Accepted) return std::nullopt;
        // Kept only on acceptance, so a cancelled dialog leaves the previous choice for next time.
        retenirChoixFiche(dialogue.choix());
        return dialogue.choix();
    };
    corrigeDeLaLecon = [this]() -> std::optional<bool> {
        // No is the default button, so a quick Enter gives a sheet without answers.
        const auto r = QMessageBox::question(
            &fenetre_, TITRE_FICHE_LECON(),
            traduireQt("MenuFichier",
                       "Ajouter une page de corrigé, avec les figures mesurées de chaque étape ?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
        if (r == QMessageBox::Cancel) return std::nullopt;
        return r == QMessageBox::Yes;
    };
    apercuFiche = [this](const ChoixFiche& choix) {
        // Refused silently during a run, like the sheet entries that are disabled then.
        if (k_.volEnCours) return;
        QPrinter imprimante;
        // The resolution is set before poserPage lays out the page from the choice.
        imprimante.setResolution(PAGE_DPI);
        poserPage(imprimante, choix);
        imprimante.setDocName(TITRE_FICHE());
        QPrintPreviewDialog apercu(&imprimante, &fenetre_);
        apercu.setObjectName(QStringLiteral("ApercuFiche"));
        // The preview paints again whenever its page or the print dialog's changes: the sheet
        // then takes the printer's page as it is.
        connect(&apercu, &QPrintPreviewDialog::paintRequested, this, [this, choix](QPrinter* p) {
            // poserLaPage is false so that the page chosen in the preview is kept; the sheet is
            // rebuilt from the panels at each repaint.
            if (!imprimerFiche(*p, choix, false))
                message(TITRE_FICHE(),
                        traduireQt("MenuFichier", "La fiche n'a pas pu être imprimée."));
        });
        apercu.exec();
    };
    // The timeline is registered before the menu and removed after it, in reverse order.
    k_.ajouterObservateur(&chronologie_);
    k_.ajouterObservateur(this);
}

// Both observers are removed before the members die, so the context never calls a destroyed
// object.
MenuFichier::~MenuFichier() {
    k_.retirerObservateur(this);
    k_.retirerObservateur(&chronologie_);
}

QAction* MenuFichier::entree(const QString& texte, const QKeySequence& raccourci,
                             std::function<void()> faire) {
    // Parented to this object, so the action goes with the menu; an empty QKeySequence leaves it
    // without a shortcut.
    auto* a = new QAction(texte, this);
    a->setShortcut(raccourci);
    connect(a, &QAction::triggered, this, [faire = std::move(faire)] { faire(); });
    return a;
}

void MenuFichier::message(const QString& titre, const QString& texte) {
    // Without a user interface the message is dropped; the callers' return values still report the
    // failure.
    if (k_.ui) k_.ui->message(titre.toStdString(), texte.toStdString());
}

// A lesson's step holds its conditions until the panel "Leçon" is closed: said, not silently
// ignored, since the entry stays available.
bool MenuFichier::refuserSousLecon() {
    // No conditions held: nothing to refuse and nothing said.
    if (!k_.conditionsTenues()) return false;
    message(TITRE_OUVRIR(), traduireQt("MenuFichier",
                                       "La leçon tient les conditions de son étape. Fermez le "
                                       "panneau « Leçon » pour ouvrir une situation."));
    return true;
}

// Like a preset case, a situation is refused during a run (the entry is disabled then too).
bool MenuFichier::ouvrir(const CheminFichier& chemin) {
    // The run is tested first and refused silently, since the entry is disabled during a run.
    if (k_.volEnCours || refuserSousLecon()) return false;
    SituationLue lue = lireFichierSituation(chemin);
    if (!lue.situation) {
        message(TITRE_OUVRIR(), lue.erreur);
        return false;
    }
    // The comment and file name are recorded only after the situation is applied;
    // nouvelEtatInitial clears situation_ whenever the initial conditions change later.
    appliquerSituation(k_, *lue.situation);
    commentaire_ = QString::fromStdString(lue.situation->commentaire);
    situation_ = QFileInfo(chemin.affiche()).fileName();
    // A comment of blanks only is kept but not shown; the box is titled with the file's name.
    if (!commentaire_.trimmed().isEmpty())
        message(QFileInfo(chemin.affiche()).fileName(), commentaire_);
    return true;
}

bool MenuFichier::enregistrerSituation(const CheminFichier& chemin, const QString& commentaire) {
    // Captures the context as it is now; the comment replaces whatever the capture holds.
    Situation s = capturerSituation(k_);
    s.commentaire = commentaire.toStdString();
    QString erreur = ecrireFichierSituation(chemin, s);
    if (!erreur.isEmpty()) {
        message(TITRE_SITUATION(), erreur);
        return false;
    }
    // Remembered only once the file is written, so a failed save leaves the previous comment and
    // name.
    commentaire_ = commentaire;
    situation_ = QFileInfo(chemin.affiche()).fileName();
    return true;
}

bool MenuFichier::ouvrirLecon(const CheminFichier& chemin) {
    // Returns false without a message; the dock's ouvrir reports its own failures.
    if (k_.volEnCours || !fenetre_.panneaux.lecon) return false;
    return fenetre_.panneaux.lecon->ouvrir(chemin);
}

FichePrete MenuFichier::fiche(const ChoixFiche& choix) {
    static const Enregistreur aucun(SeriesDesGraphes::Omises);
    static const std::vector<LigneResultat> aucune;
    const Panneaux& p = fenetre_.panneaux;
    VolPourFiche vol{k_, p.mesuresVol ? p.mesuresVol->enregistreur() : aucun,
                     p.resultats ? p.resultats->table().lignes() : aucune,
                     p.carte ? &p.carte->suivi() : nullptr, situation_.toStdString(),
                     // The comment is the question of the situation it came with, not of
                     // conditions changed since.
                     situation_.isEmpty() ? std::string() : commentaire_.toStdString()};
    return preparerFiche(vol, choix);
}

bool MenuFichier::enregistrerFiche(const CheminFichier& chemin, const ChoixFiche& choix) {
    if (k_.volEnCours) return false;
    // The sheet is built from the panels at call time, so it shows the last run as they hold it
    // now.
    QString erreur = ecrireFichePdf(chemin, fiche(choix), choix);
    if (!erreur.isEmpty()) message(TITRE_FICHE(), erreur);
    return erreur.isEmpty();
}

// The lesson open in the dock «Leçon»; said when there is none.
bool MenuFichier::leconOuverte() {
    // Both the dock and a loaded lesson are needed.
    if (fenetre_.panneaux.lecon && fenetre_.panneaux.lecon->lecon()) return true;
    message(TITRE_FICHE_LECON(),
            traduireQt("MenuFichier", "Ouvrez d'abord une leçon (Fichier → Ouvrir une leçon…)."));
    return false;
}

bool MenuFichier::enregistrerFicheLecon(const CheminFichier& chemin, bool corrige) {
    if (k_.volEnCours || !leconOuverte()) return false;
    // Safe to dereference: leconOuverte has just checked the dock and its lesson.
    const DockLecon& dock = *fenetre_.panneaux.lecon;
    const Lecon& lecon = *dock.lecon();
    // The answers: each step flown headless from its situation, as kestrune-sim --lesson.
    std::vector<std::optional<double>> mesures;
    // One measure per step, in step order, only when answers are asked; otherwise mesures stays
    // empty and nullptr is passed.
    if (corrige) {
        // The steps are flown synchronously, so the wait cursor stays on until the last one and is
        // restored after the loop.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        for (const EtapeLecon& e : lecon.etapes) mesures.push_back(mesurerEtape(e));
        QApplication::restoreOverrideCursor();
    }
    // The lesson sheet has no dialog of its own: its paper and orientation come from the
    // worksheet's retained choice.
    const QByteArray pdf =
        pdfFicheLecon(contenuFicheLecon(lecon, dock.fichier().toStdString(), dateDuJour(),
                                        corrige ? &mesures : nullptr),
                      choixFicheRetenu());
    // An empty PDF gets its own message; otherwise the error, if any, comes from writing the file.
    QString erreur = pdf.isEmpty() ? traduireQt("MenuFichier", "La fiche n'a pas pu être faite.")
                                   : ecrireFichier(chemin, pdf);
    if (!erreur.isEmpty()) message(TITRE_FICHE_LECON(), erreur);
    return erreur.isEmpty();
}

bool MenuFichier::imprimerFiche(QPagedPaintDevice& imprimante, const ChoixFiche& choix,
                                bool poserLaPage) {
    if (k_.volEnCours) return false;
    // Qualified so that the free function is called, not this member of the same name.
    return kestrune::imprimerFiche(imprimante, fiche(choix), choix, poserLaPage);
}

bool MenuFichier::enregistrerImage(const CheminFichier& chemin, bool encre) {
    QString erreur = ecrireImagePng(chemin, imageLegendee(encre));
    if (!erreur.isEmpty()) message(TITRE_IMAGE(), erreur);
    return erreur.isEmpty();
}

void MenuFichier::copierImage() {
    // With no clipboard nothing is copied; the copy is always in the colours shown.
    if (QClipboard* pressePapiers = QGuiApplication::clipboard())
        pressePapiers->setImage(imageLegendee());
}

// The picture as shown (or in ink colours), the vectors and swept areas over it, with the
// caption a worksheet needs: the case, the conditions, the run time.
QImage MenuFichier::imageLegendee(bool encre) const {
    const QtSurface& s = fenetre_.surface();
    // In ink, the shown picture is converted from its current style.
    QImage vue = encre ? enEncre(s.image(), s.allure()) : s.image();
    // Without a drawing zone there is no layer, only the caption.
    if (ZoneDessin* zone = fenetre_.zone()) {
        PeintureCalque peinture = zone->peintureImage();
        // The layer follows the ink style too, with a background derived from the surface's own.
        if (encre) {
            peinture.allure = Allure::Encre;
            peinture.fond = couleurAllure(Allure::Encre, s.fond());
        }
        vue = avecCalque(vue, calqueDuProgramme(k_), peinture);
    }
    return avecLegende(vue, legendeDuVol(k_));
}

bool MenuFichier::exporterChronologie(const CheminFichier& chemin, FormeCSV forme) {
    // An empty timeline gives a message and no file at all.
    if (chronologie_.vide()) {
        message(TITRE_CHRONOLOGIE(), traduireQt("MenuFichier",
                                                "Aucun vol n'a encore été lancé : il n'y a pas de "
                                                "chronologie à exporter."));
        return false;
    }
    QString erreur = ecrireFichier(chemin, QByteArray::fromStdString(chronologie_.csv(forme)));
    if (!erreur.isEmpty()) message(TITRE_CHRONOLOGIE(), erreur);
    return erreur.isEmpty();
}

void MenuFichier::debutVol(Modele&, bool) {
    // Opening situations or lessons and the sheets stay unavailable until finVol.
    ouvrir_->setEnabled(false);
    leconOuvrir_->setEnabled(false);
    fournies_->setEnabled(false);
    for (QAction* a : fiches_) a->setEnabled(false);
}

void MenuFichier::finVol(Modele&) {
    ouvrir_->setEnabled(true);
    leconOuvrir_->setEnabled(true);
    // Enabled again only if the submenu has entries, as at construction.
    fournies_->setEnabled(!fournies_->isEmpty());
    for (QAction* a : fiches_) a->setEnabled(true);
}

MenuFichier* installerMenuFichier(Fenetre& fenetre, Contexte& k) {
    // The window parents the menu (QObject(&fenetre)) and keeps a pointer to it in its panels.
    return fenetre.panneaux.fichier = new MenuFichier(fenetre, k);
}

void ouvrirAuLancement(Fenetre& fenetre, const CheminFichier& chemin) {
    // Without an installed file menu the file is ignored.
    if (MenuFichier* menu = fenetre.panneaux.fichier) menu->ouvrir(chemin);
}

}  // namespace kestrune
