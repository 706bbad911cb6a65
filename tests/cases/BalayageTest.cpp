// Sweeps: the series of values, their combinations in order, the bounds refused, and rows that
// do not depend on the number of threads.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "Balayage.h"

namespace kestrune {
namespace {

struct CasSerie {
    const char* texte;
    bool geometrique;
    std::vector<double> attendues;
};

TEST(Balayage, LesSeriesLineairesEtGeometriques) {
    const CasSerie cas[] = {
        {"altitude=200:1000:5", false, {200, 400, 600, 800, 1000}},
        {"altitude=100:10000:3", true, {100, 1000, 10000}},
        {"angle=-30:30:3", false, {-30, 0, 30}},
        {"azimuth=-10:-1000e-3:2", false, {-10, -1}},
        {"speed-rg=7.5:7.5:1", false, {7.5}},
        {"latitude=12:80:1", true, {12}},  // COUNT 1: FROM alone
        {"dt=0.1:1:4", false, {0.1, 0.4, 0.7, 1}},  // on the grid of 0.1 s
    };
    for (const CasSerie& c : cas) {
        SCOPED_TRACE(c.texte);
        std::vector<double> v = valeurs(lireSerie(c.texte, c.geometrique));
        ASSERT_EQ(v.size(), c.attendues.size());
        for (std::size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], c.attendues[i], 1e-9);
        EXPECT_EQ(v.back(), c.attendues.back());  // the bound given, exactly
    }
}

TEST(Balayage, LesSeriesHorsBornesSontRefusees) {
    const CasSerie refusees[] = {
        {"altitude=39:1000:5", false, {}},   {"altitude=200:40001:2", false, {}},
        {"speed-rg=-1:3:2", false, {}},      {"latitude=0:91:2", false, {}},
        {"azimuth=-181:0:2", false, {}},     {"dt=0:1:2", false, {}},
        {"altitude=200:1000:0", false, {}},  {"altitude=200:1000:-2", false, {}},
        {"altitude=200:1000", false, {}},    {"altitude=200:1000:2.5", false, {}},
        {"vitesse=1:2:2", false, {}},        {"altitude200:1000:2", false, {}},
        {"angle=-10:10:3", true, {}},        {"speed-rt=0:10:3", true, {}},
        {"altitude=nan:1000:2", false, {}},  {"altitude=200:1000:1000001", false, {}},
    };
    for (const CasSerie& c : refusees)
        EXPECT_THROW(lireSerie(c.texte, c.geometrique), std::invalid_argument) << c.texte;
}

TEST(Balayage, UneGrilleVarieLaDerniereSerieLaPremiere) {
    Situation base;
    base.cas = "missile";
    base.vitesseRT = 9.5;
    std::vector<Situation> s = combinaisons(
        base, {lireSerie("angle=30:50:3", false), lireSerie("speed-rg=7:8:2", false)});
    ASSERT_EQ(s.size(), 6u);
    const double angles[] = {30, 30, 40, 40, 50, 50};
    const double vitesses[] = {7, 8, 7, 8, 7, 8};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(*s[i].angle, angles[i]);
        EXPECT_EQ(*s[i].vitesseRG, vitesses[i]);
        EXPECT_FALSE(s[i].vitesseRT);  // the speed swept replaces the one of the base
        EXPECT_EQ(s[i].vitesseDans, Referentiel::Geocentrique);
        EXPECT_EQ(s[i].cas, "missile");
    }
    EXPECT_THROW(combinaisons(base, {lireSerie("angle=1:2:2", false),
                                     lireSerie("angle=3:4:2", false)}),
                 std::invalid_argument);
    EXPECT_THROW(combinaisons(base, {lireSerie("speed-rt=1:2:2", false),
                                     lireSerie("speed-rg=3:4:2", false)}),
                 std::invalid_argument);
    EXPECT_THROW(combinaisons(base, {lireSerie("altitude=100:200:1000", false),
                                     lireSerie("angle=0:10:1000", false)}),
                 std::invalid_argument);
}

TEST(Balayage, LesLignesNeDependentPasDuNombreDeFils) {
    Situation base;
    base.duree = 3000;
    base.arretDepart = true;
    std::vector<Situation> s = combinaisons(base, {lireSerie("altitude=200:2000:5", true)});
    std::vector<LigneResultat> seul = balayer(s, true, 1);
    std::vector<LigneResultat> trois = balayer(s, true, 3);
    ASSERT_EQ(seul.size(), 5u);
    ASSERT_EQ(trois.size(), 5u);
    for (std::size_t i = 0; i < seul.size(); ++i) {
        EXPECT_EQ(seul[i].numero, static_cast<int>(i) + 1);
        EXPECT_EQ(ligneCsvResultat(seul[i]), ligneCsvResultat(trois[i]));
    }
    // --circular: the speed of the circle of each altitude, the orbit stays round.
    for (const LigneResultat& l : seul) {
        EXPECT_LT(l.orbite.e, 0.01) << ligneCsvResultat(l);
        EXPECT_FALSE(l.vitesseTerrestre);
    }
    EXPECT_EQ(seul[0].fin, FinVol::Arret);  // 3000 s: less than a revolution at 200 km
    EXPECT_EQ(texteFin(seul[0].fin, seul[0].finParDuree), "Durée");
}

// Rows given one by one in the order of the sweep; an output that stops taking them, or an
// interruption, stops the sweep there: the rows given are the first ones of the whole sweep.
TEST(Balayage, ArreteEnRouteLesPremieresLignesDonnees) {
    Situation base;
    base.duree = 3000;
    std::vector<Situation> s = combinaisons(base, {lireSerie("altitude=200:2000:8", false)});
    std::vector<std::string> toutes;
    for (const LigneResultat& l : balayer(s, true, 1)) toutes.push_back(ligneCsvResultat(l));
    for (int travaux : {1, 3}) {
        SCOPED_TRACE(travaux);
        std::vector<std::string> recues;
        SuiviBalayage suivi;
        suivi.ligne = [&recues](const LigneResultat& l) {
            recues.push_back(ligneCsvResultat(l));
            return recues.size() < 3;  // the output closes after the third row
        };
        EXPECT_EQ(balayer(s, true, travaux, suivi), 3);
        EXPECT_EQ(recues, std::vector<std::string>(toutes.begin(), toutes.begin() + 3));

        std::atomic<bool> interruption{false};
        recues.clear();
        suivi.interruption = &interruption;
        suivi.ligne = [&](const LigneResultat& l) {
            recues.push_back(ligneCsvResultat(l));
            if (recues.size() == 2) interruption = true;
            return true;
        };
        EXPECT_EQ(balayer(s, true, travaux, suivi), 2);
        EXPECT_EQ(recues, std::vector<std::string>(toutes.begin(), toutes.begin() + 2));
    }
}

// The work of a sweep: each run's steps at its own time step, the case's when not given.
TEST(Balayage, PasDuBalayage) {
    Situation base;
    base.duree = 1000;
    base.cas = "geostationnaire";
    Situation libre;
    libre.duree = 1000;
    EXPECT_EQ(pasDuBalayage(combinaisons(libre, {lireSerie("dt=0.1:1:10", false)})),
              10000 + 5000 + 3333 + 2500 + 2000 + 1667 + 1429 + 1250 + 1111 + 1000);
    EXPECT_EQ(pasDuBalayage({libre}), 2000);  // the start-up step, 0.5 s
    EXPECT_EQ(pasDuBalayage({base}), 500);  // the case's step, 2 s
}

}  // namespace
}  // namespace kestrune
