#pragma once
// The drawing surface: twips (1440 to the inch) from the top left corner, y downwards. What is
// drawn stays until the surface is cleared. The current position is the last plotted point, the
// end of the last line or the centre of the last circle.
#include "Couleur.h"

namespace kestrune {

class Surface {
public:
    virtual ~Surface() = default;
    virtual void largeurPlume(int pixels) = 0;  // pen width of points and lines
    virtual int largeurPlume() const = 0;
    virtual void point(double x, double y, Couleur c) = 0;  // a dot as wide as the pen
    virtual void ligne(double x1, double y1, double x2, double y2, Couleur c) = 0;
    virtual void ligneVers(double x, double y, Couleur c) = 0;  // from the current position
    virtual void cercle(double x, double y, double rayon, Couleur c) = 0;
    virtual void effacer() = 0;  // clear to the background colour
    // A different background colour clears the surface; the same colour leaves it as it is.
    virtual void fond(Couleur c) = 0;
    virtual Couleur fond() const = 0;
};

// A surface that draws nothing but keeps the pen width, the background and the current position.
class SurfaceNulle : public Surface {
public:
    void largeurPlume(int pixels) override { plume_ = pixels; }
    int largeurPlume() const override { return plume_; }
    void point(double x, double y, Couleur) override { cx_ = x, cy_ = y; }
    void ligne(double, double, double x2, double y2, Couleur) override { cx_ = x2, cy_ = y2; }
    void ligneVers(double x, double y, Couleur) override { cx_ = x, cy_ = y; }
    void cercle(double x, double y, double, Couleur) override { cx_ = x, cy_ = y; }
    void effacer() override {}
    void fond(Couleur c) override { fond_ = c; }
    Couleur fond() const override { return fond_; }
    double courantX() const { return cx_; }
    double courantY() const { return cy_; }

private:
    int plume_ = 1;
    Couleur fond_ = 0;
    double cx_ = 0, cy_ = 0;
};

}  // namespace kestrune
