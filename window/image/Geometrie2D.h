#pragma once
// Small plane geometry for the drawing surface, in pixels.
#include <QRectF>

namespace kestrune {

// Clips the segment (x1,y1)-(x2,y2) to the rectangle (Liang-Barsky). Returns false when no part
// of it lies inside; otherwise the ends are moved onto the rectangle where they were outside.
bool couperSegment(double& x1, double& y1, double& x2, double& y2, const QRectF& cadre);

// True when the circle's ring (centre, radius, pen width) may cross the rectangle: false when
// the circle lies wholly outside it or the rectangle lies wholly inside the circle's hole.
bool cercleCoupe(double cx, double cy, double rayon, double epaisseur, const QRectF& cadre);

}  // namespace kestrune
