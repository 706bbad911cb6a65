#pragma once
// Twips (1440 to the inch) to pixels and back, for a screen of a given logical resolution.
#include <cmath>

namespace kestrune {

constexpr double TWIPS_PAR_POUCE = 1440.0;

struct Echelle {
    double dpi = 96.0;  // logical dots per inch; 96 gives 15 twips per pixel

    double pixels(double twips) const { return twips * dpi / TWIPS_PAR_POUCE; }
    int pixelsEntiers(double twips) const { return static_cast<int>(std::lround(pixels(twips))); }
    double twips(double pixels) const { return pixels * TWIPS_PAR_POUCE / dpi; }
};

}  // namespace kestrune
