#include "Cas.h"

#include "ControleVue.h"
#include "Editeur.h"
#include "Informations.h"
#include "Initialisations.h"
#include "Legende.h"
#include "OrbiteCirculaire.h"
#include "Programme.h"
#include "Traduire.h"
#include "Verbes.h"

namespace kestrune {

const std::vector<CasNomme>& casNommes() {
    // clang-format off
    static const std::vector<CasNomme> table = {
        // Geostationary: 35 785 km, 3.08 km/s due east on the equator.
        {"geostationnaire", Ctl::MnuGeostat, 1, TexteInfo::Géost, 0, 0, 0,
         {35785, 3.08, 0, 90, 0}, AnglesCas{25, -30}, 0, 20, -1, false, false,
         QT_TRANSLATE_NOOP("Messages", "Satellite Géostationnaire"), true},
        // Low circular orbit at 200 km, due east on the equator; the flight loop then flies the
        // transfer and the apogee manoeuvres and writes the phases in the message line.
        {"mise-a-poste", Ctl::MnuMAPSGéo, 11, TexteInfo::MPSG, -1, 0, 1,
         {200, 7.79, 0, 90, 0}, AnglesCas{90, -30}, 600, 15, -1, false, false, nullptr, true},
        // Geosynchronous: the geostationary orbit inclined at 45°.
        {"geosynchrone", Ctl::MenuGéosynchrone, 21, TexteInfo::Geosync1, 0, 0, 0,
         {35785, 3.08, 0, 45, 0}, AnglesCas{18, -5}, 220, 20, 4, false, false,
         QT_TRANSLATE_NOOP("Messages", "Satellite Géosynchrone"), true},
        // Sun-synchronous: 735 km, fired 8° west of north.
        {"heliosynchrone", Ctl::MnuSpothélio, 31, TexteInfo::Spothélio, 0, 0, 0,
         {735, 7.39, 0, -8, 0}, AnglesCas{5, 5}, 720, 5, 1, false, false,
         QT_TRANSLATE_NOOP("Messages", "Orbite héliosynchrone"), false},
        // Straight up from 40 km at 8 km/s relative to the Earth.
        {"tir-vertical", Ctl::MnuTirVertic, 5, TexteInfo::TirVertic, 1, 1, 0,
         {40, 8, 0, 0, 90}, AnglesCas{25, 30}, 600, 0, 2, false, false,
         QT_TRANSLATE_NOOP("Messages", "Tir vertical"), true},
        // The two circular orbits at 6035 km: the speed relative to the Earth selected.
        {"orbite-est", Ctl::MenuOrbCircE, 61, TexteInfo::CirE, 1, 1, 0,
         {6035, 4.7, 0, 90, 0}, AnglesCas{90, -30}, 600, 0, 2, true, false, nullptr, false},
        {"orbite-ouest", Ctl::MenuOrbCircW, 62, TexteInfo::CirW, 1, 1, 0,
         {6035, 4.7, 0, -90, 0}, AnglesCas{90, -30}, 600, 0, 2, true, false, nullptr, false},
        // Fired from a submarine in the southern hemisphere; engine cut at 40 km of altitude.
        {"missile", Ctl::MenuMissile, 4, TexteInfo::Missile, 1, 1, 0,
         {40, 9.5, -40, 75, 45}, AnglesCas{-10, -40}, 750, 0, 2, false, true,
         QT_TRANSLATE_NOOP("Messages", "Missile"), false},
        // Released without speed from the top of a 12 500 km tower on the equator, the
        // altitude selected.
        {"hypertour", Ctl::Menu7pétales, 7, TexteInfo::Tour, 1, 1, 0,
         {12500, 0, 0, 0, 0}, std::nullopt, 300, 0, 0, true, true,
         QT_TRANSLATE_NOOP("Messages", "Saut depuis une hypertour"), false},
    };
    // clang-format on
    return table;
}

const CasNomme* trouverCas(const std::string& nom) {
    for (const CasNomme& c : casNommes())
        if (nom == c.nom) return &c;
    return nullptr;
}

const CasNomme* casDuMenu(Ctl menu) {
    for (const CasNomme& c : casNommes())
        if (c.menu == menu) return &c;
    return nullptr;
}

const CasNomme* casDeInfo(int info) {
    for (const CasNomme& c : casNommes())
        if (c.info == info) return &c;
    return nullptr;
}

namespace {

void changerReferentiel(Contexte& k, int referentiel) {
    if (referentiel == 0) RefGeoc(k);
    if (referentiel == 1) RefTerre(k);
}

void poserConditions(Etat& e, const ConditionsCas& c) {
    e.VALVAR[3] = c.latitude;
    e.VALVAR[0] = c.altitude;
    e.VALVAR[e.MDVI == 0 ? 1 : 2] = c.vitesse;
    e.VALVAR[4] = c.azimut;
    e.VALVAR[5] = c.angle;
}

// The view a case suits is kept for the next reset, not applied: the user's own orientation and
// scale stay (some of these zooms would put the orbit off the screen).
void memoriserVue(Etat& e, const CasNomme& c) {
    if (c.angles) {
        e.AE = c.angles->ae;
        e.AD = c.angles->ad;
    }
    if (c.hsf > 0) e.HSF = c.hsf;
}

// Puts the editor on a slot, the scroll bar where the slot's value lies; the value stays exact
// (7.39 km/s stays 7.39 although the bar's grid has 7.4 there).
void editerCondition(Contexte& k, int slot) {
    k.e.NVAR = slot;
    ChoixVar(k);
}

// The case's conditions, view and step set (never behind a run).
void poserCas(Contexte& k, const CasNomme& c) {
    if (k.volEnCours) return;
    Etat& e = k.e;
    e.MPSG = c.mpsg;
    e.MDVI = c.mdvi;
    e.INFO = c.info;
    if (c.trajectoire) choisir(k, Option::Trajectoire, true);
    changerReferentiel(k, c.referentiel);
    if (c.traceSol) choisir(k, Option::TraceSol, true);
    poserConditions(e, c.valeurs);
    memoriserVue(e, c);
    if (c.dixiemesPas > 0) poserPas(k, c.dixiemesPas);
    if (c.emplacement >= 0) editerCondition(k, c.emplacement);
    Initialisations(k);
    montrerValeurChoisie(k);  // the case's value of the selected condition
    k.nommerConditions(legendeDuMenu(c.menu));
    Efface(k);
    if (c.message) afficher(k, Indicateur::Message, c.message);
    if (c.redessiner) dessiner(k);
}

}  // namespace

void appliquerCas(Contexte& k, const CasNomme& c) {
    // A case is never set over a lesson's step either.
    if (k.conditionsTenues()) return;
    poserCas(k, c);
}

// "Reprise" and "Efface" prepare the positioning again: the step's own case when a lesson's step
// holds it.
void MAPSG(Contexte& k) {
    if (const CasNomme* c = trouverCas("mise-a-poste")) poserCas(k, *c);
}

void installerCas(Contexte& k) {
    for (const CasNomme& c : casNommes())
        enregistrer(k, c.menu, [&c](Contexte& contexte) { appliquerCas(contexte, c); });
    enregistrer(k, Ctl::MenuOrbCircAlt, MenuOrbCircAlt_Click);
    enregistrer(k, Ctl::MenuComment, MenuComment_Click);
    k.MAPSG = MAPSG;
}

}  // namespace kestrune
