#pragma once
// The drawing surface of the window over a QImage (RGB32), addressed in twips. It uses QPainter
// on the image only (no fonts, no widgets), so it also works without a QApplication: the
// command-line runner draws its PNG with it.
//
// Pixels: pixel n across holds the twips that round to n, pixels = origin + twips * dpi / 1440
// * scale (Echelle). The image holds device pixels: on a screen that shows a logical pixel with
// several device pixels (ratio above 1), the picture is drawn at the device's resolution.
// Points: a square dot as wide as the pen, centred on the point (width 1 = one pixel; width 5 =
// the point and two pixels on each side; width 2 = the point and the pixel before it). The pen
// widths the program gives are those of scale 1; the surface draws them times the scale.
// A look (Allure) replaces the colours and widths the program asks for by those it draws.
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
    // An image of the given size in device pixels, drawn at the given scale and ratio.
    QtSurface(int largeurPixels, int hauteurPixels, const Echelle& echelle, double ratio = 1,
              Couleur fondInitial = 0);

    void largeurPlume(int pixels) override;
    int largeurPlume() const override { return plume_; }
    void point(double x, double y, Couleur c) override;
    void ligne(double x1, double y1, double x2, double y2, Couleur c) override;
    void ligneVers(double x, double y, Couleur c) override;
    void cercle(double x, double y, double rayon, Couleur c) override;
    void effacer() override;
    void fond(Couleur c) override;
    Couleur fond() const override { return fond_; }
    void allure(Allure a) override;
    Allure allure() const override { return allure_; }
    // The background colour as drawn in the look in force.
    Couleur fondDessine() const { return couleurAllure(allure_, fond_); }
    // All the paths with one painter, aliased, each converted to pixels once; paths with a
    // point that cannot be represented are skipped. Paths drawn with the program's pen width 1
    // are hairlines, one device pixel wide at every scale (coastlines, graticule: fine detail);
    // two in projector mode.
    void tracer(const Chemins& c, Couleur couleur) override;
    void remplir(const Chemins& c, Couleur couleur) override;

    // New size in device pixels; the drawing is kept at its place, new parts take the background.
    void redimensionner(int largeurPixels, int hauteurPixels);
    // New scale (logical pixels) and device pixel ratio. A change clears the picture: the
    // caller draws the scene again at the new scale.
    void changerEchelle(const Echelle& echelle, double ratio);
    const QImage& image() const { return image_; }
    QImage& image() { return image_; }
    // Twips to the logical pixels of the widget (controls, mouse) and to the image's pixels.
    const Echelle& echelle() const { return echelle_; }
    const Echelle& echelleImage() const { return echelleImage_; }
    double ratio() const { return ratio_; }
    // Something has been drawn (a point, a line, a circle) since the surface was made.
    bool dessinee() const { return dessinee_; }
    double courantX() const { return cx_; }
    double courantY() const { return cy_; }

    // Told after every change of the picture, with the rectangle of logical pixels that changed.
    std::function<void(const QRect&)> apresDessin;

  private:
    void tracerSegment(double x1, double y1, double x2, double y2, Couleur c);
    template <class Dessiner>
    void chemins(const Chemins& c, const QPen& plume, const QBrush& brosse, Dessiner dessiner);
    void signaler(const QRect& zone);

    QImage image_;
    Echelle echelle_;
    Echelle echelleImage_;
    double ratio_ = 1;
    int plume_ = 1;        // the program's pen width, pixels at scale 1
    int plumeDessin_ = 1;  // the width drawn, device pixels
    Allure allure_ = Allure::Document;
    Couleur fond_ = 0;
    double cx_ = 0, cy_ = 0;  // current position, twips
    bool dessinee_ = false;
};

}  // namespace kestrune
