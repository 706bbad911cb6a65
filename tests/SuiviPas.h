#pragma once
// A test's view of every step of a run: a function called as an observer of the run, registered
// for the life of the object (first, when it is made with the bench, so before any other).
#include <functional>
#include <utility>

#include "Contexte.h"

namespace kestrune::test {

class SuiviPas : public Observateur {
  public:
    using Fonction = std::function<void(Contexte&, const Pas&)>;
    explicit SuiviPas(Contexte& k) : k_(k) { k_.ajouterObservateur(this); }
    ~SuiviPas() override { k_.retirerObservateur(this); }
    SuiviPas(const SuiviPas&) = delete;
    SuiviPas& operator=(const SuiviPas&) = delete;

    // Sets (or, with nullptr, clears) the function called after every step.
    SuiviPas& operator=(Fonction f) {
        f_ = std::move(f);
        return *this;
    }
    void apresPas(Modele&, const Pas& p) override {
        if (f_) f_(k_, p);
    }

  private:
    Contexte& k_;
    Fonction f_;
};

}  // namespace kestrune::test
