#pragma once
// Where the body is and how it moves, for what is drawn at it: the launch state until a run
// starts, then each step's, kept after the run until a new initial state. An observer of the
// runs, added while something follows the body (the vectors).
#include "Cinematique.h"
#include "Modele.h"

namespace kestrune {

class SuiviCorps : public Observateur {
  public:
    // Follows the body from now: `parti` says whether a run moved it since the last initial
    // state (its state is then the one saved for a resume).
    void suivre(const Etat& e, bool parti);
    EtatCorps corps(const Etat& e) const;

    void debutVol(Modele& k, bool reprise) override;
    void apresPas(Modele&, const Pas& p) override {
        corps_ = {p.t, {p.px, p.py, p.pz}, {p.vx, p.vy, p.vz}};
        parti_ = true;
    }
    void nouvelEtatInitial(Modele&) override { parti_ = false; }

  private:
    bool parti_ = false;
    EtatCorps corps_;
};

}  // namespace kestrune
