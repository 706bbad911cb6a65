/*
 * Implements the surface in vectors over a QPainter held by reference, which the caller must keep
 * alive for the surface's life. Each drawing call rejects unrepresentable coordinates, converts
 * twips through echelle_ with vers, and draws antialiased with the pen built by plume(). The
 * surface keeps no picture of its own: effacer fills cadre_ with the background as the look draws
 * it, and the constructor calls it once. Each call sets its own pen and brush on the shared
 * painter.
 */
#include "SurfacePeintre.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace kestrune {

namespace {

// Largest magnitude of a coordinate, twips: what the screen's surface also accepts.
constexpr double LIMITE_TWIPS = 2147483647.0;
bool representable(double v) { return std::isfinite(v) && std::abs(v) <= LIMITE_TWIPS; }

QColor couleurQt(Couleur c) { return QColor(rouge(c), vert(c), bleu(c)); }

}  // namespace

SurfacePeintre::SurfacePeintre(QPainter& peintre, const QRectF& cadre, const Echelle& echelle,
                               Allure allure, Couleur fondInitial, double traitFin)
    : peintre_(peintre),
      cadre_(cadre),
      echelle_(echelle),
      allure_(allure),
      fond_(fondInitial),
      traitFin_(traitFin) {
    // Antialiasing is turned on for the caller's painter and left on after the surface is made.
    peintre_.setRenderHint(QPainter::Antialiasing, true);
    effacer();
}

void SurfacePeintre::largeurPlume(int pixels) { plume_ = std::max(1, pixels); }

QPen SurfacePeintre::plume(Couleur c) const {
    const int largeur = plumeAllure(allure_, plume_);
    // The program's one-pixel lines take the width traitFin_, 0.6 by default. They get flat caps,
    // so their ends stop exactly at the points.
    QPen p(couleurQt(couleurAllure(allure_, c)), largeur == 1 ? traitFin_ : largeur);
    p.setCapStyle(largeur > 1 ? Qt::RoundCap : Qt::FlatCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

QPointF SurfacePeintre::vers(double x, double y) const {
    return {echelle_.pixelX(x), echelle_.pixelY(y)};
}

void SurfacePeintre::point(double x, double y, Couleur c) {
    if (!representable(x) || !representable(y)) return;
    cx_ = x, cy_ = y;
    // A square dot as wide as the pen, centred on the point, as on the screen.
    const double cote = plumeAllure(allure_, plume_);
    const QPointF centre = vers(x, y);
    peintre_.fillRect(QRectF(centre.x() - cote / 2, centre.y() - cote / 2, cote, cote),
                      couleurQt(couleurAllure(allure_, c)));
}

void SurfacePeintre::ligne(double x1, double y1, double x2, double y2, Couleur c) {
    if (!representable(x1) || !representable(y1) || !representable(x2) || !representable(y2))
        return;
    cx_ = x2, cy_ = y2;
    peintre_.setPen(plume(c));
    peintre_.drawLine(vers(x1, y1), vers(x2, y2));
}

void SurfacePeintre::ligneVers(double x, double y, Couleur c) { ligne(cx_, cy_, x, y, c); }

void SurfacePeintre::cercle(double x, double y, double rayon, Couleur c) {
    if (!representable(x) || !representable(y) || !representable(rayon) || rayon < 0) return;
    cx_ = x, cy_ = y;
    peintre_.setPen(plume(c));
    // No brush, so only the circle's outline is painted.
    peintre_.setBrush(Qt::NoBrush);
    const double r = echelle_.pixels(rayon);
    peintre_.drawEllipse(vers(x, y), r, r);
}

void SurfacePeintre::effacer() {
    peintre_.fillRect(cadre_, couleurQt(couleurAllure(allure_, fond_)));
}

void SurfacePeintre::fond(Couleur c) {
    if (c == fond_) return;
    fond_ = c;
    effacer();
}

void SurfacePeintre::tracer(const Chemins& c, Couleur couleur) {
    QPainterPath chemin;
    for (std::size_t i = 0; i < c.nombre(); ++i) {
        // A path needs at least two points, all of them representable, or it is left out entirely.
        bool valable = c.fin(i) > c.debuts[i] + 1;
        for (std::size_t j = c.debuts[i]; j < c.fin(i) && valable; ++j)
            valable = representable(c.x[j]) && representable(c.y[j]);
        if (!valable) continue;
        chemin.moveTo(vers(c.x[c.debuts[i]], c.y[c.debuts[i]]));
        for (std::size_t j = c.debuts[i] + 1; j < c.fin(i); ++j)
            chemin.lineTo(vers(c.x[j], c.y[j]));
    }
    if (chemin.isEmpty()) return;
    // All the kept paths are stroked in one call with one pen.
    peintre_.strokePath(chemin, plume(couleur));
}

void SurfacePeintre::remplir(const Chemins& c, Couleur couleur) {
    QPainterPath chemin;
    // Odd-even filling leaves a polygon nested in another as a hole.
    chemin.setFillRule(Qt::OddEvenFill);
    for (std::size_t i = 0; i < c.nombre(); ++i) {
        bool valable = c.fin(i) > c.debuts[i] + 1;
        for (std::size_t j = c.debuts[i]; j < c.fin(i) && valable; ++j)
            valable = representable(c.x[j]) && representable(c.y[j]);
        if (!valable) continue;
        QPolygonF polygone;
        for (std::size_t j = c.debuts[i]; j < c.fin(i); ++j) polygone << vers(c.x[j], c.y[j]);
        chemin.addPolygon(polygone);
        // Each polygon is closed so that its edge runs back to its first point.
        chemin.closeSubpath();
    }
    if (chemin.isEmpty()) return;
    peintre_.fillPath(chemin, couleurQt(couleurAllure(allure_, couleur)));
}

}  // namespace kestrune
