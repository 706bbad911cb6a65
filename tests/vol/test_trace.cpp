#include <gtest/gtest.h>

#include <cmath>

#include "BancVue.h"
#include "Trace.h"

using namespace kestrune;
using kestrune::test::BancVue;
using kestrune::test::Operation;

namespace {

// A bench ready to plot points one by one, as the loop does.
struct BancTrace : BancVue {
    EtatTrace t;
    BancTrace() {
        e.XXA = e.YYA = 0;
        e.CCL1 = RGB(250, 0, 150);
        e.CCL2 = RGB(255, 210, 100);
        e.CCL = e.CCL2;
        e.XXD = e.YYD = -100000;  // a departure point far away
    }
    // Plots the body at (x, y, z) metres, run time T.
    void tracer(double x, double y, double z, double T, int sol = 0) {
        e.X = x, e.Y = y;
        tracerPoint(k, t, z, std::sqrt(x * x + y * y + z * z), T, sol);
    }
};

}  // namespace

TEST(Trace, UnPointTresLointainNeTouchePersonne) {
    BancTrace b;
    b.e.XX = 123, b.e.YY = 456;
    b.tracer(0.95 * b.e.RR, 0, 0, 10);
    EXPECT_EQ(b.e.XX, 123);
    EXPECT_EQ(b.e.YY, 456);
    EXPECT_TRUE(b.surface.ops.empty());
    EXPECT_EQ(b.t.indice, 0);
}

// Off the picture nothing is drawn, but the path is stored every 75 twips, as behind the globe,
// for a later view that shows it.
TEST(Trace, UnPointHorsEcranNeDessineRienMaisEstGarde) {
    BancTrace b;
    b.tracer(0, 40 * b.e.RT, 0, 0);  // far to the right of the window, first step
    EXPECT_GT(b.e.XX, b.e.XXM + 3000);
    EXPECT_TRUE(b.surface.ops.empty());
    EXPECT_EQ(b.t.indice, 1);
    EXPECT_EQ(b.e.TABX[0], 0);
    EXPECT_EQ(b.e.TABY[0], 40 * b.e.RT);
    EXPECT_EQ(b.e.CCL, b.e.CCL1);  // the colour is reset before the off-screen test
    b.tracer(0, 40 * b.e.RT + 1000, 0, 10);  // a few twips further: not stored again
    EXPECT_TRUE(b.surface.ops.empty());
    EXPECT_EQ(b.t.indice, 1);
}

TEST(Trace, SoixanteQuinzeTwipsExactement) {
    for (int modaf : {0, 1}) {
        BancTrace b;
        b.e.MODAF = modaf;
        Projection p = projeter(b.e, 2 * b.e.RT, 0, 0, 0);
        b.e.XXA = p.ecran.x - 75;
        b.e.YYA = p.ecran.y;
        b.tracer(2 * b.e.RT, 0, 0, 10);
        if (modaf == 0) {
            EXPECT_EQ(b.e.XXA, p.ecran.x) << "the marker moves";
            EXPECT_EQ(b.t.indice, 1);
        } else {
            EXPECT_EQ(b.e.XXA, p.ecran.x - 75) << "no trace point stored";
            EXPECT_EQ(b.t.indice, 0);
        }
    }
}

TEST(Trace, LAnneauRepartACellZero) {
    BancTrace b;
    for (int i = 1; i <= 1002; ++i) {
        b.e.X = i, b.e.Y = 0;
        stockerPoint(b.k, b.t, 0);
        if (i == 1001) {
            EXPECT_EQ(b.e.TABX[1000], 1001);
        }
    }
    EXPECT_EQ(b.e.TABX[0], 1002);
    EXPECT_EQ(b.t.indice, 1);
}

TEST(Trace, PointAuSolCacheSuitLaBrancheCachee) {
    BancTrace b;
    b.e.REF = 1;
    b.e.XXA = 500, b.e.YYA = 600;
    long pauses = b.ui.pauses;
    double deg = b.e.PI / 180;
    double dir[3] = {std::cos(30 * deg) * std::cos(15 * deg), std::cos(30 * deg) * std::sin(15 * deg),
                     std::sin(30 * deg)};
    b.tracer(-dir[0] * b.e.RT, -dir[1] * b.e.RT, -dir[2] * b.e.RT, 100, 1);
    ASSERT_EQ(b.surface.ops.size(), 1u);
    EXPECT_EQ(b.surface.ops[0].x1, 500);
    EXPECT_EQ(b.surface.ops[0].couleur, QBColor(1));  // the marker wiped in the background colour
    EXPECT_EQ(b.ui.pauses, pauses + 1);
    EXPECT_EQ(b.t.cachePrec, 1);
    EXPECT_EQ(b.t.indice, 1);  // more than 75 twips from the last hidden store (0, 0)
}

TEST(Trace, NDTEstCompareParEgalite) {
    BancTrace b;
    b.e.MODAF = 0;
    b.e.NDT = 5;  // left above 3 by trace mode
    b.e.ADH = 0.7;
    for (int i = 0; i < 10; ++i) tourGlobe(b.k, b.t, 1000);
    EXPECT_EQ(b.e.NDT, 15);
    EXPECT_EQ(b.e.ADH, 0.7);  // the globe no longer turns
    b.e.NDT = 0;
    for (int i = 0; i < 3; ++i) tourGlobe(b.k, b.t, 1000);
    EXPECT_EQ(b.e.NDT, 0);
    EXPECT_DOUBLE_EQ(b.e.ADH, 1000 * b.e.WW);
    EXPECT_EQ(b.e.RTG, 0);
}

TEST(Trace, ModesDeTraceTerrestres) {
    struct Cas {
        int modaf, pst;
        double T;
        int pointsTrace;   // dots in CLT
        int largeur;
    };
    const Cas cas[] = {{1, 0, 0, 1, 3}, {1, 0, 100, 1, 1}, {1, 1, 100, 0, 1}};
    for (const Cas& c : cas) {
        BancTrace b;
        b.e.REF = 1;
        b.e.CLT = QBColor(14);
        b.e.MODAF = c.modaf;
        b.e.PST = c.pst;
        b.tracer(2 * b.e.RT, 0, 0, c.T);
        int n = b.surface.compter([&](const Operation& o) {
            return o.genre == Operation::Point && o.couleur == QBColor(14) && o.largeur == c.largeur;
        });
        EXPECT_EQ(n, c.pointsTrace) << c.modaf << c.pst << c.T;
    }
}
