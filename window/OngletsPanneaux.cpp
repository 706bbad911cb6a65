#include "OngletsPanneaux.h"

#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <memory>

#include "Disposition.h"
#include "DockCarte.h"
#include "DockResultats.h"
#include "Echelle.h"
#include "Fenetre.h"
#include "Mesures.h"
#include "Traduction.h"
#include "ZoneDessin.h"

namespace kestrune {

const char* const AIDE_SUR_IMAGE = QT_TRANSLATE_NOOP(
    "OngletsPanneaux",
    "Posé sur l'image faute de place à côté : refermez-le par son menu pour revoir toute l'image.");

int placePourPanneaux(Fenetre& fenetre) {
    const double dpi = fenetre.surface().echelle().dpi;
    const int largeur = fenetre.width(), hauteur = fenetre.zone()->height();
    Echelle seule = echelleQuiTient(largeur, hauteur, dpi, PLACE_FENETRE.largeur,
                                    PLACE_FENETRE.hauteur);
    Echelle lisible{dpi, std::min(FACTEUR_LISIBLE, seule.facteur), 0.0};
    const int separateur = fenetre.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
    return largeur - lisible.pixelsEntiers(PLACE_FENETRE.largeur) - separateur;
}

namespace {

const char* const SUR_IMAGE = "kestruneSurImage";  // property: put over the picture by the program

// "Mesures" (once created), "Résultats", "Carte", in the menus' order.
std::array<QDockWidget*, 3> panneauxDe(Fenetre& fenetre) {
    const Panneaux& p = fenetre.panneaux;
    return {p.mesuresVol ? p.mesuresVol->dock() : nullptr, p.resultats, p.carte};
}

// The panel over the right part of the picture, below the designed controls, its text saying so.
void poserSurImage(Fenetre& fenetre, QDockWidget* panneau, int voulue) {
    ZoneDessin* zone = fenetre.zone();
    double basControles = 0;  // twips
    for (const DescriptionControle& d : controlesDessines()) {
        Geometrie g = fenetre.controles().geometrie(d.ctl);
        basControles = std::max(basControles, g.haut + g.hauteur);
    }
    // The client area as it is with no panel docked beside it (this one is, until it floats).
    const QPoint coin = zone->mapTo(&fenetre, QPoint(0, 0));
    const int droite = fenetre.width() - coin.x(), haut = coin.y();
    // At the scale the client area takes back once this panel floats.
    Echelle seule = echelleQuiTient(droite - coin.x(), zone->height(),
                                    fenetre.surface().echelle().dpi, PLACE_FENETRE.largeur,
                                    PLACE_FENETRE.hauteur);
    const int sousControles = seule.pixelYEntier(basControles) + 4;
    // Its content's width and the floating panel's frame on both sides.
    voulue += 2 * panneau->style()->pixelMetric(QStyle::PM_DockWidgetFrameWidth, nullptr, panneau) + 2;
    const int largeur = std::clamp(voulue, LARGEUR_PANNEAU_MIN,
                                   std::max(LARGEUR_PANNEAU_MIN, (droite - coin.x()) / 2));
    QRect place(fenetre.mapToGlobal(QPoint(droite - largeur, haut + sousControles)),
                QSize(largeur, std::max(1, zone->height() - sousControles)));
    // The panels over the picture share one place, the last shown in front.
    for (QDockWidget* autre : panneauxDe(fenetre))
        if (autre && autre != panneau && autre->isVisible() && autre->property(SUR_IMAGE).toBool())
            place = autre->geometry();
    panneau->setProperty(SUR_IMAGE, true);
    panneau->setFloating(true);
    panneau->setGeometry(place);
    panneau->raise();
    if (auto* aide = panneau->findChild<QLabel*>(QStringLiteral("aideSurImage"))) aide->show();
    // Docked by the user: beside the picture, the text no longer applies.
    QObject::connect(panneau, &QDockWidget::topLevelChanged, panneau, [panneau](bool flottant) {
        if (flottant) return;
        panneau->setProperty(SUR_IMAGE, false);
        if (auto* aide = panneau->findChild<QLabel*>(QStringLiteral("aideSurImage"))) aide->hide();
    });
}

}  // namespace

void rangerEnOnglets(Fenetre& fenetre, QDockWidget* panneau) {
    auto connexion = std::make_shared<QMetaObject::Connection>();
    *connexion = QObject::connect(
        panneau, &QDockWidget::visibilityChanged, panneau, [&fenetre, panneau, connexion](bool vu) {
            if (!vu) return;
            QObject::disconnect(*connexion);
            // Floated by the user, or the big picture's side (CoteImage.h): where it is.
            if (panneau->isFloating() || panneau->parentWidget() != &fenetre) return;
            int voulue = panneau->widget() ? panneau->widget()->sizeHint().width() : 0;
            const int place = placePourPanneaux(fenetre);
            if (place < LARGEUR_PANNEAU_MIN) {
                poserSurImage(fenetre, panneau, voulue);
                return;
            }
            // At least the width its content asks for, as far as the room allows; later the
            // user's width.
            voulue = std::min(voulue, place);
            if (panneau->width() < voulue) fenetre.resizeDocks({panneau}, {voulue}, Qt::Horizontal);
            Qt::DockWidgetArea zone = fenetre.dockWidgetArea(panneau);
            for (QDockWidget* autre : panneauxDe(fenetre)) {
                if (!autre || autre == panneau || autre->isHidden() || autre->isFloating()) continue;
                if (fenetre.dockWidgetArea(autre) != zone) continue;
                fenetre.tabifyDockWidget(autre, panneau);
                panneau->raise();
                return;
            }
        });
}

namespace {

// A scroll area that asks for its content's smallest width (a vertical scroll bar's beside it)
// when the room is there, and gives it up when it is not.
class Defilement : public QScrollArea {
  public:
    QSize sizeHint() const override {
        QSize contenu = widget() ? widget()->minimumSizeHint() : QSize();
        int barre = verticalScrollBar()->sizeHint().width();
        return QSize(contenu.width() + barre, QScrollArea::sizeHint().height());
    }
};

}  // namespace

QWidget* defilable(QWidget* contenu) {
    auto* defilement = new Defilement;
    defilement->setObjectName(contenu->objectName() + QStringLiteral("Defilement"));
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setWidgetResizable(true);
    defilement->setWidget(contenu);
    // Above it, hidden unless the panel is put over the picture: how to get the picture back.
    auto* cadre = new QWidget;
    auto* pile = new QVBoxLayout(cadre);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->setSpacing(0);
    auto* aide = new QLabel(traduireQt("OngletsPanneaux", AIDE_SUR_IMAGE));
    aide->setObjectName(QStringLiteral("aideSurImage"));
    aide->setTextFormat(Qt::PlainText);
    aide->setWordWrap(true);
    aide->setMargin(4);
    aide->hide();
    pile->addWidget(aide);
    pile->addWidget(defilement, 1);
    return cadre;
}

bool prendreEchap(QEvent* evenement) {
    if (evenement->type() != QEvent::ShortcutOverride) return false;
    auto* touche = static_cast<QKeyEvent*>(evenement);
    if (touche->key() != Qt::Key_Escape || touche->modifiers() != Qt::NoModifier) return false;
    evenement->accept();
    return true;
}

}  // namespace kestrune
