#include "Cas.h"

#include "ControleVue.h"
#include "Editeur.h"
#include "Informations.h"
#include "Initialisations.h"
#include "OrbiteCirculaire.h"
#include "Programme.h"

namespace kestrune {

namespace {

// Checking or unchecking a box runs its handler when its state changes.
void cocher(Contexte& k, Ctl c, int etat) { k.ui->definirValeur(c, etat); }

// Time step of the case, in tenths of a second.
void pasDeTemps(Contexte& k, int dixiemes) { poserPas(k, dixiemes); }

// The six conditions of a case; the slot of the speed not given is left as it is.
struct Conditions {
    double altitude;  // km
    double vitesse;   // km/s, in slot 1 (geocentric) or slot 2 (terrestrial) as MDVI says
    double latitude, azimut, angle;  // degrees
};

void poserConditions(Contexte& k, const Conditions& c) {
    k.e.VALVAR[3] = c.latitude;
    k.e.VALVAR[0] = c.altitude;
    k.e.VALVAR[k.e.MDVI == 0 ? 1 : 2] = c.vitesse;
    k.e.VALVAR[4] = c.azimut;
    k.e.VALVAR[5] = c.angle;
}

// Each case keeps the view angles and the zoom setting that suit it, but the view in use is not
// changed: the user's own orientation and scale stay (some of these zooms would put the orbit
// off the screen). Only the mouse turns and zooms the picture.
void memoriserAngles(Contexte& k, double ae, double ad) {
    k.e.AE = ae;
    k.e.AD = ad;
}

void memoriserZoom(Contexte& k, double hsf) { k.e.HSF = hsf; }

void memoriserVue(Contexte& k, double ae, double ad, double hsf) {
    memoriserAngles(k, ae, ad);
    memoriserZoom(k, hsf);
}

// Puts the editor on a slot and HSU where the slot's value lies; the value stays exact (7.39 km/s
// stays 7.39 although the bar's grid has 7.4 there).
void editerCondition(Contexte& k, int slot) {
    k.e.NVAR = slot;
    ChoixVar(k);
    placerBarre(k, positionGrille(k.e, k.e.VALVAR[k.e.NVAR]));
}

void recalculerEtEffacer(Contexte& k) {
    Initialisations(k);
    montrerValeurChoisie(k);  // the case's value of the selected condition
    Efface(k);
}

void ecrireMessage(Contexte& k, const char* texte) { k.ui->definirTexte(Ctl::TextMAP, texte); }

// The two circular orbits at 6035 km: the speed relative to the Earth selected in the editor.
void orbiteCirculaire(Contexte& k, double azimut) {
    poserConditions(k, {6035, 4.7, 0, azimut, 0});
    memoriserVue(k, 90, -30, 600);
    editerCondition(k, 2);
    recalculerEtEffacer(k);
}

}  // namespace

void MnuGeostat_Click(Contexte& k) {
    if (k.volEnCours) return;  // a case is never set behind a run
    k.e.MPSG = 0;
    k.e.MDVI = 0;
    k.e.INFO = 1;
    RefGeoc(k);
    poserConditions(k, {35785, 3.08, 0, 90, 0});
    memoriserAngles(k, 25, -30);
    pasDeTemps(k, 20);
    recalculerEtEffacer(k);
    dessiner(k);
    ecrireMessage(k, "Satellite Géostationnaire");
}

void MnuMAPSGéo_Click(Contexte& k) { MAPSG(k); }

// Low circular orbit at 200 km, due east on the equator; the flight loop then flies the
// transfer and the apogee manoeuvres and writes the phases in the message line.
void MAPSG(Contexte& k) {
    if (k.volEnCours) return;  // also reached through "Reprise" and "Efface"
    k.e.MPSG = 1;
    pasDeTemps(k, 15);
    k.e.MDVI = 0;
    k.e.INFO = 11;
    poserConditions(k, {200, 7.79, 0, 90, 0});
    memoriserVue(k, 90, -30, 600);
    recalculerEtEffacer(k);
    dessiner(k);
}

void MenuGéosynchrone_Click(Contexte& k) {
    if (k.volEnCours) return;  // a case is never set behind a run
    k.e.MPSG = 0;
    k.e.MDVI = 0;
    k.e.INFO = 21;
    RefGeoc(k);
    poserConditions(k, {35785, 3.08, 0, 45, 0});
    memoriserVue(k, 18, -5, 220);
    pasDeTemps(k, 20);
    editerCondition(k, 4);
    recalculerEtEffacer(k);
    ecrireMessage(k, "Satellite Géosynchrone");
    dessiner(k);
}

void MnuSpothélio_Click(Contexte& k) {
    if (k.volEnCours) return;  // a case is never set behind a run
    k.e.MDVI = 0;
    k.e.INFO = 31;
    k.e.MPSG = 0;
    RefGeoc(k);
    poserConditions(k, {735, 7.39, 0, -8, 0});
    memoriserVue(k, 5, 5, 720);
    pasDeTemps(k, 5);
    editerCondition(k, 1);
    recalculerEtEffacer(k);
    ecrireMessage(k, "Orbite héliosynchrone");
}

void MnuTirVertic_Click(Contexte& k) {
    if (k.volEnCours) return;  // a case is never set behind a run
    cocher(k, Ctl::CheckAPD, 0);
    k.e.MDVI = 1;
    k.e.INFO = 5;
    k.e.MPSG = 0;
    RefTerre(k);
    poserConditions(k, {40, 8, 0, 0, 90});
    memoriserVue(k, 25, 30, 600);
    editerCondition(k, 2);
    recalculerEtEffacer(k);
    ecrireMessage(k, "Tir vertical");
    dessiner(k);
}

void MenuOrbCircE_Click(Contexte& k) {
    if (k.volEnCours) return;  // a case is never set behind a run
    ecrireMessage(k, "");
    cocher(k, Ctl::CheckTrajectoire, 1);
    RefTerre(k);
    k.e.MDVI = 1;
    k.e.INFO = 61;
    k.e.MPSG = 0;
    orbiteCirculaire(k, 90);
}

void MenuOrbCircW_Click(Contexte& k) {
    if (k.volEnCours) return;  // a case is never set behind a run
    ecrireMessage(k, "");
    cocher(k, Ctl::CheckTrajectoire, 1);
    k.e.INFO = 62;
    k.e.MDVI = 1;
    k.e.MPSG = 0;
    RefTerre(k);
    orbiteCirculaire(k, -90);
}

// Fired from a submarine in the southern hemisphere; engine cut at 40 km of altitude.
void MenuMissile_Click(Contexte& k) {
    if (k.volEnCours) return;  // a case is never set behind a run
    k.e.MPSG = 0;
    k.e.MDVI = 1;
    k.e.INFO = 4;
    RefTerre(k);
    cocher(k, Ctl::Checktrace, 1);
    poserConditions(k, {40, 9.5, -40, 75, 45});
    memoriserVue(k, -10, -40, 750);
    editerCondition(k, 2);
    recalculerEtEffacer(k);
    ecrireMessage(k, "Missile");
}

// Released without speed from the top of a 12500 km tower on the equator, the altitude selected
// in the editor.
void Menu7pétales_Click(Contexte& k) {
    if (k.volEnCours) return;  // a case is never set behind a run
    k.e.MPSG = 0;
    k.e.MDVI = 1;
    k.e.INFO = 7;
    RefTerre(k);
    cocher(k, Ctl::CheckTrajectoire, 1);
    poserConditions(k, {12500, 0, 0, 0, 0});
    memoriserZoom(k, 300);
    cocher(k, Ctl::Checktrace, 1);
    k.e.NVAR = 0;
    ChoixVar(k);
    recalculerEtEffacer(k);
    ecrireMessage(k, "Saut depuis une hypertour");
}

void installerCas(Contexte& k) {
    enregistrer(k, Ctl::MnuGeostat, MnuGeostat_Click);
    enregistrer(k, Ctl::MnuMAPSGéo, MnuMAPSGéo_Click);
    enregistrer(k, Ctl::MenuGéosynchrone, MenuGéosynchrone_Click);
    enregistrer(k, Ctl::MnuSpothélio, MnuSpothélio_Click);
    enregistrer(k, Ctl::MnuTirVertic, MnuTirVertic_Click);
    enregistrer(k, Ctl::MenuOrbCircE, MenuOrbCircE_Click);
    enregistrer(k, Ctl::MenuOrbCircW, MenuOrbCircW_Click);
    enregistrer(k, Ctl::MenuOrbCircAlt, MenuOrbCircAlt_Click);
    enregistrer(k, Ctl::MenuMissile, MenuMissile_Click);
    enregistrer(k, Ctl::Menu7pétales, Menu7pétales_Click);
    enregistrer(k, Ctl::MenuComment, MenuComment_Click);
    k.MAPSG = MAPSG;
}

}  // namespace kestrune
