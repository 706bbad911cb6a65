#pragma once
// Colours: 24-bit RGB values, 0xRRGGBB, and the standard 16-colour palette.
#include <cstdint>

namespace kestrune {

using Couleur = std::uint32_t;

constexpr Couleur RGB(int r, int g, int b) {
    return (Couleur(r & 255) << 16) | (Couleur(g & 255) << 8) | Couleur(b & 255);
}
constexpr int rouge(Couleur c) { return int((c >> 16) & 255); }
constexpr int vert(Couleur c) { return int((c >> 8) & 255); }
constexpr int bleu(Couleur c) { return int(c & 255); }

// Palette colour n (0 to 15) of the standard 16-colour palette; n is taken modulo 16.
constexpr Couleur QBColor(int n) {
    constexpr Couleur palette[16] = {
        RGB(0, 0, 0),     RGB(0, 0, 128),   RGB(0, 128, 0),     RGB(0, 128, 128),
        RGB(128, 0, 0),   RGB(128, 0, 128), RGB(128, 128, 0),   RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(0, 0, 255), RGB(0, 255, 0),     RGB(0, 255, 255),
        RGB(255, 0, 0),   RGB(255, 0, 255), RGB(255, 255, 0),   RGB(255, 255, 255)};
    return palette[n & 15];
}

}  // namespace kestrune
