// During a run, nothing may recompute the initial state behind the loop's back: a run can always
// be stopped, and there is never a second one.
#include <vector>

#include "Cas.h"
#include "Editeur.h"
#include "Panneau.h"

namespace kestrune {
namespace {

// Every menu entry that sets a case or the default situation, and the menu that holds the cases.
const Ctl ENTREES_QUI_RECALCULENT[] = {
    Ctl::mnuRaz,           Ctl::MnuCaspart,   Ctl::MnuGeostat,   Ctl::MnuMAPSGéo,
    Ctl::MenuGéosynchrone, Ctl::MnuSpothélio, Ctl::MnuTirVertic, Ctl::MenuOrbCirc,
    Ctl::MenuOrbCircE,     Ctl::MenuOrbCircW, Ctl::MenuMissile,  Ctl::Menu7pétales,
    Ctl::MenuOrbCircAlt,
};

// The editor's controls and the cases' entries whose handlers recompute the initial state.
const Ctl GESTIONNAIRES_QUI_RECALCULENT[] = {
    Ctl::mnuRaz,        Ctl::MnuGeostat,   Ctl::MnuMAPSGéo,   Ctl::MenuGéosynchrone,
    Ctl::MnuSpothélio,  Ctl::MnuTirVertic, Ctl::MenuOrbCircE, Ctl::MenuOrbCircW,
    Ctl::MenuMissile,   Ctl::Menu7pétales, Ctl::CmdVar0,      Ctl::CmdVar3,
    Ctl::CmdValidation, Ctl::CmdInvAzim,   Ctl::MenuOrbCircAlt,
};

// Counts the clearings of the picture (each preset case and Raz clears it).
struct Effacements : Observateur {
    int n = 0;
    void effacement(Modele&) override { ++n; }
};

class VolArretable : public Panneau {
protected:
    // A low orbit: the run lasts until it is stopped.
    void SetUp() override {
        Panneau::SetUp();
        choisir(0);
        taper("400");
        choisir(1);
        taper("7.7");
        // A run that could no longer be stopped by the user ends all the same, so that a fault
        // shows as a failure rather than as a test that never ends.
        apresPas = [](Contexte& c, const Pas& p) {
            if (p.numero >= 2000) c.e.STP = 1;
        };
    }
};

TEST_F(VolArretable, LesEntreesQuiRecalculentSontIndisponiblesPendantUnVol) {
    std::vector<Ctl> actives;
    bool hsu = true, stopActif = false;
    pendantLaPasse(5, [&] {
        ui.cliquer(Ctl::CmdEfface);  // "Efface" enables the scroll bars, but HSU stays out of reach
        for (Ctl c : ENTREES_QUI_RECALCULENT)
            if (ui.actif(c)) actives.push_back(c);
        hsu = ui.actif(Ctl::HSU);
        stopActif = ui.actif(Ctl::Cmdstop);
        ui.cliquer(Ctl::Cmdstop);
    });
    ui.cliquer(Ctl::Cmd_MA);
    EXPECT_EQ(actives, std::vector<Ctl>{});
    EXPECT_FALSE(hsu);
    EXPECT_TRUE(stopActif);
    EXPECT_EQ(k.fin, FinVol::Arret);
    // After the run everything is available again.
    for (Ctl c : ENTREES_QUI_RECALCULENT) EXPECT_TRUE(ui.actif(c)) << nomControle(c);
    EXPECT_TRUE(ui.actif(Ctl::HSU));
}

// Even when a handler is reached during a run (an entry activated some other way than through
// its menu, a screen reader's action for instance), it refuses: the conditions, the time step and
// the picture stay, "Stop" stays available and stops the run.
TEST_F(VolArretable, LesGestionnairesQuiRecalculentRefusentPendantUnVol) {
    for (Ctl c : GESTIONNAIRES_QUI_RECALCULENT) {
        Effacements effacements;
        k.ajouterObservateur(&effacements);
        double xi = k.e.XI, dt = k.e.DT;
        int hsu = ui.valeur(Ctl::HSU), hsdt = ui.valeur(Ctl::HSDT);
        bool stopActif = false;
        pendantLaPasse(3, [&] {
            evenement(k, c);
            ui.definirValeur(Ctl::HSU, hsu + 7);
            stopActif = ui.actif(Ctl::Cmdstop);
            ui.cliquer(Ctl::Cmdstop);
        });
        ui.cliquer(Ctl::Cmd_MA);
        k.retirerObservateur(&effacements);
        EXPECT_TRUE(stopActif) << nomControle(c);
        EXPECT_EQ(k.fin, FinVol::Arret) << nomControle(c);
        EXPECT_EQ(k.e.XI, xi) << nomControle(c);
        EXPECT_EQ(k.e.VALVAR[0], 400) << nomControle(c);
        EXPECT_EQ(k.e.VALVAR[1], 7.7) << nomControle(c);
        EXPECT_EQ(k.e.DT, dt) << nomControle(c);
        // The scroll bar moved during the run goes back to where the condition's value lies.
        EXPECT_EQ(ui.valeur(Ctl::HSU), positionGrille(k.e, k.e.VALVAR[k.e.NVAR])) << nomControle(c);
        EXPECT_EQ(ui.valeur(Ctl::HSDT), hsdt) << nomControle(c);
        EXPECT_EQ(effacements.n, 0) << nomControle(c);
        EXPECT_EQ(k.e.INFO, 0) << nomControle(c);
    }
}

// "Efface" in flight gives the time-step bar back: the steps after a change use the new step,
// exactly as a run at that step from the same point would; the value bar still refuses.
TEST_F(VolArretable, LePasDeTempsChangeEnVolApresEfface) {
    const long CHANGEMENT = 3;  // the event pass (at the start of step 3) where the step changes
    const long DERNIER = 9;
    std::vector<Pas> pas;
    auto suivre = [&](long dernier) {
        return [&pas, dernier](Contexte& c, const Pas& p) {
            pas.push_back(p);
            if (p.numero >= dernier) c.e.STP = 1;
        };
    };
    apresPas = suivre(DERNIER);
    int hsu = ui.valeur(Ctl::HSU);
    bool hsdtActif = false, hsuActif = true;
    pendantLaPasse(CHANGEMENT, [&] {
        ui.cliquer(Ctl::CmdEfface);
        hsdtActif = ui.actif(Ctl::HSDT);
        hsuActif = ui.actif(Ctl::HSU);
        ui.definirValeur(Ctl::HSDT, 100);  // 10 s, from this step on
        ui.definirValeur(Ctl::HSU, hsu + 20);  // refused: the speed stays
    });
    ui.cliquer(Ctl::Cmd_MA);
    EXPECT_TRUE(hsdtActif);
    EXPECT_FALSE(hsuActif);
    EXPECT_EQ(k.e.VALVAR[1], 7.7);
    EXPECT_EQ(ui.valeur(Ctl::HSU), positionGrille(k.e, k.e.VALVAR[k.e.NVAR]));
    ASSERT_EQ(pas.size(), size_t(DERNIER));
    EXPECT_DOUBLE_EQ(pas[1].t, 1.0);                 // two steps of 0.5 s
    EXPECT_DOUBLE_EQ(pas[2].t - pas[1].t, 10.0);     // then steps of 10 s
    EXPECT_EQ(k.e.DT, 10.0);
    EXPECT_EQ(ui.texte(Ctl::TextDT5), "d t = 10 s");

    // An uninterrupted run at 10 s from the state after step 2.
    std::vector<Pas> avecChangement(pas.begin() + 2, pas.end());
    const Pas depart = pas[1];
    pas.clear();
    apresPas = suivre(DERNIER - 2);
    ui.pendantPasse = nullptr;
    k.e.XS = depart.px, k.e.YS = depart.py, k.e.ZS = depart.pz;
    k.e.VXS = depart.vx, k.e.VYS = depart.vy, k.e.VZS = depart.vz;
    k.e.TS = depart.t;
    evenement(k, Ctl::CmdReprise);
    ASSERT_EQ(pas.size(), avecChangement.size());
    for (size_t i = 0; i < pas.size(); ++i) {
        EXPECT_EQ(pas[i].t, avecChangement[i].t) << i;
        EXPECT_EQ(pas[i].px, avecChangement[i].px) << i;
        EXPECT_EQ(pas[i].py, avecChangement[i].py) << i;
        EXPECT_EQ(pas[i].pz, avecChangement[i].pz) << i;
        EXPECT_EQ(pas[i].vx, avecChangement[i].vx) << i;
        EXPECT_EQ(pas[i].vz, avecChangement[i].vz) << i;
    }
}

TEST_F(VolArretable, UnGestionnaireDeCasAppeleQuandMemeNeDemarrePasDeSecondVol) {
    int vols = 0;
    apresPas = [&](Contexte&, const Pas& p) {
        if (p.numero == 1) ++vols;
    };
    pendantLaPasse(3, [&] {
        evenement(k, Ctl::Menu7pétales);
        ui.cliquer(Ctl::Cmd_MA);
        ui.cliquer(Ctl::Cmdstop);
    });
    ui.cliquer(Ctl::Cmd_MA);
    EXPECT_EQ(vols, 1);
    EXPECT_EQ(k.fin, FinVol::Arret);
    EXPECT_FALSE(k.volEnCours);
    EXPECT_EQ(k.e.INFO, 0);
}

// In the positioning case "Reprise" and "Efface" prepare the case again; clicked in the event
// pass of the "Stop" that made them available, while the run is still on, they do nothing.
TEST_F(VolArretable, LaMiseAPosteNEstPasRepriseDerriereUnVol) {
    ui.cliquer(Ctl::MnuMAPSGéo);
    Effacements effacements;
    k.ajouterObservateur(&effacements);
    pendantLaPasse(5, [&] {
        ui.cliquer(Ctl::Cmdstop);
        ui.cliquer(Ctl::CmdReprise);
        ui.cliquer(Ctl::CmdEfface);
    });
    ui.cliquer(Ctl::Cmd_MA);
    k.retirerObservateur(&effacements);
    EXPECT_EQ(k.fin, FinVol::Arret);
    EXPECT_EQ(effacements.n, 0);
    EXPECT_TRUE(ui.actif(Ctl::CmdReprise));  // as the "Stop" left it
}

}  // namespace
}  // namespace kestrune
