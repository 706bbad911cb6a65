// The coastline decoder against facts of geography, on Debian's crude GSHHG file, and the
// assembly of segments across bins on small hand-made files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "Cotes.h"
#include "CotesHostiles.h"

namespace kestrune {
namespace {

bool ferme(const PolygoneCote& p) {
    return p.points.size() >= 4 && p.points.front().lon == p.points.back().lon &&
           p.points.front().lat == p.points.back().lat;
}

// The land polygon (level 1) containing the point, or null.
const PolygoneCote* terreSous(const Cotes& c, double lon, double lat) {
    for (const PolygoneCote& p : c.polygones) {
        if (p.niveau == 1 && contient(p, lon, lat)) return &p;
    }
    return nullptr;
}

class CotesCrues : public ::testing::Test {
protected:
    static const Cotes& cotes() { return cotesTerrestres(); }
};

TEST_F(CotesCrues, FileReadWholeAndEveryPolygonClosed) {
    ASSERT_EQ(cotes().erreur, "");
    // Counted once on the crude file of GSHHG 2.3.7 (Debian 12) and checked by hand: its 1781
    // GSHHS polygons, less Antarctica's grounding line (levels 5 and 6, the ice front is kept)
    // and a two-point sliver of a lake on a bin's edge.
    EXPECT_EQ(cotes().polygones.size(), 1761u);
    std::size_t points = 0;
    int niveauPrecedent = 0;
    for (const PolygoneCote& p : cotes().polygones) {
        EXPECT_TRUE(ferme(p)) << "polygon " << p.idGshhs;
        EXPECT_GE(p.niveau, niveauPrecedent);  // sorted for filling
        EXPECT_GE(p.niveau, 1);
        EXPECT_LE(p.niveau, 4);
        niveauPrecedent = p.niveau;
        points += p.points.size();
    }
    EXPECT_EQ(points, 13132u);
}

TEST_F(CotesCrues, PlacesOnLandAndAtSea) {
    struct Lieu {
        const char* nom;
        double lon, lat;
        bool terre;
    };
    const Lieu lieux[] = {
        {"Congo basin, Africa", 20, 0, true},        {"Paris", 2.35, 48.85, true},
        {"Greenland's ice cap", -40, 72, true},      {"Central Australia", 135, -25, true},
        {"Kansas", -100, 40, true},                  {"Siberia", 100, 60, true},
        {"Chukotka, east of 180", -175, 66, true},   {"South Pole", 0, -89.9, true},
        {"mid Pacific", -150, 0, false},             {"Gulf of Guinea", 0, 0, false},
        {"South Atlantic", -20, -40, false},         {"Indian Ocean", 80, -20, false},
    };
    for (const Lieu& l : lieux) {
        EXPECT_EQ(terreSous(cotes(), l.lon, l.lat) != nullptr, l.terre) << l.nom;
    }
}

TEST_F(CotesCrues, ContinentsAreWholeClosedOutlines) {
    // One polygon each, not bin-sized pieces: Africa from the Cape to Tunisia, Greenland from
    // Cape Farewell to its north coast, Antarctica round the pole down to 90° S.
    const PolygoneCote* afrique = terreSous(cotes(), 20, 0);
    ASSERT_NE(afrique, nullptr);
    EXPECT_LT(afrique->latMin, -34);
    EXPECT_GT(afrique->latMax, 37);
    EXPECT_TRUE(ferme(*afrique));
    const PolygoneCote* groenland = terreSous(cotes(), -40, 72);
    ASSERT_NE(groenland, nullptr);
    EXPECT_LT(groenland->latMin, 61);
    EXPECT_GT(groenland->latMax, 83);
    EXPECT_TRUE(ferme(*groenland));
    const PolygoneCote* antarctique = terreSous(cotes(), 0, -89.9);
    ASSERT_NE(antarctique, nullptr);
    EXPECT_EQ(antarctique->latMin, -90);
    EXPECT_NEAR(antarctique->lonMax - antarctique->lonMin, 360, 1e-9);
    EXPECT_TRUE(ferme(*antarctique));
    for (double lon = -180; lon < 180; lon += 15) {
        EXPECT_TRUE(contient(*antarctique, lon, -80)) << lon;
    }
}

TEST(CotesIllisibles, MissingOrForeignFileGivesNoLandAndSaysWhy) {
    std::string absent = ::testing::TempDir() + "cotes_absentes.nc";
    // Named after the process, so that two runs of the tests at once keep apart; removed after.
    std::string texte = ::testing::TempDir() + "cotes_texte_" + std::to_string(::getpid()) + ".nc";
    std::ofstream(texte) << "CDF\x01 not really a netCDF file";
    for (const std::string& chemin : {absent, texte, ::testing::TempDir()}) {
        Cotes c = lireCotes(chemin);
        EXPECT_TRUE(c.vide()) << chemin;
        EXPECT_NE(c.erreur, "") << chemin;
    }
    std::remove(texte.c_str());
}

// Files that declare far more than a coastline file can hold, never written: refused from their
// shape before anything is read, with one line and no land.
TEST(CotesIllisibles, ForeignShapesRefusedBeforeReading) {
    std::string chemin = ::testing::TempDir() + "cotes_hostiles_" + std::to_string(::getpid()) + ".nc";
    struct Cas {
        const char* nom;
        test::FormeCotes forme;
    };
    const Cas cas[] = {
        {"2^28 points", {162, 2258, std::size_t(1) << 28}},
        {"2^28 segments", {162, std::size_t(1) << 28, 14138}},
        {"bins beyond the grid", {std::size_t(1) << 28, 2258, 14138}},
        {"bins unlike the grid", {161, 2258, 14138}},
        {"a grid of 2^20 bins", {std::size_t(1) << 20, 2258, 14138, 1 << 10, 1 << 10, 1}},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(test::ecrireCotesHostiles(chemin, c.forme)) << c.nom;
        Cotes lues = lireCotes(chemin);
        EXPECT_TRUE(lues.vide()) << c.nom;
        EXPECT_EQ(lues.erreur.rfind("fichier des côtes hors des limites", 0), 0u) << lues.erreur;
        EXPECT_EQ(lues.erreur.find('\n'), std::string::npos);
    }
    std::remove(chemin.c_str());
}

// A grid of 2 x 1 bins of 180°: a square across the 180° line between the two bins, and one
// across the 360°/0° edge of the grid.
FichierBinne deuxBins() {
    FichierBinne f;
    f.tailleBinMinutes = 180 * 60;
    f.nbLon = 2;
    f.nbLat = 1;
    const std::uint16_t M = 65535, a = 60000, b = 5535, c = 20000, d = 40000;
    // Points of the segments, relative to each bin's south-west corner.
    f.dx = {M, a, a, M, /* bin 1 */ 0, b, b, 0, /* across 0° */ M, a, a, M, 0, b, b, 0};
    f.dy = {c, c, d, d, d, d, c, c, d, d, c, c, c, c, d, d};
    f.premierSegment = {0, 2};
    f.nbSegments = {2, 2};
    f.premierPoint = {0, 12, 4, 8};
    f.idSegment = {7, 9, 7, 9};
    f.infoSegment = {4 << 9 | 1 << 6, 4 << 9 | 1 << 6, 4 << 9 | 1 << 6, 4 << 9 | 1 << 6};
    return f;
}

TEST(AssemblageCotes, SegmentsJoinAcrossBinsAndAcrossZeroMeridian) {
    Cotes c = assemblerCotes(deuxBins());
    ASSERT_EQ(c.polygones.size(), 2u);
    for (const PolygoneCote& p : c.polygones) {
        EXPECT_TRUE(ferme(p));
        EXPECT_EQ(p.points.size(), 7u);  // six corners and crossings, the first repeated
        EXPECT_NEAR(p.lonMax - p.lonMin, 2 * 180 * 5535.0 / 65535, 1e-9);  // no 360° jump
    }
    const PolygoneCote& autour180 = c.polygones[0].idGshhs == 7 ? c.polygones[0] : c.polygones[1];
    EXPECT_TRUE(contient(autour180, 180, 0));
    EXPECT_TRUE(contient(autour180, -179, 0));
    EXPECT_FALSE(contient(autour180, 0, 0));
    const PolygoneCote& autour0 = c.polygones[0].idGshhs == 9 ? c.polygones[0] : c.polygones[1];
    EXPECT_TRUE(contient(autour0, 0, 0));
    EXPECT_TRUE(contient(autour0, -5, 0));
    EXPECT_FALSE(contient(autour0, 180, 0));
}

TEST(AssemblageCotes, IndicesOutOfRangeAreSkipped) {
    FichierBinne f = deuxBins();
    f.premierPoint[1] = 1 << 30;
    f.premierSegment[1] = -4;
    f.infoSegment[0] = -1;  // an absurd number of points
    Cotes c = assemblerCotes(f);
    EXPECT_TRUE(c.vide());
    f = deuxBins();
    f.nbLon = 0;
    EXPECT_NE(assemblerCotes(f).erreur, "");
}

// Every bin listing every segment, or segments claiming more points than the file has: a
// damaged file, given up at once instead of a work growing as bins × segments.
TEST(AssemblageCotes, BinsListingMoreThanThereIsAreRefused) {
    FichierBinne f = deuxBins();
    f.premierSegment = {0, 0};
    f.nbSegments = {4, 4};
    Cotes c = assemblerCotes(f);
    EXPECT_TRUE(c.vide());
    EXPECT_EQ(c.erreur, "segments des cases incohérents");
    f = deuxBins();
    f.premierPoint = {0, 0, 0, 0};
    f.infoSegment = {16 << 9 | 1 << 6, 16 << 9 | 1 << 6, 16 << 9 | 1 << 6, 16 << 9 | 1 << 6};
    EXPECT_EQ(assemblerCotes(f).erreur, "segments des cases incohérents");
}

}  // namespace
}  // namespace kestrune
