#include "Editeur.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ControleVue.h"
#include "Couleur.h"
#include "Initialisations.h"
#include "Nombres.h"
#include "PasDeTemps.h"
#include "Traduire.h"

namespace kestrune {

namespace {

// The scroll bar HSU runs over positions 0 to 180 whatever the slot.
constexpr int HSU_MIN = 0;
constexpr int HSU_MAX = 180;

// Bounds and comment of each slot when the editor is put on it.
struct BornesEmplacement {
    double min, max;
    const char* commentaire;
};

const BornesEmplacement BORNES[6] = {
    {40, 40000, QT_TRANSLATE_NOOP("Editeur", "Altitude Initiale de 40 à 40 000 km")},
    {0, 15, QT_TRANSLATE_NOOP("Editeur", "Vitesse Init./ Réf.Géoc. de 0 à 15 km/s")},
    {0, 15, QT_TRANSLATE_NOOP("Editeur", "Vitesse Init./ Réf. Ter. de 0 à 15 km/s")},
    {-90, 90, QT_TRANSLATE_NOOP("Editeur", "Latitude du pt. de lancement de -90 à 90°")},
    {-180, 180, QT_TRANSLATE_NOOP("Editeur", "Azimut du tir de -180 à 180°")},
    {-90, 90, QT_TRANSLATE_NOOP("Editeur", "Angle du tir de -90 à 90°")},
};

// Where a slot goes in PCI (physics order); slot 2 is taken by Initialisations when MDVI = 1.
void copierDansPCI(Etat& e, int slot) {
    constexpr int INDICE_PCI[6] = {1, 2, -1, 0, 3, 4};
    int i = INDICE_PCI[slot];
    if (i >= 0) e.PCI[i] = e.VALVAR[slot];
}

std::string legende(const Etat& e, int slot) {
    const Emplacement& v = e.VALVAR[slot];
    return e.LIBVAR[slot] + (v.vide ? std::string() : formePlain(v.v)) + e.UNITVAR[slot];
}

// A typed value held within the bounds of the slot being edited; the entry box is emptied when
// the value had to be brought back.
double borner(Contexte& k, double v) {
    const Etat& e = k.e;
    if (v < e.XDMIN) {
        v = e.XDMIN;
        k.ui->definirTexte(Ctl::TextSaisie, "");
    }
    if (v > e.XDMAX) {
        v = e.XDMAX;
        k.ui->definirTexte(Ctl::TextSaisie, "");
    }
    return v;
}

// The value "Valid." reads: the one the program showed when the text is still its own, the
// typed number otherwise.
double valeurValidee(const Etat& e, const std::string& texte) {
    if (!e.saisieEcrite.empty() && texte == e.saisieEcrite) return e.valeurSaisie;
    return lireSaisie(texte);
}

}  // namespace

double valeurGrille(const Etat& e, int position) {
    if (e.NVAR == 0) {  // altitude: a logarithmic grid of whole kilometres
        double rapport = (std::log(e.XDMAX) - std::log(e.XDMIN)) / (HSU_MAX - HSU_MIN);
        double decalage = std::log(e.XDMIN) - HSU_MIN * rapport;
        return nearest(std::exp(position * rapport + decalage));
    }
    double v = e.XDMIN + ((position - HSU_MIN) * (e.XDMAX - e.XDMIN)) / (HSU_MAX - HSU_MIN);
    return std::floor(10 * v + 0.5) * 0.1;  // to the tenth, in floating point
}

int positionGrille(const Etat& e, double valeur) {
    double p;
    if (e.NVAR == 0) {  // the inverse of the altitude's logarithmic grid
        double rapport = (std::log(e.XDMAX) - std::log(e.XDMIN)) / (HSU_MAX - HSU_MIN);
        p = nearest(HSU_MIN + (std::log(valeur) - std::log(e.XDMIN)) / rapport);
    } else {
        p = nearest(HSU_MIN + ((valeur - e.XDMIN) * (HSU_MAX - HSU_MIN)) / (e.XDMAX - e.XDMIN));
    }
    if (std::isnan(p)) return HSU_MIN;
    return static_cast<int>(std::clamp(p, double(HSU_MIN), double(HSU_MAX)));
}

void montrerDansSaisie(Contexte& k, const std::string& texte, double valeur) {
    k.ui->definirTexte(Ctl::TextSaisie, texte);
    k.e.saisieEcrite = texte;
    k.e.valeurSaisie = valeur;
}

void montrerValeurChoisie(Contexte& k) {
    const Emplacement& v = k.e.VALVAR[k.e.NVAR];
    montrerDansSaisie(k, formePlain(v), v);
}

void placerBarre(Contexte& k, int position) {
    k.e.placementHSU = 1;
    k.ui->definirValeur(Ctl::HSU, position);
    k.e.placementHSU = 0;
}

void CmdVar_Click(Contexte& k, int index) {
    if (index < 0 || index > 5 || k.volEnCours || !k.libre(CmdVar(index))) return;
    k.ui->definirTexte(Ctl::Form1, "     Kestrune");
    k.e.NVAR = index;
    ChoixVar(k);
}

void ChoixVar(Contexte& k) {
    Etat& e = k.e;
    Controles& ui = *k.ui;
    for (int i = 0; i < 6; ++i) ui.definirFond(CmdVar(i), QBColor(i == e.NVAR ? 14 : 15));
    const BornesEmplacement& b = BORNES[e.NVAR];
    e.XDMIN = b.min;
    e.XDMAX = b.max;
    // The slot's current value, as the captions write it: "Valid." without typing keeps it.
    montrerValeurChoisie(k);
    ui.definirTexte(Ctl::TextVmin, formePlain(e.XDMIN));
    ui.definirTexte(Ctl::TextVmax, formePlain(e.XDMAX));
    ui.definirTexte(Ctl::TextComment, traduire("Editeur", b.commentaire));
    if (e.NVAR == 1) {
        e.MDVI = 0;
        ui.definirTexte(CmdVar(2), traduire("Editeur", "Vit.Init./Ref.Ter. (km/s)"));
    }
    if (e.NVAR == 2) e.MDVI = 1;
    // The bar shows where the slot's value lies; the value itself stays exact.
    placerBarre(k, positionGrille(e, e.VALVAR[e.NVAR]));
    montrerEditionLibre(k);
}

void HSU_Change(Contexte& k) {
    Etat& e = k.e;
    Controles& ui = *k.ui;
    if (e.placementHSU == 1) return;  // placed by the program: the value stays as it is
    // Never a new initial state behind a run, nor in a slot the lesson's step keeps: the bar goes
    // back.
    if (k.volEnCours || !k.libre(Ctl::HSU)) {
        placerBarre(k, positionGrille(e, e.VALVAR[e.NVAR]));
        return;
    }
    int position = ui.valeur(Ctl::HSU);
    e.PAR = valeurGrille(e, position);
    montrerDansSaisie(k, formeStr(e.PAR), e.PAR);
    ui.activer(Ctl::CmdReprise, false);  // a stopped run can no longer be resumed
    e.VALVAR[e.NVAR] = e.PAR;
    copierDansPCI(e, e.NVAR);
    Initialisations(k);
    effacerSurface(k);
    e.POSHSU[e.NVAR] = position;
    dessiner(k);
}

void CmdValidation_Click(Contexte& k) {
    // Never a new initial state behind a run, nor in a slot the lesson's step keeps.
    if (k.volEnCours || !k.libre(Ctl::CmdValidation)) return;
    Etat& e = k.e;
    Controles& ui = *k.ui;
    ui.activer(Ctl::CmdReprise, false);
    std::string texte = ui.texte(Ctl::TextSaisie);
    e.VALVAR[e.NVAR] = borner(k, valeurValidee(e, texte));
    if (texte != e.saisieEcrite) e.saisieEcrite.clear();  // a typed text stands for itself
    ui.definirTexte(CmdVar(e.NVAR), legende(e, e.NVAR));
    copierDansPCI(e, e.NVAR);
    Initialisations(k);
}

std::string texteDuPas(double pas) {
    //: The time step's box: %1 is the step in seconds.
    return remplir(traduire("Editeur", "d t =%1 s"), {formeStr(pas)});
}

// Also during a run (the bar is enabled again by "Efface" in flight): the loop takes the new step
// from its next step on; nothing is recomputed. A lesson's step that keeps the step puts the bar
// back.
void HSDT_Change(Contexte& k) {
    if (!k.libre(Ctl::HSDT)) {
        k.ui->definirValeur(Ctl::HSDT, dixiemesDuPas(k.e.PCI[5]));
        return;
    }
    appliquerPas(k, k.ui->valeur(Ctl::HSDT));
}

void appliquerPas(Contexte& k, int dixiemes) {
    Etat& e = k.e;
    e.PCI[5] = pasDuCalcul(dixiemes);  // s
    k.ui->definirTexte(Ctl::TextDT5, texteDuPas(e.PCI[5]));
    e.DT = e.PCI[5];
}

void poserPas(Contexte& k, int dixiemes) {
    if (!k.libre(Ctl::HSDT)) return;  // the lesson's step keeps its step
    dixiemes = std::clamp(dixiemes, DIXIEMES_PAS_MIN, DIXIEMES_PAS_MAX);
    k.ui->definirValeur(Ctl::HSDT, dixiemes);  // the bar shows it (its handler runs if it moved)
    appliquerPas(k, dixiemes);
}

void CmdInvAzim_Click(Contexte& k) {
    // Never a new initial state behind a run, nor an azimuth the lesson's step keeps.
    if (k.volEnCours || !k.libre(Ctl::CmdInvAzim)) return;
    Etat& e = k.e;
    e.IVV = 1;  // the old initial-velocity arrow drawn in black
    dessiner(k);
    double azimut = e.VALVAR[4] - 180;
    if (azimut < -180) azimut += 360;
    e.VALVAR[4] = azimut;
    Initialisations(k);
    if (e.NVAR == 4) montrerValeurChoisie(k);
    e.IVV = 0;
    dessiner(k);
}

}  // namespace kestrune
