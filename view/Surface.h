#pragma once
// The drawing surface: twips (1440 to the inch) from the top left corner, y downwards. What is
// drawn stays until the surface is cleared. The current position is the last plotted point, the
// end of the last line or the centre of the last circle.
#include <cstddef>
#include <vector>

#include "Allure.h"
#include "Couleur.h"

namespace kestrune {

// Several polylines or polygons in twips, drawn in one operation: path i runs from point
// debuts[i] to the point before debuts[i + 1] (or the last point).
struct Chemins {
    std::vector<double> x, y;
    std::vector<std::size_t> debuts;

    void commencer() { debuts.push_back(x.size()); }
    void ajouter(double px, double py) { x.push_back(px), y.push_back(py); }
    void vider() { x.clear(), y.clear(), debuts.clear(); }
    std::size_t nombre() const { return debuts.size(); }
    std::size_t fin(std::size_t i) const { return i + 1 < debuts.size() ? debuts[i + 1] : x.size(); }
};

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
    // The look the surface draws in (colours and pen widths replaced as the look says); the
    // program keeps asking for its own colours and widths, fond() included. A change clears
    // the surface: the caller draws the scene again. A surface without looks ignores it.
    virtual void allure(Allure) {}
    virtual Allure allure() const { return Allure::Document; }

    // Each path as a polyline with the pen width in force (a path of one point draws nothing).
    // The current position may be anywhere after it. A surface may draw them all at once.
    virtual void tracer(const Chemins& c, Couleur couleur) {
        for (std::size_t i = 0; i < c.nombre(); ++i) {
            for (std::size_t j = c.debuts[i] + 1; j < c.fin(i); ++j) {
                ligne(c.x[j - 1], c.y[j - 1], c.x[j], c.y[j], couleur);
            }
        }
    }
    // Each path filled as a closed polygon (even-odd rule), without an outline; a surface that
    // cannot fill draws the outline.
    virtual void remplir(const Chemins& c, Couleur couleur) {
        Chemins ferme;
        for (std::size_t i = 0; i < c.nombre(); ++i) {
            if (c.fin(i) == c.debuts[i]) continue;
            ferme.commencer();
            for (std::size_t j = c.debuts[i]; j < c.fin(i); ++j) ferme.ajouter(c.x[j], c.y[j]);
            ferme.ajouter(c.x[c.debuts[i]], c.y[c.debuts[i]]);
        }
        tracer(ferme, couleur);
    }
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
    void tracer(const Chemins&, Couleur) override {}
    void remplir(const Chemins&, Couleur) override {}

private:
    int plume_ = 1;
    Couleur fond_ = 0;
    double cx_ = 0, cy_ = 0;
};

}  // namespace kestrune
