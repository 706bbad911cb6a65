/*
 * Runs a lesson step by step in a dock. A lesson read from a file or given whole is kept; allerA
 * applies a step's situation, and tenirEtape holds the conditions the step does not leave to the
 * class while the panel is open. The class may type a prediction, lancerEtape starts the run, and
 * finVol calls juger, which takes the figure from the last row of "Résultats" and the record of
 * "Mesures" and compares it with the prediction within the step's tolerance. Opening a lesson,
 * changing step and launching are refused while k_.volEnCours holds. After each change, montrer
 * refreshes every label and button from lecon_, etape_ and the run state.
 */
#include "DockLecon.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "CoteImage.h"
#include "DockResultats.h"
#include "Fenetre.h"
#include "FichierLecon.h"
#include "FormeFrancaise.h"
#include "JugementLecon.h"
#include "LibertesEtape.h"
#include "Mesures.h"
#include "NombreSaisi.h"
#include "OngletsPanneaux.h"
#include "SituationProgramme.h"
#include "Traduction.h"
#include "Verbes.h"

namespace kestrune {

namespace {

// A plain-text, word-wrapped label that can be selected with the mouse, named nom so that it can
// be found by its object name.
QLabel* etiquette(QWidget* parent, const char* nom) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setTextFormat(Qt::PlainText);  // the lesson's texts are the teacher's, shown as written
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The text of value x for figure f; the measure and the prediction both go through it, so they
// read alike.
QString figure(FigureLecon f, double x) { return QString::fromStdString(texteFigure(f, x)); }

// What the step leaves to the class, in the words of the editor's buttons.
QString commandesLibres(const EtapeLecon& e) {
    QStringList noms;
    // Names are listed in the order of e.commandes. For example, {Altitude, Angle} gives "Vous
    // pouvez changer : l'altitude, l'angle du tir." A step with no commands gets the sentence that
    // the lesson fixes everything.
    for (CommandeLecon c : e.commandes) {
        switch (c) {
            case CommandeLecon::Altitude:
                noms << traduireQt("DockLecon", "l'altitude");
                break;
            case CommandeLecon::Vitesse:
                noms << traduireQt("DockLecon", "la vitesse");
                break;
            case CommandeLecon::Latitude:
                noms << traduireQt("DockLecon", "la latitude");
                break;
            case CommandeLecon::Azimut:
                noms << traduireQt("DockLecon", "l'azimut");
                break;
            case CommandeLecon::Angle:
                noms << traduireQt("DockLecon", "l'angle du tir");
                break;
            case CommandeLecon::Pas:
                noms << traduireQt("DockLecon", "le pas de temps");
                break;
        }
    }
    if (noms.isEmpty())
        return traduireQt("DockLecon", "Les conditions de l'étape sont fixées par la leçon.");
    //: %1 the controls the step leaves to the class, a comma list.
    return traduireQt("DockLecon", "Vous pouvez changer : %1.").arg(noms.join(", "));
}

}  // namespace

DockLecon::DockLecon(Fenetre& fenetre, Contexte& k)
    : QDockWidget(traduireQt("DockLecon", "Leçon"), &fenetre), fenetre_(fenetre), k_(k) {
    setObjectName(QStringLiteral("dockLecon"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* contenu = new QWidget(this);
    auto* colonne = new QVBoxLayout(contenu);
    titre_ = etiquette(contenu, "LeconTitre");
    QFont gras = titre_->font();
    gras.setBold(true);
    titre_->setFont(gras);
    progression_ = etiquette(contenu, "LeconProgression");
    question_ = etiquette(contenu, "LeconQuestion");
    indice_ = etiquette(contenu, "LeconIndice");
    libres_ = etiquette(contenu, "LeconCommandesLibres");
    resultat_ = etiquette(contenu, "LeconResultat");
    prediction_ = new QLineEdit(contenu);
    prediction_->setObjectName(QStringLiteral("LeconPrediction"));
    // The buddy makes the label's mnemonic put the focus in the prediction field.
    auto* libelle = new QLabel(traduireQt("DockLecon", "Prévisi&on :"), contenu);
    libelle->setBuddy(prediction_);
    unite_ = etiquette(contenu, "LeconUnite");
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(libelle);
    ligne->addWidget(prediction_, 1);
    ligne->addWidget(unite_);
    lancer_ = new QPushButton(traduireQt("DockLecon", "La&ncer l'étape"), contenu);
    lancer_->setObjectName(QStringLiteral("LeconLancer"));
    precedente_ = new QPushButton(traduireQt("DockLecon", "Étape &précédente"), contenu);
    precedente_->setObjectName(QStringLiteral("LeconPrecedente"));
    suivante_ = new QPushButton(traduireQt("DockLecon", "Étape s&uivante"), contenu);
    suivante_->setObjectName(QStringLiteral("LeconSuivante"));
    auto* navigation = new QHBoxLayout;
    navigation->addWidget(precedente_);
    navigation->addWidget(suivante_);
    for (QWidget* w : {static_cast<QWidget*>(titre_), static_cast<QWidget*>(progression_),
                       static_cast<QWidget*>(question_), static_cast<QWidget*>(indice_),
                       static_cast<QWidget*>(libres_)})
        colonne->addWidget(w);
    colonne->addLayout(ligne);
    colonne->addWidget(lancer_);
    colonne->addWidget(resultat_);
    colonne->addStretch();
    colonne->addLayout(navigation);
    setWidget(defilable(contenu));
    connect(lancer_, &QPushButton::clicked, this, [this] { lancerEtape(); });
    // allerA rejects a step below 0 or past the last one, so these clicks do nothing at either
    // end.
    connect(precedente_, &QPushButton::clicked, this, [this] { allerA(etape_ - 1); });
    connect(suivante_, &QPushButton::clicked, this, [this] { allerA(etape_ + 1); });
    k_.ajouterObservateur(this);
    // Closing the panel ends the step's hold on the conditions; opening it again sets the step
    // again (the conditions may have been changed meanwhile) and holds it. Hidden only with its
    // window (minimised, or the window hidden), it is still open: the hold stays.
    connect(toggleViewAction(), &QAction::toggled, this, [this](bool ouvert) {
        if (!ouvert && (fenetre_.isMinimized() || !fenetre_.isVisible())) return;
        // Repeated toggles to the same state are ignored, so the hold is set or lifted only once
        // per real change.
        if (ouvert == ouvert_) return;
        ouvert_ = ouvert;
        // When the panel opens and allerA succeeds, allerA calls tenirEtape itself. Here
        // tenirEtape runs on close (lifting the hold, since ouvert_ is false), with no current
        // step, or when the step's situation is refused.
        if (!ouvert || !etapeCourante() || !allerA(etape_)) tenirEtape();
    });
    montrer();
}

// Clears the lesson freedoms in k_, so no step's hold outlives the panel.
DockLecon::~DockLecon() {
    k_.retirerObservateur(this);
    k_.lecon = LibertesLecon{};
}

// Messages go through k_.ui, titled with the dock's title; without a ui they are dropped.
void DockLecon::message(const QString& texte) {
    if (k_.ui) k_.ui->message(windowTitle().toStdString(), texte.toStdString());
}

// A read failure is reported with lue.erreur. fichier_ is set only after the lesson is accepted,
// because ouvrir(Lecon) clears it.
bool DockLecon::ouvrir(const CheminFichier& chemin) {
    if (k_.volEnCours) return false;
    LeconLue lue = lireFichierLecon(chemin);
    if (!lue.lecon) {
        message(lue.erreur);
        return false;
    }
    if (!ouvrir(*lue.lecon)) return false;
    fichier_ = QFileInfo(chemin.affiche()).fileName();
    return true;
}

// A lesson with no steps is refused. etape_ stays -1 until allerA(0) succeeds; if step 0's
// situation is refused, the lesson stays open with no current step and the call returns false.
bool DockLecon::ouvrir(const Lecon& lecon) {
    if (k_.volEnCours || lecon.etapes.empty()) return false;
    lecon_ = lecon;
    fichier_.clear();
    etape_ = -1;
    show();
    raise();
    return allerA(0);
}

// The order matters. Empty freedoms first lift the current hold so that appliquerSituation can set
// every condition. Then tenirEtape restores a hold: the new step's on success, or the old one's on
// failure, since etape_ is unchanged.
bool DockLecon::allerA(int etape) {
    if (k_.volEnCours || !lecon_ || etape < 0 || etape >= static_cast<int>(lecon_->etapes.size()))
        return false;
    // The lesson itself sets the next step's situation over the hold of the current one.
    poserLibertes(k_, {});
    const bool posee = appliquerSituation(k_, lecon_->etapes[etape].situation);
    if (posee) {
        etape_ = etape;
        //: The name of a lesson step's conditions in "Résultats"; %1 the step's number.
        k_.nommerConditions(
            traduireQt("DockLecon", "Leçon, étape %1").arg(etape + 1).toStdString());
    }
    tenirEtape();
    if (!posee) return false;
    // Reached only on success: the previous step's prediction, result and pending judgement are
    // dropped.
    attendResultat_ = false;
    predictionFaite_.reset();
    prediction_->clear();
    resultat_->clear();
    montrer();
    return true;
}

bool DockLecon::lancerEtape() {
    if (k_.volEnCours || !etapeCourante()) return false;
    const EtapeLecon& e = *etapeCourante();
    predictionFaite_.reset();
    // An empty field is allowed: the run goes on without a prediction. A step without a figure
    // ignores the field. Text that is not a number stops here, before any run.
    if (e.figure && !prediction_->text().trimmed().isEmpty()) {
        predictionFaite_ = nombreSaisi(prediction_->text());
        if (!predictionFaite_) {
            resultat_->setText(traduireQt("DockLecon", "La prévision « %1 » n'est pas un nombre.")
                                   .arg(prediction_->text()));
            return false;
        }
    }
    attendResultat_ = true;
    // The step's duration less one part in 10⁹; for example, 600 s gives 599.9999994 s.
    arretA_ = e.duree * (1 - 1e-9);
    resultat_->setText(traduireQt("DockLecon", "Vol en cours…"));
    // Set before lancer so that the run's row records it. If no run started, it is cleared so it
    // cannot reach a later run, though the call still returns true.
    k_.prevision = predictionFaite_;  // into the run's row of "Résultats"
    lancer(k_);
    if (!k_.volEnCours) k_.prevision.reset();
    return true;
}

// While the panel is open, the step holds the conditions it does not leave to the class.
void DockLecon::tenirEtape() {
    const EtapeLecon* e = etapeCourante();
    // The step's freedoms apply only while a step is current and the panel open; otherwise empty
    // freedoms free every condition.
    poserLibertes(k_, e && ouvert_ ? libertesDe(*e) : LibertesLecon{});
    montrer();
}

void DockLecon::arreter(Modele&) {
    arretA_ = INFINITY;
    // Qualified so that it calls the free function, not this member.
    kestrune::arreter(k_);
}

void DockLecon::debutVol(Modele&, bool) {
    // montrer in finVol enables them again according to the lesson's state.
    for (QWidget* w : {static_cast<QWidget*>(lancer_), static_cast<QWidget*>(precedente_),
                       static_cast<QWidget*>(suivante_)})
        w->setEnabled(false);
}

void DockLecon::finVol(Modele&) {
    arretA_ = INFINITY;
    k_.prevision.reset();
    // Only a run started by lancerEtape is judged; other runs leave the result text as it was.
    if (attendResultat_) juger();
    attendResultat_ = false;
    montrer();
}

// The figure of the run that ended, from its row of "Résultats" and the record of "Mesures".
void DockLecon::juger() {
    if (!etapeCourante()) return;
    const EtapeLecon& e = *etapeCourante();
    if (!e.figure) {
        resultat_->clear();
        return;
    }
    const Panneaux& p = fenetre_.panneaux;
    std::optional<double> mesure;
    // The row judged is the last one of the table. With either panel missing or no rows, mesure
    // stays empty and the "Ce vol ne donne pas" text is shown.
    if (p.resultats && p.mesuresVol && !p.resultats->table().lignes().empty())
        mesure = figureDuVol(*e.figure, p.resultats->table().lignes().back(),
                             p.mesuresVol->enregistreur());
    const QString nom = QString::fromStdString(nomDeLaFigure(*e.figure));
    if (!mesure) {
        resultat_->setText(traduireQt("DockLecon", "Ce vol ne donne pas : %1.").arg(nom));
        return;
    }
    QString texte =
        traduireQt("DockLecon", "%1 : %2 (mesure du vol)").arg(nom, figure(*e.figure, *mesure));
    if (predictionFaite_) {
        // The difference and the tolerance are both written in French form with three digits.
        const Jugement j = kestrune::juger(*mesure, *predictionFaite_, e.tolerancePct);
        const QString ecart = QString::fromStdString(nombreFrancais(j.ecartPct, 3));
        const QString tolerance = QString::fromStdString(nombreFrancais(e.tolerancePct, 3));
        //: %1 the prediction with its unit, %2 the difference in %, %3 the tolerance in %.
        texte += '\n' +
                 (j.juste ? traduireQt("DockLecon",
                                       "Votre prévision : %1 ; écart %2 % : juste (à %3 % près).")
                          : traduireQt(
                                "DockLecon",
                                "Votre prévision : %1 ; écart %2 % : hors de la tolérance (%3 %)."))
                     .arg(figure(*e.figure, *predictionFaite_), ecart, tolerance);
    }
    // The teacher's note follows the result, and only when it is not empty.
    if (!e.note.empty())
        texte +=
            '\n' +
            traduireQt("DockLecon", "Pour l'enseignant : %1").arg(QString::fromStdString(e.note));
    resultat_->setText(texte);
}

// Everything is recomputed from lecon_, etape_ and k_.volEnCours, so calling it again is harmless.
// All navigation and the prediction field are off during a run.
void DockLecon::montrer() {
    const bool ouverte = lecon_.has_value();
    const bool libre = !k_.volEnCours;
    titre_->setText(
        ouverte ? QString::fromStdString(lecon_->titre)
                : traduireQt("DockLecon", "Aucune leçon ouverte (Fichier → Ouvrir une leçon…)."));
    progression_->setText(progression());
    question_->setText(question());
    const EtapeLecon* e = etapeCourante();
    indice_->setText(
        e && !e->indice.empty()
            ? traduireQt("DockLecon", "Indice : %1").arg(QString::fromStdString(e->indice))
            : QString());
    indice_->setVisible(e && !e->indice.empty());
    libres_->setText(e ? commandesLibres(*e) : QString());
    libres_->setVisible(e != nullptr);
    const bool predire = e && e->figure;
    prediction_->setEnabled(predire && libre);
    unite_->setText(predire ? QString::fromStdString(uniteDeLaFigure(*e->figure)) : QString());
    prediction_->setPlaceholderText(predire ? QString::fromStdString(nomDeLaFigure(*e->figure))
                                            : QString());
    lancer_->setEnabled(ouverte && libre);
    precedente_->setEnabled(ouverte && libre && etape_ > 0);
    // lecon_ is dereferenced only when a lesson is open, thanks to the short-circuit. With three
    // steps and etape_ 2, 3 < 3 is false, so "suivante" is disabled.
    suivante_->setEnabled(ouverte && libre && etape_ + 1 < static_cast<int>(lecon_->etapes.size()));
}

const EtapeLecon* DockLecon::etapeCourante() const {
    // Null with no lesson or with etape_ out of range, such as the -1 left when step 0 could not
    // be set.
    if (!lecon_ || etape_ < 0 || etape_ >= static_cast<int>(lecon_->etapes.size())) return nullptr;
    return &lecon_->etapes[etape_];
}

QString DockLecon::progression() const {
    if (!etapeCourante()) return QString();
    //: The lesson's progress: %1 the step, %2 the number of steps.
    return traduireQt("DockLecon", "Étape %1 sur %2").arg(etape_ + 1).arg(lecon_->etapes.size());
}

QString DockLecon::question() const {
    const EtapeLecon* e = etapeCourante();
    return e ? QString::fromStdString(e->question) : QString();
}

QString DockLecon::resultat() const { return resultat_->text(); }

DockLecon* installerLecon(Fenetre& fenetre, Contexte& k) {
    // The dock starts hidden on the right and is registered in fenetre.panneaux before being
    // placed beside the picture and tabbed.
    auto* dock = new DockLecon(fenetre, k);
    fenetre.addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->hide();
    fenetre.panneaux.lecon = dock;
    // Without room beside the picture, its side rather than a window over it.
    faireCoteDeLImage(fenetre, dock);
    rangerEnOnglets(fenetre, dock);
    // Shown, hidden, brought forward from the menu of the panels, as "Résultats".
    QAction* entree = dock->toggleViewAction();
    entree->setText(traduireQt("DockLecon", "&Leçon"));
    entree->setObjectName(QStringLiteral("mnuLecon"));
    menuMesures(fenetre)->addAction(entree);
    // Checking the entry also raises the dock, so it comes to the front when it shares tabs.
    QObject::connect(entree, &QAction::triggered, dock, [dock](bool coche) {
        if (coche) dock->raise();
    });
    return dock;
}

QString dossierLeconsFournies() {
    const QString francaises =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/kestrune/lecons");
    // The lessons in the language of the texts shown: a subfolder named by the translation,
    // the French ones when there is none.
    //: The subfolder of the shipped lessons written in this language: "en" for English.
    const QString langue = traduireQt("DockLecon", ".");
    // An untranslated "." keeps the French folder. A translation such as "en" gives …/lecons/en,
    // but only if that folder exists; otherwise the French one is used.
    if (langue != QLatin1String(".") && QDir(francaises + '/' + langue).exists())
        return francaises + '/' + langue;
    return francaises;
}

}  // namespace kestrune
