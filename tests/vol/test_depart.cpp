#include <gtest/gtest.h>

#include <cmath>

#include "BancVue.h"

using namespace kestrune;
using kestrune::test::BancVue;

namespace {

constexpr double VRAI_PI = 3.14159265358979323846;

// A circular orbit in trace mode (altitude in km, HSDT position), stopped after a number of
// revolutions.
struct Orbite : BancVue {
    int changements = 0;
    int revolutions = 0;
    double dmin = 1e9;
    double yPrec = 0;
    Couleur ccl = 0;
    double periode = 0;

    Orbite(double altitude, int hsdt, int tours) {
        double r = e.RT + altitude * 1000;
        periode = 2 * VRAI_PI * std::sqrt(r * r * r / (e.G0 * e.R2));
        conditions(altitude, std::sqrt(e.G0 * e.R2 / r) / 1000, 0, 90, 0, hsdt);
        e.MODAF = 1;
        apresPas = [this, tours](Contexte& kk, const Pas& p) {
            if (p.numero == 1) ccl = kk.e.CCL;
            if (kk.e.CCL != ccl) ++changements, ccl = kk.e.CCL;
            if (p.numero > 1) dmin = std::min(dmin, kk.e.DD2);
            if (yPrec < 0 && p.py >= 0 && ++revolutions == tours) kk.e.STP = 1;
            yPrec = p.py;
        };
    }
};

}  // namespace

TEST(PointDeDepart, LaCouleurChangeAChaqueRetour) {
    Orbite o(500, 5, 3);
    o.lancerVol();
    EXPECT_EQ(o.k.fin, FinVol::Arret);
    EXPECT_EQ(o.changements, 3);
}

TEST(PointDeDepart, ArretAuPremierRetourSansReprise) {
    Orbite o(500, 5, 3);
    o.ui.definirValeur(Ctl::CheckAPD, 1);
    o.e.AR1T = 1;
    o.ui.activer(Ctl::CmdReprise, true);
    o.lancerVol();
    EXPECT_EQ(o.k.fin, FinVol::Depart);
    EXPECT_NEAR(o.e.TS, o.periode, 0.01 * o.periode);
    EXPECT_EQ(o.changements, 0);
    EXPECT_FALSE(o.ui.actif(Ctl::CmdReprise));
    EXPECT_EQ(o.ui.fond(Ctl::Cmd_MA), QBColor(10));
    EXPECT_EQ(o.ui.fond(Ctl::CmdReprise), QBColor(15));
}

TEST(PointDeDepart, UnPasTropGrandNeDeclenchePas) {
    // dt = 10 s on an orbit of 5675 s, zoomed in twice: the body comes back half a step (about
    // 40 twips on the screen) away from its departure point and never within 10 twips of it.
    Orbite o(0, 100, 1);
    double r = std::cbrt(o.e.G0 * o.e.R2 * std::pow(5675 / (2 * VRAI_PI), 2));
    Orbite p((r - o.e.RT) / 1000, 100, 1);
    p.e.F = 5, p.e.RP = 0.05;
    p.e.AR1T = 1;
    p.lancerVol();
    EXPECT_EQ(p.k.fin, FinVol::Arret);
    EXPECT_EQ(p.revolutions, 1);
    EXPECT_GE(p.dmin, 10);
    EXPECT_EQ(p.changements, 0);
}
