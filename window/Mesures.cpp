#include "Mesures.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <algorithm>

#include "Disposition.h"
#include "Echelle.h"
#include "Fenetre.h"
#include "FenetreMesures.h"
#include "Legende.h"
#include "OngletsPanneaux.h"
#include "Traduction.h"
#include "ZoneDessin.h"

namespace kestrune {

namespace {

// The panel's width when first docked, pixels: the strip that the designed client area leaves
// beside it at the scale its height allows, at least a third of the window and what its content
// needs (`contenu`), and never so much that the designed window would go below its readable
// scale (placePourPanneaux; the content then scrolls).
int largeurDuPanneau(Fenetre& fenetre, int contenu) {
    QSize zone = fenetre.zone()->size();
    double dpi = fenetre.surface().echelle().dpi;
    Echelle parLaHauteur = echelleQuiTient(1e6, zone.height(), dpi, PLACE_FENETRE.largeur,
                                           PLACE_FENETRE.hauteur);
    int libre = zone.width() - parLaHauteur.pixelsEntiers(PLACE_FENETRE.largeur);
    int voulue = std::max(std::clamp(std::max(libre, zone.width() / 3), 320, 640), contenu);
    return std::min(voulue, placePourPanneaux(fenetre));
}

const QString CLE_VISIBLE = QStringLiteral("Mesures/visible");
const QString CLE_FLOTTANT = QStringLiteral("Mesures/flottant");
const QString CLE_GEOMETRIE = QStringLiteral("Mesures/geometrie");

}  // namespace

QMenu* menuMesures(Fenetre& fenetre) {
    QMenu*& menu = fenetre.panneaux.mesures;
    if (!menu)
        menu = fenetre.ajouterMenu(traduireQt("Mesures", "Me&sures"), QStringLiteral("mnuMesures"));
    return menu;
}

SuiviMesures* installerMesures(Fenetre& fenetre, Contexte& k) {
    QMenu* menu = menuMesures(fenetre);
    QAction* entree = menu->addAction(traduireQt("Mesures", "&Mesures et graphiques"));
    entree->setObjectName(QStringLiteral("mnuFenetreMesures"));
    entree->setCheckable(true);
    auto* suivi = new SuiviMesures(fenetre, k, entree);  // a child of the main window
    QObject::connect(entree, &QAction::triggered, suivi, [suivi](bool coche) {
        coche ? suivi->ouvrir() : suivi->fermer();
    });
    return fenetre.panneaux.mesuresVol = suivi;
}

void retenirMesures(Fenetre& fenetre) {
    if (SuiviMesures* suivi = fenetre.panneaux.mesuresVol) suivi->retenir();
}

SuiviMesures::SuiviMesures(Fenetre& fenetre, Contexte& k, QAction* entree)
    : QObject(&fenetre), principale_(fenetre), k_(k), entree_(entree) {
    setObjectName(QStringLiteral("suiviMesures"));
    k_.ajouterObservateur(&enregistreur_);
    k_.ajouterObservateur(this);
}

SuiviMesures::~SuiviMesures() {
    k_.retirerObservateur(this);
    k_.retirerObservateur(&enregistreur_);
    // The panels read the record, which goes with this object.
    delete dock_;
    delete grande_;
}

void SuiviMesures::apresPas(Modele&, const Pas& p) {
    // Only while a panel is shown, beside the picture or as the big picture.
    if (!Cadence::pasDeLecture(p.numero) || !montree()) return;
    auto maintenant = Cadence::Horloge::now();
    if (!lectures_.echue(maintenant)) return;
    rafraichir(graphiques_.echue(maintenant));
}

bool SuiviMesures::montree() const {
    return (fenetre_ && fenetre_->isVisible()) || (grande_ && grande_->isVisible());
}

void SuiviMesures::rafraichir(bool graphiques) {
    if (!montree()) return;
    auto maintenant = Cadence::Horloge::now();
    lectures_.noter(maintenant);
    if (graphiques) graphiques_.noter(maintenant);
    for (FenetreMesures* f : {fenetre_.data(), grande_.data()}) {
        if (f && f->isVisible()) f->rafraichir(graphiques);
    }
}

FenetreMesures* SuiviMesures::enGrand(QWidget* parent) {
    if (!grande_) {
        grande_ = new FenetreMesures(enregistreur_, parent);
        grande_->setObjectName(QStringLiteral("mesuresEnGrand"));
        grande_->legende = [this] { return legendeDuVol(k_); };
        grande_->allure(principale_.controles().allureEnForce());
    }
    return grande_;
}

void SuiviMesures::allure(Allure a) {
    for (FenetreMesures* f : {fenetre_.data(), grande_.data()}) {
        if (f) f->allure(a);
    }
}

void SuiviMesures::creer() {
    dock_ = new QDockWidget(traduireQt("Mesures", "Mesures"), &principale_);
    dock_->setObjectName(QStringLiteral("dockMesures"));
    dock_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    dock_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                       QDockWidget::DockWidgetFloatable);
    fenetre_ = new FenetreMesures(enregistreur_, dock_);
    fenetre_->legende = [this] { return legendeDuVol(k_); };
    fenetre_->allure(principale_.controles().allureEnForce());
    dock_->setWidget(defilable(fenetre_));
    dock_->hide();
    principale_.addDockWidget(Qt::RightDockWidgetArea, dock_);
    // Beside the map and the results rather than below them: tabs, each panel at full height.
    rangerEnOnglets(principale_, dock_);
    // Échap inside the panel closes it, as the menu entry does.
    fenetre_->fermer = [this] { fermer(); };
    connect(dock_, &QDockWidget::visibilityChanged, this, [this] {
        entree_->setChecked(dock_ && !dock_->isHidden());
        memoriser();
    });
    connect(dock_, &QDockWidget::topLevelChanged, this, [this] { memoriser(); });
}

void SuiviMesures::ouvrir() {
    bool premiere = !dock_;
    if (premiere) creer();
    int largeur = largeurDuPanneau(principale_, dock_->widget()->sizeHint().width());
    dock_->show();
    if (premiere && !dock_->isFloating())
        principale_.resizeDocks({dock_.data()}, {largeur}, Qt::Horizontal);
    dock_->raise();
    entree_->setChecked(true);
    fenetre_->setFocus(Qt::OtherFocusReason);
}

void SuiviMesures::fermer() {
    if (dock_) dock_->hide();
    entree_->setChecked(false);
    // The keyboard goes back to the run's button: "Stop" during a run, else "Lance", in the main
    // window (the panel may have been a window of its own, over the picture).
    principale_.activateWindow();
    if (QWidget* bouton = principale_.widget(k_.volEnCours ? Ctl::Cmdstop : Ctl::Cmd_MA))
        bouton->setFocus(Qt::OtherFocusReason);
}

void SuiviMesures::retenir() {
    retenu_ = true;
    QSettings r = reglagesDuProgramme();
    if (!r.value(CLE_VISIBLE, false).toBool()) return;
    bool flottant = r.value(CLE_FLOTTANT, false).toBool();
    QByteArray geometrie = r.value(CLE_GEOMETRIE).toByteArray();
    // Once the window manager has maximised the window (or after two seconds): a panel docked
    // before that would hold the window at its normal size.
    auto* attente = new QTimer(this);
    auto debut = std::chrono::steady_clock::now();
    connect(attente, &QTimer::timeout, this, [this, attente, debut, flottant, geometrie] {
        bool maximisee = false;
        if (QScreen* ecran = principale_.screen())
            maximisee = principale_.frameGeometry().width() >= ecran->availableGeometry().width() - 8;
        if (!maximisee && std::chrono::steady_clock::now() - debut < std::chrono::seconds(2)) return;
        attente->deleteLater();
        attente->stop();
        ouvrir();
        if (!flottant) return;
        dock_->setFloating(true);
        if (!geometrie.isEmpty()) dock_->restoreGeometry(geometrie);
    });
    attente->start(50);
}

void SuiviMesures::memoriser() {
    if (!retenu_ || !dock_) return;
    QSettings r = reglagesDuProgramme();
    r.setValue(CLE_VISIBLE, !dock_->isHidden());
    r.setValue(CLE_FLOTTANT, dock_->isFloating());
    if (dock_->isFloating()) r.setValue(CLE_GEOMETRIE, dock_->saveGeometry());
}

}  // namespace kestrune
