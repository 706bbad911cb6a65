/*
 * Shows the surface's image and passes mouse moves, in twips, to mouvementSouris with buttons and
 * modifiers packed as bit masks; keys go to toucheClavier first. Resizing resizes the surface,
 * never below the minimum size, and each focus change repaints so the frame appears or goes.
 */
#include "ZoneDessin.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "QtSurface.h"

namespace kestrune {

namespace {

// Left 1, right 2, middle 4: left and middle held give 5.
int boutonsTenus(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
           (b & Qt::MiddleButton ? 4 : 0);
}

// Shift 1, control 2, alt 4, packed as the buttons are.
int touchesTenues(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace

ZoneDessin::ZoneDessin(QtSurface& surface, QSize tailleMinimale, QWidget* parent)
    : QWidget(parent), surface_(surface), tailleMinimale_(tailleMinimale) {
    setMouseTracking(true);
    // Each paint covers its rectangle with the image, which is never smaller than the widget, so
    // no background is cleared first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(tailleMinimale);
}

void ZoneDessin::paintEvent(QPaintEvent* evenement) {
    QPainter peintre(this);
    QRect zone = evenement->rect();
    // Only the rectangle to repaint is copied, from the same pixels of the image.
    peintre.drawImage(zone.topLeft(), surface_.image(), zone);
    if (hasFocus()) {  // a thin frame round the drawing: the keys turn and zoom the view
        peintre.setPen(QPen(palette().color(QPalette::Highlight), 2));
        peintre.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void ZoneDessin::mouseMoveEvent(QMouseEvent* evenement) {
    if (!mouvementSouris) return;
    const Echelle& e = surface_.echelle();
    QPointF p = evenement->position();
    // Pixels to twips at the surface's dpi: at 96 dpi, x = 10 px gives 150 twips.
    mouvementSouris(boutonsTenus(evenement->buttons()), touchesTenues(evenement->modifiers()),
                    e.twips(p.x()), e.twips(p.y()));
}

void ZoneDessin::keyPressEvent(QKeyEvent* evenement) {
    // Keys typed into a control come up here when the control leaves them: not for the view.
    if (hasFocus() && toucheClavier && toucheClavier(evenement)) return;
    // Reached without focus, without a function, or when it returns false: the key goes on to the
    // parent.
    QWidget::keyPressEvent(evenement);
}

void ZoneDessin::focusInEvent(QFocusEvent*) { update(); }

void ZoneDessin::focusOutEvent(QFocusEvent*) { update(); }

void ZoneDessin::resizeEvent(QResizeEvent*) {
    // A widget smaller than the minimum still gets a surface of at least the minimum size.
    surface_.redimensionner(std::max(width(), tailleMinimale_.width()),
                            std::max(height(), tailleMinimale_.height()));
}

}  // namespace kestrune
