// The decimated series and the recorder fed step by step, without the flight loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Enregistreur.h"
#include "LieuFrancais.h"
#include "SerieDecimee.h"

namespace kestrune {
namespace {

constexpr double RT = 6380000;

// A long feed whose extremes are single sharp steps, far from the ends: a decimation that
// averaged or sampled would lose them.
TEST(SerieDecimee, DixMillionsDePasGardentLesExtremes) {
    SerieDecimee s(2000);
    constexpr long N = 10000000, PIC = 7654321, CREUX = 3333333;
    for (long n = 0; n < N; ++n) {
        double v = 1000 + 100 * std::sin(n * 1e-3);
        if (n == PIC) v = 6000;
        if (n == CREUX) v = 200;
        s.ajouter(n * 0.5, v);
        if ((n & 0xFFFF) == 0) {
            ASSERT_LE(s.taille(), 2000u) << "step " << n;
        }
    }
    std::vector<PointSerie> p = s.points();
    EXPECT_LE(p.size(), 2000u);
    EXPECT_GE(p.size(), 1000u);  // the graph keeps a fine resolution
    EXPECT_EQ(p.size(), s.taille());
    auto haut = std::max_element(p.begin(), p.end(), [](auto a, auto b) { return a.v < b.v; });
    auto bas = std::min_element(p.begin(), p.end(), [](auto a, auto b) { return a.v < b.v; });
    EXPECT_EQ(haut->v, 6000);
    EXPECT_EQ(haut->t, PIC * 0.5);
    EXPECT_EQ(bas->v, 200);
    EXPECT_EQ(bas->t, CREUX * 0.5);
    EXPECT_TRUE(std::is_sorted(p.begin(), p.end(), [](auto a, auto b) { return a.t < b.t; }));
    EXPECT_EQ(p.front().t, 0);
    EXPECT_EQ(p.back().t, (N - 1) * 0.5);
}

// For a graph narrower than the series: fewer points, the extremes and both ends kept.
TEST(SerieDecimee, ReduitePourUnGraphique) {
    std::vector<PointSerie> p;
    for (int n = 0; n < 1999; ++n) p.push_back({n * 1.0, std::sin(n * 0.01) + (n == 777 ? 5 : 0)});
    std::vector<PointSerie> r = reduire(p, 600);
    EXPECT_LE(r.size(), 600u);
    EXPECT_GE(r.size(), 500u);
    EXPECT_EQ(r.front().t, 0);
    EXPECT_EQ(r.back().t, 1998);
    auto haut = std::max_element(r.begin(), r.end(), [](auto a, auto b) { return a.v < b.v; });
    EXPECT_EQ(haut->t, 777);
    EXPECT_TRUE(std::is_sorted(r.begin(), r.end(), [](auto a, auto b) { return a.t < b.t; }));
    EXPECT_EQ(reduire(r, 600).size(), r.size());  // already small enough: unchanged
}

TEST(SerieDecimee, CourteEtEffacee) {
    SerieDecimee s(2000);
    for (int n = 0; n < 10; ++n) s.ajouter(n, n * n);
    ASSERT_EQ(s.taille(), 10u);  // below the capacity every point is kept
    EXPECT_EQ(s.points()[3].v, 9);
    s.effacer();
    EXPECT_TRUE(s.vide());
    EXPECT_TRUE(s.points().empty());
    s.ajouter(5, -1);
    EXPECT_EQ(s.minimum(), -1);
    EXPECT_EQ(s.maximum(), -1);
}

// The lowest and highest values, found in the buckets, are those of every point added, across
// many merges and with the bucket being filled holding them or not.
TEST(SerieDecimee, ExtremesDeTousLesPoints) {
    for (int n : {1, 7, 99, 1000, 123457}) {
        SerieDecimee s(60);
        double bas = 1e300, haut = -1e300;
        for (int i = 0; i < n; ++i) {
            double v = std::sin(i * 0.37) * (1 + i % 17) + (i == n / 3 ? 500 : 0);
            s.ajouter(i, v);
            bas = std::min(bas, v), haut = std::max(haut, v);
        }
        EXPECT_EQ(s.minimum(), bas) << n;
        EXPECT_EQ(s.maximum(), haut) << n;
    }
}

// The recorder fed 10 million steps of a body going up and down along a radius, with one
// sharp climb: every series stays bounded, the altitude series keeps the true extremes.
TEST(Enregistreur, DixMillionsDePas) {
    Modele k;
    k.e.G0 = 9.8005, k.e.RT = RT, k.e.R2 = RT * RT, k.e.PI = 3.141592;
    k.e.WW = 2 * k.e.PI / 86164, k.e.XI = RT + 1e6;
    Enregistreur r;
    r.debutVol(k, false);
    constexpr long N = 10000000, PIC = 6543210;
    Pas p;
    for (long n = 1; n <= N; ++n) {
        double alt = 1e6 + 5e5 * std::sin(n * 1e-4) + (n == PIC ? 3e7 : 0);  // m
        p.numero = n, p.t = n * 2.0, p.px = RT + alt, p.vy = 7000 + std::cos(n * 1e-4);
        r.apresPas(k, p);
    }
    for (int g = 0; g < NB_GRANDEURS; ++g)
        EXPECT_LE(r.serie(static_cast<Grandeur>(g)).taille(), 2000u) << "series " << g;
    std::vector<PointSerie> alt = r.serie(Grandeur::Altitude).points();
    auto haut = std::max_element(alt.begin(), alt.end(), [](auto a, auto b) { return a.v < b.v; });
    EXPECT_NEAR(haut->v, 31000 + 500 * std::sin(PIC * 1e-4), 1e-6);  // km
    EXPECT_EQ(haut->t, PIC * 2.0);
    EXPECT_DOUBLE_EQ(r.mesures().altitudeMax(), haut->v * 1000);
    auto bas = std::min_element(alt.begin(), alt.end(), [](auto a, auto b) { return a.v < b.v; });
    EXPECT_NEAR(bas->v, 500, 1e-3);
    EXPECT_NEAR(r.mesures().altitudeMin(), 5e5, 1);
}

TEST(Enregistreur, CsvDUneSeuleColonneDeTemps) {
    Modele k;
    k.e.G0 = 9.8005, k.e.RT = RT, k.e.R2 = RT * RT, k.e.PI = 3.141592;
    k.e.XI = RT + 500000, k.e.VYI = 7612.5;
    Enregistreur r;
    r.debutVol(k, false);
    Pas p{1, 0.5, RT + 500000, 3806.25, 0, -4.2, 7612.5, 0};
    r.apresPas(k, p);
    std::string csv = csvSeries(r);
    std::string entete = csv.substr(0, csv.find('\n'));
    EXPECT_EQ(entete,
              "t (s),Altitude (km),Vitesse géocentrique (km/s),Vitesse terrestre (km/s),"
              "Énergie cinétique (MJ/kg),Énergie potentielle (MJ/kg),Énergie totale (MJ/kg),"
              "Événement");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3);  // header, launch, one step
    EXPECT_NE(csv.find("\n0,500,7.6125,"), std::string::npos) << csv;
    EXPECT_EQ(csv.find(";"), std::string::npos);
    LieuFrancais fr;  // the window under a French locale writes the same file
    if (!fr.pret()) GTEST_SKIP() << LieuFrancais::ABSENT;
    EXPECT_EQ(csvSeries(r), csv);
}

}  // namespace
}  // namespace kestrune
