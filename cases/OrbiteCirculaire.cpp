#include "OrbiteCirculaire.h"

#include <cmath>
#include <string>

#include "Editeur.h"
#include "FormeFrancaise.h"
#include "Nombres.h"
#include "Traduire.h"

namespace kestrune {

namespace {

// Selects a slot, types a text into the entry box and confirms it, as the user does.
void taperDansEmplacement(Contexte& k, int slot, const std::string& texte) {
    CmdVar_Click(k, slot);
    k.ui->definirTexte(Ctl::TextSaisie, texte);
    CmdValidation_Click(k);
}

}  // namespace

double vitesseCirculaire(const Etat& e, double altitudeKm) {
    double mu = e.G0 * e.RT * e.RT;        // m³/s²
    double r = e.RT + 1000 * altitudeKm;   // m
    return std::sqrt(mu / r) / 1000;       // km/s
}

double vitesseCirculaireSaisie(const Etat& e, double altitudeKm) {
    return std::round(vitesseCirculaire(e, altitudeKm) * 1e4) / 1e4;
}

void MenuOrbCircAlt_Click(Contexte& k) {
    // Never a new initial state behind a run, nor over a lesson's step.
    if (k.volEnCours || k.conditionsTenues()) return;
    double vitesse = vitesseCirculaireSaisie(k.e, k.e.VALVAR[0]);
    taperDansEmplacement(k, 5, formePlain(0));
    taperDansEmplacement(k, 1, formePlain(vitesse));  // the editor stays on the speed
    //: The name of the conditions the entry "Orbite circulaire à cette altitude" set; %1 in km.
    k.nommerConditions(remplir(traduire("Legende", "Orbite circulaire à %1 km"),
                               {nombreFrancais(k.e.VALVAR[0], 6)}));
}

}  // namespace kestrune
