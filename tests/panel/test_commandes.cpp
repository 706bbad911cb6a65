// The run controls: launches and their colours, stop and resume, speed commands, the reset.
#include "Commandes.h"
#include "Verbes.h"
#include "panel/Panneau.h"

namespace kestrune {
namespace {

// ROSE and ORANGE are the two trace colours that launches alternate. The first launch after
// start-up draws in ROSE.
constexpr Couleur ROSE = RGB(250, 0, 150);
constexpr Couleur ORANGE = RGB(255, 210, 100);

// The three run buttons: enabled state and background of "Lance", "Stop", "Reprise".
struct EtatBoutons {
    // Each field is checked by operator== and printed by operator<<, so a failed EXPECT_EQ on a
    // button state shows all six values.
    bool lance, stop, reprise;
    Couleur fondLance, fondStop, fondReprise;
    // Two states match only when every enabled flag and every background agrees.
    bool operator==(const EtatBoutons& o) const {
        return lance == o.lance && stop == o.stop && reprise == o.reprise &&
               fondLance == o.fondLance && fondStop == o.fondStop && fondReprise == o.fondReprise;
    }
};

// Backgrounds are printed in hex, and the stream is put back to decimal so gtest's later output is
// not left in hex.
std::ostream& operator<<(std::ostream& os, const EtatBoutons& b) {
    return os << "Lance " << b.lance << " " << std::hex << b.fondLance << ", Stop " << b.stop
              << " " << b.fondStop << ", Reprise " << b.reprise << " " << b.fondReprise
              << std::dec;
}

// The four states the tests expect. In flight only Stop is enabled. After a Stop click during a
// pass, Reprise is enabled too while the run still goes on. Once the run has ended on the stop,
// Lance and Reprise are enabled. After an impact only Lance is.
const EtatBoutons EN_VOL{false, true, false, QBColor(15), QBColor(13), QBColor(15)};
const EtatBoutons ARRET_DEMANDE{false, true, true, QBColor(10), QBColor(15), QBColor(10)};
const EtatBoutons ARRETE{true, false, true, QBColor(10), QBColor(15), QBColor(10)};
const EtatBoutons TERMINE{true, false, false, QBColor(10), QBColor(15), QBColor(15)};

class Commandes : public Panneau {
protected:
    // Reads the three enabled states first and then the three backgrounds, in the field order of
    // EtatBoutons.
    EtatBoutons boutons() const {
        return {ui.actif(Ctl::Cmd_MA),   ui.actif(Ctl::Cmdstop),  ui.actif(Ctl::CmdReprise),
                ui.fond(Ctl::Cmd_MA),    ui.fond(Ctl::Cmdstop),   ui.fond(Ctl::CmdReprise)};
    }
};

TEST_F(Commandes, LesLancementsAlternentLesCouleurs) {
    preparerChuteCourte();
    const Couleur premiere[] = {ROSE, ORANGE, ROSE};
    // Three launches of the same fall, one after another. Each launch's colour is sampled inside
    // its first event pass, where CCL already holds it. CCL1 keeps that colour and CCL2 keeps the
    // other one.
    for (Couleur attendue : premiere) {
        Couleur tracee = 0;
        pendantLaPasse(1, [&] { tracee = k.e.CCL; });
        ui.cliquer(Ctl::Cmd_MA);
        EXPECT_EQ(k.fin, FinVol::Impact);
        EXPECT_EQ(tracee, attendue);
        EXPECT_EQ(k.e.CCL1, attendue);
        EXPECT_EQ(k.e.CCL2, attendue == ROSE ? ORANGE : ROSE);
    }
    // After three launches MA is 1, following the parity of the launch count.
    EXPECT_EQ(k.e.MA, 1);
}

TEST_F(Commandes, EtatsDesBoutonsArretEtReprise) {
    preparerChuteCourte();
    EtatBoutons pendantVol{}, apresStop{};
    // Stop is clicked inside the third pass. The buttons read just after the click still show a
    // run in progress. The run only ends, with FinVol::Arret, after that pass returns.
    pendantLaPasse(3, [&] {
        pendantVol = boutons();
        ui.cliquer(Ctl::Cmdstop);
        apresStop = boutons();
    });
    ui.cliquer(Ctl::Cmd_MA);
    EXPECT_EQ(pendantVol, EN_VOL);
    EXPECT_EQ(apresStop, ARRET_DEMANDE);
    EXPECT_EQ(k.fin, FinVol::Arret);
    EXPECT_EQ(boutons(), ARRETE);
    // STP has been cleared by the end of the stopped run, and the resume below runs on to an
    // impact.
    EXPECT_EQ(k.e.STP, 0);

    // Colours and MA are saved so the resume can be shown not to count as a new launch.
    Couleur ccl1 = k.e.CCL1, ccl2 = k.e.CCL2;
    int ma = k.e.MA;
    EtatBoutons pendantReprise{};
    int repr = -1;
    // REPR is read in the resumed run's first pass, where it is 1. The buttons there look as in
    // any flight.
    pendantLaPasse(1, [&] {
        pendantReprise = boutons();
        repr = k.e.REPR;
    });
    ui.cliquer(Ctl::CmdReprise);
    EXPECT_EQ(pendantReprise, EN_VOL);
    EXPECT_EQ(repr, 1);
    EXPECT_EQ(k.fin, FinVol::Impact);
    EXPECT_EQ(boutons(), TERMINE);
    // A resume changes neither the parity of the launches nor the colours.
    EXPECT_EQ(k.e.MA, ma);
    EXPECT_EQ(k.e.CCL1, ccl1);
    EXPECT_EQ(k.e.CCL2, ccl2);

    // Removes the resume's hook so no callback stays installed for what follows.
    ui.pendantPasse = nullptr;
    taper("40");  // a recomputation: back to Ready
    // A recomputation enables Lance and disables both Stop and Reprise.
    EXPECT_EQ(boutons().lance, true);
    EXPECT_FALSE(ui.actif(Ctl::Cmdstop));
    EXPECT_FALSE(ui.actif(Ctl::CmdReprise));
}

TEST_F(Commandes, RepriseDansLaPasseDuStopIgnoree) {
    preparerChuteCourte();
    long passesPendantReprise = -1;
    int stp = -1, repr = -1;
    // Reprise is clicked in the same pass as Stop. ui.passes shows it starts no run of its own,
    // STP stays 1 and REPR stays 0, so the current run still ends on the stop.
    pendantLaPasse(3, [&] {
        ui.cliquer(Ctl::Cmdstop);
        long avant = ui.passes;
        ui.cliquer(Ctl::CmdReprise);  // enabled by "Stop", but a run is still going on
        passesPendantReprise = ui.passes - avant;
        stp = k.e.STP;
        repr = k.e.REPR;
    });
    ui.cliquer(Ctl::Cmd_MA);
    EXPECT_EQ(passesPendantReprise, 0);
    EXPECT_EQ(stp, 1);
    EXPECT_EQ(repr, 0);
    EXPECT_EQ(k.fin, FinVol::Arret);
    EXPECT_EQ(boutons(), ARRETE);
    EXPECT_FALSE(k.volEnCours);
}

TEST_F(Commandes, LanceIgnorePendantUnVol) {
    preparerChuteCourte();
    int ma = -1;
    long passes = -1;
    pendantLaPasse(2, [&] {
        long avant = ui.passes;
        // Called directly, bypassing the button's disabled state. No pass is run, MA stays 1, and
        // the running fall still reaches its impact.
        Cmd_MA_Click(k);  // "Lance" is disabled in flight; the handler itself refuses too
        passes = ui.passes - avant;
        ma = k.e.MA;
    });
    ui.cliquer(Ctl::Cmd_MA);
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(ma, 1);
    EXPECT_EQ(k.fin, FinVol::Impact);
}

TEST_F(Commandes, LeGlobeRepartALAngleZeroSansRotation) {
    preparerChuteCourte();
    // ADH is set before the launch, and the first pass already sees 0. The first two scene
    // drawings carry EFTR 1 and then EFTR 0.
    k.e.ADH = 1.2;
    double adh = -1;
    pendantLaPasse(1, [&] { adh = k.e.ADH; });
    ui.cliquer(Ctl::Cmd_MA);
    EXPECT_EQ(adh, 0);
    // ASSERT rather than EXPECT, because reading eftrDessins[1] with fewer than two drawings would
    // index out of range.
    ASSERT_GE(eftrDessins.size(), 2u);
    EXPECT_EQ(eftrDessins[0], 1);  // the globe at its old angle painted over
    EXPECT_EQ(eftrDessins[1], 0);

    ui.cliquer(Ctl::CheckRot_Terre);  // rotation shown: the globe keeps its angle
    EXPECT_EQ(k.e.MDR, 0);
    k.e.ADH = 1.2;
    adh = -1;
    pendantLaPasse(1, [&] { adh = k.e.ADH; });
    ui.cliquer(Ctl::Cmd_MA);
    EXPECT_EQ(adh, 1.2);
}

TEST_F(Commandes, CommandesDeVitesse) {
    // Before MnuCMVAct the V+ button is disabled, so the click leaves DXY at 0.
    ui.cliquer(Ctl::CommandVplus);  // unavailable at start-up
    EXPECT_EQ(k.e.DXY, 0);

    ui.cliquer(Ctl::MnuCMVAct);
    EXPECT_TRUE(ui.actif(Ctl::CommandVplus));
    EXPECT_TRUE(ui.actif(Ctl::CommandVmoins));
    EXPECT_FALSE(ui.actif(Ctl::MnuCMVAct));
    EXPECT_TRUE(ui.actif(Ctl::MnuCmVinact));
    EXPECT_EQ(ui.fond(Ctl::CommandVmoins), RGB(150, 230, 150));
    EXPECT_EQ(ui.fond(Ctl::CommandVplus), RGB(230, 160, 230));

    // V+ scales each component by 1.05, for example VX 1000 becomes 1050. Checking CheckAPD first
    // shows that V+ also clears the box and AR1T and sets DXY.
    k.e.VX = 1000, k.e.VY = -2000, k.e.VZ = 300;
    ui.cliquer(Ctl::CheckAPD);
    EXPECT_EQ(k.e.AR1T, 1);
    ui.cliquer(Ctl::CommandVplus);
    EXPECT_EQ(ui.valeur(Ctl::CheckAPD), 0);
    EXPECT_EQ(k.e.AR1T, 0);
    EXPECT_EQ(k.e.DXY, 1);
    EXPECT_DOUBLE_EQ(k.e.VX, 1050);

    ui.cliquer(Ctl::CheckAPD);
    k.e.DXY = 0;
    // V- scales the already raised components by 0.95. For example VY goes -2000 to -2100 with V+,
    // then to -1995. VZ goes 300 to 315, then to 299.25. CheckAPD is checked again first to show
    // V- clears AR1T.
    ui.cliquer(Ctl::CommandVmoins);
    EXPECT_EQ(k.e.AR1T, 0);
    EXPECT_EQ(k.e.DXY, 1);
    EXPECT_DOUBLE_EQ(k.e.VX, 997.5);  // 1.05 × 0.95, not the speed itself
    EXPECT_DOUBLE_EQ(k.e.VY, -1995);
    EXPECT_DOUBLE_EQ(k.e.VZ, 299.25);

    // Deactivating swaps the two menu entries back, disables both buttons and restores the
    // start-up grey of V+.
    ui.cliquer(Ctl::MnuCmVinact);
    EXPECT_FALSE(ui.actif(Ctl::CommandVplus));
    EXPECT_FALSE(ui.actif(Ctl::CommandVmoins));
    EXPECT_TRUE(ui.actif(Ctl::MnuCMVAct));
    EXPECT_FALSE(ui.actif(Ctl::MnuCmVinact));
    EXPECT_EQ(ui.fond(Ctl::CommandVplus), RGB(200, 200, 200));
}

TEST_F(Commandes, VPlusPendantUnVol) {
    preparerChuteCourte();
    ui.cliquer(Ctl::MnuCMVAct);
    double avant = 0, apres = 0;
    // V+ clicked during the fourth pass scales VX by 1.05 at once, while the body is in flight.
    pendantLaPasse(4, [&] {
        avant = k.e.VX;
        ui.cliquer(Ctl::CommandVplus);
        apres = k.e.VX;
    });
    ui.cliquer(Ctl::Cmd_MA);
    EXPECT_LT(avant, 0);  // falling towards the centre along the first axis
    EXPECT_DOUBLE_EQ(apres, 1.05 * avant);
}

TEST_F(Commandes, CasDeLaMiseAPoste) {
    int preparations = 0;
    // MAPSG is replaced by a counter. With MPSG at 1, V+ only sets GTO to 4, while V- scales as
    // usual. Reprise and Efface each call MAPSG instead of doing their usual work.
    k.MAPSG = [&](Contexte&) { ++preparations; };
    k.e.MPSG = 1;
    ui.cliquer(Ctl::MnuCMVAct);
    ui.cliquer(Ctl::CheckAPD);
    k.e.VX = 1000;

    ui.cliquer(Ctl::CommandVplus);  // orders the transfer burn only
    EXPECT_EQ(k.e.GTO, 4);
    EXPECT_EQ(k.e.VX, 1000);
    EXPECT_EQ(ui.valeur(Ctl::CheckAPD), 1);

    ui.cliquer(Ctl::CommandVmoins);  // slows down as in any case
    EXPECT_DOUBLE_EQ(k.e.VX, 950);
    EXPECT_EQ(ui.valeur(Ctl::CheckAPD), 0);

    // Reprise is enabled by hand so its click reaches the handler. ui.passes and Lance's
    // background show that no run starts.
    ui.activer(Ctl::CmdReprise, true);
    long passes = ui.passes;
    Couleur fondLance = ui.fond(Ctl::Cmd_MA);
    ui.cliquer(Ctl::CmdReprise);  // prepares the case again, starts no run
    EXPECT_EQ(preparations, 1);
    EXPECT_EQ(ui.passes, passes);
    EXPECT_EQ(ui.fond(Ctl::Cmd_MA), fondLance);
    EXPECT_TRUE(ui.actif(Ctl::Cmd_MA));

    // TABX[5] set to 1 tells whether Efface cleared. It stays at 1 while MPSG is 1, and returns to
    // 0 once MPSG is 0.
    k.e.TABX[5] = 1;
    ui.cliquer(Ctl::CmdEfface);  // instead of clearing
    EXPECT_EQ(preparations, 2);
    EXPECT_EQ(k.e.TABX[5], 1);

    k.e.MPSG = 0;
    ui.cliquer(Ctl::CmdEfface);
    EXPECT_EQ(preparations, 2);
    EXPECT_EQ(k.e.TABX[5], 0);
}

TEST_F(Commandes, StopRendEffaceDisponible) {
    ui.activer(Ctl::CmdEfface, false);
    Cmdstop_Click(k);
    EXPECT_TRUE(ui.actif(Ctl::CmdEfface));
    EXPECT_EQ(k.e.STP, 1);
    EXPECT_EQ(k.e.RTG, 0);
}

TEST_F(Commandes, RazRestaureLaSituationDeDepart) {
    // Conditions, options, the message line and the mouse-turned view are all changed. mnuRaz must
    // restore the start-up values, except VALVAR[2] and the view in use.
    choisir(2);
    taper("3.3");  // the speed relative to the Earth, kept by the reset
    choisir(0);
    taper("500");
    choisir(4);
    k.e.INFO = 31;
    k.e.MPSG = 1;
    ui.definirTexte(Ctl::TextMAP, "Missile");
    ui.cliquer(Ctl::CheckAPD);
    k.e.SN = 0.5, k.e.CS2 = 0.25, k.e.F = 4;  // a view turned and zoomed with the mouse
    // XI is recomputed from the restored altitude: 6380000 m + 15000 km × 1000 = 21380000 m.
    double xi = k.e.XI;

    ui.cliquer(Ctl::mnuRaz);

    const Etat& e = k.e;
    EXPECT_EQ(e.VALVAR[2], 3.3);
    EXPECT_EQ(e.VALVAR[0], 15000);
    EXPECT_EQ(e.VALVAR[1], 0);
    EXPECT_EQ(e.VALVAR[3], 0);
    EXPECT_EQ(e.VALVAR[4], 90);
    EXPECT_EQ(e.VALVAR[5], 0);
    EXPECT_EQ(e.MDVI, 0);
    EXPECT_EQ(e.INFO, 0);
    EXPECT_EQ(e.MPSG, 0);
    EXPECT_EQ(e.REF, 0);
    EXPECT_EQ(e.NVAR, 1);
    EXPECT_EQ(e.XDMIN, 0);
    EXPECT_EQ(e.XDMAX, 15);
    EXPECT_EQ(e.AR1T, 0);
    EXPECT_EQ(ui.valeur(Ctl::CheckAPD), 0);
    EXPECT_EQ(ui.texte(Ctl::TextComment), "Vitesse Init./ R\u00e9f.G\u00e9oc. de 0 \u00e0 15 km/s");
    EXPECT_EQ(ui.texte(Ctl::TextMAP), "");
    EXPECT_EQ(ui.texte(CmdVar(4)), "Azimut du tir : 90 \u00b0");
    // Slot 1, the one NVAR points to after the reset, is the only highlighted button.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ui.fond(CmdVar(i)), QBColor(i == 1 ? 14 : 15));
    EXPECT_NE(e.XI, xi);
    EXPECT_DOUBLE_EQ(e.XI, 21380000);
    // The start-up view is recorded, not applied: the view in use stays.
    EXPECT_EQ(e.AE, 30);
    EXPECT_EQ(e.AD, -15);
    EXPECT_EQ(e.HSF, 500);
    EXPECT_EQ(e.SN, 0.5);
    EXPECT_EQ(e.CS2, 0.25);
    EXPECT_EQ(e.F, 4);
}

TEST_F(Commandes, RazAvecRotationTerreCochee) {
    // MDR 0 means the rotation is shown, and 2 means it is not. After the reset the box stays
    // checked with MDR at 2. The first click then unchecks it without changing MDR, and the second
    // brings MDR back to 0.
    ui.cliquer(Ctl::CheckRot_Terre);
    EXPECT_EQ(k.e.MDR, 0);
    ui.cliquer(Ctl::mnuRaz);
    EXPECT_EQ(ui.valeur(Ctl::CheckRot_Terre), 1);  // the box stays checked...
    EXPECT_EQ(k.e.MDR, 2);                         // ...while the rotation is not shown
    ui.cliquer(Ctl::CheckRot_Terre);
    EXPECT_EQ(ui.valeur(Ctl::CheckRot_Terre), 0);
    EXPECT_EQ(k.e.MDR, 2);
    ui.cliquer(Ctl::CheckRot_Terre);
    EXPECT_EQ(k.e.MDR, 0);
}

// Each option lives in the settings: a verb sets it and its box shows it without running the
// box's handler; a click on the box sets it; the two ground-track options exclude each other.
TEST_F(Commandes, UneOptionVitDansLesReglagesEtSaCaseLaMontre) {
    // champ points at the option's own int field in Etat, so one loop checks every option. actif
    // and inactif are that field's values when on and off, for example MDR 0 and 2.
    struct Cas {
        Option option;
        Ctl caseACocher;
        int Etat::*champ;
        int actif, inactif;
    };
    const Cas cas[] = {
        {Option::Trajectoire, Ctl::CheckTrajectoire, &Etat::MODAF, 1, 0},
        {Option::RotationTerre, Ctl::CheckRot_Terre, &Etat::MDR, 0, 2},
        {Option::ArretDepart, Ctl::CheckAPD, &Etat::AR1T, 1, 0},
        {Option::TraceSol, Ctl::Checktrace, &Etat::ATR, 1, 0},
        {Option::TraceSeule, Ctl::ChecktraceSeule, &Etat::PST, 1, 0},
    };
    long evenements = 0;
    auto gestionnaire = ui.gestionnaire;
    // Wraps the controls' handler to count the events reaching it, so a verb updating a box is
    // seen to run no handler.
    ui.gestionnaire = [&](Ctl c) {
        ++evenements;
        gestionnaire(c);
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(nomControle(c.caseACocher));
        if (c.option == Option::TraceSol) changerReferentiel(k);  // terrestrial frame only
        evenements = 0;
        // Qualified with kestrune:: because the fixture's own choisir takes a slot instead.
        kestrune::choisir(k, c.option, true);
        EXPECT_EQ(k.e.*c.champ, c.actif);
        EXPECT_TRUE(option(k.e, c.option));
        EXPECT_EQ(ui.valeur(c.caseACocher), 1);
        EXPECT_EQ(evenements, 0);  // no handler ran
        ui.cliquer(c.caseACocher);
        EXPECT_EQ(k.e.*c.champ, c.inactif);
        EXPECT_EQ(ui.valeur(c.caseACocher), 0);
        ui.cliquer(c.caseACocher);
        EXPECT_EQ(k.e.*c.champ, c.actif);
    }
    // The ground track alone is on: the track with the trajectory turns it off, box included.
    ui.cliquer(Ctl::Checktrace);
    EXPECT_EQ(k.e.ATR, 1);
    EXPECT_EQ(k.e.PST, 0);
    EXPECT_EQ(ui.valeur(Ctl::ChecktraceSeule), 0);
}

TEST_F(Commandes, QuitterPendantUnVol) {
    preparerChuteCourte();
    // mnuQuitter inside the third pass closes the window. The run then ends with FinVol::Fermeture
    // and leaves volEnCours false.
    pendantLaPasse(3, [&] { ui.cliquer(Ctl::mnuQuitter); });
    ui.cliquer(Ctl::Cmd_MA);
    EXPECT_TRUE(ui.ferme);
    EXPECT_EQ(k.fin, FinVol::Fermeture);
    EXPECT_FALSE(k.volEnCours);
}

}  // namespace
}  // namespace kestrune
