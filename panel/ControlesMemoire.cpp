/*
 * Stands in for the window: each control's text, enabled flag, colour, value and geometry live in
 * an array indexed by Ctl. Clicks, value changes and event passes either call the control's
 * handler or call the test hooks.
 */
#include "ControlesMemoire.h"

#include "PasDeTemps.h"

namespace kestrune {

ControlesMemoire::ControlesMemoire() {
    etat(Ctl::HSDT).valeur = DIXIEMES_PAS_DEPART;  // the time-step scroll bar's designed position
}

void ControlesMemoire::definirFond(Ctl c, Couleur couleur) {
    etat(c).fond = couleur;
    if (c == Ctl::Form1 && fondFenetre) fondFenetre(couleur);
}

void ControlesMemoire::definirValeur(Ctl c, int valeur) {
    // An unchanged value triggers nothing, so only a real move runs the handler.
    if (etat(c).valeur == valeur) return;
    etat(c).valeur = valeur;
    declencher(c);
}

bool ControlesMemoire::passeEvenements() {
    // Passes are counted even after closing; once closed, the window stays closed and the hook is
    // no longer called.
    ++passes;
    if (ferme) return false;
    if (pendantPasse && !pendantPasse()) ferme = true;
    return !ferme;
}

std::string ControlesMemoire::saisie(const std::string&, const std::string&, const std::string&) {
    if (reponses.empty()) return "";
    std::string r = reponses.front();
    reponses.pop_front();
    return r;
}

void ControlesMemoire::cliquer(Ctl c) {
    if (!etat(c).actif) return;
    bool estCase = c == Ctl::CheckTrajectoire || c == Ctl::CheckRot_Terre || c == Ctl::CheckAPD ||
                   c == Ctl::Checktrace || c == Ctl::ChecktraceSeule;
    if (estCase) {
        etat(c).valeur = 1 - etat(c).valeur;  // a click toggles a check box, then runs its handler
    }
    declencher(c);
}

}  // namespace kestrune
