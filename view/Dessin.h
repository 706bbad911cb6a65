#pragma once
#include "Contexte.h"

namespace kestrune {

// Draws the scene on top of the surface: launch point, stored points, initial-velocity arrow,
// axes, meridians, parallels and the outline of the Earth's disc.
void Dessin(Contexte& k);

}  // namespace kestrune
