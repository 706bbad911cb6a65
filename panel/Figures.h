#pragma once
// What a class compares at the body, drawn over the picture: the vectors (menu "Vue" →
// "Vecteurs") and the areas swept in equal times (menu "Mesures" → "Aires balayées (2e loi de
// Kepler)"). Each verb may be called during a run; the layer follows at its next painting.
#include "Calque.h"
#include "Contexte.h"

namespace kestrune {

// The vectors shown: a sum of VECTEUR_VITESSE_RG, VECTEUR_VITESSE_RT, VECTEUR_PESANTEUR (other
// bits dropped); 0 none.
void montrerVecteurs(Contexte& k, int vecteurs);

// The swept areas shown (1) or not (0). They are the geocentric frame's: asked for in the
// terrestrial frame, refused (false, nothing changes).
bool montrerAires(Contexte& k, int coche);
bool airesPossibles(const Etat& e);

// Sectors of a period over n (held within 4 to 12), or of `duree` seconds when above 0 (0: a
// period over n). The sectors being swept start again from the next step.
void secteursAires(Contexte& k, int n, double duree);

// What the layer over the picture shows now.
Calque calqueDuProgramme(const Contexte& k);

}  // namespace kestrune
