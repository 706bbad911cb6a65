/*
 * Turns the overlay figures (vectors and swept areas) on and off in the state, and builds the
 * layer drawn over the picture from those flags. Each figure's observer is added to or removed
 * from the context's observer list, so it follows runs only while its figure is shown. The swept
 * areas are accepted only in the geocentric frame (REF 0).
 */
#include "Figures.h"

#include <algorithm>
#include <cmath>

#include "DessinAires.h"
#include "Fleches.h"

namespace kestrune {

namespace {

bool suivi(const Contexte& k, const Observateur* o) {
    return std::find(k.observateurs.begin(), k.observateurs.end(), o) != k.observateurs.end();
}

// The observer follows the runs exactly while `voulu`.
void suivreSi(Contexte& k, Observateur* o, bool voulu) {
    if (voulu && !suivi(k, o)) k.ajouterObservateur(o);
    if (!voulu && suivi(k, o)) k.retirerObservateur(o);
}

}  // namespace

void montrerVecteurs(Contexte& k, int vecteurs) {
    vecteurs &= VECTEURS_TOUS;
    if (vecteurs != 0 && !suivi(k, &k.suiviCorps)) k.suiviCorps.suivre(k.e, k.corpsParti);
    k.e.VECT = vecteurs;
    suivreSi(k, &k.suiviCorps, vecteurs != 0);
}

bool airesPossibles(const Etat& e) { return e.REF == 0; }

bool montrerAires(Contexte& k, int coche) {
    coche = coche ? 1 : 0;
    if (coche == 1 && !airesPossibles(k.e)) return false;
    if (k.e.AIRES == coche) return true;
    k.e.AIRES = coche;
    if (coche == 1) {
        k.aires.parametres(k.e.NSECT, k.e.DSECT);
        k.aires.nouvelEtatInitial(k);  // sweeps from the next step of a run
    }
    suivreSi(k, &k.aires, coche == 1);
    return true;
}

void secteursAires(Contexte& k, int n, double duree) {
    k.e.NSECT = std::clamp(n, AiresBalayees::SECTEURS_MIN, AiresBalayees::SECTEURS_MAX);
    // NaN fails both tests, so -3, 0, NaN or infinity all give 0; a positive duration below
    // DUREE_MIN is raised to it.
    k.e.DSECT = duree > 0 && std::isfinite(duree) ? std::max(duree, AiresBalayees::DUREE_MIN) : 0;
    k.aires.parametres(k.e.NSECT, k.e.DSECT);
}

Calque calqueDuProgramme(const Contexte& k) {
    Calque c;
    if (k.e.AIRES == 1) ajouterAires(c, k.e, k.aires);
    if (k.e.VECT != 0) ajouterFleches(c, k.e, k.suiviCorps.corps(k.e));
    return c;
}

}  // namespace kestrune
