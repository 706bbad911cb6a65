#include "ColonnesOrbite.h"

namespace kestrune {

const std::vector<Colonne>& colonnesOrbite() {
    static const std::vector<Colonne> colonnes = {
        {"a_km", "Demi-grand axe (km)"},
        {"e", "Excentricité"},
        {"perigee_km", "Altitude du périgée (km)"},
        {"apogee_km", "Altitude de l'apogée (km)"},
        {"period_s", "Période (s)"},
        {"inclination_deg", "Inclinaison (°)"},
        {"ek_mj_kg", "Énergie cinétique (MJ/kg)"},
        {"ep_mj_kg", "Énergie potentielle (MJ/kg)"},
        {"em_mj_kg", "Énergie totale (MJ/kg)"},
    };
    return colonnes;
}

void ajouterColonnesOrbite(LigneCSV& ligne, const Constantes& c, const Pas& p) {
    const double pos[3] = {p.px, p.py, p.pz}, vit[3] = {p.vx, p.vy, p.vz};
    Orbite o = orbite(c, pos, vit);
    auto colonne = [&ligne](bool remplie, double x) { remplie ? ligne.nombre(x) : ligne.vide(); };
    colonne(true, o.a / 1000);
    colonne(true, o.e);
    colonne(true, o.perigee / 1000);
    colonne(o.fermee, o.apogee / 1000);
    colonne(o.fermee, o.periode);
    colonne(o.plan, o.inclinaison);
    for (double w : {o.energies.cinetique, o.energies.potentielle, o.energies.totale})
        colonne(true, w / 1e6);
}

}  // namespace kestrune
