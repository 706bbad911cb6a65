#include "ColonnesOrbite.h"

namespace kestrune {

std::string enteteOrbite() {
    return "a_km,e,perigee_km,apogee_km,period_s,inclination_deg,ek_mj_kg,ep_mj_kg,em_mj_kg";
}

void ajouterColonnesOrbite(std::string& ligne, const Constantes& c, const Pas& p) {
    const double pos[3] = {p.px, p.py, p.pz}, vit[3] = {p.vx, p.vy, p.vz};
    Orbite o = orbite(c, pos, vit);
    auto colonne = [&ligne](bool remplie, double x) {
        ligne += ',';
        if (remplie) ajouterNombreCsv(ligne, x);
    };
    colonne(true, o.a / 1000);
    colonne(true, o.e);
    colonne(true, o.perigee / 1000);
    colonne(o.fermee, o.apogee / 1000);
    colonne(o.fermee, o.periode);
    colonne(o.plan, o.inclinaison);
    for (double w : {o.energies.cinetique, o.energies.potentielle, o.energies.totale})
        colonne(true, w / 1e6);
}

std::string colonnesOrbite(const Modele& k, const Pas& p) {
    std::string c;
    ajouterColonnesOrbite(c, constantes(k.e), p);
    return c.substr(1);  // without the comma before the first column
}

}  // namespace kestrune
