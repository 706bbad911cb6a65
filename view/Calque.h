#pragma once
// What is drawn over the picture rather than into it: the vectors at the body and the swept
// areas, which move or change as a whole while the picture keeps its trace. Twips as the
// surface's, built afresh whenever asked for; the window paints it over the picture a few times
// a second, the pictures that are saved have it painted in.
#include <string>
#include <vector>

#include "Allure.h"
#include "Couleur.h"
#include "Lettrage.h"
#include "Surface.h"

namespace kestrune {

// Polylines of one colour, `largeur` pixels wide at scale 1.
struct TraitCalque {
    Chemins chemins;
    Couleur couleur = 0;
    int largeur = 2;
};

// Filled polygons of one colour, `opacite` from 0 (unseen) to 255 (opaque).
struct AplatCalque {
    Chemins polygones;
    Couleur couleur = 0;
    int opacite = 255;
};

// A label: its left end, middle or right end at x, its middle at y (twips).
struct TexteCalque {
    double x = 0, y = 0;
    std::string texte;
    Couleur couleur = 0;
    Ancrage ancrage = Ancrage::Gauche;
};

struct Calque {
    std::vector<AplatCalque> aplats;   // painted first
    std::vector<TraitCalque> traits;   // then the lines
    std::vector<TexteCalque> textes;   // then the labels
    std::vector<TexteCalque> legende;  // lines of the legend, in the picture's lower left corner
                                       // (their x and y unused)
    bool vide() const { return aplats.empty() && traits.empty() && textes.empty() && legende.empty(); }
    bool operator==(const Calque& autre) const;
};

// Colours of what the layer draws, distinct from the trajectory's, the globe's and the ground
// track's, and legible on black, on navy and on a projector.
namespace couleurs_calque {
constexpr Couleur VITESSE_RG = RGB(255, 72, 72);       // velocity, geocentric frame
constexpr Couleur VITESSE_RT = RGB(72, 160, 255);      // velocity relative to the Earth
constexpr Couleur ENTRAINEMENT = RGB(205, 150, 255);   // ω × r
constexpr Couleur PESANTEUR = RGB(180, 255, 0);        // gravity
constexpr Couleur SECTEUR_PAIR = RGB(255, 215, 0);     // swept areas, alternately
constexpr Couleur SECTEUR_IMPAIR = RGB(0, 205, 255);
constexpr Couleur LEGENDE = RGB(235, 235, 235);
}  // namespace couleurs_calque

// The colour painted for one of the layer's colours in a look: on paper, darker inks; on the
// screen and the projector, as named.
Couleur couleurCalque(Allure a, Couleur c);

}  // namespace kestrune
