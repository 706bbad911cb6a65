#pragma once
// The window without a window: the record, in-memory controls laid out as designed, a surface
// that draws nothing, every handler wired, and the start-up sequence already run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ControlesMemoire.h"
#include "SuiviPas.h"
#include "Programme.h"
#include "SansFenetre.h"
#include "Surface.h"

namespace kestrune {

class Panneau : public ::testing::Test {
protected:
    void SetUp() override {
        preparerSansFenetre(k, ui, s);
        auto vue = k.dessinScene;
        k.dessinScene = [this, vue](Modele& c) {  // every scene drawing, with its erase flags
            ivvDessins.push_back(c.e.IVV);
            eftrDessins.push_back(c.e.EFTR);
            if (vue) vue(c);
        };
        Form_Load(k);
        ivvDessins.clear();
        eftrDessins.clear();
    }

    // Puts the editor on a slot as a click on its CmdVar button would (also when disabled).
    void choisir(int slot) { evenement(k, CmdVar(slot)); }

    // Types a text into the entry box and confirms it with "Valid.".
    void taper(const std::string& texte) {
        ui.definirTexte(Ctl::TextSaisie, texte);
        ui.cliquer(Ctl::CmdValidation);
    }

    // A short run: a body released at rest 40 km up comes down to 35 km within about 32 s.
    void preparerChuteCourte() {
        choisir(0);
        taper("40");
    }

    // Runs f during the n-th event pass from now (1 = the first pass of the next run).
    void pendantLaPasse(long n, std::function<void()> f) {
        long compte = 0;
        ui.pendantPasse = [n, f, compte]() mutable {
            if (++compte == n) f();
            return true;
        };
    }

    Contexte k;
    ControlesMemoire ui;
    SurfaceNulle s;
    test::SuiviPas apresPas{k};  // every step of the runs, for the test that sets it
    std::vector<int> ivvDessins;
    std::vector<int> eftrDessins;
};

}  // namespace kestrune
