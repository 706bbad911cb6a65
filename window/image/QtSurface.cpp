/*
 * Implements the screen's surface over an RGB32 QImage. Each drawing call first rejects
 * unrepresentable coordinates, then converts twips to device pixels through echelleImage_ and
 * draws aliased. It then marks the surface as drawn and reports the touched rectangle through
 * signaler. signaler turns that rectangle into logical pixels by dividing by the ratio before
 * calling apresDessin. plumeDessin_ is recomputed from plume_, the look and the scale whenever any
 * of them changes; a change of look or scale also clears the picture. point, ligne and cercle move
 * the current position that ligneVers starts from.
 */
#include "QtSurface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "Geometrie2D.h"

namespace kestrune {

namespace {

// Largest magnitude of a coordinate, twips: what a 32-bit integer holds.
constexpr double LIMITE_TWIPS = 2147483647.0;
// Largest circle radius the rasterizer is given, pixels (its fixed-point range is limited).
constexpr double RAYON_MAX_PIXELS = 1 << 20;

bool representable(double v) { return std::isfinite(v) && std::abs(v) <= LIMITE_TWIPS; }

// The top byte forces full opacity; only the colour's low 24 bits are kept.
QRgb pixel(Couleur c) { return 0xff000000u | (c & 0xffffffu); }

QColor couleurQt(Couleur c) { return QColor(rouge(c), vert(c), bleu(c)); }

QPen plume(Couleur c, int largeur) {
    QPen p(couleurQt(c));
    p.setWidth(largeur);
    // Pens wider than one pixel get round caps; one-pixel pens get square caps.
    p.setCapStyle(largeur > 1 ? Qt::RoundCap : Qt::SquareCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

}  // namespace

// Builds the scale from the dpi alone, with a device pixel ratio of 1.
QtSurface::QtSurface(int largeurPixels, int hauteurPixels, double dpi, Couleur fondInitial)
    : QtSurface(largeurPixels, hauteurPixels, Echelle{dpi}, 1, fondInitial) {}

QtSurface::QtSurface(int largeurPixels, int hauteurPixels, const Echelle& echelle, double ratio,
                     Couleur fondInitial)
    : image_(std::max(1, largeurPixels), std::max(1, hauteurPixels), QImage::Format_RGB32),
      echelle_(echelle),
      echelleImage_(echelleDesPixels(echelle, ratio)),
      ratio_(ratio),
      fond_(fondInitial) {
    // Sizes are forced to at least 1 pixel above, so the image is never null and can be filled at
    // once.
    image_.fill(pixel(fond_));
}

void QtSurface::largeurPlume(int pixels) {
    plume_ = std::max(1, pixels);
    // The drawn width goes through the look first, then the image's scale.
    plumeDessin_ = echelleImage_.plume(plumeAllure(allure_, plume_));
}

void QtSurface::allure(Allure a) {
    // Setting the look already in force keeps the picture.
    if (a == allure_) return;
    allure_ = a;
    plumeDessin_ = echelleImage_.plume(plumeAllure(allure_, plume_));
    // The picture is cleared because what is already drawn carries the old look's colours.
    effacer();
}

void QtSurface::changerEchelle(const Echelle& echelle, double ratio) {
    // An unchanged scale and ratio keep the picture.
    if (echelle == echelle_ && ratio == ratio_) return;
    echelle_ = echelle;
    ratio_ = ratio;
    echelleImage_ = echelleDesPixels(echelle, ratio);
    plumeDessin_ = echelleImage_.plume(plumeAllure(allure_, plume_));
    effacer();
}

void QtSurface::point(double x, double y, Couleur c) {
    if (!representable(x) || !representable(y)) return;
    cx_ = x, cy_ = y;
    // Integer halving puts pen/2 pixels before the centre: width 5 gives 2 before and 2 after,
    // width 2 gives 1 before and none after.
    int gauche = echelleImage_.pixelXEntier(x) - plumeDessin_ / 2;
    int haut = echelleImage_.pixelYEntier(y) - plumeDessin_ / 2;
    QRect tache = QRect(gauche, haut, plumeDessin_, plumeDessin_) & image_.rect();
    // A dot wholly off the image draws nothing, but the current position has already moved.
    if (tache.isEmpty()) return;
    dessinee_ = true;
    QRgb valeur = pixel(couleurAllure(allure_, c));
    for (int j = tache.top(); j <= tache.bottom(); ++j) {
        QRgb* ligneImage = reinterpret_cast<QRgb*>(image_.scanLine(j));
        // Each row of the dot is written straight into the scanline, without a painter.
        std::fill(ligneImage + tache.left(), ligneImage + tache.right() + 1, valeur);
    }
    signaler(tache);
}

void QtSurface::ligne(double x1, double y1, double x2, double y2, Couleur c) {
    if (!representable(x1) || !representable(y1) || !representable(x2) || !representable(y2)) {
        return;
    }
    // The current position moves to the second end even when the segment ends up invisible.
    cx_ = x2, cy_ = y2;
    tracerSegment(x1, y1, x2, y2, c);
}

void QtSurface::ligneVers(double x, double y, Couleur c) { ligne(cx_, cy_, x, y, c); }

void QtSurface::tracerSegment(double x1, double y1, double x2, double y2, Couleur c) {
    // Ends rounded to pixels first, so the visible part does not depend on the clipping.
    double a = echelleImage_.pixelXEntier(x1), b = echelleImage_.pixelYEntier(y1);
    double e = echelleImage_.pixelXEntier(x2), f = echelleImage_.pixelYEntier(y2);
    // The clip frame is widened by the pen width plus 2, so the caps of a segment that ends just
    // outside still show.
    QRectF cadre =
        QRectF(image_.rect())
            .adjusted(-plumeDessin_ - 2, -plumeDessin_ - 2, plumeDessin_ + 2, plumeDessin_ + 2);
    if (!couperSegment(a, b, e, f, cadre)) return;
    QPointF debut(std::round(a), std::round(b)), fin(std::round(e), std::round(f));
    dessinee_ = true;
    {
        // The painter is scoped so that painting has ended before the change is reported.
        QPainter peintre(&image_);
        peintre.setRenderHint(QPainter::Antialiasing, false);
        peintre.setPen(plume(couleurAllure(allure_, c), plumeDessin_));
        peintre.drawLine(debut, fin);
    }
    QRect zone = QRectF(debut, fin).normalized().toAlignedRect();
    signaler(zone.adjusted(-plumeDessin_, -plumeDessin_, plumeDessin_, plumeDessin_) &
             image_.rect());
}

void QtSurface::cercle(double x, double y, double rayon, Couleur c) {
    if (!representable(x) || !representable(y) || !representable(rayon) || rayon < 0) return;
    cx_ = x, cy_ = y;
    double px = echelleImage_.pixelXEntier(x), py = echelleImage_.pixelYEntier(y);
    double r = echelleImage_.pixels(rayon);
    // Circles whose radius is beyond the rasterizer's range, or that cercleCoupe rejects for this
    // image, are skipped; the current position still moves.
    if (r > RAYON_MAX_PIXELS || !cercleCoupe(px, py, r, plumeDessin_, image_.rect())) return;
    dessinee_ = true;
    {
        QPainter peintre(&image_);
        peintre.setRenderHint(QPainter::Antialiasing, false);
        peintre.setPen(plume(couleurAllure(allure_, c), plumeDessin_));
        peintre.setBrush(Qt::NoBrush);
        peintre.drawEllipse(QPointF(px, py), r, r);
    }
    QRectF boite(px - r, py - r, 2 * r, 2 * r);
    signaler(
        boite.toAlignedRect().adjusted(-plumeDessin_, -plumeDessin_, plumeDessin_, plumeDessin_) &
        image_.rect());
}

template <class Dessiner>
void QtSurface::chemins(const Chemins& c, const QPen& plumeQt, const QBrush& brosse, Dessiner dessiner) {
    // With no paths, no painter is opened on the image.
    if (c.nombre() == 0) return;
    QPainter peintre(&image_);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    peintre.setPen(plumeQt);
    peintre.setBrush(brosse);
    QPolygonF points;
    QRectF tout;
    for (std::size_t i = 0; i < c.nombre(); ++i) {
        points.clear();
        bool valable = true;
        // The loop stops at the first bad point and the whole path is skipped. A path with a
        // single point is skipped too.
        for (std::size_t j = c.debuts[i]; j < c.fin(i) && valable; ++j) {
            valable = representable(c.x[j]) && representable(c.y[j]);
            points.append(QPointF(echelleImage_.pixelX(c.x[j]), echelleImage_.pixelY(c.y[j])));
        }
        if (!valable || points.size() < 2) continue;
        dessiner(peintre, points);
        tout |= points.boundingRect();
    }
    // If no path was drawn, the union stays null: nothing is reported and dessinee_ is not set.
    if (tout.isNull()) return;
    dessinee_ = true;
    signaler(tout.toAlignedRect().adjusted(-plumeDessin_, -plumeDessin_, plumeDessin_, plumeDessin_) &
             image_.rect());
}

void QtSurface::tracer(const Chemins& c, Couleur demandee) {
    const Couleur couleur = couleurAllure(allure_, demandee);
    // One-pixel lines are the rasterizer's fast path; a wider pen would go through its stroker,
    // some ten times slower on long paths: the paths are drawn again shifted by a pixel instead,
    // for widths up to 3 (a square of pen x pen passes).
    QPen fin(couleurQt(couleur), 0);
    // A hairline of the program is as many device pixels as the look makes of one pixel.
    const int passes = plume_ == 1 ? plumeAllure(allure_, 1) : plumeDessin_;
    // Beyond 3 passes, one real wide pen is used instead, with bevel joins.
    if (passes > 3) {
        QPen large = plume(couleur, plumeDessin_);
        large.setJoinStyle(Qt::BevelJoin);
        chemins(c, large, Qt::NoBrush, [](QPainter& p, const QPolygonF& points) { p.drawPolyline(points); });
        return;
    }
    // Integer division then negation: 1 pass gives offset 0, 2 passes give -1 and 0, 3 passes give
    // -1, 0 and 1.
    const double depart = -(passes / 2);  // as the dots: width 2 is the point and the one before
    chemins(c, fin, Qt::NoBrush, [passes, depart](QPainter& p, const QPolygonF& points) {
        // The same points drawn again moved by the painter (no copy of them).
        for (int i = 0; i < passes; ++i) {
            for (int j = 0; j < passes; ++j) {
                p.setTransform(QTransform::fromTranslate(depart + i, depart + j));
                p.drawPolyline(points);
            }
        }
        // The shift is removed so it does not stay on the painter after the paths are drawn.
        p.resetTransform();
    });
}

void QtSurface::remplir(const Chemins& c, Couleur couleur) {
    // Fills have no outline, and odd-even filling turns nested polygons into holes.
    chemins(c, Qt::NoPen, QBrush(couleurQt(couleurAllure(allure_, couleur))),
            [](QPainter& p, const QPolygonF& points) { p.drawPolygon(points, Qt::OddEvenFill); });
}

void QtSurface::effacer() {
    // The background is filled as the look in force draws it, and the whole image is reported.
    image_.fill(pixel(fondDessine()));
    signaler(image_.rect());
}

void QtSurface::fond(Couleur c) {
    if (c == fond_) return;
    fond_ = c;
    effacer();
}

void QtSurface::redimensionner(int largeurPixels, int hauteurPixels) {
    QSize taille(std::max(1, largeurPixels), std::max(1, hauteurPixels));
    if (taille == image_.size()) return;
    QImage nouvelle(taille, QImage::Format_RGB32);
    // The old picture is copied at the origin over the new background, so shrinking crops the
    // right and bottom edges.
    nouvelle.fill(pixel(fondDessine()));
    {
        QPainter peintre(&nouvelle);
        peintre.drawImage(0, 0, image_);
    }
    image_ = std::move(nouvelle);
    signaler(image_.rect());
}

void QtSurface::signaler(const QRect& zone) {
    // Nothing is reported without a listener or for an empty rectangle.
    if (!apresDessin || zone.isEmpty()) return;
    if (ratio_ == 1) {
        apresDessin(zone);
        return;
    }
    // toAlignedRect rounds outwards. With ratio 2, device x 3 and width 5 become 1.5 to 4, then x
    // 1 and width 3.
    QRectF logique(zone.x() / ratio_, zone.y() / ratio_, zone.width() / ratio_,
                   zone.height() / ratio_);
    apresDessin(logique.toAlignedRect());
}

}  // namespace kestrune
