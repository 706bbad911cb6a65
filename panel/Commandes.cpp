#include "Commandes.h"

#include "ControleVue.h"
#include "Couleur.h"
#include "Dessin.h"
#include "Editeur.h"
#include "Initialisations.h"
#include "Traduire.h"
#include "Trajectoire.h"
#include "Verbes.h"

namespace kestrune {

namespace {

void preparerMiseAPoste(Contexte& k) {
    if (k.MAPSG) k.MAPSG(k);
}

// The three run buttons while a run goes on: only "Stop" is available. It is enabled first, so
// that the focus can go to it from the button that started the run.
void boutonsEnVol(Controles& ui) {
    ui.activer(Ctl::Cmdstop, true);
    ui.activer(Ctl::Cmd_MA, false);
    ui.activer(Ctl::CmdReprise, false);
    ui.definirFond(Ctl::CmdReprise, QBColor(15));
    ui.definirFond(Ctl::Cmdstop, QBColor(13));
    ui.definirFond(Ctl::Cmd_MA, QBColor(15));
}

// The velocity scaled as a whole (same direction); the departure point is taken afresh and the
// stop at the departure point is dropped.
void changerVitesse(Contexte& k, double facteur) {
    Etat& e = k.e;
    choisir(k, Option::ArretDepart, false);
    e.VX = facteur * e.VX;
    e.VY = facteur * e.VY;
    e.VZ = facteur * e.VZ;
    e.DXY = 1;
    signaler(k, true,
             facteur > 1 ? QT_TRANSLATE_NOOP("Messages", "V + (+5 %)")
                         : QT_TRANSLATE_NOOP("Messages", "V - (-5 %)"));
}

}  // namespace

void Cmd_MA_Click(Contexte& k) {
    // There is never more than one run: a launch asked for during a run is ignored.
    if (k.volEnCours) return;
    Etat& e = k.e;
    if (e.MDR == 2) {  // the globe starts every launch at angle 0
        e.EFTR = 1;
        dessiner(k);
        e.ADH = 0;
        e.EFTR = 0;
        dessiner(k);
    }
    e.CCL1 = e.MA == 0 ? MAGENTA_VIF : ORANGE_CLAIR;
    e.CCL2 = e.MA == 0 ? ORANGE_CLAIR : MAGENTA_VIF;
    e.CCL = e.CCL1;
    e.MA = 1 - e.MA;
    e.REPR = 0;
    boutonsEnVol(*k.ui);
    Trajectoire(k);
}

void Cmdstop_Click(Contexte& k) {
    Controles& ui = *k.ui;
    ui.definirFond(Ctl::Cmd_MA, QBColor(10));
    ui.definirFond(Ctl::Cmdstop, QBColor(15));
    ui.definirFond(Ctl::CmdReprise, QBColor(10));
    ui.activer(Ctl::CmdReprise, true);
    ui.activer(Ctl::CmdEfface, true);
    k.e.STP = 1;  // the loop ends the run at its next step
    k.e.RTG = 0;
}

void CmdReprise_Click(Contexte& k) {
    if (k.e.MPSG == 1) {  // positioning case: prepare it again from its beginning
        preparerMiseAPoste(k);
        return;
    }
    // "Stop" enables "Reprise" before the loop has ended the run; a resume clicked in that same
    // event pass is ignored, so that no second run starts inside the first.
    if (k.volEnCours) return;
    boutonsEnVol(*k.ui);
    k.e.REPR = 1;
    k.e.STP = 0;
    Trajectoire(k);
}

void CmdEfface_Click(Contexte& k) {
    if (k.e.MPSG == 1) {
        preparerMiseAPoste(k);
        return;
    }
    Efface(k);
}

void CommandVplus_Click(Contexte& k) {
    if (k.e.MPSG == 1) {  // positioning case: order the transfer burn at the next step
        k.e.GTO = 4;
        return;
    }
    changerVitesse(k, 1.05);
}

void CommandVmoins_Click(Contexte& k) { changerVitesse(k, 0.95); }

void MnuCMVAct_Click(Contexte& k) {
    Controles& ui = *k.ui;
    ui.activer(Ctl::CommandVmoins, true);
    ui.activer(Ctl::CommandVplus, true);
    ui.activer(Ctl::MnuCMVAct, false);
    ui.activer(Ctl::MnuCmVinact, true);
    ui.definirFond(Ctl::CommandVmoins, RGB(150, 230, 150));
    ui.definirFond(Ctl::CommandVplus, RGB(230, 160, 230));
}

void MnuCMVinact_Click(Contexte& k) { CMVI(k); }

void CMVI(Contexte& k) {
    Controles& ui = *k.ui;
    ui.activer(Ctl::CommandVmoins, false);
    ui.activer(Ctl::CommandVplus, false);
    ui.activer(Ctl::MnuCMVAct, true);
    ui.activer(Ctl::MnuCmVinact, false);
    ui.definirFond(Ctl::CommandVmoins, RGB(200, 200, 200));
    ui.definirFond(Ctl::CommandVplus, RGB(200, 200, 200));
}

void CheckAPD_Click(Contexte& k) {
    choisir(k, Option::ArretDepart, k.ui->valeur(Ctl::CheckAPD) != 0);
}

// MDR 0: the rotation shown; 2: not shown. "Raz" sets 2 and leaves the box as it was, so the
// next click sets whatever state the box then shows.
void CheckRot_Terre_Click(Contexte& k) {
    choisir(k, Option::RotationTerre, k.ui->valeur(Ctl::CheckRot_Terre) != 0);
}

void mnuRaz_Click(Contexte& k) {
    // The default situation is never set behind a run, nor over a lesson's step.
    if (k.volEnCours || k.conditionsTenues()) return;
    effacerSurface(k);
    Raz(k);
}

void Raz(Contexte& k) {
    if (k.volEnCours || k.conditionsTenues()) return;
    Etat& e = k.e;
    Controles& ui = *k.ui;
    e.MDVI = 0;
    e.MDR = 2;
    e.INFO = 0;
    k.nommerConditions("");
    e.MPSG = 0;
    afficher(k, Indicateur::Message, "");
    RefGeoc(k);
    e.VALVAR[0] = 15000.0;  // km
    e.VALVAR[1] = 0.0;      // km/s; slot 2 keeps the speed relative to the Earth entered before
    e.VALVAR[4] = 90.0;
    e.VALVAR[5] = 0.0;
    e.VALVAR[3] = 0.0;
    for (int i = 0; i < 6; ++i) ui.definirFond(CmdVar(i), QBColor(15));
    ui.definirFond(CmdVar(1), QBColor(14));
    choisir(k, Option::ArretDepart, false);
    choisir(k, Option::TraceSol, false);
    choisir(k, Option::TraceSeule, false);
    e.NVAR = 1;
    ChoixVar(k);
    Initialisations(k);
    Efface(k);
    // The start-up view is recorded but not applied: the teacher keeps the view he has set.
    e.AE = 30;
    e.AD = -15;
    e.HSF = 500;
}

}  // namespace kestrune
