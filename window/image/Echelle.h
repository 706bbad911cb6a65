#pragma once
// Twips (1440 to the inch) to pixels and back, for a screen of a given logical resolution and a
// client area drawn at a given scale.
//
// The client area is laid out in twips at a fixed size (the designed window). On screen it is
// drawn scaled by `facteur` (1: as designed, 15 twips a pixel at 96 dpi) and centred across the
// widget: `origine` pixels of spare strip lie left of the twip 0. Controls, fonts, the drawing
// and the widths of its pens follow the one factor; the program itself keeps counting in twips.
#include <algorithm>
#include <cmath>

namespace kestrune {

constexpr double TWIPS_PAR_POUCE = 1440.0;

// Smallest scale of the client area: below it the captions could not be read.
constexpr double FACTEUR_MINIMAL = 0.5;

struct Echelle {
    double dpi = 96.0;     // logical dots per inch; 96 gives 15 twips per pixel at scale 1
    double facteur = 1.0;  // scale of the client area
    double origine = 0.0;  // pixels from the widget's left edge to the twip 0 (a whole number)

    double pixelsParTwip() const { return dpi * facteur / TWIPS_PAR_POUCE; }
    // A length.
    double pixels(double twips) const { return twips * pixelsParTwip(); }
    int pixelsEntiers(double twips) const { return static_cast<int>(std::lround(pixels(twips))); }
    double twips(double pixels) const { return pixels / pixelsParTwip(); }
    // A position across (x) or down (y), from the widget's top left corner.
    double pixelX(double twips) const { return origine + pixels(twips); }
    int pixelXEntier(double twips) const { return static_cast<int>(std::lround(pixelX(twips))); }
    double pixelY(double twips) const { return pixels(twips); }
    int pixelYEntier(double twips) const { return pixelsEntiers(twips); }
    double twipsX(double pixels) const { return twips(pixels - origine); }
    double twipsY(double pixels) const { return twips(pixels); }
    // A pen width as drawn: the program's width (1, 2, 3, 5 pixels at scale 1) times the scale,
    // never below one pixel.
    int plume(int largeur) const {
        return std::max(1, static_cast<int>(std::lround(largeur * facteur)));
    }

    bool operator==(const Echelle& o) const {
        return dpi == o.dpi && facteur == o.facteur && origine == o.origine;
    }
    bool operator!=(const Echelle& o) const { return !(*this == o); }
};

// The largest scale at which a client area of largeurTwips x hauteurTwips fits into an area of
// largeur x hauteur pixels (never below FACTEUR_MINIMAL), centred across it: the aspect of the
// client area is kept, the spare strip goes half left, half right, or below.
inline Echelle echelleQuiTient(double largeur, double hauteur, double dpi, double largeurTwips,
                               double hauteurTwips) {
    Echelle e{dpi, 1.0, 0.0};
    double l = e.pixels(largeurTwips), h = e.pixels(hauteurTwips);
    e.facteur = std::max(FACTEUR_MINIMAL, std::min(largeur / l, hauteur / h));
    e.origine = std::max(0.0, std::floor((largeur - e.pixels(largeurTwips)) / 2));
    return e;
}

// The same scale for a surface of device pixels, ratio device pixels to one logical pixel.
inline Echelle echelleDesPixels(const Echelle& logique, double ratio) {
    return Echelle{logique.dpi, logique.facteur * ratio, std::round(logique.origine * ratio)};
}

}  // namespace kestrune
