// The map: plate carrée projection, the ground track cut at ±180°, the graticule and its labels,
// the tracks kept across runs, and the coastlines on the globe.
#include <gtest/gtest.h>

#include <cmath>

#include "BancVue.h"
#include "Carte.h"
#include "Lettrage.h"
#include "Cotes.h"
#include "SuiviCarte.h"

using namespace kestrune;
using kestrune::test::BancVue;
using kestrune::test::Operation;
using kestrune::test::SurfaceEnregistree;

namespace {

constexpr double PRES = 1e-9;

TEST(CarteProjection, GraticuleCornersAndCentreAndBack) {
    const CadreCarte c{1000, 500, 36000, 18000};
    struct Cas {
        double lon, lat, x, y;
    };
    const Cas cas[] = {
        {-180, 90, 1000, 500},     {180, -90, 37000, 18500},  {0, 0, 19000, 9500},
        {30, 60, 22000, 3500},     {-90, -30, 10000, 12500},  {150, 30, 34000, 6500},
    };
    for (const Cas& k : cas) {
        PointEcran e = versCarte(c, k.lon, k.lat);
        EXPECT_NEAR(e.x, k.x, PRES) << k.lon << " " << k.lat;
        EXPECT_NEAR(e.y, k.y, PRES) << k.lon << " " << k.lat;
        PointGeo g = depuisCarte(c, e.x, e.y);
        EXPECT_NEAR(g.lon, k.lon, PRES);
        EXPECT_NEAR(g.lat, k.lat, PRES);
    }
}

TEST(CarteProjection, FrameIsTwiceAsWideAsHighAndFitsWithItsLabels) {
    for (auto [l, h] : {std::pair{28800.0, 16200.0}, {9000.0, 9000.0}, {30000.0, 6000.0}}) {
        CadreCarte c = cadreCarte(l, h);
        EXPECT_NEAR(c.largeur, 2 * c.hauteur, PRES);
        EXPECT_GT(c.x, 0);  // room for "60°N" on the left
        EXPECT_GT(c.y, 0);
        EXPECT_LT(c.x + c.largeur, l);
        EXPECT_LT(c.y + c.hauteur, h);  // room for the longitudes below
    }
}

TEST(CarteProjection, LongitudeWrappedIntoTheMap) {
    const double cas[][2] = {{0, 0}, {180, -180}, {-180, -180}, {190, -170}, {-190, 170},
                             {540, -180}, {-359, 1}, {725, 5}};
    for (auto [lon, attendue] : cas) EXPECT_NEAR(longitudeCarte(lon), attendue, PRES) << lon;
}

TEST(CarteEtiquettes, DegreesWithTheirHemisphere) {
    EXPECT_EQ(etiquetteLatitude(60), "60°N");
    EXPECT_EQ(etiquetteLatitude(-30), "30°S");
    EXPECT_EQ(etiquetteLatitude(0), "0°");
    EXPECT_EQ(etiquetteLongitude(120), "120°E");
    EXPECT_EQ(etiquetteLongitude(-90), "90°O");  // ouest, as the pointer
    EXPECT_EQ(etiquetteLongitude(0), "0°");
    EXPECT_EQ(etiquetteLongitude(180), "180°");
    EXPECT_EQ(etiquetteLongitude(-180), "180°");
    // Every label of the graticule drawn whole: no letter without its strokes.
    for (int degres = -180; degres <= 180; degres += 30) {
        EXPECT_TRUE(lettrable(etiquetteLongitude(degres))) << etiquetteLongitude(degres);
        if (std::abs(degres) <= 90) {
            EXPECT_TRUE(lettrable(etiquetteLatitude(degres))) << degres;
        }
    }
}

// Cutting at ±180°: eastwards, westwards, with the latitude interpolated on the meridian, and a
// track that stays on one side left whole.
TEST(CarteTrace, CutWhereItCrossesTheAntimeridian) {
    auto morceaux = couperTrace({{170, 0}, {-170, 10}, {-160, 20}});  // eastwards over 180°
    ASSERT_EQ(morceaux.size(), 2u);
    ASSERT_EQ(morceaux[0].size(), 2u);
    EXPECT_NEAR(morceaux[0][1].lon, 180, PRES);
    EXPECT_NEAR(morceaux[0][1].lat, 5, PRES);
    EXPECT_NEAR(morceaux[1][0].lon, -180, PRES);
    EXPECT_NEAR(morceaux[1][0].lat, 5, PRES);
    EXPECT_EQ(morceaux[1].size(), 3u);

    morceaux = couperTrace({{-175, -20}, {175, -40}});  // westwards over -180°
    ASSERT_EQ(morceaux.size(), 2u);
    EXPECT_NEAR(morceaux[0].back().lon, -180, PRES);
    EXPECT_NEAR(morceaux[0].back().lat, -30, PRES);
    EXPECT_NEAR(morceaux[1].front().lon, 180, PRES);

    morceaux = couperTrace({{350, 10}, {370, 20}});  // 350° is -10°, 370° is 10°: no crossing
    ASSERT_EQ(morceaux.size(), 1u);
    EXPECT_NEAR(morceaux[0][0].lon, -10, PRES);
    EXPECT_NEAR(morceaux[0][1].lon, 10, PRES);

    // Several turns: every piece stays within the map.
    std::vector<PointGeo> tours;
    for (int i = 0; i <= 1000; ++i) tours.push_back({i * 3.7, 50 * std::sin(i * 0.05)});
    morceaux = couperTrace(tours);
    EXPECT_EQ(morceaux.size(), 11u);  // 3700° from 0° crosses 180° ten times
    for (const auto& m : morceaux) {
        for (const PointGeo& p : m) {
            EXPECT_GE(p.lon, -180);
            EXPECT_LE(p.lon, 180);
        }
    }
    EXPECT_TRUE(couperTrace({}).empty());
}

TEST(CarteDessin, GraticuleEvery30DegreesEquatorAndGreenwichHeavier) {
    SurfaceEnregistree s;
    const CadreCarte c{0, 0, 3600, 1800};
    dessinerCarte(s, c, ContenuCarte{});
    auto ligne = [&](double x1, double y1, double x2, double y2, int largeur) {
        return s.compter([&](const Operation& o) {
            return o.genre == Operation::Ligne && o.largeur == largeur &&
                   std::abs(o.x1 - x1) < PRES && std::abs(o.y1 - y1) < PRES &&
                   std::abs(o.x2 - x2) < PRES && std::abs(o.y2 - y2) < PRES;
        });
    };
    EXPECT_EQ(ligne(1800, 0, 1800, 1800, 2), 1);  // Greenwich
    EXPECT_EQ(ligne(0, 900, 3600, 900, 2), 1);    // the equator
    EXPECT_EQ(ligne(2100, 0, 2100, 1800, 1), 1);  // 30° E
    EXPECT_EQ(ligne(0, 300, 3600, 300, 1), 1);    // 60° N
    EXPECT_EQ(ligne(0, 1800, 3600, 1800, 1), 1);  // the bottom edge, 90° S
    int lourdes = s.compter([](const Operation& o) { return o.largeur == 2 && o.genre == Operation::Ligne; });
    EXPECT_EQ(lourdes, 2);
}

TEST(CarteDessin, CurrentTrackMarkedAndEarlierOnesFaded) {
    SurfaceEnregistree s;
    const CadreCarte c{0, 0, 3600, 1800};
    std::vector<TraceCarte> anciennes{{{0, 0}, {{0, 0}, {20, 10}}}};
    TraceCarte courante{{10, 20}, {{10, 20}, {30, 25}, {50, 30}}};
    ContenuCarte contenu;
    contenu.anciennes = &anciennes;
    contenu.courante = &courante;
    contenu.pointActuel = true;
    contenu.actuel = {60, 31};
    dessinerCarte(s, c, contenu);
    namespace cc = couleurs_carte;
    auto en = [&](Couleur couleur, Operation::Genre g) {
        return s.compter([&](const Operation& o) { return o.couleur == couleur && o.genre == g; });
    };
    EXPECT_EQ(en(cc::TRACE_ANCIENNE, Operation::Ligne), 1);
    EXPECT_GE(en(cc::TRACE, Operation::Ligne), 3);  // three segments, to the current point
    EXPECT_EQ(en(cc::LANCEMENT, Operation::Cercle), 1);
    ASSERT_EQ(en(cc::ACTUEL, Operation::Point), 1);
    for (const Operation& o : s.ops) {
        if (o.couleur == cc::ACTUEL) {
            EXPECT_NEAR(o.x1, 2400, PRES);
            EXPECT_NEAR(o.y1, 590, PRES);
        }
        if (o.couleur == cc::LANCEMENT && o.genre == Operation::Cercle) {
            EXPECT_NEAR(o.x1, 1900, PRES);
        }
    }
}

// The sub-satellite points of the runs: the terrestrial frame turns by WW·t (t at the start of
// the step), a resumed run goes on with its track, a new run fades the one before, Efface keeps
// them all (it clears the picture only), a new initial state clears them.
TEST(SuiviCarteTest, TracksOfTheRunsUntilANewInitialState) {
    BancVue b;
    SuiviCarte suivi;
    b.e.XI = b.e.RT, b.e.YI = 0, b.e.ZI = 0;
    suivi.debutVol(b.k, false);
    ASSERT_NE(suivi.courante(), nullptr);
    EXPECT_NEAR(suivi.courante()->lancement.lon, 0, PRES);
    EXPECT_NEAR(suivi.courante()->lancement.lat, 0, PRES);
    // Above 45° N on the launch meridian at t = 6 h: the Earth has turned 90° eastwards.
    const double t = 6 * 3600, r = 7e6;
    Pas p{1, t + b.e.DT, r / std::sqrt(2.0), 0, r / std::sqrt(2.0), 0, 0, 0};
    unsigned long generation = suivi.generation();
    suivi.apresPas(b.k, p);
    ASSERT_EQ(suivi.courante()->points.size(), 2u);
    EXPECT_EQ(suivi.generation(), generation);  // a point added: the view adds it alone
    PointGeo q = suivi.courante()->points.back();
    EXPECT_NEAR(q.lon, longitudeCarte(-t * b.e.WW * 180 / b.e.PI), 1e-6);
    EXPECT_NEAR(q.lat, 45, 1e-4);  // degrees through the program's PI, 3.141592
    suivi.debutVol(b.k, true);
    EXPECT_EQ(suivi.courante()->points.size(), 2u);
    EXPECT_TRUE(suivi.anciennes().empty());
    suivi.debutVol(b.k, false);
    EXPECT_GT(suivi.generation(), generation);  // a new run: everything drawn again
    EXPECT_EQ(suivi.anciennes().size(), 1u);
    EXPECT_EQ(suivi.courante()->points.size(), 1u);
    Efface(b.k);  // not observed here: the observer is told directly
    suivi.effacement(b.k);
    EXPECT_EQ(suivi.anciennes().size(), 1u);
    ASSERT_NE(suivi.courante(), nullptr);
    suivi.nouvelEtatInitial(b.k);
    EXPECT_TRUE(suivi.anciennes().empty());
    EXPECT_EQ(suivi.courante(), nullptr);
}

// On the globe: drawn only with CONT = 1, in the sand colour, no farther from the centre of the
// picture than the meridians' visible points (the far side hidden as theirs is), turning with ADH.
TEST(ContinentsGlobe, DrawnWhenTickedOnTheNearSideAndTurning) {
    if (cotesTerrestres().vide()) GTEST_SKIP() << cotesTerrestres().erreur;
    BancVue b;
    Dessin(b.k);
    auto sable = [](const Operation& o) { return o.couleur == COULEUR_CONTINENTS; };
    EXPECT_EQ(b.surface.compter(sable), 0);
    b.surface.ops.clear();
    b.e.CONT = 1;
    Dessin(b.k);
    int n = b.surface.compter(sable);
    EXPECT_GT(n, 1000);
    double bordMeridiens = 0, bordContinents = 0;
    for (const Operation& o : b.surface.ops) {
        double d = std::hypot(o.x1 - b.e.XXI, o.y1 - b.e.YYI);
        if (o.couleur == QBColor(11)) bordMeridiens = std::max(bordMeridiens, d);
        if (sable(o)) bordContinents = std::max(bordContinents, d);
    }
    EXPECT_GT(bordContinents, 0.9 * bordMeridiens);
    EXPECT_LE(bordContinents, bordMeridiens * 1.01);  // meridians sampled every degree
    double xAvant = 0, xApres = 0;
    for (const Operation& o : b.surface.ops) xAvant += sable(o) ? o.x1 : 0;
    b.surface.ops.clear();
    b.e.ADH = 1;
    Dessin(b.k);
    for (const Operation& o : b.surface.ops) xApres += sable(o) ? o.x1 : 0;
    EXPECT_NE(xAvant, xApres);
    b.surface.ops.clear();
    b.e.EFTR = 1;  // the erase pass wipes them in black
    Dessin(b.k);
    EXPECT_EQ(b.surface.compter(sable), 0);
}

}  // namespace
