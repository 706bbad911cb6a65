#pragma once
// The view from the keyboard: every key is played as the mouse move that gives the same view, so
// the turning and zooming rules (bounds, the 3500-twip circle, the globe's turn reset by a zoom,
// the redraw) stay those of Form_MouseMove alone.
#include <vector>

#include "Contexte.h"

namespace kestrune {

enum class ToucheVue {
    Gauche,  // azimuth angle AD down (the pointer moving left)
    Droite,  // AD up
    Haut,    // elevation angle AE down (the pointer moving up)
    Bas,     // AE up
    Plus,    // zoom in (the right button moving right)
    Moins,   // zoom out
    Depart,  // the start-up view: AD = -15°, AE = 30°, zoom factor 2.5
};

constexpr double PAS_ANGLE = 5;         // degrees per arrow press
constexpr double GRAND_PAS_ANGLE = 15;  // degrees per arrow press with Shift
constexpr double PAS_ZOOM = 50;         // zoom setting HSF per press: the factor F moves by 0.25

// The start-up view (the values of the start-up sequence).
constexpr double AD_DEPART = -15;   // degrees
constexpr double AE_DEPART = 30;    // degrees
constexpr double HSF_DEPART = 500;  // F = 2.5

// A mouse move over the drawing surface: buttons held (1 left, 2 right) and position, twips.
struct MouvementSouris {
    int boutons = 0;
    double x = 0, y = 0;
};

// The view shown now, read from what the projection uses (AR, AR2, F), not from AD, AE and HSF,
// which the reset and the preset cases overwrite without applying them.
struct VueEnUsage {
    double ad = 0, ae = 0;  // degrees
    double hsf = 0;         // zoom setting, F = HSF / 200
};
VueEnUsage vueEnUsage(const Etat& e);

// The mouse moves that do what the key does from the view in use (one, or two for Depart).
std::vector<MouvementSouris> mouvementsPourTouche(const Etat& e, ToucheVue t, bool grandPas);

// Plays the key on the view through Form_MouseMove; also during a run, like a drag.
void toucheVue(Contexte& k, ToucheVue t, bool grandPas);

// Zooms to the setting hsf (50 to 1000) through the right-button move that gives it, as the keys
// + and - do.
void zoomerCommeLaSouris(Contexte& k, double hsf);

}  // namespace kestrune
