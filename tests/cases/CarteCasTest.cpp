// The map's ground tracks of the ground-track lessons, flown without a window as kestrune-sim
// flies them: the figure eight of the geosynchronous satellite, the missile's launch and impact.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Carte.h"
#include "FormatSituation.h"
#include "SansFenetre.h"
#include "SituationProgramme.h"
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

// Great-circle angle between two map points, degrees.
double angle(const PointGeo& a, const PointGeo& b) {
    const double r = M_PI / 180;
    double c = std::sin(a.lat * r) * std::sin(b.lat * r) +
               std::cos(a.lat * r) * std::cos(b.lat * r) * std::cos((a.lon - b.lon) * r);
    return std::acos(std::clamp(c, -1.0, 1.0)) / r;
}

// The track of a low orbit in the terrestrial frame: a point every fifth of a degree, never
// closer, never much farther (a step of 0.5 s moves it by 0.03°); the point shown last is the
// last step's sub-satellite point, worked out when the map asks for it.
TEST(CarteDesCas, PointsGardesTousLesCinquiemesDeDegre) {
    Situation s;
    s.altitude = 500;
    s.vitesseRG = 7.6;
    s.referentiel = Referentiel::Terrestre;
    s.duree = 6000;
    SuiviCarte suivi;
    struct DernierPas : Observateur {
        Pas pas;
        double dt = 0, pi = 0, ww = 0;
        void apresPas(Modele& k, const Pas& p) override {
            pas = p, dt = k.e.DT, pi = k.e.PI, ww = k.e.WW;
        }
    } dernier;
    executer(s, nullptr, 1, {}, false, {&suivi, &dernier});
    ASSERT_NE(suivi.courante(), nullptr);
    const std::vector<PointGeo>& points = suivi.courante()->points;
    ASSERT_GT(points.size(), 1000u);
    for (std::size_t i = 1; i < points.size(); ++i) {
        double a = angle(points[i - 1], points[i]);
        ASSERT_GE(a, 0.2 * 0.9999) << i;
        ASSERT_LE(a, 0.2 + 0.04) << i;
    }
    const double position[3] = {dernier.pas.px, dernier.pas.py, dernier.pas.pz};
    PointGeo attendu = pointSousSatellite(dernier.pi, dernier.ww, position, dernier.pas.t - dernier.dt);
    ContenuCarte c = suivi.contenu(nullptr);
    EXPECT_EQ(c.actuel.lat, attendu.lat);
    EXPECT_EQ(c.actuel.lon, attendu.lon);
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

// Projector mode in situation files: written as it is, read back; absent (older files, files
// written by hand), the mode in force stays.
TEST(CarteDesCas, ProjecteurKeyReadBackAndAbsentLeavesTheModeAsItIs) {
    for (bool oui : {true, false}) {
        Situation s;
        s.projecteur = oui;
        ClesSituation cles = versCles(s);
        EXPECT_EQ(cles["Affichage/projecteur"], oui ? "1" : "0");
        ASSERT_TRUE(depuisCles(cles).situation);
        EXPECT_EQ(depuisCles(cles).situation->projecteur, std::optional<bool>(oui));
        cles.erase("Affichage/projecteur");
        ASSERT_TRUE(depuisCles(cles).situation);
        EXPECT_FALSE(depuisCles(cles).situation->projecteur.has_value());
        EXPECT_EQ(reglagesDe(*depuisCles(cles).situation).projecteur, std::nullopt);
    }
}

// A situation saved from the program names the projector mode and the big picture only when
// they were chosen: a lesson saved at home leaves the classroom's as they are.
TEST(CarteDesCas, LaSituationEnregistreeNeFixeLeProjecteurQueSIlEstChoisi) {
    SansFenetre p;
    p.demarrer();
    ClesSituation cles = versCles(capturerSituation(p.k));
    EXPECT_EQ(cles.count("Affichage/projecteur"), 0u);
    EXPECT_EQ(cles.count("Affichage/image_principale"), 0u);
    p.k.e.PROJ = 1;
    p.k.e.IMGP = 1;
    cles = versCles(capturerSituation(p.k));
    EXPECT_EQ(cles["Affichage/projecteur"], "1");
    EXPECT_EQ(cles["Affichage/image_principale"], "carte");
}

// The big picture in situation files: its words written and read back; absent, it stays as it
// is; an unknown word refuses the file, as every other choice does.
TEST(CarteDesCas, ImagePrincipaleKeyByWords) {
    const std::pair<ImageVoulue, const char*> MOTS[] = {
        {ImageVoulue::Globe, "globe"}, {ImageVoulue::Carte, "carte"},
        {ImageVoulue::Graphiques, "graphiques"}};
    for (auto [image, mot] : MOTS) {
        Situation s;
        s.image = image;
        ClesSituation cles = versCles(s);
        EXPECT_EQ(cles["Affichage/image_principale"], mot);
        ASSERT_TRUE(depuisCles(cles).situation);
        EXPECT_EQ(depuisCles(cles).situation->image, image);
        EXPECT_EQ(reglagesDe(*depuisCles(cles).situation).imagePrincipale,
                  std::optional<int>(static_cast<int>(image) - 1));
    }
    ClesSituation cles = versCles(Situation{});
    EXPECT_EQ(cles.count("Affichage/image_principale"), 0u);
    EXPECT_EQ(reglagesDe(*depuisCles(cles).situation).imagePrincipale, std::nullopt);
    cles["Affichage/image_principale"] = "lune";
    EXPECT_FALSE(depuisCles(cles).situation);
}

}  // namespace
}  // namespace kestrune
