#include "ColonnesOrbite.h"

#include <charconv>

#include "Orbite.h"

namespace kestrune {

std::string enteteOrbite() {
    return "a_km,e,perigee_km,apogee_km,period_s,inclination_deg,ek_mj_kg,ep_mj_kg,em_mj_kg";
}

std::string nombreCsv(double x) {
    char texte[40];
    auto fin = std::to_chars(texte, texte + sizeof texte, x, std::chars_format::general, 17);
    return std::string(texte, fin.ptr);
}

std::string colonnesOrbite(const Contexte& k, const Pas& p) {
    const double pos[3] = {p.px, p.py, p.pz}, vit[3] = {p.vx, p.vy, p.vz};
    Orbite o = orbite(constantes(k.e), pos, vit);
    std::string c =
        nombreCsv(o.a / 1000) + ',' + nombreCsv(o.e) + ',' + nombreCsv(o.perigee / 1000) + ',';
    if (o.fermee) c += nombreCsv(o.apogee / 1000);
    c += ',';
    if (o.fermee) c += nombreCsv(o.periode);
    c += ',';
    if (o.plan) c += nombreCsv(o.inclinaison);
    for (double w : {o.energies.cinetique, o.energies.potentielle, o.energies.totale})
        c += ',' + nombreCsv(w / 1e6);
    return c;
}

}  // namespace kestrune
