// During a run, nothing may recompute the initial state behind the loop's back: a run can always
// be stopped, and there is never a second one.
#include "Cas.h"
#include "Panneau.h"

namespace kestrune {
namespace {

class VolArretable : public Panneau {
protected:
    // A low orbit: the run lasts until it is stopped.
    void SetUp() override {
        Panneau::SetUp();
        installerCas(k);
        choisir(0);
        taper("400");
        choisir(1);
        taper("7.7");
    }
};

TEST_F(VolArretable, LesActionsQuiRecalculentSontIndisponiblesPendantUnVol) {
    struct Vu {
        bool raz, cas, hsu, stopActif;
    } vu{};
    pendantLaPasse(5, [&] {
        ui.cliquer(Ctl::CmdEfface);  // "Efface" enables the scroll bars, but HSU stays out of reach
        vu = {ui.actif(Ctl::mnuRaz), ui.actif(Ctl::MnuCaspart), ui.actif(Ctl::HSU),
              ui.actif(Ctl::Cmdstop)};
        ui.cliquer(Ctl::mnuRaz);
        ui.cliquer(Ctl::HSU);
        ui.cliquer(Ctl::Cmdstop);
    });
    ui.cliquer(Ctl::Cmd_MA);
    EXPECT_FALSE(vu.raz);
    EXPECT_FALSE(vu.cas);
    EXPECT_FALSE(vu.hsu);
    EXPECT_TRUE(vu.stopActif);
    EXPECT_EQ(k.fin, FinVol::Arret);  // the run was stopped
    EXPECT_DOUBLE_EQ(k.e.VALVAR[0], 400);  // Raz did not run
    EXPECT_TRUE(ui.actif(Ctl::CmdReprise));
    // After the run everything is available again.
    EXPECT_TRUE(ui.actif(Ctl::mnuRaz));
    EXPECT_TRUE(ui.actif(Ctl::MnuCaspart));
    EXPECT_TRUE(ui.actif(Ctl::HSU));
}

TEST_F(VolArretable, UnGestionnaireDeCasAppeleQuandMemeNeDemarrePasDeSecondVol) {
    // Even if a preset's handler runs during a run (the menu is disabled in the window), the
    // "Lance" of the run in progress is refused and the run stays stoppable.
    int vols = 0;
    k.apresPas = [&](Contexte&, const Pas& p) {
        if (p.numero == 1) ++vols;
    };
    pendantLaPasse(3, [&] {
        evenement(k, Ctl::Menu7pétales);
        ui.cliquer(Ctl::Cmd_MA);
        ui.activer(Ctl::Cmdstop, true);
        ui.cliquer(Ctl::Cmdstop);
    });
    ui.cliquer(Ctl::Cmd_MA);
    EXPECT_EQ(vols, 1);
    EXPECT_EQ(k.fin, FinVol::Arret);
    EXPECT_FALSE(k.volEnCours);
}

}  // namespace
}  // namespace kestrune
