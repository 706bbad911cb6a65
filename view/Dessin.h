#pragma once
#include "Modele.h"

namespace kestrune {

// Draws the scene on top of the surface: launch point, stored points, initial-velocity arrow,
// axes, meridians, parallels, the coastlines when CONT = 1, and the outline of the Earth's disc.
void Dessin(Modele& k);

// Clears the drawing surface to its background colour.
void effacerSurface(Modele& k);

// Hooks Dessin and the plotting into the flight model.
void brancherVue(Modele& k);

// Colour of the coastlines on the globe: sand, seen on the black and on the blue background.
constexpr Couleur COULEUR_CONTINENTS = RGB(226, 186, 112);

// The two trajectory colours of a run (the first run of a pair, then the second).
constexpr Couleur MAGENTA_VIF = RGB(250, 0, 150);
constexpr Couleur ORANGE_CLAIR = RGB(255, 210, 100);

}  // namespace kestrune
