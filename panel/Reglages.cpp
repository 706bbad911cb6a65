#include "Reglages.h"

#include "ControleVue.h"
#include "Editeur.h"
#include "Figures.h"
#include "Initialisations.h"
#include "Verbes.h"

namespace kestrune {

namespace {

// The slots given that differ from those in force, and the speed's frame (MDVI); then the
// initial state and the picture are recomputed as after an edit. A slot given with the value it
// already holds is no edit: the case's message stays.
void poserConditions(Contexte& k, const ReglagesVoulus& r) {
    bool change = false;
    for (int slot = 0; slot < 6; ++slot) {
        const std::optional<double>& valeur = r.conditions[slot];
        Emplacement& v = k.e.VALVAR[slot];
        if (!valeur || (!v.vide && v.v == *valeur)) continue;
        v = *valeur;
        change = true;
    }
    if (r.mdvi >= 0 && r.mdvi != k.e.MDVI) {
        k.e.MDVI = r.mdvi;
        change = true;
    }
    // The editor's bar shows where the selected slot's value lies (the value stays exact).
    placerBarre(k, positionGrille(k.e, k.e.VALVAR[k.e.NVAR]));
    montrerValeurChoisie(k);
    if (!change) return;
    Initialisations(k);
    Efface(k);
}

// The two projection boxes are available in the terrestrial frame only.
void poserTrace(Contexte& k, TraceVoulue t) {
    if (t == TraceVoulue::Inchangee || k.e.REF != 1) return;
    if (t == TraceVoulue::AvecTrajectoire) choisir(k, Option::TraceSol, true);
    if (t == TraceVoulue::Seule) choisir(k, Option::TraceSeule, true);
    if (t == TraceVoulue::Aucune) {
        choisir(k, Option::TraceSol, false);
        choisir(k, Option::TraceSeule, false);
    }
}

void poserVue(Contexte& k, const ReglagesVoulus& r) {
    if (r.centrage) centrerImage(k, *r.centrage);
    if (r.azimutVue || r.elevationVue)
        tournerVue(k, r.azimutVue.value_or(k.e.AD), r.elevationVue.value_or(k.e.AE));
    if (r.zoom) zoomerVue(k, 200 * *r.zoom);  // F = HSF / 200
}

}  // namespace

void appliquerReglages(Contexte& k, const ReglagesVoulus& r) {
    if (k.volEnCours || k.conditionsTenues()) return;
    if (r.dixiemesPas) choisirPas(k, *r.dixiemesPas);
    // After Raz the box may stay ticked while the rotation is not shown: choisir shows the
    // setting.
    choisir(k, Option::RotationTerre, r.rotation);
    if (k.e.REF != r.referentiel) changerReferentiel(k);
    poserConditions(k, r);
    if (r.trajectoire) choisir(k, Option::Trajectoire, *r.trajectoire);
    poserTrace(k, r.trace);
    choisir(k, Option::ArretDepart, r.arretDepart && k.e.REF == 0);  // geocentric frame only
    continentsSurGlobe(k, r.continents ? 1 : 0);
    if (r.projecteur) modeProjecteur(k, *r.projecteur ? 1 : 0);
    if (r.imagePrincipale) choisirImagePrincipale(k, *r.imagePrincipale);
    montrerVecteurs(k, r.vecteurs);
    secteursAires(k, r.secteurs, r.dureeSecteurs);
    montrerAires(k, r.aires && airesPossibles(k.e) ? 1 : 0);
    poserVue(k, r);
}

}  // namespace kestrune
