#include "CadreFocus.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace kestrune {

CadreFocus::CadreFocus(QWidget* zone, std::function<QColor(const QWidget*)> couleur)
    : QWidget(zone), couleur_(std::move(couleur)) {
    setObjectName(QStringLiteral("cadreFocus"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* maintenant) { suivre(maintenant); });
}

// Only the controls laid on the drawing area are framed.
void CadreFocus::suivre(QWidget* focus) {
    if (cible_) cible_->removeEventFilter(this);
    cible_ = (focus && focus != this && focus->parentWidget() == parentWidget()) ? focus : nullptr;
    if (!cible_) {
        hide();
        return;
    }
    cible_->installEventFilter(this);
    couleurCadre_ = couleur_(cible_);
    placer();
}

void CadreFocus::placer() {
    if (!cible_ || !cible_->isVisible()) {
        hide();
        return;
    }
    setGeometry(cible_->geometry());
    raise();
    show();
    update();
}

// The frame follows its control when the scale moves or resizes it.
bool CadreFocus::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == cible_) {
        switch (evenement->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                placer();
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void CadreFocus::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    QPen plume(couleurCadre_, EPAISSEUR);
    plume.setJoinStyle(Qt::MiterJoin);
    peintre.setPen(plume);
    peintre.setBrush(Qt::NoBrush);
    // One pixel in from the edge, so that the control's own face or border rings the frame:
    // it stands out also where the control's colour is that of the window around it.
    const double bord = RETRAIT + EPAISSEUR / 2.0;
    peintre.drawRect(QRectF(rect()).adjusted(bord, bord, -bord, -bord));
}

}  // namespace kestrune
