#pragma once
// Short labels drawn with lines (digits, the degree sign, N, S, E, O, W, the minus sign), so that
// they look the same on every surface, with or without a font.
#include <string>

#include "Surface.h"

namespace kestrune {

enum class Ancrage { Gauche, Centre, Droite };

// Whether every character of the label has its strokes (none would be left as a gap).
bool lettrable(const std::string& texte);

// Width of a label, twips, for a letter height h (twips).
double largeurTexte(const std::string& texte, double h);

// Draws the label with the pen width in force, its top at y, h twips high; x is its left end,
// its middle or its right end according to the anchor. Characters it does not know leave a gap.
void ecrireTexte(Surface& s, double x, double y, double h, const std::string& texte, Couleur c,
                 Ancrage ancrage = Ancrage::Gauche);

}  // namespace kestrune
