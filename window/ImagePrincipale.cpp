#include "ImagePrincipale.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QStackedLayout>
#include <QTimer>
#include <algorithm>

#include "ControleVue.h"
#include "CoteImage.h"
#include "Disposition.h"
#include "DockCarte.h"
#include "DockLecon.h"
#include "Fenetre.h"
#include "FenetreMesures.h"
#include "MenuVue.h"
#include "Mesures.h"
#include "OngletsPanneaux.h"
#include "Traduction.h"
#include "ZoneDessin.h"

namespace kestrune {

namespace {

// The lowest edge of the designed controls, twips from the top of the client area.
double basDesControles() {
    double bas = 0;
    for (const DescriptionControle& d : controlesDessines())
        bas = std::max(bas, d.place.haut + d.place.hauteur);
    return bas;
}

const char* const NOMS[3] = {"Globe", "Carte", "Graphiques"};

}  // namespace

ImagePrincipale::ImagePrincipale(Fenetre& fenetre, Contexte& k)
    : QWidget(fenetre.zone()), fenetre_(fenetre), k_(k) {
    setObjectName(QStringLiteral("imagePrincipale"));
    setAccessibleName(traduireQt("ImagePrincipale", "Image principale"));
    pile_ = new QStackedLayout(this);
    pile_->setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(true);
    // The panels' own font, not the designed window's (bold, at the window's scale).
    setFont(QApplication::font());
    hide();
    fenetre.zone()->installEventFilter(this);
    if (fenetre.panneaux.lecon) fenetre.panneaux.lecon->installEventFilter(this);
}

QWidget* ImagePrincipale::vue(int image) {
    Panneaux& p = fenetre_.panneaux;
    if (image == 1 && !carte_ && p.carte) {
        carte_ = p.carte->vueEnGrand(this);
        carte_->setFocusPolicy(Qt::ClickFocus);  // Échap there gives the globe back
        pile_->addWidget(carte_);
    }
    if (image == 2 && !graphiques_ && p.mesuresVol) {
        FenetreMesures* f = p.mesuresVol->enGrand(nullptr);
        Contexte* k = &k_;
        f->fermer = [k] { choisirImagePrincipale(*k, 0); };
        mesures_ = f;
        graphiques_ = defilable(f);  // below the height its graphs need in full, it scrolls
        pile_->addWidget(graphiques_);
    }
    return image == 1 ? carte_ : image == 2 ? graphiques_ : nullptr;
}

// The keyboard goes back to the run's button, as when a panel closes: "Stop" during a run,
// else "Lance".
void ImagePrincipale::rendreLeClavier() {
    QWidget* focus = fenetre_.focusWidget();
    if (!focus || !isAncestorOf(focus)) return;
    if (QWidget* bouton = fenetre_.widget(k_.volEnCours ? Ctl::Cmdstop : Ctl::Cmd_MA))
        bouton->setFocus(Qt::OtherFocusReason);
}

void ImagePrincipale::montrer(int image) {
    QWidget* v = vue(image);
    if (!v) {
        rendreLeClavier();
        hide();
        return;
    }
    placer();
    pile_->setCurrentWidget(v);
    show();
    raise();
    // Drawn now from what the run left, then followed like the panels.
    if (v == carte_) carte_->actualiser(true);
    if (v == graphiques_) mesures_->rafraichir();
    // The keyboard in it, so that Échap gives the globe back rather than stopping the run.
    (v == carte_ ? static_cast<QWidget*>(carte_) : mesures_)->setFocus(Qt::OtherFocusReason);
}

int hautSousLesControles(Fenetre& fenetre) {
    return fenetre.surface().echelle().pixelYEntier(basDesControles()) + 2;
}

void ImagePrincipale::placer() {
    const int haut = hautSousLesControles(fenetre_);
    QRect zone = fenetre_.zone()->rect();
    int largeur = zone.width();
    const QDockWidget* cote = fenetre_.panneaux.lecon;
    if (estCoteDeLImage(fenetre_, cote) && cote->isVisible()) largeur = std::max(0, cote->x());
    setGeometry(0, haut, largeur, std::max(0, zone.height() - haut));
}

bool ImagePrincipale::eventFilter(QObject* objet, QEvent* evenement) {
    const QEvent::Type type = evenement->type();
    // After the window has chosen its new scale from the new size.
    if (objet == fenetre_.zone() && type == QEvent::Resize)
        QTimer::singleShot(0, this, [this] { placer(); });
    // The side shown, hidden or moved: the picture takes the rest.
    if (objet == fenetre_.panneaux.lecon &&
        (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move ||
         type == QEvent::Resize || type == QEvent::ParentChange))
        placer();
    return QWidget::eventFilter(objet, evenement);
}

// Échap inside the map or the graphs gives the globe back (prendreEchap).
bool ImagePrincipale::event(QEvent* evenement) {
    return prendreEchap(evenement) || QWidget::event(evenement);
}

void ImagePrincipale::keyPressEvent(QKeyEvent* evenement) {
    if (evenement->key() == Qt::Key_Escape && evenement->modifiers() == Qt::NoModifier) {
        choisirImagePrincipale(k_, 0);
        return;
    }
    QWidget::keyPressEvent(evenement);
}

ImagePrincipale* installerImagePrincipale(Fenetre& fenetre, Contexte& k) {
    auto* image = new ImagePrincipale(fenetre, k);
    QMenu* sous = menuVue(fenetre)->addMenu(traduireQt("ImagePrincipale", "&Image principale"));
    sous->setObjectName(QStringLiteral("MnuImagePrincipale"));
    auto* groupe = new QActionGroup(sous);
    const char* const TEXTES[3] = {QT_TRANSLATE_NOOP("ImagePrincipale", "&Globe"),
                                   QT_TRANSLATE_NOOP("ImagePrincipale", "&Carte"),
                                   QT_TRANSLATE_NOOP("ImagePrincipale", "Gra&phiques")};
    Contexte* c = &k;
    for (int i = 0; i < 3; ++i) {
        QAction* a = sous->addAction(traduireQt("ImagePrincipale", TEXTES[i]));
        a->setObjectName(QStringLiteral("MnuImage") + QString::fromLatin1(NOMS[i]));
        a->setCheckable(true);
        groupe->addAction(a);
        QObject::connect(a, &QAction::triggered, image, [c, i] { choisirImagePrincipale(*c, i); });
    }
    sous->addSeparator();
    QAction* suivante = sous->addAction(traduireQt("ImagePrincipale", "Image &suivante\tF7"));
    suivante->setObjectName(QStringLiteral("MnuImageSuivante"));
    QObject::connect(suivante, &QAction::triggered, image, [c] { imagePrincipaleSuivante(*c); });
    // The ticks follow IMGP (a situation file, the key) when the menu opens.
    QObject::connect(sous, &QMenu::aboutToShow, image, [c, groupe] {
        groupe->actions().at(std::clamp(c->e.IMGP, 0, 2))->setChecked(true);
    });
    // F7 anywhere in the window: no text box uses it.
    auto* touche = new QShortcut(QKeySequence(Qt::Key_F7), &fenetre);
    touche->setObjectName(QStringLiteral("toucheImageSuivante"));
    QObject::connect(touche, &QShortcut::activated, image, [c] { imagePrincipaleSuivante(*c); });
    fenetre.controles().imagePrincipaleChangee = [image](int i) { image->montrer(i); };
    return image;
}

}  // namespace kestrune
