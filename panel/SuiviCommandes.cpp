#include "Contexte.h"
#include "Verbes.h"

namespace kestrune {

namespace {

// Controls that would recompute the initial state are kept out of reach during a run, so that a
// run can always be stopped and there is never a second one: the editor, "Raz", and every entry
// of "Cas Particuliers" as well as its title (an entry can be activated without opening its menu,
// by a screen reader for instance). Their handlers refuse to act during a run all the same.
void verrouillerEdition(Controles& ui, bool enVol) {
    for (int i = 0; i < 6; ++i) ui.activer(CmdVar(i), !enVol);
    for (Ctl c : {Ctl::CmdValidation, Ctl::CmdInvAzim, Ctl::HSDT, Ctl::HSU, Ctl::mnuRaz,
                  Ctl::MnuCaspart, Ctl::MnuGeostat, Ctl::MnuMAPSGéo, Ctl::MenuGéosynchrone,
                  Ctl::MnuSpothélio, Ctl::MnuTirVertic, Ctl::MenuOrbCirc, Ctl::MenuOrbCircE,
                  Ctl::MenuOrbCircW, Ctl::MenuOrbCircAlt, Ctl::MenuMissile, Ctl::Menu7pétales})
        ui.activer(c, !enVol);
}

}  // namespace

void SuiviCommandes::debutVol(Modele&, bool) {
    k_.corpsParti = true;
    if (!k_.ui) return;
    verrouillerEdition(*k_.ui, true);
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
    verrouillerEdition(ui, false);
    bool vitesse = k_.e.PCI[2] > 0;
    ui.activer(CmdVar(4), vitesse);
    ui.activer(CmdVar(5), vitesse);
}

}  // namespace kestrune
