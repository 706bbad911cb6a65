#include "Initialisations.h"

#include <cmath>

#include "EtatInitial.h"
#include "Editeur.h"
#include "Nombres.h"

namespace kestrune {

namespace {

std::string legende(const Etat& e, int slot, const std::string& valeur) {
    return e.LIBVAR[slot] + valeur + e.UNITVAR[slot];
}

std::string valeurCaption(const Emplacement& v) { return v.vide ? "" : formePlain(v.v); }

// The captions of the five slots that copierConditions takes (slot 2 has its own rule).
void legendesConditions(Contexte& k) {
    const Etat& e = k.e;
    for (int slot : {3, 0, 1, 4, 5})
        k.ui->definirTexte(CmdVar(slot), legende(e, slot, valeurCaption(e.VALVAR[slot])));
}

// Circular and escape speeds at the initial altitude, km/s to 10 m/s, with the G0 in force.
void vitessesCaracteristiques(Contexte& k) {
    double vc = vitesseCirculaireInitiale(k.e), vl = vitesseLiberationInitiale(k.e);
    k.ui->definirTexte(Ctl::TextVcir, "Vc:" + formeStr(0.01 * nearest(vc / 10)));
    k.ui->definirTexte(Ctl::TextVlib, "VL:" + formeStr(0.01 * nearest(vl / 10)));
}

}  // namespace

void Initialisations(Contexte& k) {
    Etat& e = k.e;
    Controles& ui = *k.ui;
    ui.definirFond(Ctl::Form1, QBColor(e.REF));
    ui.activer(Ctl::Cmdstop, false);
    ui.activer(Ctl::CmdReprise, false);

    copierConditions(e);
    legendesConditions(k);
    vitessesCaracteristiques(k);
    ui.definirTexte(Ctl::TextDT5, texteDuPas(e.PCI[5]));
    activerSelonVitesse(k);

    calculerEtatInitial(e);
    afficher(k, Indicateur::Message, "");
    // A new initial state: the readouts of the last run go, as at start-up (TextVit shows the
    // initial speed below, VL and Vc the values of vitessesCaracteristiques).
    for (Indicateur i : {Indicateur::Jours, Indicateur::Heures, Indicateur::Minutes,
                         Indicateur::Altitude, Indicateur::VitesseTerrestre})
        afficher(k, i, "");
    afficher(k, Indicateur::Vitesse, formePlain(std::floor(e.VIRG + 0.5) * 0.001));
    if (e.MDVI == 1) {
        ui.definirTexte(CmdVar(2), legende(e, 2, valeurCaption(e.VALVAR[2])));
        ui.definirTexte(CmdVar(1), legende(e, 1, formePlain(nearest(e.VIRG / 10) / 100)));
    } else {
        ui.definirTexte(CmdVar(2), legende(e, 2, formePlain(e.VIRTAF)));
    }
    k.notifier([&](Observateur& o) { o.nouvelEtatInitial(k); });
}

}  // namespace kestrune
