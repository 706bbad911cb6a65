#pragma once
// Ends each run of a benchmark where it says: an observer of the runs that asks for the stop
// after the step for which `fini` holds.
#include <functional>
#include <utility>

#include "Contexte.h"

namespace kestrune::banc {

class ArretVol : public Observateur {
  public:
    using Condition = std::function<bool(const Modele&, const Pas&)>;
    ArretVol(Contexte& k, Condition fini) : k_(k), fini_(std::move(fini)) {
        k_.ajouterObservateur(this);
    }
    ~ArretVol() override { k_.retirerObservateur(this); }
    ArretVol(const ArretVol&) = delete;
    ArretVol& operator=(const ArretVol&) = delete;

    void apresPas(Modele& k, const Pas& p) override {
        if (fini_(k, p)) k.e.STP = 1;
    }

  private:
    Contexte& k_;
    Condition fini_;
};

// The usual condition: a fixed number of steps per run.
inline ArretVol::Condition apresPas(long n) {
    return [n](const Modele&, const Pas& p) { return p.numero == n; };
}

}  // namespace kestrune::banc
