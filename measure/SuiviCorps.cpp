/*
 * Gives the body's state for drawing: the launch state (time 0) until a run moves it, then the
 * resume fields or the last step's.
 */
#include "SuiviCorps.h"

namespace kestrune {

namespace {

EtatCorps lancement(const Etat& e) { return {0, {e.XI, e.YI, e.ZI}, {e.VXI, e.VYI, e.VZI}}; }
EtatCorps sauve(const Etat& e) { return {e.TS, {e.XS, e.YS, e.ZS}, {e.VXS, e.VYS, e.VZS}}; }

}  // namespace

void SuiviCorps::suivre(const Etat& e, bool parti) {
    parti_ = parti;
    // A moved body starts from the saved resume fields TS and XS to VZS, not from the launch
    // state.
    if (parti) corps_ = sauve(e);
}

EtatCorps SuiviCorps::corps(const Etat& e) const { return parti_ ? corps_ : lancement(e); }

void SuiviCorps::debutVol(Modele& k, bool reprise) {
    parti_ = reprise;
    if (reprise) corps_ = sauve(k.e);
}

}  // namespace kestrune
