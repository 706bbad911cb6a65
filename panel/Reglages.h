#pragma once
// The settings a situation asks for, as one value, and the one verb that sets them on the
// program in the order a user would in the window: the time step, the Earth's rotation, the
// frame, the conditions that differ from those in force (then Initialisations and Efface), the
// display mode, the ground track, the stop at the departure point, the coastlines, the projector mode,
// the big picture, the vectors, the swept areas, then the view. What the value leaves unset stays as it is (a case's choice, the start-up's).
#include <array>
#include <optional>

#include "Contexte.h"

namespace kestrune {

// The ground track's options (terrestrial frame only).
enum class TraceVoulue { Inchangee, Aucune, AvecTrajectoire, Seule };

struct ReglagesVoulus {
    std::optional<int> dixiemesPas;                   // time step, tenths of a second
    bool rotation = false;                            // the Earth's rotation shown
    int referentiel = 0;                              // 0 geocentric, 1 terrestrial
    std::array<std::optional<double>, 6> conditions;  // slots of VALVAR given
    int mdvi = -1;                                    // speed's frame (MDVI); -1 as in force
    std::optional<bool> trajectoire;                  // the trajectory drawn as a line
    TraceVoulue trace = TraceVoulue::Inchangee;
    bool arretDepart = false;  // taken in the geocentric frame only
    bool continents = false;
    std::optional<bool> projecteur;                 // projector mode; unset: as it is
    std::optional<int> imagePrincipale;             // IMGP; unset: as it is
    int vecteurs = 0;                               // VECT
    bool aires = false;                             // taken in the geocentric frame only
    int secteurs = 8;                               // NSECT
    double dureeSecteurs = 0;                       // DSECT, s
    std::optional<double> centrage;                 // centring coefficient (XXM = 13500 × it)
    std::optional<double> azimutVue, elevationVue;  // AD, AE, degrees
    std::optional<double> zoom;                     // F
};

// Refused during a run: nothing is set behind a run.
void appliquerReglages(Contexte& k, const ReglagesVoulus& r);

}  // namespace kestrune
