/*
 * Turns mouse moves, menu choices and check boxes into changes of the view held in Etat, then
 * clears the surface and redraws through Dessin. Form_MouseMove reads the pointer's offset from
 * the centre XXI, YYI. With the left button inside a 3500-twip circle, that offset becomes the
 * turn angles for tournerVue. With the right button, it becomes a zoom setting for zoomerVue. Both
 * functions bound their values before calculating the projection. Efface clears the drawn track
 * and tells the observers. CommandRef switches REF between the two frames and sets their controls.
 * The display options redraw only when their value changes.
 */
#include "ControleVue.h"

#include <algorithm>
#include <cmath>

#include "Dessin.h"
#include "Figures.h"
#include "Nombres.h"
#include "Projection.h"
#include "Surface.h"
#include "Trace.h"
#include "Traduire.h"
#include "Verbes.h"

namespace kestrune {

namespace {

// Returns v held within bas to haut; for example, borner(1200, 50, 1000) gives 1000 and borner(-5,
// 0, 2) gives 0.
double borner(double v, double bas, double haut) { return v > haut ? haut : (v < bas ? bas : v); }

constexpr double RAYON_ROTATION = 3500;  // twips around the centre where a left drag turns

}  // namespace

void Form_MouseMove(Contexte& k, int boutons, int /*shift*/, double x, double y) {
    Etat& e = k.e;
    if (boutons & 1) {
        // Distance of the pointer from the centre: 3000 twips right and 2000 down give about 3606,
        // which is outside the circle, so nothing turns.
        double d = std::sqrt((x - e.XXI) * (x - e.XXI) + (y - e.YYI) * (y - e.YYI));
        if (d <= RAYON_ROTATION) {
            k.ui->pointeur(Pointeur::Deplacement);
            // AD = dx / 30 and AE = dy / 25; for example, 900 twips right gives AD = 30 degrees.
            tournerVue(k, (x - e.XXI) / 30, (y - e.YYI) / 25);
        }
    }
    // The arrow is set back on every move, with or without a button.
    k.ui->pointeur(Pointeur::Fleche);
    if (!(boutons & 2)) return;
    // 500 at the centre (F = 2.5); 5000 twips right gives 1000, the upper bound.
    zoomerVue(k, 500 + (x - e.XXI) / 10);
}

void tournerVue(Contexte& k, double ad, double ae) {
    Etat& e = k.e;
    effacerSurface(k);
    // The angles are held to ±90 degrees before calculTrigo derives the projection's angles from
    // them.
    e.AD = borner(ad, -90, 90);  // degrees
    e.AE = borner(ae, -90, 90);
    calculTrigo(e);
    Dessin(k);
}

void zoomerVue(Contexte& k, double hsf) {
    Etat& e = k.e;
    effacerSurface(k);
    e.HSF = borner(hsf, 50, 1000);
    // Every zoom restarts the globe's turn at 0; HSF 500 gives F 2.5 and RP 0.025.
    e.ADH = 0;
    e.F = e.HSF / 200;
    e.RP = e.F / 100;
    Dessin(k);
}

void MnuAjustHoriz_Click(Contexte& k) {
    std::string reponse =
        k.ui->saisie(traduire("Vue", "Choisir un coefficient compris entre 0.8 et 1.5"),
                     traduire("Vue", "Centrage de l'image de la sphère"), "1");
    centrerImage(k, lireSaisie(reponse));
}

void centrerImage(Contexte& k, double coefficient) {
    Etat& e = k.e;
    double coef = borner(coefficient, 0.8, 1.5);
    // A coefficient of 1 gives XXM 13500 and YYM 10000; the centre lies halfway between the
    // window's origin and that corner.
    e.XXM = 13500 * coef;
    e.XXI = (e.XXM + e.XX0) / 2;
    e.YYM = 10000 * coef;
    e.YYI = (e.YYM + e.YY0) / 2;
    Efface(k);
}

void Efface(Contexte& k) {
    Etat& e = k.e;
    effacerSurface(k);
    e.ADH = 0;
    // Slot 0 of TABX, TABY and TABZ is kept; slots 1 to NB_POINTS - 1 are zeroed.
    for (int i = 1; i < NB_POINTS; ++i) e.TABX[i] = e.TABY[i] = e.TABZ[i] = 0;
    Dessin(k);
    // VIRG is rounded first, then scaled by 0.001 for the readout.
    afficher(k, Indicateur::Vitesse, formePlain(0.001 * nearest(e.VIRG)));
    afficher(k, Indicateur::VitesseTerrestre, "");
    // The time step may change during a run, from the next step on; HSU, which recomputes the
    // initial state, stays out of reach then.
    k.ui->activer(Ctl::HSDT, k.libre(Ctl::HSDT));
    k.ui->activer(Ctl::HSU, !k.volEnCours && k.libre(Ctl::HSU));
    // The observers hear of the clearing last, after the redraw and the controls are set.
    k.notifier([&](Observateur& o) { o.effacement(k); });
}

void CommandRef_Click(Contexte& k) {
    // REF alternates between 0 and 1; the Earth's rotation box can only be used while REF is 0.
    k.e.REF = 1 - k.e.REF;
    if (k.e.REF == 0) {
        k.ui->activer(Ctl::CheckRot_Terre, true);
        RefGeoc(k);
    } else {
        k.ui->activer(Ctl::CheckRot_Terre, false);
        RefTerre(k);
    }
}

void RefTerre(Contexte& k) {
    Etat& e = k.e;
    Controles& ui = *k.ui;
    e.REF = 1;
    ui.definirTexte(Ctl::CommandRef, traduire("Disposition", "Ref.Terr."));
    ui.definirFond(Ctl::CommandRef, RGB(250, 200, 200));
    ui.activer(Ctl::Checktrace, true);
    ui.activer(Ctl::ChecktraceSeule, true);
    choisir(k, Option::ArretDepart, false);
    ui.activer(Ctl::CheckAPD, false);
    montrerAires(k, 0);  // the geocentric frame's, as the stop at the departure point
    e.CLT = QBColor(14);
    ui.definirFond(Ctl::Form1, QBColor(1));  // a new background clears the drawing
    ui.definirFond(Ctl::TextMAP, QBColor(1));
    e.ADH = 0;
    Dessin(k);
}

void RefGeoc(Contexte& k) {
    Etat& e = k.e;
    Controles& ui = *k.ui;
    ui.definirTexte(Ctl::CommandRef, traduire("Disposition", "Ref.Géoc."));
    ui.definirFond(Ctl::CommandRef, QBColor(11));
    e.REF = 0;
    e.NPT = 0;
    e.PST = 0;
    ui.activer(Ctl::CheckRot_Terre, true);
    choisir(k, Option::TraceSol, false);
    choisir(k, Option::TraceSeule, false);
    ui.activer(Ctl::Checktrace, false);
    ui.activer(Ctl::ChecktraceSeule, false);
    ui.activer(Ctl::CheckAPD, true);
    ui.definirFond(Ctl::Form1, QBColor(0));
    ui.definirFond(Ctl::TextMAP, QBColor(0));
    e.CLT = QBColor(12);
    Dessin(k);
    afficher(k, Indicateur::VitesseTerrestre, "");
}

// A click on a check box: the state the user gave it is the option's new setting.
void Checktrace_Click(Contexte& k) {
    choisir(k, Option::TraceSol, k.ui->valeur(Ctl::Checktrace) != 0);
}

void ChecktraceSeule_Click(Contexte& k) {
    choisir(k, Option::TraceSeule, k.ui->valeur(Ctl::ChecktraceSeule) != 0);
}

void CheckTrajectoire_Click(Contexte& k) {
    choisir(k, Option::Trajectoire, k.ui->valeur(Ctl::CheckTrajectoire) != 0);
}

Allure allureDe(const Reglages& r) { return r.PROJ == 1 ? Allure::Projecteur : Allure::Document; }

void modeProjecteur(Contexte& k, int coche) {
    // An unchanged setting returns early, so nothing is redrawn.
    if (k.e.PROJ == coche) return;
    k.e.PROJ = coche;
    if (k.surface) k.surface->allure(allureDe(k.e));
    if (k.ui) k.ui->allure(allureDe(k.e));
    effacerSurface(k);
    Dessin(k);
}

void choisirImagePrincipale(Contexte& k, int image) {
    // The value is brought within 0 to 2 before the comparison, so 5 selects 2 and is then ignored
    // if 2 is already shown.
    image = std::clamp(image, 0, 2);
    if (k.e.IMGP == image) return;
    k.e.IMGP = image;
    if (k.ui) k.ui->imagePrincipale(image);
}

// Cycles through 0, 1, 2 and back to 0.
void imagePrincipaleSuivante(Contexte& k) { choisirImagePrincipale(k, (k.e.IMGP + 1) % 3); }

void continentsSurGlobe(Contexte& k, int coche) {
    if (k.e.CONT == coche) return;
    k.e.CONT = coche;
    effacerSurface(k);
    Dessin(k);
}

}  // namespace kestrune
