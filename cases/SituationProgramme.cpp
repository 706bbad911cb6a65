#include "SituationProgramme.h"

#include <cmath>

#include "Cas.h"
#include "Commandes.h"
#include "ControleVue.h"
#include "Editeur.h"
#include "PasDeTemps.h"
#include "Programme.h"
#include "SansFenetre.h"
#include "Verbes.h"

namespace kestrune {

namespace {

std::optional<double> valeur(const Emplacement& v) {
    if (v.vide) return std::nullopt;
    return v.v;
}

TraceSol traceSol(const Etat& e) {
    if (e.ATR == 1) return TraceSol::AvecTrajectoire;
    if (e.PST == 1) return TraceSol::Seule;
    return TraceSol::Aucune;
}

// A case stores view angles without applying them: the angles in use are those of the
// projection (AR = −AD·PI/180, AR2 = AE·PI/180). AD and AE are kept exact when they are in use.
double azimutVueEnUsage(const Etat& e) {
    if (-e.AD * e.PI / 180 == e.AR) return e.AD;
    return -e.AR * 180 / e.PI;
}

double elevationVueEnUsage(const Etat& e) {
    if (e.AE * e.PI / 180 == e.AR2) return e.AE;
    return e.AR2 * 180 / e.PI;
}

}  // namespace

std::string nomDuCas(int info) {
    const CasNomme* c = casDeInfo(info);
    return c ? c->nom : "";
}

Situation capturerSituation(const Contexte& k) {
    const Etat& e = k.e;
    Situation s;
    s.cas = nomDuCas(e.INFO);
    s.altitude = valeur(e.VALVAR[0]);
    s.vitesseRG = valeur(e.VALVAR[1]);
    s.vitesseRT = valeur(e.VALVAR[2]);
    s.latitude = valeur(e.VALVAR[3]);
    s.azimut = valeur(e.VALVAR[4]);
    s.angle = valeur(e.VALVAR[5]);
    s.vitesseDans = e.MDVI == 1 ? Referentiel::Terrestre : Referentiel::Geocentrique;
    s.dt = pasEcrit(dixiemesDuPas(e.PCI[5]));  // s, the step in force
    s.referentiel = e.REF == 1 ? Referentiel::Terrestre : Referentiel::Geocentrique;
    s.affichage = e.MODAF == 1 ? Affichage::Trace : Affichage::Mobile;
    s.traceSol = traceSol(e);
    s.rotation = e.MDR == 0;
    s.arretDepart = e.AR1T == 1;
    s.continents = e.CONT == 1;
    // Looks of the room rather than of the lesson: written only when chosen, so that a file saved
    // at home leaves a classroom's projector mode and picture as they are.
    if (e.PROJ == 1) s.projecteur = true;
    if (e.IMGP != 0) s.image = static_cast<ImageVoulue>(e.IMGP + 1);
    s.vecteurs = e.VECT;
    s.aires = e.AIRES == 1;
    s.secteurs = e.NSECT;
    s.dureeSecteurs = e.DSECT;
    s.azimutVue = azimutVueEnUsage(e);
    s.elevationVue = elevationVueEnUsage(e);
    s.zoom = e.F;
    s.centrage = e.XXM / 13500;
    return s;
}

void remettreAuDepart(Contexte& k) {
    evenement(k, Ctl::mnuRaz);
    poserPas(k, DIXIEMES_PAS_DEPART);
    choisir(k, Option::Trajectoire, false);
    choisir(k, Option::RotationTerre, false);
    k.e.VALVAR[2] = Emplacement{};  // the speed relative to the Earth has no value at start-up
    centrerImage(k, 1);
    tournerVue(k, -15, 30);
    zoomerVue(k, 500);  // F = 2.5
}

bool appliquerSituation(Contexte& k, const Situation& s) {
    if (k.volEnCours || k.conditionsTenues()) return false;
    remettreAuDepart(k);
    poserSituation(k, s);
    return true;
}

Situation situationComplete(const Situation& s) {
    SansFenetre programme;
    programme.demarrer();
    poserSituation(programme, s);
    Situation complete = capturerSituation(programme.k);
    complete.commentaire = s.commentaire;
    complete.duree = s.duree;
    return complete;
}

}  // namespace kestrune
