#pragma once
// The drawing surface over any QPainter, in vectors: a page of a PDF or of a printer, where the
// scene is drawn as lines, circles and dots rather than pixels. Twips go to the painter's units
// by the scale given (pixels of a picture at that resolution); the caller's transform places and
// sizes the picture on the page, and clips it. Antialiased; the look (Allure) replaces colours
// and widths as on the screen's surface. The background is painted over the whole picture at
// the start and at every clearing.
#include <QPainter>
#include <QRectF>

#include "Echelle.h"
#include "Surface.h"

namespace kestrune {

class SurfacePeintre : public Surface {
  public:
    // `cadre`: the picture's rectangle in the painter's units (cleared to the background);
    // `traitFin`: the width of the program's one-pixel lines, in the picture's pixels.
    SurfacePeintre(QPainter& peintre, const QRectF& cadre, const Echelle& echelle, Allure allure,
                   Couleur fondInitial = 0, double traitFin = 0.6);

    void largeurPlume(int pixels) override;
    int largeurPlume() const override { return plume_; }
    void point(double x, double y, Couleur c) override;
    void ligne(double x1, double y1, double x2, double y2, Couleur c) override;
    void ligneVers(double x, double y, Couleur c) override;
    void cercle(double x, double y, double rayon, Couleur c) override;
    void effacer() override;
    void fond(Couleur c) override;
    Couleur fond() const override { return fond_; }
    void allure(Allure) override {}  // the look is the page's, chosen when it is made
    Allure allure() const override { return allure_; }
    void tracer(const Chemins& c, Couleur couleur) override;
    void remplir(const Chemins& c, Couleur couleur) override;

  private:
    QPen plume(Couleur c) const;
    QPointF vers(double x, double y) const;

    QPainter& peintre_;
    QRectF cadre_;
    Echelle echelle_;
    Allure allure_;
    Couleur fond_;
    int plume_ = 1;
    double traitFin_;
    double cx_ = 0, cy_ = 0;
};

}  // namespace kestrune
