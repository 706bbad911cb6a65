/*
 * Paints the parts every sheet's page shares and drives a painting function over a paged device.
 * peindrePages begins a painter on the device and hands the caller's function a Page whose
 * rectangle starts at (0,0); pdfDesPages sets up a PDF writer into a memory buffer for such a
 * function. entete, titreBloc and piedDePage each paint at the top or bottom of pg.contenu and
 * return the height they used, so callers stack their blocks between them. Each leaves its own
 * font and pen on the painter.
 */
#include "PageCommune.h"

#include <QBuffer>
#include <QPdfWriter>

#include "PageFiche.h"

namespace kestrune::feuille {

double entete(Page& pg, const ContenuFiche& f, const QString& sousTitre) {
    const QRectF& c = pg.contenu;
    pg.police(14, true);
    const double h1 = pg.hauteurLigne();
    QString titre = qs(f.programme) + QStringLiteral(" — ") + qs(f.titre);
    if (!sousTitre.isEmpty()) titre += QStringLiteral(" — ") + sousTitre;
    pg.police(10);
    // Measured in the date's 10-point font, so the title's box leaves the date's width plus 4 mm
    // free.
    const double largeurDate =
        QFontMetricsF(pg.p.font(), pg.p.device()).horizontalAdvance(qs(f.date));
    pg.texte(QRectF(c.right() - largeurDate - pg.u(1), c.top(), largeurDate + pg.u(1), h1),
             qs(f.date), Qt::AlignRight | Qt::AlignVCenter);
    pg.police(14, true);
    pg.p.setPen(Qt::black);
    const QRectF cadreTitre(c.left(), c.top(), c.width() - largeurDate - pg.u(4), h1);
    pg.p.drawText(cadreTitre, Qt::AlignLeft | Qt::AlignVCenter,
                  QFontMetricsF(pg.p.font(), pg.p.device())
                      .elidedText(titre, Qt::ElideRight, cadreTitre.width()));
    pg.police(11);
    const double y = c.top() + h1 + pg.u(3);
    const double h2 = pg.hauteurLigne();
    QFontMetricsF m(pg.p.font(), pg.p.device());
    const QString nom = qs(f.nom), classe = qs(f.classe);
    // The class starts at 62% of the width; the name's rule stops 6 mm before it.
    const double xClasse = c.left() + c.width() * 0.62;
    pg.texte(QRectF(c.left(), y, m.horizontalAdvance(nom) + 2, h2), nom);
    pg.trait(c.left() + m.horizontalAdvance(nom) + pg.u(2), y + h2, xClasse - pg.u(6), y + h2);
    pg.texte(QRectF(xClasse, y, m.horizontalAdvance(classe) + 2, h2), classe);
    pg.trait(xClasse + m.horizontalAdvance(classe) + pg.u(2), y + h2, c.right(), y + h2);
    // Title line, 3 mm gap, name line and 1 mm: the room the caller must skip.
    return h1 + pg.u(3) + h2 + pg.u(1);
}

double titreBloc(Page& pg, const QRectF& cadre, const std::string& titre) {
    pg.police(11, true);
    const double h = pg.hauteurLigne();
    pg.texte(QRectF(cadre.left(), cadre.top(), cadre.width(), h), qs(titre));
    return h + pg.u(1);
}

double piedDePage(Page& pg, const ContenuFiche& f) {
    pg.police(8);
    const double h = pg.hauteurLigne();
    const QRectF& c = pg.contenu;
    pg.trait(c.left(), c.bottom() - h - pg.u(1), c.right(), c.bottom() - h - pg.u(1));
    pg.p.setPen(GRIS_TEXTE);
    pg.p.drawText(QRectF(c.left(), c.bottom() - h, c.width(), h), Qt::AlignLeft | Qt::AlignVCenter,
                  QFontMetricsF(pg.p.font(), pg.p.device())
                      .elidedText(qs(f.pied), Qt::ElideMiddle, c.width()));
    // Covers the text line and the 1 mm up to the rule, plus 1 mm more.
    return h + pg.u(2);
}

bool abreger(std::string& texte) {
    // Under 40 bytes nothing is cut, so the callers' loops stop.
    if (texte.size() < 40) return false;
    // Example: a 100-byte text is cut at the last space at or before byte 90; with none, or one
    // before byte 20, at byte 90.
    std::string::size_type coupe = texte.rfind(' ', texte.size() * 9 / 10);
    if (coupe == std::string::npos || coupe < 20) coupe = texte.size() * 9 / 10;
    while (coupe > 0 && (static_cast<unsigned char>(texte[coupe]) & 0xC0) == 0x80) --coupe;
    // For n ≥ 40 bytes at most 0.9 n + 3 remain, so each call shortens the text.
    texte = texte.substr(0, coupe) + "…";
    return true;
}

bool peindrePages(QPagedPaintDevice& page, const std::function<bool(Page&)>& peindre) {
    QPainter peintre;
    if (!peintre.begin(&page)) return false;
    peintre.setRenderHint(QPainter::Antialiasing, true);
    peintre.setRenderHint(QPainter::TextAntialiasing, true);
    // Device units per millimetre: about 3.78 at 96 dpi.
    const double mm = page.logicalDpiX() / 25.4;
    const QRectF contenu = page.pageLayout().paintRectPixels(page.logicalDpiX());
    Page pg{peintre, mm, QRectF(0, 0, contenu.width(), contenu.height())};
    const bool peintes = peindre(pg);
    // The painter is ended even when peindre failed; both must succeed.
    return peintre.end() && peintes;
}

QByteArray pdfDesPages(const QString& titre, const ChoixFiche& papier,
                       const std::function<bool(QPagedPaintDevice&)>& peindre) {
    QByteArray octets;
    QBuffer tampon(&octets);
    if (!tampon.open(QIODevice::WriteOnly)) return {};
    {
        QPdfWriter pdf(&tampon);
        pdf.setResolution(PAGE_DPI);
        pdf.setCreator(QStringLiteral("Kestrune"));
        pdf.setTitle(titre);
        poserPage(pdf, papier);
        if (!peindre(pdf)) return {};
    }
    return octets;
}

}  // namespace kestrune::feuille
