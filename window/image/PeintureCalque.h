#pragma once
// Paints the layer over the picture (vectors, swept areas) with a QPainter: antialiased lines
// and fills, labels with a halo of the background colour so that they read over any line, the
// legend in the lower left corner of the given rectangle. Twips to pixels by the scale given.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>

#include "Allure.h"
#include "Calque.h"
#include "Echelle.h"

namespace kestrune {

struct PeintureCalque {
    Echelle echelle;          // twips to the painter's pixels
    double pixelsTexte = 13;  // height of the labels' letters, painter's pixels
    Allure allure = Allure::Document;
    Couleur fond = 0;         // the picture's background as drawn (the labels' halo)
    QRectF cadre;             // the picture's visible rectangle: the legend goes in its lower left
};

void peindreCalque(QPainter& peintre, const Calque& c, const PeintureCalque& p);

// The part (painter's pixels) that the layer's painting may touch, within the frame: a rectangle
// for each line, fill and label, one for the legend.
QRegion zoneCalque(const Calque& c, const PeintureCalque& p);

// The picture with the layer painted over it (the image's own scale and look).
QImage avecCalque(const QImage& image, const Calque& c, const PeintureCalque& p);

}  // namespace kestrune
