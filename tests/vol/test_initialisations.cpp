/*
 * Checks the start-up state a Banc sets up and what conditions() and Initialisations produce. It
 * covers the initial position and velocity components, the control texts and enabled states, and
 * the choice of G0 by REF and altitude. It also checks that an input of 3.08 km/s is taken as
 * 3076.25 m/s, and how the readouts are rounded.
 */
#include <gtest/gtest.h>

#include "Banc.h"
#include "Nombres.h"

using namespace kestrune;
using kestrune::test::Banc;

TEST(Initialisations, SituationDeDepart) {
    Banc b;
    // 21 380 km is the 6380 km Earth radius plus the 15000 km altitude of the first readout.
    EXPECT_DOUBLE_EQ(b.e.XI, 21380000);
    EXPECT_EQ(b.e.YI, 0);
    EXPECT_EQ(b.e.ZI, 0);
    EXPECT_EQ(b.e.VIRG, 0);
    EXPECT_EQ(b.ui.texte(Ctl::TextVcir), "Vc: 4.32");
    EXPECT_EQ(b.ui.texte(Ctl::TextVlib), "VL: 6.11");
    EXPECT_EQ(b.ui.texte(Ctl::TextDT5), "d t = .5 s");
    EXPECT_EQ(b.ui.texte(Ctl::TextVit), "0");
    EXPECT_EQ(b.ui.texte(CmdVar(0)), "Altitude Initiale : 15000 km");
    EXPECT_EQ(b.ui.texte(CmdVar(1)), "Vitesse Init./RG : 0 km/s");
    // With no speed in the geocentric frame, the body still moves relative to the turning Earth:
    // 7.292122e-5 × 21 380 000 m ≈ 1559 m/s, shown as 1.56.
    EXPECT_EQ(b.ui.texte(CmdVar(2)), "Vitesse Init./RT : 1.56 km/s");
    EXPECT_EQ(b.ui.texte(CmdVar(4)), "Azimut du tir : 90 °");
    EXPECT_FALSE(b.ui.actif(CmdVar(4)));
    EXPECT_FALSE(b.ui.actif(CmdVar(5)));
    EXPECT_FALSE(b.ui.actif(Ctl::Cmdstop));
    EXPECT_FALSE(b.ui.actif(Ctl::CmdReprise));
    EXPECT_DOUBLE_EQ(b.e.DT, 0.5);
    EXPECT_NEAR(b.e.WW, 7.292122e-5, 5e-12);
}

TEST(Initialisations, VitesseNulleDansLeReferentielTerrestreALEquateur) {
    Banc b;
    // With MDVI = 1 and VALVAR[2] = 0 the readouts swap from the start-up ones: 1.56 km/s against
    // the geocentric frame and 0 against the Earth.
    b.e.MDVI = 1;
    b.e.VALVAR[2] = 0;
    b.conditions(15000, 0);
    double r = (6380 + 15000) * 1000.0;
    EXPECT_DOUBLE_EQ(b.e.VYI, b.e.WW * r);  // the body turns with the Earth
    EXPECT_NEAR(b.e.VXI, 0, 1e-9);
    EXPECT_EQ(b.ui.texte(CmdVar(1)), "Vitesse Init./RG : 1.56 km/s");
    EXPECT_EQ(b.ui.texte(CmdVar(2)), "Vitesse Init./RT : 0 km/s");
    EXPECT_NEAR(b.e.VIRTINI, 0, 1.0);
}

TEST(Initialisations, RegleDe9793EtSonEchoDansLesLectures) {
    struct Cas {
        int ref;
        double altitude;
        double g0;
    };
    // G0 becomes 9.793 only with REF = 1 at 35785 km; REF = 0, or an altitude of 25000 km, keeps
    // 9.8005.
    const Cas cas[] = {{1, 35785, 9.793}, {0, 35785, 9.8005}, {1, 25000, 9.8005}};
    for (const Cas& c : cas) {
        Banc b;
        b.e.MDVI = 1;
        b.e.VALVAR[2] = 0;
        b.e.REF = c.ref;
        b.conditions(c.altitude, 0);
        EXPECT_EQ(b.e.G0, c.g0) << c.ref << " " << c.altitude;
    }
    // The speeds shown use the G0 left by the previous call: 9.793 echoes once.
    Banc b;
    b.e.MDVI = 1;
    b.e.VALVAR[2] = 0;
    b.e.REF = 1;
    b.conditions(35785, 0);
    b.e.REF = 0;
    Initialisations(b.k);
    EXPECT_EQ(b.e.G0, 9.8005);
    double r0 = 35785e3 + 6380e3;
    // Rebuilds the readout: the circular speed 6380e3·sqrt(G0/r0) in m/s is divided by 10,
    // rounded, then scaled by 0.01 to give km/s with two decimals.
    auto vc = [&](double g0) { return "Vc:" + formeStr(0.01 * nearest(6380e3 * std::sqrt(g0 / r0) / 10)); };
    EXPECT_EQ(b.ui.texte(Ctl::TextVcir), vc(9.793));
    Initialisations(b.k);
    EXPECT_EQ(b.ui.texte(Ctl::TextVcir), vc(9.8005));
}

TEST(Initialisations, VitesseDe308EstCelleDuGeostationnaire) {
    // Only 3.08 is replaced; its neighbours convert to plain metres per second.
    const double cas[][2] = {{3.08, 3076.25}, {3.07, 3070}, {3.09, 3090}};
    for (const auto& c : cas) {
        Banc b;
        b.conditions(35785, c[0]);
        EXPECT_DOUBLE_EQ(b.e.VI, c[1]) << c[0];
    }
}

TEST(Initialisations, DirectionsDeLaVitesse) {
    Banc b;
    b.conditions(200, 7.79, 0, 90, 0);
    EXPECT_NEAR(b.e.VYI, 7790, 1e-6);
    EXPECT_NE(b.e.VZI, 0);  // cos(PI/2) is not 0 with PI = 3.141592
    EXPECT_LT(std::abs(b.e.VZI), 0.01);
    EXPECT_EQ(b.ui.texte(Ctl::TextVit), "7.79");
    EXPECT_TRUE(b.ui.actif(CmdVar(4)));
    // Straight up at latitude 30: along the local vertical, but for the rounding of PI.
    b.conditions(200, 5, 30, 0, 90);
    EXPECT_NEAR(b.e.VXI, 5000 * std::cos(30 * b.e.PI / 180), 0.01);
    EXPECT_NEAR(b.e.VZI, 5000 * std::sin(30 * b.e.PI / 180), 0.01);
    EXPECT_NEAR(b.e.VYI, 0, 1e-3);
}

TEST(Initialisations, EgaliteDeVitesseCirculaireArrondieAuPair) {
    // The readout rounds Vc / 10 to the nearest, ties to even: 4325 m/s shows 4.32, 4335 4.34.
    EXPECT_EQ(formeStr(0.01 * nearest(4325.0 / 10)), " 4.32");
    EXPECT_EQ(formeStr(0.01 * nearest(4335.0 / 10)), " 4.34");
}
