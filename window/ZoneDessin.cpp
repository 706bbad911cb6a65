/*
 * Widget that shows QtSurface's image, held in device pixels, at one logical pixel per ratio ×
 * ratio block, with an overlay layer (calque) on top. The layer is painted into its own
 * premultiplied ARGB image and rendered again only when its content or its painting parameters
 * change. Mouse moves are converted to twips, key presses and resizes are handed to the callbacks,
 * and a frame is drawn while the widget has focus.
 */
#include "ZoneDessin.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include "QtSurface.h"

namespace kestrune {

namespace {

// Bit mask of the buttons held: left 1, right 2, middle 4; left and middle together give 5.
int boutonsTenus(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
           (b & Qt::MiddleButton ? 4 : 0);
}

// Letters of the layer's labels, pixels at scale 1: as the readouts'.
constexpr double PIXELS_TEXTE = 12;

// The layer image is only valid for the exact painting it was rendered with, so any difference in
// scale, text size, style, background or frame makes it stale.
bool memePeinture(const PeintureCalque& a, const PeintureCalque& b) {
    return a.echelle.dpi == b.echelle.dpi && a.echelle.facteur == b.echelle.facteur &&
           a.echelle.origine == b.echelle.origine && a.pixelsTexte == b.pixelsTexte &&
           a.allure == b.allure && a.fond == b.fond && a.cadre == b.cadre;
}

int touchesTenues(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace

ZoneDessin::ZoneDessin(QtSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The picture holds device pixels: each logical pixel of the widget shows ratio x ratio of them,
// one to one on the screen. Beyond the picture (a window larger than the screen) the background.
void ZoneDessin::paintEvent(QPaintEvent* evenement) {
    QPainter peintre(this);
    const QImage& image = surface_.image();
    double r = surface_.ratio();
    QRectF zone = evenement->rect();
    // Logical extent of the image: 2000×1200 device pixels at ratio 2 cover 1000×600 logical
    // pixels.
    QRectF imageLogique(0, 0, image.width() / r, image.height() / r);
    QRectF montree = zone & imageLogique;
    if (!montree.isEmpty()) {
        QRectF source(montree.x() * r, montree.y() * r, montree.width() * r, montree.height() * r);
        peintre.drawImage(montree, image, source);
    }
    // Whatever the exposed area holds beyond the image is filled strip by strip with the drawn
    // background, since the widget paints opaquely.
    QRegion reste = QRegion(evenement->rect()) - QRegion(imageLogique.toAlignedRect());
    Couleur fond = surface_.fondDessine();
    for (const QRect& bande : reste) {
        peintre.fillRect(bande, QColor(rouge(fond), vert(fond), bleu(fond)));
    }
    if (!calque_.vide()) {
        // The layer is rendered lazily here when the window's scale or style changed since the
        // last render.
        if (!calqueRendu_ || !memePeinture(rendue_, peinture())) rendreCalque();
        for (const QRect& cible : zoneCalque_ & evenement->region())
            peintre.drawImage(QRectF(cible), imageCalque_,
                              QRectF(cible.x() * r, cible.y() * r, cible.width() * r, cible.height() * r));
    }
    if (hasFocus()) {  // a thin frame round the drawing: the keys turn and zoom the view
        peintre.setPen(QPen(palette().color(QPalette::Highlight), 2));
        peintre.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}


PeintureCalque ZoneDessin::peinture() const {
    PeintureCalque p;
    p.echelle = surface_.echelle();
    // Label letters grow with the scale factor: at factor 1.5 they are 18 pixels.
    p.pixelsTexte = PIXELS_TEXTE * p.echelle.facteur;
    p.allure = surface_.allure();
    p.fond = surface_.fondDessine();
    const QImage& image = surface_.image();
    double r = surface_.ratio();
    // The frame is the widget clipped to the image's logical extent.
    p.cadre = QRectF(rect()) & QRectF(0, 0, image.width() / r, image.height() / r);
    return p;
}

PeintureCalque ZoneDessin::peintureImage() const {
    PeintureCalque p = peinture();
    double r = surface_.ratio();
    p.echelle = surface_.echelleImage();
    // The same painting expressed in device pixels, for drawing into the layer image, which has
    // the surface image's size.
    p.pixelsTexte *= r;
    p.cadre = QRectF(p.cadre.x() * r, p.cadre.y() * r, p.cadre.width() * r, p.cadre.height() * r);
    return p;
}

void ZoneDessin::montrerCalque(Calque c) {
    // Nothing to do when the same layer is already rendered with the same painting.
    if (c == calque_ && calqueRendu_ && memePeinture(rendue_, peinture())) return;
    QRegion avant = zoneCalque_;
    calque_ = std::move(c);
    rendreCalque();
    // Both the old and the new layer regions are repainted, so labels that moved or vanished are
    // erased.
    update(avant | zoneCalque_);
}

void ZoneDessin::rendreCalque() {
    rendue_ = peinture();
    const QImage& image = surface_.image();
    double r = surface_.ratio();
    // A newly sized image starts uninitialised, so the whole logical area is marked to be cleared
    // below.
    if (imageCalque_.size() != image.size()) {
        imageCalque_ = QImage(image.size(), QImage::Format_ARGB32_Premultiplied);
        zoneCalque_ = QRegion(0, 0, qCeil(image.width() / r), qCeil(image.height() / r));  // to clear
    }
    PeintureCalque p = peintureImage();
    QPainter peintre(&imageCalque_);
    // Source mode makes the transparent fill replace the old pixels instead of blending with them.
    peintre.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& ancienne : zoneCalque_)
        peintre.fillRect(QRectF(ancienne.x() * r, ancienne.y() * r, ancienne.width() * r,
                                ancienne.height() * r).toAlignedRect(), Qt::transparent);
    peintre.setCompositionMode(QPainter::CompositionMode_SourceOver);
    peindreCalque(peintre, calque_, p);
    // The region is computed with the logical painting and kept for the next clear and for
    // paintEvent's clipping.
    zoneCalque_ = zoneCalque(calque_, rendue_);
    calqueRendu_ = true;
}

void ZoneDessin::mouseMoveEvent(QMouseEvent* evenement) {
    if (!mouvementSouris) return;
    const Echelle& e = surface_.echelle();
    QPointF p = evenement->position();
    // The position is converted to twips by the surface's current scale before it is passed on.
    mouvementSouris(boutonsTenus(evenement->buttons()), touchesTenues(evenement->modifiers()),
                    e.twipsX(p.x()), e.twipsY(p.y()));
}

void ZoneDessin::keyPressEvent(QKeyEvent* evenement) {
    // Keys typed into a control come up here when the control leaves them: not for the view.
    if (hasFocus() && toucheClavier && toucheClavier(evenement)) return;
    QWidget::keyPressEvent(evenement);
}

// Repaints so the focus frame appears, and on losing focus disappears.
void ZoneDessin::focusInEvent(QFocusEvent*) { update(); }

void ZoneDessin::focusOutEvent(QFocusEvent*) { update(); }

void ZoneDessin::resizeEvent(QResizeEvent*) {
    if (tailleChangee) tailleChangee();
}

}  // namespace kestrune
