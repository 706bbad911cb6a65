#pragma once
// The vectors at the body, drawn over the picture: its velocity in the geocentric frame, its
// velocity relative to the Earth, and gravity, each an arrow in 3D with the scene's projection
// (hidden behind the globe as the trajectory is), labelled with its value, on a scale the
// legend gives. In the geocentric frame's view, with both velocities, ω × r closes the triangle
// v(RG) = v(RT) + ω × r; in the terrestrial frame's view, only the velocity relative to the Earth.
#include "Calque.h"
#include "Cinematique.h"
#include "Etat.h"

namespace kestrune {

// The vectors shown (Reglages::VECT), any sum of them.
enum : int { VECTEUR_VITESSE_RG = 1, VECTEUR_VITESSE_RT = 2, VECTEUR_PESANTEUR = 4 };
constexpr int VECTEURS_TOUS = 7;

// Lengths on the picture: metres of the scene per unit of the vector, a round value (1, 2 or 5
// times a power of ten) chosen from the zoom, so that an arrow keeps about the same length on
// the screen from the start-up view to the overview.
struct EchellesFleches {
    double vitesse = 0;    // m per m/s
    double pesanteur = 0;  // m per m/s²
};
EchellesFleches echellesFleches(const EtatVue& e);

// Moves down the labels from `debut` on that would cover an earlier one (tips that meet: a body
// at rest relative to the Earth has v(RG) = ω × r; a sector's area under a tip).
void espacerEtiquettes(Calque& c, std::size_t debut = 0);

// Whether two labels would cover each other as the window paints them.
bool etiquettesSeCouvrent(const TexteCalque& a, const TexteCalque& b);

// Twips of the picture per metre of the scene at the depth of the Earth's centre.
double twipsParMetre(const EtatVue& e);

// The arrows of the vectors Reglages::VECT asks for, at the body in state `corps` (run time
// corps.t), with the legend of their scales.
void ajouterFleches(Calque& c, const Etat& e, const EtatCorps& corps);

}  // namespace kestrune
