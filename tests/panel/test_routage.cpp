// Every control's event reaches its handler; the menu entries of the cases reach theirs.
#include <utility>

#include "panel/Panneau.h"

namespace kestrune {
namespace {

using Routage = Panneau;

TEST_F(Routage, LesBoutonsCmdVarPortentLeurIndice) {
    for (int i : {3, 0, 5, 2}) {
        evenement(k, CmdVar(i));
        EXPECT_EQ(k.e.NVAR, i);
    }
}

TEST_F(Routage, LesGestionnairesEnregistres) {
    int appels = 0;
    Contexte* recu = nullptr;
    enregistrer(k, Ctl::Menu7pétales, [&](Contexte& c) {
        ++appels;
        recu = &c;
    });
    ui.cliquer(Ctl::Menu7pétales);
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(recu, &k);
    enregistrer(k, Ctl::Menu7pétales, nullptr);
    ui.cliquer(Ctl::Menu7pétales);  // nothing registered any more: nothing happens
    EXPECT_EQ(appels, 1);
}

// Each program keeps its own handlers: programs on other threads (the sweeps) share none.
TEST_F(Routage, ChaqueProgrammeSesGestionnaires) {
    SansFenetre autre;
    autre.demarrer();
    int appels = 0;
    enregistrer(autre.k, Ctl::Menu7pétales, [&](Contexte&) { ++appels; });
    ui.cliquer(Ctl::Menu7pétales);
    EXPECT_EQ(appels, 0);
    autre.ui.cliquer(Ctl::Menu7pétales);
    EXPECT_EQ(appels, 1);
}

TEST_F(Routage, CasesACocher) {
    ui.cliquer(Ctl::CheckTrajectoire);
    EXPECT_EQ(k.e.MODAF, 1);
    ui.cliquer(Ctl::CheckAPD);
    EXPECT_EQ(k.e.AR1T, 1);
    ui.cliquer(Ctl::CommandRef);  // to the terrestrial frame: the ground-track boxes open
    EXPECT_EQ(k.e.REF, 1);
    ui.cliquer(Ctl::Checktrace);
    EXPECT_EQ(k.e.ATR, 1);
    ui.cliquer(Ctl::ChecktraceSeule);
    EXPECT_EQ(k.e.PST, 1);
    EXPECT_EQ(k.e.ATR, 0);
}

TEST_F(Routage, QuitterFermeLaFenetre) {
    ui.cliquer(Ctl::mnuQuitter);
    EXPECT_TRUE(ui.ferme);
}

TEST_F(Routage, CentrageDeLImage) {
    // The coefficient typed with a point, with the French decimal comma, or cut short by a
    // carriage return.
    const std::pair<const char*, double> cas[] = {
        {"1.5", 20250}, {"1,2", 16200}, {" 0,9 ", 12150}, {"1\r,4", 13500}};
    for (const auto& [reponse, xxm] : cas) {
        ui.reponses.push_back(reponse);
        ui.cliquer(Ctl::MnuAjustHoriz);
        EXPECT_DOUBLE_EQ(k.e.XXM, xxm) << reponse;
    }
}

}  // namespace
}  // namespace kestrune
