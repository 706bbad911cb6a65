// The map's ground tracks of the ground-track lessons, flown without a window as kestrune-sim
// flies them: the figure eight of the geosynchronous satellite, the missile's launch and impact.
#include <gtest/gtest.h>

#include <algorithm>

#include "Carte.h"
#include "FormatSituation.h"
#include "Simulation.h"
#include "SuiviCarte.h"

namespace kestrune {
namespace {

struct Etendue {
    double latMin = 90, latMax = -90, lonMin = 180, lonMax = -180;
};

Etendue etendue(const std::vector<PointGeo>& points) {
    Etendue e;
    for (const PointGeo& p : points) {
        e.latMin = std::min(e.latMin, p.lat), e.latMax = std::max(e.latMax, p.lat);
        e.lonMin = std::min(e.lonMin, p.lon), e.lonMax = std::max(e.lonMax, p.lon);
    }
    return e;
}

TEST(CarteDesCas, GeosynchronousFigureEightBetween45SAnd45NOnItsMeridian) {
    Situation s;
    s.cas = "geosynchrone";
    s.duree = 86164;  // one sidereal day
    SuiviCarte suivi;
    executer(s, nullptr, 1, {}, false, {&suivi});
    ASSERT_NE(suivi.courante(), nullptr);
    Etendue e = etendue(suivi.courante()->points);
    EXPECT_NEAR(e.latMax, 45, 1.5);
    EXPECT_NEAR(e.latMin, -45, 1.5);
    // A narrow eight centred on the launch meridian (0° on the map).
    EXPECT_NEAR((e.lonMin + e.lonMax) / 2, 0, 1);
    EXPECT_GT(e.lonMax, 3);
    EXPECT_LT(e.lonMax, 15);
    // It crosses the equator on the launch meridian: the eight's node.
    EXPECT_NEAR(suivi.courante()->lancement.lat, 0, 1e-6);
}

TEST(CarteDesCas, MissileFromItsLaunchPointToItsImpactEastwards) {
    Situation s;
    s.cas = "missile";
    SuiviCarte suivi;
    Bilan b = executer(s, nullptr, 1, {}, false, {&suivi});
    EXPECT_EQ(b.fin, FinVol::Impact);
    ASSERT_NE(suivi.courante(), nullptr);
    const TraceCarte& t = *suivi.courante();
    ContenuCarte c = suivi.contenu(nullptr);
    ASSERT_TRUE(c.pointActuel);
    // Launched on the launch meridian at the case's latitude, it lands far to the north-east.
    EXPECT_NEAR(t.lancement.lon, 0, 1e-6);
    EXPECT_LT(t.lancement.lat, -30);
    EXPECT_GT(c.actuel.lat, t.lancement.lat + 60);
    EXPECT_GT(c.actuel.lon, 45);
    EXPECT_LT(c.actuel.lon, 120);
}

// The new key of the situation files: written, read back, and absent from older files.
TEST(CarteDesCas, ContinentsKeyReadBackAndUncheckedInOlderFiles) {
    Situation s;
    s.continents = true;
    ClesSituation cles = versCles(s);
    EXPECT_EQ(cles["Affichage/continents"], "1");
    ASSERT_TRUE(depuisCles(cles).situation);
    EXPECT_TRUE(depuisCles(cles).situation->continents);
    cles.erase("Affichage/continents");
    ASSERT_TRUE(depuisCles(cles).situation);
    EXPECT_FALSE(depuisCles(cles).situation->continents);
}

}  // namespace
}  // namespace kestrune
