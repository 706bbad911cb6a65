#include "ClavierVue.h"

#include "ControleVue.h"

namespace kestrune {

namespace {

// Form_MouseMove reads the angles and the zoom from the pointer's offset to the centre of the
// drawing window: AD = dx / 30, AE = dy / 25, HSF = 500 + dx / 10 (twips). The inverse:
constexpr double TWIPS_PAR_DEGRE_AD = 30;
constexpr double TWIPS_PAR_DEGRE_AE = 25;
constexpr double TWIPS_PAR_UNITE_HSF = 10;
constexpr double HSF_AU_CENTRE = 500;

MouvementSouris tourner(const Etat& e, double ad, double ae) {
    return {1, e.XXI + TWIPS_PAR_DEGRE_AD * ad, e.YYI + TWIPS_PAR_DEGRE_AE * ae};
}

MouvementSouris zoomer(const Etat& e, double hsf) {
    return {2, e.XXI + TWIPS_PAR_UNITE_HSF * (hsf - HSF_AU_CENTRE), e.YYI};
}

}  // namespace

VueEnUsage vueEnUsage(const Etat& e) {
    // calculTrigo: AR = -AD·PI/180, AR2 = AE·PI/180 (the program's PI); F = HSF / 200.
    return {-e.AR * 180 / e.PI, e.AR2 * 180 / e.PI, e.F * 200};
}

std::vector<MouvementSouris> mouvementsPourTouche(const Etat& e, ToucheVue t, bool grandPas) {
    VueEnUsage v = vueEnUsage(e);
    double pas = grandPas ? GRAND_PAS_ANGLE : PAS_ANGLE;
    switch (t) {
        case ToucheVue::Gauche:
            return {tourner(e, v.ad - pas, v.ae)};
        case ToucheVue::Droite:
            return {tourner(e, v.ad + pas, v.ae)};
        case ToucheVue::Haut:
            return {tourner(e, v.ad, v.ae - pas)};
        case ToucheVue::Bas:
            return {tourner(e, v.ad, v.ae + pas)};
        case ToucheVue::Plus:
            return {zoomer(e, v.hsf + PAS_ZOOM)};
        case ToucheVue::Moins:
            return {zoomer(e, v.hsf - PAS_ZOOM)};
        case ToucheVue::Depart:
            return {tourner(e, AD_DEPART, AE_DEPART), zoomer(e, HSF_DEPART)};
    }
    return {};
}

void toucheVue(Contexte& k, ToucheVue t, bool grandPas) {
    for (const MouvementSouris& m : mouvementsPourTouche(k.e, t, grandPas))
        Form_MouseMove(k, m.boutons, 0, m.x, m.y);
}

void zoomerCommeLaSouris(Contexte& k, double hsf) {
    MouvementSouris m = zoomer(k.e, hsf);
    Form_MouseMove(k, m.boutons, 0, m.x, m.y);
}

}  // namespace kestrune
