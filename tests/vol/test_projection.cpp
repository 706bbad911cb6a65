/*
 * Checks `projeter` and `versEcran` on the default bench view. A point on the observer's line of
 * sight lands on the screen centre (`XXI`, `YYI`), and its mirror point is hidden. The hiding
 * test's bounds on `q` and on ρ against `RP` are strict. Polar elevations still give finite
 * coordinates. Fixed screen coordinates come from plane coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BancVue.h"

using namespace kestrune;
using kestrune::test::BancVue;

TEST(Projection, ObservateurAuDemarrage) {
    BancVue b;
    const Etat& e = b.e;
    double deg = e.PI / 180;
    // Observer at azimuth +15°, elevation 30°: a point on the line of sight lands on the centre.
    double dir[3] = {std::cos(30 * deg) * std::cos(15 * deg), std::cos(30 * deg) * std::sin(15 * deg),
                     std::sin(30 * deg)};
    Projection p = projeter(e, dir[0] * e.RT, dir[1] * e.RT, dir[2] * e.RT, 0);
    EXPECT_NEAR(p.ecran.x, e.XXI, 1e-6);
    EXPECT_NEAR(p.ecran.y, e.YYI, 1e-6);
    EXPECT_NEAR(p.q, 1 - e.RT / e.RR, 1e-12);
    EXPECT_FALSE(p.cache);
    Projection miroir = projeter(e, -dir[0] * e.RT, -dir[1] * e.RT, -dir[2] * e.RT, 0);
    EXPECT_TRUE(miroir.cache);  // the far hemisphere is behind the Earth
}

TEST(Projection, CentreDeLaTerreAvecLDecalage) {
    BancVue b;
    const Etat& e = b.e;
    Projection p = projeter(e, 0, 0, 0, e.DX);
    EXPECT_DOUBLE_EQ(p.q, 1 - 10 * e.CS * e.CS2 / e.RR);
    EXPECT_LT(p.q, 1);
    EXPECT_FALSE(p.cache);
    EXPECT_NEAR(p.ecran.x, e.XXI, 0.5);
    EXPECT_NEAR(p.ecran.y, e.YYI, 0.5);
}

TEST(Projection, LesBornesDuTestDeMasquageSontStrictes) {
    BancVue b;
    Etat& e = b.e;
    e.AD = 0, e.AE = 0;
    // After changing `AD` and `AE`, `calculTrigo` must run again, or `projeter` keeps the bench's
    // earlier trigonometric values.
    calculTrigo(e);
    // In the plane through the centre: q is exactly 1, never hidden.
    Projection plan = projeter(e, 0, 1000, 1000, 0);
    EXPECT_EQ(plan.q, 1);
    EXPECT_FALSE(plan.cache);
    // Beyond that plane, ρ exactly RP is not hidden; just inside it is.
    Projection loin = projeter(e, -3e6, 4e6, 1e6, 0);
    ASSERT_GT(loin.q, 1);
    double rho = std::sqrt(loin.sx * loin.sx + loin.sy * loin.sy);
    e.RP = rho;
    EXPECT_FALSE(projeter(e, -3e6, 4e6, 1e6, 0).cache);
    // `nextafter` toward 1.0 gives the largest double below `rho`, so ρ now exceeds `RP` by one
    // step and the point becomes hidden.
    e.RP = std::nextafter(rho, 1.0);
    EXPECT_TRUE(projeter(e, -3e6, 4e6, 1e6, 0).cache);
}

TEST(Projection, VuesPolairesNeDegenerentPas) {
    for (double ae : {90.0, -90.0}) {
        BancVue b;
        b.e.AE = ae;
        calculTrigo(b.e);
        // At ±90° `CS2` must stay nonzero yet below 1e-6, so the pole still projects to finite
        // coordinates near the centre.
        EXPECT_NE(b.e.CS2, 0) << ae;
        EXPECT_LT(std::abs(b.e.CS2), 1e-6);
        Projection pole = projeter(b.e, 0, 0, b.e.RT * (ae > 0 ? 1 : -1), 0);
        EXPECT_TRUE(std::isfinite(pole.ecran.x) && std::isfinite(pole.ecran.y));
        EXPECT_NEAR(pole.ecran.x, b.e.XXI, 1);
        EXPECT_NEAR(pole.ecran.y, b.e.YYI, 1);
        EXPECT_FALSE(pole.cache);
        // The opposite pole, behind the Earth, must be hidden; the `sy` term is multiplied by
        // zero.
        EXPECT_TRUE(projeter(b.e, 0, 0, -pole.sy * 0 - b.e.RT * (ae > 0 ? 1 : -1), 0).cache);
    }
}

TEST(Projection, CorrespondanceAvecLEcran) {
    BancVue b;
    // Roughly 69444 twips per unit in x (0.025 → 1736.1) and 66667 in y, with y growing downward.
    // For example, (-0.09, 0.06) gives 7250 − 6250 = 1000 and 6000 − 4000 = 2000.
    EXPECT_NEAR(versEcran(b.e, 0.025, 0).x, 7250 + 1736.1, 0.05);
    EXPECT_NEAR(versEcran(b.e, 0, -0.025).y, 6000 + 1666.7, 0.05);
    EXPECT_DOUBLE_EQ(versEcran(b.e, -0.09, 0.06).x, 1000);
    EXPECT_DOUBLE_EQ(versEcran(b.e, -0.09, 0.06).y, 2000);
    EXPECT_DOUBLE_EQ(versEcran(b.e, 0, 0).x, 7250);
    EXPECT_DOUBLE_EQ(versEcran(b.e, 0, 0).y, 6000);
}
