#pragma once
// The look of the pictures: the colours and pen widths a surface draws for those the program
// asks for. The drawing code names its colours once (the 16-colour palette, the map's own); a
// look replaces some of them and widens the pens, so the same scene can be shown as designed,
// on a projector or on paper.
//
//  - Document: as designed (every colour and width as asked).
//  - Projecteur: for a projector seen from the back of a room. Pens twice as wide (the
//    coastlines and the map's lettering stay legible at 2 pixels), dark or mid colours on the dark backgrounds lightened (pure blue, grey, dark red
//    and the other half-intensity colours), faint lines of the map darkened. Backgrounds kept,
//    so the two frames stay told apart by their black or navy.
//  - Encre: for printing on white: the black and navy backgrounds turn white, white lines black,
//    the light colours (yellow, cyan, sand, light orange, light green) darkened to inks that read
//    on paper. Pens as designed. For the globe's picture only: the map is drawn on white
//    already (its white background would turn black).
//
// A look maps every colour the same way wherever it is used (background, wiping, lines), so
// what the program wipes in its background colour is still wiped.
#include "Couleur.h"

namespace kestrune {

enum class Allure { Document, Projecteur, Encre };

// The colour drawn for the colour c the program asks for.
Couleur couleurAllure(Allure a, Couleur c);

// The pen width drawn (pixels at scale 1) for the width the program asks for.
int plumeAllure(Allure a, int largeur);

// The colour a picture drawn in the look `montree` takes on paper: the ink colour of the program's
// colour drawn there as `dessinee`; a colour the program does not draw stays (caption text).
Couleur versEncre(Allure montree, Couleur dessinee);

// How much larger the readouts' and panels' text is shown on a projector.
constexpr double AGRANDISSEMENT_PROJECTEUR = 1.3;

}  // namespace kestrune
