/*
 * Turns one step's state into nine CSV fields through orbite(), with a static list of column
 * headers and a writer that must emit its fields in that same order. A field that does not apply
 * is left empty rather than dropped, so every row keeps nine columns.
 */
#include "ColonnesOrbite.h"

#include "Traduire.h"

namespace kestrune {

const std::vector<Colonne>& colonnesOrbite() {
    // Built once on the first call and shared; its order is the order in which
    // ajouterColonnesOrbite writes.
    static const std::vector<Colonne> colonnes = {
        {"a_km", QT_TRANSLATE_NOOP("Colonnes", "Demi-grand axe (km)")},
        {"e", QT_TRANSLATE_NOOP("Colonnes", "Excentricité")},
        {"perigee_km", QT_TRANSLATE_NOOP("Colonnes", "Altitude du périgée (km)")},
        {"apogee_km", QT_TRANSLATE_NOOP("Colonnes", "Altitude de l'apogée (km)")},
        {"period_s", QT_TRANSLATE_NOOP("Colonnes", "Période (s)")},
        {"inclination_deg", QT_TRANSLATE_NOOP("Colonnes", "Inclinaison (°)")},
        {"ek_mj_kg", QT_TRANSLATE_NOOP("Colonnes", "Énergie cinétique (MJ/kg)")},
        {"ep_mj_kg", QT_TRANSLATE_NOOP("Colonnes", "Énergie potentielle (MJ/kg)")},
        {"em_mj_kg", QT_TRANSLATE_NOOP("Colonnes", "Énergie totale (MJ/kg)")},
    };
    return colonnes;
}

void ajouterColonnesOrbite(LigneCSV& ligne, const Constantes& c, const Pas& p) {
    const double pos[3] = {p.px, p.py, p.pz}, vit[3] = {p.vx, p.vy, p.vz};
    Orbite o = orbite(c, pos, vit);
    // An unfilled column still writes an empty field, so the later columns stay aligned.
    auto colonne = [&ligne](bool remplie, double x) { remplie ? ligne.nombre(x) : ligne.vide(); };
    colonne(true, o.a / 1000);
    colonne(true, o.e);
    colonne(true, o.perigee / 1000);
    colonne(o.fermee, o.apogee / 1000);
    colonne(o.fermee, o.periode);
    colonne(o.plan, o.inclinaison);
    // J/kg over 1e6 gives MJ/kg: −62.5e6 J/kg is written −62.5.
    for (double w : {o.energies.cinetique, o.energies.potentielle, o.energies.totale})
        colonne(true, w / 1e6);
}

}  // namespace kestrune
