#pragma once
// The worksheet laid out and painted on a page: a PDF (QPdfWriter) or a printer's page. Every
// text is painted as plain text in Liberation Sans; the picture, the map and the graphs are
// painted by the caller's functions into the rectangles the layout gives them, so that they
// stay vectors. The page's device works at PAGE_DPI, the resolution the graphs' fonts and the
// picture's pens are sized for.
#include <QByteArray>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <functional>

#include "FicheTravail.h"

namespace kestrune {

constexpr int PAGE_DPI = 96;

// What the sheet shows beyond its texts; an empty function leaves its block out.
struct DessinsFiche {
    std::function<void(QPainter&, const QRectF&)> image;  // the run's picture
    std::function<void(QPainter&, const QRectF&)> carte;  // the map of its ground track
    // Graph 0 altitude, 1 speeds, 2 energies.
    std::function<void(QPainter&, const QRectF&, int graphe)> graphique;
};

// Paper, orientation, margins and resolution of the choice, set on the device.
void poserPage(QPagedPaintDevice& page, const ChoixFiche& c);

// Paints the sheet on a device whose page is set (by poserPage, or by the printer's dialog): the
// first page, laid out for its shape (landscape when wider than tall), then the answers
// («Corrigé») on a second one when the choice asks for it. false when the device could not be
// painted on.
bool peindreFiche(QPagedPaintDevice& page, const ContenuFiche& f, const ChoixFiche& c,
                  const DessinsFiche& d);

// The sheet as the bytes of a PDF file (empty when it could not be made); the program's name and
// the sheet's title go into the document's properties.
QByteArray pdfFiche(const ContenuFiche& f, const ChoixFiche& c, const DessinsFiche& d);

}  // namespace kestrune
