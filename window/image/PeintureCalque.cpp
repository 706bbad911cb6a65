/*
 * Paints a layer over a QPainter in a fixed order: fills, then strokes, then labels, then the
 * legend. Everything is clipped to the frame and converted from twips to pixels through the given
 * scale. zoneCalque works out the same geometry without painting, so a caller can learn which
 * pixels the painting may touch. avecCalque applies peindreCalque to an RGB32 copy of a picture.
 * peindreCalque saves and restores the painter, so the caller's painter settings are unchanged
 * afterwards.
 */
#include "PeintureCalque.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace kestrune {

namespace {

// Alpha defaults to opaque; only fills pass their own opacity.
QColor couleurQt(Couleur c, int alpha = 255) { return QColor(rouge(c), vert(c), bleu(c), alpha); }

QFont police(const PeintureCalque& p) {
    QFont f(QStringLiteral("DejaVu Sans"));
    double taille = p.pixelsTexte * (p.allure == Allure::Projecteur ? AGRANDISSEMENT_PROJECTEUR : 1);
    // The size never goes below 6 pixels: a computed 4.4 rounds to 4 and becomes 6.
    f.setPixelSize(std::max(6, static_cast<int>(std::lround(taille))));
    return f;
}

// Rejects NaN, infinities and magnitudes of 1e9 or more before they reach the scale's conversion
// to pixels.
bool fini(double x, double y) { return std::isfinite(x) && std::isfinite(y) && std::fabs(x) < 1e9 && std::fabs(y) < 1e9; }

QPainterPath chemin(const Chemins& c, const Echelle& e, bool ferme) {
    QPainterPath path;
    // Odd-even filling leaves a polygon that lies inside another empty, which makes a hole.
    path.setFillRule(Qt::OddEvenFill);
    for (std::size_t i = 0; i < c.nombre(); ++i) {
        bool premier = true;
        for (std::size_t j = c.debuts[i]; j < c.fin(i); ++j) {
            // A bad point is dropped without starting a new subpath, so the line joins the good
            // points on either side of it. A path with no good point adds nothing and is not
            // closed.
            if (!fini(c.x[j], c.y[j])) continue;
            QPointF q(e.pixelX(c.x[j]), e.pixelY(c.y[j]));
            if (premier) path.moveTo(q); else path.lineTo(q);
            premier = false;
        }
        if (ferme && !premier) path.closeSubpath();
    }
    return path;
}

// A label with a halo of the background colour around its letters: the text drawn around its
// place in the halo's colour, then in its own (glyphs from the font cache: cheap enough to be
// drawn several times a second).
void texte(QPainter& peintre, const QFont& f, QPointF ancre, Ancrage a, const std::string& t,
           QColor couleur, QColor halo, double epaisseurHalo) {
    QString s = QString::fromStdString(t);
    QFontMetricsF m(f);
    double largeur = m.horizontalAdvance(s);
    // Left puts the text's start at the anchor, centre moves it back by half its width, and any
    // other anchor puts its end there.
    double x = a == Ancrage::Gauche ? ancre.x() : a == Ancrage::Centre ? ancre.x() - largeur / 2
                                                                        : ancre.x() - largeur;
    // The baseline sits (ascent - descent) / 2 below the anchor, which centres the letters
    // vertically on it.
    QPointF ligne(x, ancre.y() + (m.ascent() - m.descent()) / 2);
    peintre.setFont(f);
    peintre.setPen(halo);
    const double d = epaisseurHalo / 2;
    // Eight copies at half the halo's thickness, along the axes and the diagonals, make the
    // outline before the text is drawn in its own colour on top.
    for (QPointF decalage : {QPointF(-d, 0), QPointF(d, 0), QPointF(0, -d), QPointF(0, d),
                             QPointF(-d, -d), QPointF(d, d), QPointF(-d, d), QPointF(d, -d)})
        peintre.drawText(ligne + decalage, s);
    peintre.setPen(couleur);
    peintre.drawText(ligne, s);
}

// For a 13-pixel font the margin is 7.8 pixels.
double marge(const QFont& f) { return f.pixelSize() * 0.6; }

}  // namespace

void peindreCalque(QPainter& peintre, const Calque& c, const PeintureCalque& p) {
    // An empty layer leaves the painter untouched, not even saved.
    if (c.vide()) return;
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, true);
    peintre.setClipRect(p.cadre);
    // Fills go first so that lines and labels stay visible over them.
    for (const AplatCalque& a : c.aplats) {
        peintre.fillPath(chemin(a.polygones, p.echelle, true),
                         couleurQt(couleurCalque(p.allure, a.couleur), a.opacite));
    }
    for (const TraitCalque& t : c.traits) {
        QPen plume(couleurQt(couleurCalque(p.allure, t.couleur)),
                   p.echelle.plume(plumeAllure(p.allure, t.largeur)),
                   Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        peintre.strokePath(chemin(t.chemins, p.echelle, false), plume);
    }
    QFont f = police(p);
    QColor halo = couleurQt(p.fond, 220);
    // The halo is a quarter of the letter size and at least 2 pixels: a 13-pixel font gives 3.25.
    double epaisseur = std::max(2.0, f.pixelSize() / 4.0);
    for (const TexteCalque& t : c.textes) {
        if (!fini(t.x, t.y)) continue;
        texte(peintre, f, QPointF(p.echelle.pixelX(t.x), p.echelle.pixelY(t.y)), t.ancrage, t.texte,
              couleurQt(couleurCalque(p.allure, t.couleur)), halo, epaisseur);
    }
    // The legend from the lower left corner upwards, the first line on top.
    QFontMetricsF m(f);
    double ligne = m.height() * 1.15, x = p.cadre.left() + marge(f);
    // The first line starts n - 0.5 lines above the bottom margin and each later line moves down
    // one line, so the last one sits half a line above it. With 3 lines, the first is at bottom -
    // margin - 2.5 lines.
    double y = p.cadre.bottom() - marge(f) - ligne * (static_cast<double>(c.legende.size()) - 0.5);
    for (const TexteCalque& t : c.legende) {
        texte(peintre, f, QPointF(x, y), Ancrage::Gauche, t.texte,
              couleurQt(couleurCalque(p.allure, t.couleur)), halo, epaisseur);
        y += ligne;
    }
    peintre.restore();
}

QRegion zoneCalque(const Calque& c, const PeintureCalque& p) {
    QRegion zone;
    const QRect cadre = p.cadre.toAlignedRect();
    // Each rectangle is rounded outwards to whole pixels and cut to the frame before it joins the
    // region.
    auto ajouter = [&](const QRectF& r) { zone += r.toAlignedRect() & cadre; };
    auto chemins = [&](const Chemins& ch, double marge) {
        // Bounds of the points (QRectF::united ignores an empty rectangle: a point is one).
        double gauche = HUGE_VAL, haut = HUGE_VAL, droite = -HUGE_VAL, bas = -HUGE_VAL;
        for (std::size_t i = 0; i < ch.x.size(); ++i) {
            if (!fini(ch.x[i], ch.y[i])) continue;
            double x = p.echelle.pixelX(ch.x[i]), y = p.echelle.pixelY(ch.y[i]);
            gauche = std::min(gauche, x), droite = std::max(droite, x);
            haut = std::min(haut, y), bas = std::max(bas, y);
        }
        // This test is true only when at least one point was finite.
        if (gauche <= droite)
            ajouter(QRectF(QPointF(gauche, haut), QPointF(droite, bas)).adjusted(-marge, -marge, marge, marge));
    };
    // Lines get 2 pixels plus the drawn width of a 2-pixel pen in the look in force.
    const double margeTrait = 2 + p.echelle.plume(plumeAllure(p.allure, 2));
    for (const AplatCalque& a : c.aplats) chemins(a.polygones, 2);
    for (const TraitCalque& t : c.traits) chemins(t.chemins, margeTrait);
    QFont f = police(p);
    QFontMetricsF m(f);
    for (const TexteCalque& t : c.textes) {
        if (!fini(t.x, t.y)) continue;
        // The box spans the text's width plus one letter height on both sides of the anchor, and
        // one height above and below. This covers every anchoring and the halo.
        double largeur = m.horizontalAdvance(QString::fromStdString(t.texte)) + m.height();
        ajouter(QRectF(p.echelle.pixelX(t.x) - largeur, p.echelle.pixelY(t.y) - m.height(), 2 * largeur,
                       2 * m.height()));
    }
    if (!c.legende.empty()) {
        // The legend box is one line taller than its lines plus both margins, and as wide as its
        // widest line plus four margins.
        double hauteur = m.height() * 1.15 * (c.legende.size() + 1) + 2 * marge(f), largeur = 0;
        for (const TexteCalque& t : c.legende)
            largeur = std::max(largeur, m.horizontalAdvance(QString::fromStdString(t.texte)));
        ajouter(QRectF(p.cadre.left(), p.cadre.bottom() - hauteur, largeur + 4 * marge(f), hauteur + 1));
    }
    return zone;
}

QImage avecCalque(const QImage& image, const Calque& c, const PeintureCalque& p) {
    // An empty layer or a null image returns the input itself.
    if (c.vide() || image.isNull()) return image;
    QImage resultat = image.convertToFormat(QImage::Format_RGB32);
    QPainter peintre(&resultat);
    peindreCalque(peintre, c, p);
    return resultat;
}

}  // namespace kestrune
