#pragma once
// What the sheets' pages share: the page being painted (its painter, millimetres, printable
// rectangle, fonts and wrapped paragraphs), the heading with the name and class to fill in, a
// block's title and the foot.
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTextOption>
#include <functional>
#include <string>

#include "FicheTravail.h"

namespace kestrune::feuille {

constexpr double MARGE_MM = 12;  // around the printable area
constexpr double LIGNE_REPONSE_MM = 8;
constexpr int LIGNES_REPONSE = 4;  // lines to answer a question on
inline const QColor GRIS_TRAIT(150, 150, 150);
inline const QColor GRIS_TEXTE(80, 80, 80);

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

// The page being painted: its painter, device units per mm, the printable rectangle.
struct Page {
    QPainter& p;
    double mm;
    QRectF contenu;
    int reponses = LIGNES_REPONSE;  // lines to answer on, fewer when the page is full

    double u(double millimetres) const { return millimetres * mm; }
    void police(double points, bool grasse = false) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPointSizeF(points);
        f.setBold(grasse);
        p.setFont(f);
    }
    // Height of a text wrapped into `largeur` in the current font: at the words, or inside a
    // word longer than the line (a web address).
    double hauteurTexte(const QString& t, double largeur) {
        return p.boundingRect(QRectF(0, 0, largeur, 1e6), t, enParagraphe()).height();
    }
    void paragraphe(const QRectF& r, const QString& t) {
        p.setPen(Qt::black);
        p.drawText(r, t, enParagraphe());
    }
    static QTextOption enParagraphe() {
        QTextOption o(Qt::AlignLeft | Qt::AlignTop);
        o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        return o;
    }
    double hauteurLigne() const { return QFontMetricsF(p.font(), p.device()).height(); }
    void texte(const QRectF& r, const QString& t, int alignement = Qt::AlignLeft | Qt::AlignVCenter,
               const QColor& c = Qt::black) {
        p.setPen(c);
        p.drawText(r, alignement | Qt::TextWordWrap, t);
    }
    void trait(double x1, double y1, double x2, double y2, const QColor& c = GRIS_TRAIT,
               Qt::PenStyle style = Qt::SolidLine) {
        QPen plume(c, u(0.25), style);
        p.setPen(plume);
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
};

// «Kestrune — title» and the date; «Nom : ____ Classe : ____» below (from the sheet's
// programme, titre, date, nom, classe). Returns its height.
double entete(Page& pg, const ContenuFiche& f, const QString& sousTitre);
// A block's title in bold; its height.
double titreBloc(Page& pg, const QRectF& cadre, const std::string& titre);
// The sheet's foot (f.pied) under a rule at the page's bottom; its height.
double piedDePage(Page& pg, const ContenuFiche& f);

// A text shortened at a word (inside one when it has none near the end), with «…»; false when
// it is already as short as it goes.
bool abreger(std::string& texte);

// The pages of a sheet painted on a device whose page is set: the painter begun with the sheets'
// render hints, its origin at the printable area's corner, `peindre` given the first page (it
// calls newPage for the next ones). false when the device or `peindre` failed.
bool peindrePages(QPagedPaintDevice& page, const std::function<bool(Page&)>& peindre);

// A sheet as the bytes of a PDF file, `titre` in its properties, on the paper and in the
// orientation of `papier`; empty when it could not be made.
QByteArray pdfDesPages(const QString& titre, const ChoixFiche& papier,
                       const std::function<bool(QPagedPaintDevice&)>& peindre);

}  // namespace kestrune::feuille
