#include "Contexte.h"
#include "Editeur.h"
#include "Verbes.h"

namespace kestrune {

namespace {

// The entries that set a whole new situation: "Raz", "Cas Particuliers" and each of its entries.
constexpr Ctl SITUATIONS_ENTIERES[] = {Ctl::mnuRaz,       Ctl::MnuCaspart,       Ctl::MnuGeostat,
                                       Ctl::MnuMAPSGéo,   Ctl::MenuGéosynchrone, Ctl::MnuSpothélio,
                                       Ctl::MnuTirVertic, Ctl::MenuOrbCirc,      Ctl::MenuOrbCircE,
                                       Ctl::MenuOrbCircW, Ctl::MenuOrbCircAlt,   Ctl::MenuMissile,
                                       Ctl::Menu7pétales};

// Controls that would recompute the initial state are kept out of reach during a run, so that a
// run can always be stopped and there is never a second one: the editor, "Raz", and every entry
// of "Cas Particuliers" as well as its title (an entry can be activated without opening its menu,
// by a screen reader for instance). Their handlers refuse to act during a run all the same.
// Out of a run, a lesson's step keeps those it does not leave to the class.
void verrouillerEdition(Contexte& k, bool enVol) {
    Controles& ui = *k.ui;
    auto activer = [&](Ctl c) { ui.activer(c, !enVol && k.libre(c)); };
    for (int i = 0; i < 6; ++i) activer(CmdVar(i));
    for (Ctl c : {Ctl::CmdValidation, Ctl::CmdInvAzim, Ctl::HSDT, Ctl::HSU}) activer(c);
    for (Ctl c : SITUATIONS_ENTIERES) activer(c);
}

}  // namespace

// The azimuth and the angle mean nothing without a speed.
void activerSelonVitesse(Contexte& k) {
    const bool vitesse = k.e.PCI[2] != 0;
    k.ui->activer(CmdVar(4), vitesse && k.libre(CmdVar(4)));
    k.ui->activer(CmdVar(5), vitesse && k.libre(CmdVar(5)));
}

bool Contexte::libre(Ctl c) const {
    if (!lecon.actif) return true;
    const int i = indiceCmdVar(c);
    if (i >= 0) return lecon.emplacements[i];
    switch (c) {
        case Ctl::CmdInvAzim:
            return lecon.emplacements[4];
        case Ctl::HSU:
        case Ctl::CmdValidation:
            return e.NVAR >= 0 && e.NVAR < 6 && lecon.emplacements[e.NVAR];
        case Ctl::HSDT:
            return lecon.pas;
        default:
            break;
    }
    for (Ctl s : SITUATIONS_ENTIERES)
        if (c == s) return false;
    return true;
}

void poserLibertes(Contexte& k, const LibertesLecon& l) {
    k.lecon = l;
    if (!k.ui || k.volEnCours) return;  // the run's end sets the controls
    // The editor on a slot the class may change, when the step leaves one; of the two speeds,
    // the one the step's speed is given in (choosing the other would change what it means).
    const bool terrestre = k.e.MDVI == 1;
    const int ordre[6] = {0, terrestre ? 2 : 1, terrestre ? 1 : 2, 3, 4, 5};
    if (!k.libre(CmdVar(k.e.NVAR)))
        for (int i : ordre)
            if (l.emplacements[i]) {
                k.e.NVAR = i;
                ChoixVar(k);
                break;
            }
    verrouillerEdition(k, false);
    activerSelonVitesse(k);
}

void montrerEditionLibre(Contexte& k) {
    if (!k.ui || k.volEnCours) return;
    k.ui->activer(Ctl::HSU, k.libre(Ctl::HSU));
    k.ui->activer(Ctl::CmdValidation, k.libre(Ctl::CmdValidation));
}

void SuiviCommandes::debutVol(Modele&, bool) {
    k_.corpsParti = true;
    if (!k_.ui) return;
    verrouillerEdition(k_, true);
    k_.ui->activer(Ctl::CmdEfface, k_.e.MPSG != 1);
}

void SuiviCommandes::nouvelEtatInitial(Modele&) { k_.corpsParti = false; }

void SuiviCommandes::finVol(Modele&) {
    if (!k_.ui) return;
    Controles& ui = *k_.ui;
    if (k_.fin == FinVol::Impact) choisir(k_, Option::ArretDepart, false);
    if (k_.fin == FinVol::Depart) {  // back at the departure point: no resume
        ui.definirFond(Ctl::CmdReprise, QBColor(15));
        ui.activer(Ctl::CmdReprise, false);
    }
    ui.activer(Ctl::Cmd_MA, true);
    ui.activer(Ctl::Cmdstop, false);
    ui.definirFond(Ctl::Cmd_MA, QBColor(10));
    ui.definirFond(Ctl::Cmdstop, QBColor(15));
    verrouillerEdition(k_, false);
    activerSelonVitesse(k_);
}

}  // namespace kestrune
