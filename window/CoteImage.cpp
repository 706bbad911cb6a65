#include "CoteImage.h"

#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "Fenetre.h"
#include "ImagePrincipale.h"
#include "OngletsPanneaux.h"
#include "ZoneDessin.h"

namespace kestrune {

namespace {

// The application's font, every property of it set, so that none comes from the drawing area's;
// at the size projector mode may have given the panel.
QFont policeDesPanneaux(const QWidget& panneau) {
    const QFont app = QApplication::font();
    QFont police;
    police.setFamilies(app.families());
    police.setWeight(app.weight());
    police.setItalic(app.italic());
    police.setPointSizeF(panneau.testAttribute(Qt::WA_SetFont) ? panneau.font().pointSizeF()
                                                               : app.pointSizeF());
    return police;
}

constexpr auto TOUTES = QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                        QDockWidget::DockWidgetFloatable;

// Follows the panel's showings and the drawing area's size, and moves the panel between the
// window's dock area and the picture's side.
class Cote : public QObject {
  public:
    Cote(Fenetre& fenetre, QDockWidget* panneau)
        : QObject(panneau), fenetre_(fenetre), panneau_(panneau) {
        fenetre.zone()->installEventFilter(this);
        connect(panneau, &QDockWidget::visibilityChanged, this, [this](bool vu) {
            if (vu) ranger();
        });
    }

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        // After the window has chosen its new scale from the new size.
        if (objet == fenetre_.zone() && evenement->type() == QEvent::Resize)
            QTimer::singleShot(0, this, [this] { ranger(); });
        return QObject::eventFilter(objet, evenement);
    }

  private:
    bool auCote() const { return panneau_->parentWidget() == fenetre_.zone(); }

    void ranger() {
        if (panneau_->isHidden() || panneau_->isFloating()) return;
        const bool place = placePourPanneaux(fenetre_) >= LARGEUR_PANNEAU_MIN;
        if (!auCote() && !place)
            mettreAuCote();
        else if (auCote() && place)
            remettreAuBord();
        else if (auCote())
            placer();
    }

    void mettreAuCote() {
        QSignalBlocker muetPanneau(panneau_);
        QSignalBlocker muetEntree(panneau_->toggleViewAction());
        const QPointer<QWidget> focus = focusDedans();
        fenetre_.removeDockWidget(panneau_);
        panneau_->setParent(fenetre_.zone());
        // Neither dragged nor floated from there: the title bar only closes it.
        panneau_->setFeatures(QDockWidget::DockWidgetClosable);
        // Over the picture: its own background, not the picture's black, and the panels' font,
        // not the designed window's (bold, at the window's scale).
        panneau_->setAutoFillBackground(true);
        panneau_->setFont(policeDesPanneaux(*panneau_));
        // A drag on it is not the drawing area's (which zooms and turns the globe).
        panneau_->setAttribute(Qt::WA_NoMousePropagation, true);
        placer();
        panneau_->show();
        rendreLeClavier(focus);
    }

    // The widget of the panel that has the keyboard, if one has: hiding the panel to move it
    // sends the keyboard elsewhere (to "Lance"), the move gives it back.
    QPointer<QWidget> focusDedans() const {
        QWidget* focus = QApplication::focusWidget();
        return focus && panneau_->isAncestorOf(focus) ? focus : nullptr;
    }
    static void rendreLeClavier(const QPointer<QWidget>& focus) {
        if (focus) focus->setFocus(Qt::OtherFocusReason);
    }

    void remettreAuBord() {
        QSignalBlocker muetPanneau(panneau_);
        QSignalBlocker muetEntree(panneau_->toggleViewAction());
        const QPointer<QWidget> focus = focusDedans();
        panneau_->hide();
        panneau_->setParent(&fenetre_);
        panneau_->setFeatures(TOUTES);
        panneau_->setAutoFillBackground(false);
        panneau_->setAttribute(Qt::WA_NoMousePropagation, false);
        fenetre_.addDockWidget(Qt::RightDockWidgetArea, panneau_);
        panneau_->show();
        const int voulue = panneau_->widget() ? panneau_->widget()->sizeHint().width() : 0;
        fenetre_.resizeDocks({panneau_}, {std::min(voulue, placePourPanneaux(fenetre_))},
                             Qt::Horizontal);
        rendreLeClavier(focus);
    }

    // The right of the drawing area below the designed controls, at the width the panel's content
    // asks for, at least a usable panel's and at most half the area.
    void placer() {
        const QRect zone = fenetre_.zone()->rect();
        const int haut = hautSousLesControles(fenetre_);
        int voulue = panneau_->widget() ? panneau_->widget()->sizeHint().width() : 0;
        voulue +=
            2 * panneau_->style()->pixelMetric(QStyle::PM_DockWidgetFrameWidth, nullptr, panneau_);
        const int largeur = std::clamp(voulue, LARGEUR_PANNEAU_MIN,
                                       std::max(LARGEUR_PANNEAU_MIN, zone.width() / 2));
        panneau_->setGeometry(zone.width() - largeur, haut, largeur,
                              std::max(1, zone.height() - haut));
        panneau_->raise();
    }

    Fenetre& fenetre_;
    QDockWidget* panneau_;
};

}  // namespace

void faireCoteDeLImage(Fenetre& fenetre, QDockWidget* panneau) { new Cote(fenetre, panneau); }

bool estCoteDeLImage(const Fenetre& fenetre, const QDockWidget* panneau) {
    return panneau && panneau->parentWidget() == fenetre.zone();
}

}  // namespace kestrune
