#pragma once
#include "Contexte.h"

namespace kestrune {

// Draws the scene on top of the surface: launch point, stored points, initial-velocity arrow,
// axes, meridians, parallels, the coastlines when CONT = 1, and the outline of the Earth's disc.
void Dessin(Contexte& k);

// Colour of the coastlines on the globe: sand, seen on the black and on the blue background.
constexpr Couleur COULEUR_CONTINENTS = RGB(226, 186, 112);

}  // namespace kestrune
