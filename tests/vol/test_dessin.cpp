#include <gtest/gtest.h>

#include <cmath>

#include "BancVue.h"

using namespace kestrune;
using kestrune::test::BancVue;
using kestrune::test::Operation;

namespace {

bool estPoint(const Operation& o) { return o.genre == Operation::Point; }
bool estLigne(const Operation& o) { return o.genre == Operation::Ligne; }

// Lines of the initial-velocity arrow: those drawn before the axes (whose first grey segment,
// or grey dot when a negative end is hidden, comes right after the arrow).
int lignesFleche(const std::vector<Operation>& ops) {
    int n = 0;
    for (const auto& o : ops) {
        if (o.couleur == QBColor(8)) break;
        n += estLigne(o) ? 1 : 0;
    }
    return n;
}

}  // namespace

TEST(Dessin, ContourBleuClairDeLaTerre) {
    BancVue b;
    b.e.EFTR = 1;  // also in erase mode
    for (int erase : {0, 1}) {
        b.e.EFTR = erase;
        b.surface.ops.clear();
        Dessin(b.k);
        const Operation& c = b.surface.ops.back();
        ASSERT_EQ(c.genre, Operation::Cercle);
        EXPECT_EQ(c.couleur, QBColor(9));
        EXPECT_NEAR(c.x2, 1701.4, 0.05);
        EXPECT_DOUBLE_EQ(c.x1, 7250);
        EXPECT_DOUBLE_EQ(c.y1, 6000);
    }
}

TEST(Dessin, ModeEffacement) {
    BancVue b;
    b.conditions(2000, 7);  // an arrow to draw
    b.surface.ops.clear();
    b.e.EFTR = 1;
    Dessin(b.k);
    const auto& ops = b.surface.ops;
    // Meridians and parallels: thousands of dots, all black.
    int grille = b.surface.compter([](const Operation& o) { return estPoint(o) && o.largeur <= 2; });
    EXPECT_GT(grille, 1000);
    int colores = b.surface.compter([&](const Operation& o) {
        return estPoint(o) && o.couleur != QBColor(0) && o.couleur != QBColor(14) &&
               o.couleur != QBColor(8);
    });
    EXPECT_EQ(colores, 0);
    // Axes: the negative halves stay dark grey (one of them starts behind the globe and shows
    // as a grey dot at the centre), the positive ones turn black.
    int gris = b.surface.compter([](const Operation& o) { return o.couleur == QBColor(8); });
    EXPECT_EQ(gris, 3);
    int axesNoirs = b.surface.compter([](const Operation& o) { return estLigne(o) && o.couleur == QBColor(0); });
    EXPECT_EQ(axesNoirs, 3);
    // The arrow keeps its light green, the launch point its yellow.
    int fleche = b.surface.compter([](const Operation& o) { return estLigne(o) && o.couleur == QBColor(10); });
    EXPECT_EQ(fleche, 3);
    EXPECT_EQ(lignesFleche(ops), 3);
    EXPECT_EQ(ops[1].couleur, QBColor(14));
}

TEST(Dessin, PointsStockesRedessinesSeulementHorsRotation) {
    struct Cas {
        int aftr, rtg;
        bool redessine;
    };
    const Cas cas[] = {{1, 0, true}, {1, 1, false}, {0, 0, false}};
    for (const Cas& c : cas) {
        BancVue b;
        for (int i = 0; i < NB_POINTS; ++i) {
            b.e.TABX[i] = 0, b.e.TABY[i] = 3 * b.e.RT, b.e.TABZ[i] = 0;
        }
        Projection p = projeter(b.e, 0, 3 * b.e.RT, 0, b.e.DX);
        b.e.AFTR = c.aftr, b.e.RTG = c.rtg;
        b.surface.ops.clear();
        Dessin(b.k);
        int n = b.surface.compter([&](const Operation& o) {
            return estPoint(o) && o.x1 == p.ecran.x && o.y1 == p.ecran.y && o.largeur == 1 &&
                   o.couleur == QBColor(14);
        });
        EXPECT_EQ(n, c.redessine ? 1000 : 0) << c.aftr << c.rtg;  // cell 0 is never redrawn
    }
}

TEST(Dessin, FlecheDeLaVitesseInitiale) {
    struct Cas {
        double vitesse;       // km/s, geocentric frame
        double longueurKm;    // arrow length in space
    };
    const Cas cas[] = {{7.9, 5580}, {3.0, 4600}};
    for (const Cas& c : cas) {
        BancVue b;
        b.conditions(2000, c.vitesse);
        b.surface.ops.clear();
        Dessin(b.k);
        const Etat& e = b.e;
        double s = e.VIRG;
        double t = (0.2 * s + 4000) * 1000 / s;
        EXPECT_NEAR(s * t / 1000, c.longueurKm, 1e-6);
        Projection pointe = projeter(e, e.XI + e.VXI * t, e.YI + e.VYI * t, e.ZI + e.VZI * t, e.DX);
        Projection depart = projeter(e, e.XI, e.YI, e.ZI, e.DX);
        const Operation* tige = nullptr;
        for (const auto& o : b.surface.ops)
            if (estLigne(o) && o.couleur == QBColor(10) && !tige) tige = &o;
        ASSERT_NE(tige, nullptr);
        EXPECT_DOUBLE_EQ(tige->x1, depart.ecran.x);
        EXPECT_DOUBLE_EQ(tige->x2, pointe.ecran.x);
        EXPECT_DOUBLE_EQ(tige->y2, pointe.ecran.y);
        EXPECT_EQ(e.XXD, depart.ecran.x);
    }
    // 3.08 km/s is taken as 3076.25 m/s; at exactly 3080 m/s the arrow is 4616 km long.
    EXPECT_NEAR((0.2 * 3080 + 4000) * 1000 / 3080 * 3080 / 1000, 4616, 1e-9);
}

TEST(Dessin, PasDeFlecheSousDixMetresParSecondeNiPointeCachee) {
    BancVue b;
    b.conditions(2000, 0.009);
    b.e.XXD = -1;
    b.surface.ops.clear();
    Dessin(b.k);
    EXPECT_EQ(lignesFleche(b.surface.ops), 0);
    EXPECT_EQ(b.e.XXD, -1);

    // Launch point on the near side, velocity pointing straight away from the observer: the
    // tip falls behind the globe and no arrow is drawn, not even a shortened one.
    BancVue c;
    c.e.AD = 0, c.e.AE = 0;
    calculTrigo(c.e);
    c.conditions(40, 15, 0, 90, -90);  // straight down from above the sub-observer point
    c.surface.ops.clear();
    Dessin(c.k);
    double t = (0.2 * c.e.VIRG + 4000) * 1000 / c.e.VIRG;
    Projection pointe =
        projeter(c.e, c.e.XI + c.e.VXI * t, c.e.YI + c.e.VYI * t, c.e.ZI + c.e.VZI * t, 10);
    EXPECT_TRUE(pointe.cache);
    EXPECT_EQ(lignesFleche(c.surface.ops), 0);
}

TEST(Dessin, MeridienOrigineBlancEtEpais) {
    BancVue b;
    Dessin(b.k);
    int blancsEpais = b.surface.compter([](const Operation& o) {
        return estPoint(o) && o.couleur == QBColor(15) && o.largeur == 2;
    });
    EXPECT_GT(blancsEpais, 60);
    EXPECT_LE(blancsEpais, 181);
    int cyanEpais = b.surface.compter([](const Operation& o) {
        return estPoint(o) && o.couleur == QBColor(11) && o.largeur == 2;
    });
    EXPECT_EQ(cyanEpais, 0);
}

TEST(Dessin, LesMeridiensTournentAvecADHPasLesParalleles) {
    BancVue b;
    Dessin(b.k);
    auto avant = b.surface.ops;
    b.surface.ops.clear();
    b.e.ADH = 0.3;
    Dessin(b.k);
    auto apres = b.surface.ops;
    ASSERT_FALSE(avant.empty());
    // The parallels (the 5 × 361 dots before the outline) are the same; the grid before them moves.
    auto dernierParallele = [](const std::vector<Operation>& ops) { return ops[ops.size() - 2]; };
    EXPECT_EQ(dernierParallele(avant).x1, dernierParallele(apres).x1);
    int blancsAvant = 0, blancsApres = 0;
    double xAvant = 0, xApres = 0;
    for (auto& o : avant)
        if (o.largeur == 2 && o.couleur == QBColor(15)) xAvant += o.x1, ++blancsAvant;
    for (auto& o : apres)
        if (o.largeur == 2 && o.couleur == QBColor(15)) xApres += o.x1, ++blancsApres;
    EXPECT_NE(xAvant / blancsAvant, xApres / blancsApres);
}
