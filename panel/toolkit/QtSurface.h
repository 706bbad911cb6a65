#pragma once
// The drawing surface of the window over a QImage (RGB32), addressed in twips. It uses QPainter
// on the image only (no fonts, no widgets), so it also works without a QApplication: the
// command-line runner draws its PNG with it.
//
// Pixels: pixel n across holds the twips that round to n, pixels = twips * dpi / 1440.
// Points: a square dot as wide as the pen, centred on the point (width 1 = one pixel; width 5 =
// the point and two pixels on each side; width 2 = the point and the pixel before it).
// Lines and circles: aliased, drawn with the pen width in force, round caps for wide pens.
// An operation whose coordinates cannot be represented (NaN, infinite, beyond the range of a
// 32-bit integer of twips) is skipped: nothing is drawn and the current position stays.
#include <QImage>
#include <QRect>
#include <functional>

#include "Echelle.h"
#include "Surface.h"

namespace kestrune {

class QtSurface : public Surface {
  public:
    QtSurface(int largeurPixels, int hauteurPixels, double dpi, Couleur fondInitial = 0);

    void largeurPlume(int pixels) override;
    int largeurPlume() const override { return plume_; }
    void point(double x, double y, Couleur c) override;
    void ligne(double x1, double y1, double x2, double y2, Couleur c) override;
    void ligneVers(double x, double y, Couleur c) override;
    void cercle(double x, double y, double rayon, Couleur c) override;
    void effacer() override;
    void fond(Couleur c) override;
    Couleur fond() const override { return fond_; }

    // New size in pixels; the drawing is kept at its place, new parts take the background.
    void redimensionner(int largeurPixels, int hauteurPixels);
    const QImage& image() const { return image_; }
    QImage& image() { return image_; }
    const Echelle& echelle() const { return echelle_; }
    double courantX() const { return cx_; }
    double courantY() const { return cy_; }

    // Told after every change of the picture, with the rectangle of pixels that changed.
    std::function<void(const QRect&)> apresDessin;

  private:
    void tracerSegment(double x1, double y1, double x2, double y2, Couleur c);
    void signaler(const QRect& zone);

    QImage image_;
    Echelle echelle_;
    int plume_ = 1;
    Couleur fond_ = 0;
    double cx_ = 0, cy_ = 0;  // current position, twips
};

}  // namespace kestrune
