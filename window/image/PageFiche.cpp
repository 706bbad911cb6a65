#include "PageFiche.h"

#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QTextOption>
#include <algorithm>

#include "DessinsVol.h"
#include "PageCommune.h"

namespace kestrune {

namespace {

using namespace feuille;

constexpr double ECART_MM = 4;  // between two blocks
constexpr double LIGNE_TABLEAU_MM = 5.2;
constexpr double COLONNE_MIN_MM = 19;  // narrowest column of the results' table

// The question and the lines to answer on; 0 when there is no question.
double hauteurQuestion(Page& pg, const ContenuFiche& f, double largeur) {
    if (f.question.empty()) return 0;
    pg.police(11, true);
    double h = pg.hauteurLigne() + pg.u(1);
    pg.police(11);
    return h + pg.hauteurTexte(qs(f.question), largeur) + pg.reponses * pg.u(LIGNE_REPONSE_MM);
}

void question(Page& pg, const ContenuFiche& f, const QRectF& cadre) {
    double y = cadre.top() + titreBloc(pg, cadre, f.titreQuestion);
    pg.police(11);
    const double h = pg.hauteurTexte(qs(f.question), cadre.width());
    pg.paragraphe(QRectF(cadre.left(), y, cadre.width(), h), qs(f.question));
    y += h;
    for (int i = 1; i <= pg.reponses; ++i) {
        const double yl = y + i * pg.u(LIGNE_REPONSE_MM);
        pg.trait(cadre.left(), yl, cadre.right(), yl, GRIS_TRAIT, Qt::DotLine);
    }
}

// A table of label and value rows under its title; its height.
double hauteurTableau(Page& pg, const std::vector<LigneFiche>& lignes) {
    if (lignes.empty()) return 0;
    pg.police(11, true);
    return pg.hauteurLigne() + pg.u(1) + lignes.size() * pg.u(LIGNE_TABLEAU_MM);
}

// A value in its cell: in smaller letters when it is too long (down to 6.5 points), cut only
// beyond.
void valeurAjustee(Page& pg, const QRectF& cellule, const QString& valeur) {
    double points = 9;
    pg.police(points);
    while (points > 6.5 &&
           QFontMetricsF(pg.p.font(), pg.p.device()).horizontalAdvance(valeur) > cellule.width())
        pg.police(points -= 0.5);
    QFontMetricsF m(pg.p.font(), pg.p.device());
    pg.p.setPen(Qt::black);
    pg.p.drawText(cellule, Qt::AlignLeft | Qt::AlignVCenter,
                  m.elidedText(valeur, Qt::ElideRight, cellule.width()));
    pg.police(9);
}

void tableau(Page& pg, const QRectF& cadre, const std::string& titre,
             const std::vector<LigneFiche>& lignes) {
    double y = cadre.top() + titreBloc(pg, cadre, titre);
    pg.police(9);
    const double h = pg.u(LIGNE_TABLEAU_MM);
    const double milieu = cadre.left() + cadre.width() * 0.5;
    QFontMetricsF m(pg.p.font(), pg.p.device());
    for (const LigneFiche& l : lignes) {
        pg.trait(cadre.left(), y, cadre.right(), y);
        pg.p.setPen(Qt::black);
        pg.p.drawText(QRectF(cadre.left() + pg.u(1), y, milieu - cadre.left() - pg.u(2), h),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      m.elidedText(qs(l.libelle), Qt::ElideRight, milieu - cadre.left() - pg.u(2)));
        valeurAjustee(pg, QRectF(milieu, y, cadre.right() - milieu - pg.u(1), h), qs(l.valeur));
        y += h;
    }
    pg.trait(cadre.left(), y, cadre.right(), y);
}

// The rows of "Résultats" with as many of their columns as the width holds.
double hauteurResultats(Page& pg, const ContenuFiche& f) {
    if (f.colonnes.empty()) return 0;
    pg.police(11, true);
    const std::size_t lignes = std::max<std::size_t>(f.lignes.size(), 1);
    return pg.hauteurLigne() + pg.u(1) + (lignes + 1.6) * pg.u(LIGNE_TABLEAU_MM);
}

void resultats(Page& pg, const ContenuFiche& f, const QRectF& cadre) {
    double y = cadre.top() + titreBloc(pg, cadre, f.titreFigures);
    const int tenues = std::max(1, static_cast<int>(cadre.width() / pg.u(COLONNE_MIN_MM)));
    const int colonnes = std::min<int>(tenues, static_cast<int>(f.colonnes.size()));
    const double l = cadre.width() / colonnes;
    pg.police(7.5, true);
    const double hEntete = 1.6 * pg.u(LIGNE_TABLEAU_MM);
    for (int j = 0; j < colonnes; ++j)
        pg.texte(QRectF(cadre.left() + j * l + pg.u(0.5), y, l - pg.u(1), hEntete),
                 qs(f.colonnes[j]), Qt::AlignHCenter | Qt::AlignVCenter);
    y += hEntete;
    pg.police(8);
    const double h = pg.u(LIGNE_TABLEAU_MM);
    QFontMetricsF m(pg.p.font(), pg.p.device());
    if (f.lignes.empty()) {
        pg.trait(cadre.left(), y, cadre.right(), y);
        pg.texte(QRectF(cadre.left(), y, cadre.width(), h), qs(f.aucunVol), Qt::AlignCenter);
    }
    for (const std::vector<std::string>& ligne : f.lignes) {
        pg.trait(cadre.left(), y, cadre.right(), y);
        pg.p.setPen(Qt::black);
        for (int j = 0; j < colonnes; ++j)
            pg.p.drawText(QRectF(cadre.left() + j * l + pg.u(0.5), y, l - pg.u(1), h),
                          Qt::AlignHCenter | Qt::AlignVCenter,
                          m.elidedText(qs(ligne[j]), Qt::ElideRight, l - pg.u(1)));
        y += h;
    }
    pg.trait(cadre.left(), y, cadre.right(), y);
}

// The caller's drawing clipped to its frame, the frame outlined.
void dessin(Page& pg, const QRectF& cadre, const std::function<void(QPainter&, const QRectF&)>& d) {
    pg.p.save();
    pg.p.setClipRect(cadre);
    d(pg.p, cadre);
    pg.p.restore();
    pg.p.setPen(QPen(GRIS_TRAIT, pg.u(0.25)));
    pg.p.setBrush(Qt::NoBrush);
    pg.p.drawRect(cadre);
}

void graphiques(Page& pg, const DessinsFiche& d, const QRectF& cadre) {
    const double l = (cadre.width() - 2 * pg.u(2)) / 3;
    for (int i = 0; i < 3; ++i) {
        const QRectF r(cadre.left() + i * (l + pg.u(2)), cadre.top(), l, cadre.height());
        pg.p.save();
        pg.p.setClipRect(r);
        d.graphique(pg.p, r, i);
        pg.p.restore();
    }
}

// The texts' column: the question, then the conditions and the readouts, side by side on a
// portrait page (`cote` false), one under the other beside the drawings of a landscape one.
double hauteurTextes(Page& pg, const ContenuFiche& f, double largeur, bool cote) {
    const double ecart = pg.u(ECART_MM);
    double h = hauteurQuestion(pg, f, largeur);
    if (h > 0) h += ecart;
    const double hc = hauteurTableau(pg, f.conditions), hf = hauteurTableau(pg, f.figures);
    if (!cote) return h + std::max(hc, hf);
    return h + hc + (hc > 0 && hf > 0 ? ecart : 0) + hf;
}

void textes(Page& pg, const ContenuFiche& f, const QRectF& cadre, bool cote) {
    double y = cadre.top();
    const double ecart = pg.u(ECART_MM);
    if (const double h = hauteurQuestion(pg, f, cadre.width()); h > 0) {
        question(pg, f, QRectF(cadre.left(), y, cadre.width(), h));
        y += h + ecart;
    }
    const double hc = hauteurTableau(pg, f.conditions), hf = hauteurTableau(pg, f.figures);
    const bool deuxTableaux = !cote && hc > 0 && hf > 0;
    const double largeur = deuxTableaux ? (cadre.width() - ecart) / 2 : cadre.width();
    if (hc > 0) tableau(pg, QRectF(cadre.left(), y, largeur, hc), f.titreConditions, f.conditions);
    if (!deuxTableaux && hc > 0) y += hc + ecart;
    const double x = deuxTableaux ? cadre.left() + largeur + ecart : cadre.left();
    if (hf > 0) tableau(pg, QRectF(x, y, largeur, hf), f.titreFigures, f.figures);
}

// The texts made to fit `limite` (height): fewer lines to answer on, then the readouts from the
// last, then the question shortened. What is left out is told by the page's «…».
void ajusterTextes(Page& pg, ContenuFiche& f, double largeur, double limite, bool cote) {
    while (hauteurTextes(pg, f, largeur, cote) > limite) {
        if (pg.reponses > 1)
            --pg.reponses;
        else if (f.figures.size() > 3)
            f.figures.pop_back();
        else if (!abreger(f.question))
            return;
    }
}

// The rows of "Résultats" made to fit `limite`: the oldest left out first, the last one kept.
void ajusterResultats(Page& pg, ContenuFiche& f, double limite) {
    while (f.lignes.size() > 1 && hauteurResultats(pg, f) > limite)
        f.lignes.erase(f.lignes.begin());
}

void dessins(Page& pg, const DessinsFiche& d, const QRectF& cadre) {
    const double ecart = pg.u(ECART_MM);
    const bool image = bool(d.image), carte = bool(d.carte), graphes = bool(d.graphique);
    const double l = image && carte ? (cadre.width() - ecart) / 2 : cadre.width();
    // The picture keeps its shape, and leaves the graphs at least two fifths of the room.
    double hImages = 0;
    if (image || carte)
        hImages = std::min(graphes ? cadre.height() * 0.6 : cadre.height(),
                           image ? l / FORME_IMAGE : l / 2);
    if (image || carte) {
        QRectF r(cadre.left(), cadre.top(), l, hImages);
        if (image) dessin(pg, r, d.image);
        if (image && carte) r.moveLeft(r.left() + l + ecart);
        if (carte) {
            // The map keeps its 2:1 shape, its middle at the middle of its room.
            const double h = std::min(r.height(), r.width() / 2);
            dessin(pg, QRectF(r.left(), r.top() + (r.height() - h) / 2, r.width(), h), d.carte);
        }
    }
    if (graphes) {
        const double haut = cadre.top() + (hImages > 0 ? hImages + ecart : 0);
        graphiques(pg, d, QRectF(cadre.left(), haut, cadre.width(), cadre.bottom() - haut));
    }
}

// The first page: the header; the results' rows full width at the foot of the room (at most
// two fifths of it); the texts and the drawings above, one under the other on a portrait page,
// side by side on a landscape one. The texts are fitted to their room: nothing goes past the
// footer.
void premierePage(Page& pg, const ContenuFiche& original, const DessinsFiche& d) {
    ContenuFiche f = original;
    const QRectF& zone = pg.contenu;
    const double ecart = pg.u(ECART_MM);
    const double haut = zone.top() + entete(pg, f, QString()) + ecart;
    double bas = zone.bottom() - piedDePage(pg, f) - pg.u(2);
    if (!f.colonnes.empty()) {
        ajusterResultats(pg, f, (bas - haut) * 0.4);
        const double hr = hauteurResultats(pg, f);
        resultats(pg, f, QRectF(zone.left(), bas - hr, zone.width(), hr));
        bas -= hr + ecart;
    }
    const bool rienADessiner = !d.image && !d.carte && !d.graphique;
    if (zone.width() > zone.height() && !rienADessiner) {
        const double l = zone.width() * 0.4;
        ajusterTextes(pg, f, l, bas - haut, true);
        textes(pg, f, QRectF(zone.left(), haut, l, bas - haut), true);
        dessins(pg, d, QRectF(zone.left() + l + ecart, haut, zone.width() - l - ecart, bas - haut));
        return;
    }
    // Portrait: the drawings keep at least half of the room.
    ajusterTextes(pg, f, zone.width(), (bas - haut) * (rienADessiner ? 1 : 0.5), false);
    const double h = hauteurTextes(pg, f, zone.width(), false);
    textes(pg, f, QRectF(zone.left(), haut, zone.width(), h), false);
    const double y = haut + h + ecart;
    if (!rienADessiner && bas - y > pg.u(20))
        dessins(pg, d, QRectF(zone.left(), y, zone.width(), bas - y));
}

void pageCorrige(Page& pg, const ContenuFiche& original) {
    ContenuFiche f = original;
    const QRectF& zone = pg.contenu;
    double y = zone.top() + entete(pg, f, qs(f.titreCorrige)) + pg.u(ECART_MM);
    const double bas = zone.bottom() - piedDePage(pg, f) - pg.u(2);
    if (!f.question.empty()) {
        y += titreBloc(pg, QRectF(zone.left(), y, zone.width(), 0), f.titreQuestion);
        pg.police(11);
        while (pg.hauteurTexte(qs(f.question), zone.width()) > (bas - y) / 2 &&
               abreger(f.question)) {
        }
        const double ht = pg.hauteurTexte(qs(f.question), zone.width());
        pg.paragraphe(QRectF(zone.left(), y, zone.width(), ht), qs(f.question));
        y += ht + pg.u(ECART_MM);
    }
    if (f.corrige.empty()) {
        pg.police(11);
        pg.texte(QRectF(zone.left(), y, zone.width(), pg.hauteurLigne()), qs(f.aucunVol));
    } else {
        tableau(pg, QRectF(zone.left(), y, zone.width() * 0.7, hauteurTableau(pg, f.corrige)),
                f.titreCorrige, f.corrige);
    }
}

}  // namespace

void poserPage(QPagedPaintDevice& page, const ChoixFiche& c) {
    const QPageSize taille(c.papier == Papier::Letter ? QPageSize::Letter : QPageSize::A4);
    page.setPageLayout(
        QPageLayout(taille, c.paysage ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(MARGE_MM, MARGE_MM, MARGE_MM, MARGE_MM), QPageLayout::Millimeter));
}

bool peindreFiche(QPagedPaintDevice& page, const ContenuFiche& f, const ChoixFiche& c,
                  const DessinsFiche& d) {
    return peindrePages(page, [&](Page& pg) {
        premierePage(pg, f, d);
        if (!c.corrige) return true;
        if (!page.newPage()) return false;
        pg.reponses = LIGNES_REPONSE;
        pageCorrige(pg, f);
        return true;
    });
}

QByteArray pdfFiche(const ContenuFiche& f, const ChoixFiche& c, const DessinsFiche& d) {
    return pdfDesPages(qs(f.programme) + QStringLiteral(" — ") + qs(f.titre), c,
                       [&](QPagedPaintDevice& pdf) { return peindreFiche(pdf, f, c, d); });
}

}  // namespace kestrune
