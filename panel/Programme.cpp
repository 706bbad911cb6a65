#include "Programme.h"

#include <cmath>

#include "Commandes.h"
#include "ControleVue.h"
#include "Couleur.h"
#include "Editeur.h"
#include "Initialisations.h"
#include "Nombres.h"
#include "PasDeTemps.h"
#include "Projection.h"
#include "Traduire.h"

namespace kestrune {

namespace {

// Screen mapping of the scene: the drawing window in twips and the normalised image it shows.
void fenetreDessin(Etat& e) {
    e.XX0 = 1000;
    e.XXM = 13500;
    e.XXI = (e.XX0 + e.XXM) / 2;
    e.YY0 = 2000;
    e.YYM = 10000;
    e.YYI = (e.YY0 + e.YYM) / 2;
    e.X0 = -0.09;
    e.XM = 0.09;
    e.Y0 = -0.06;
    e.YM = 0.06;
}

// The range row of the editor: HSU stretched between TextVmin and TextVmax, all of one height.
void rangeeBornes(Contexte& k) {
    Etat& e = k.e;
    Controles& ui = *k.ui;
    e.AMPL = 3200;
    Geometrie vmin = ui.geometrie(Ctl::TextVmin);
    Geometrie vmax = ui.geometrie(Ctl::TextVmax);
    vmax.haut = vmin.haut;
    e.XS0 = vmin.gauche + vmin.largeur;
    vmax.gauche = e.XS0 + e.AMPL;
    ui.placer(Ctl::TextVmax, vmax);
    Geometrie barre = ui.geometrie(Ctl::HSU);
    barre.gauche = e.XS0;
    barre.largeur = e.AMPL;
    barre.hauteur = vmin.hauteur;
    ui.placer(Ctl::HSU, barre);
}

// Earth, gravity and observer distance; the rotation rate uses the program's PI.
void constantesPhysiques(Etat& e) {
    e.RK = 6380;
    e.RT = e.RK * 1000;
    e.R2 = e.RT * e.RT;
    e.G0 = 9.8005;
    e.RA2 = (e.RT + 35000) * (e.RT + 35000);
    e.RR = e.RT * 100;
    e.DM = e.RT * 1.5;
}

void modesDeDepart(Etat& e) {
    e.AD = -15;
    e.AE = 30;
    e.M = 1;
    e.JSD = 86164;
    e.WW = 2 * e.PI / e.JSD;
    e.MDVI = 0;
    e.REF = 0;
    e.MODAF = 0;
    e.MDR = 2;
    e.NSECT = 8;
}

// The six initial conditions; slot 2 (speed relative to the Earth) is left without a value.
void emplacements(Etat& e) {
    e.VALVAR[0] = 15000.0;
    e.VALVAR[1] = 0.0;
    e.VALVAR[3] = 0.0;
    e.VALVAR[4] = 90.0;
    e.VALVAR[5] = 0.0;
    e.LIBVAR = {
        traduire("Editeur", "Altitude Initiale : "), traduire("Editeur", "Vitesse Init./RG : "),
        traduire("Editeur", "Vitesse Init./RT : "),  traduire("Editeur", "Lat.du pt.de lanct.: "),
        traduire("Editeur", "Azimut du tir : "),     traduire("Editeur", "Angle du tir : ")};
    e.UNITVAR = {" km", " km/s", " km/s", " °", " °", " °"};
}

// The editor opened on slot 1 (geocentric speed), the scroll bar left where it stands.
void editeurSurVitesse(Contexte& k) {
    Etat& e = k.e;
    Controles& ui = *k.ui;
    e.XDMIN = 0;
    e.XDMAX = 15;
    montrerDansSaisie(k, formePlain(e.VALVAR[1]), e.VALVAR[1]);  // its value, as selecting shows it
    ui.definirTexte(Ctl::TextVmin, formePlain(e.XDMIN));
    ui.definirTexte(Ctl::TextVmax, formePlain(e.XDMAX));
    e.MDVI = 0;
    e.NVAR = 1;
    ui.definirTexte(Ctl::TextComment,
                    traduire("Editeur", "Vitesse Init./ Réf.Géoc. de 0 à 15 km/s"));
}

}  // namespace

void Form_Load(Contexte& k) {
    Etat& e = k.e;
    Controles& ui = *k.ui;
    e.PI = 3.141592;
    fenetreDessin(e);
    rangeeBornes(k);
    ui.definirFond(Ctl::TextMAP, QBColor(0));
    e.F = 2.5;
    e.RP = e.F / 100;
    constantesPhysiques(e);
    modesDeDepart(e);
    CMVI(k);
    emplacements(e);
    ui.definirFond(CmdVar(1), QBColor(14));
    editeurSurVitesse(k);
    e.PCI[5] = pasDuCalcul(DIXIEMES_PAS_DEPART);  // where the layout puts the time-step bar
    Initialisations(k);
    e.CLT = QBColor(12);
    ui.activer(Ctl::Checktrace, false);
    ui.activer(Ctl::ChecktraceSeule, false);
    calculTrigo(e);
    dessiner(k);
    e.DX = 10;  // the first drawing above is made with no offset
}

void enregistrer(Contexte& k, Ctl c, Gestionnaire g) {
    int i = static_cast<int>(c);
    if (i >= 0 && i < NB_CTL) k.gestionnaires[i] = std::move(g);
}

namespace {

// Handlers of the controls that the window's logic owns; false when c is not one of them.
bool evenementPropre(Contexte& k, Ctl c) {
    switch (c) {
        case Ctl::HSU: HSU_Change(k); return true;
        case Ctl::HSDT: HSDT_Change(k); return true;
        case Ctl::CmdValidation: CmdValidation_Click(k); return true;
        case Ctl::CmdInvAzim: CmdInvAzim_Click(k); return true;
        case Ctl::CommandRef: CommandRef_Click(k); return true;
        case Ctl::CommandVmoins: CommandVmoins_Click(k); return true;
        case Ctl::CommandVplus: CommandVplus_Click(k); return true;
        case Ctl::Cmd_MA: Cmd_MA_Click(k); return true;
        case Ctl::Cmdstop: Cmdstop_Click(k); return true;
        case Ctl::CmdReprise: CmdReprise_Click(k); return true;
        case Ctl::CmdEfface: CmdEfface_Click(k); return true;
        case Ctl::CheckTrajectoire: CheckTrajectoire_Click(k); return true;
        case Ctl::CheckRot_Terre: CheckRot_Terre_Click(k); return true;
        case Ctl::CheckAPD: CheckAPD_Click(k); return true;
        case Ctl::Checktrace: Checktrace_Click(k); return true;
        case Ctl::ChecktraceSeule: ChecktraceSeule_Click(k); return true;
        case Ctl::MnuCMVAct: MnuCMVAct_Click(k); return true;
        case Ctl::MnuCmVinact: MnuCMVinact_Click(k); return true;
        case Ctl::mnuRaz: mnuRaz_Click(k); return true;
        case Ctl::MnuAjustHoriz: MnuAjustHoriz_Click(k); return true;
        case Ctl::mnuQuitter: k.ui->fermer(); return true;
        default: return false;
    }
}

}  // namespace

void evenement(Contexte& k, Ctl c) {
    int indice = indiceCmdVar(c);
    if (indice >= 0) {
        CmdVar_Click(k, indice);
        return;
    }
    if (evenementPropre(k, c)) return;
    int i = static_cast<int>(c);
    if (i < 0 || i >= NB_CTL) return;
    Gestionnaire g = k.gestionnaires[i];  // a copy: a handler may register another in its place
    if (g) g(k);
}

void brancher(Contexte& k) {
    k.ui->gestionnaire = [&k](Ctl c) { evenement(k, c); };
    brancherVue(k);
}

}  // namespace kestrune
