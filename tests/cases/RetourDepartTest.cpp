// The return to the departure point: the picture's test depends on the zoom, the physical return
// does not. The period measured is the physical one at every zoom, and a run with the stop
// ticked ends at its first return even where the picture never sees it.
#include <gtest/gtest.h>

#include <cmath>

#include "Simulation.h"

namespace kestrune {
namespace {

constexpr double RT = 6380000;           // m
constexpr double MU = 9.8005 * RT * RT;  // m³/s²
constexpr double PI_EXACT = 3.14159265358979323846;

double kepler(double altitudeKm) {
    double a = RT + altitudeKm * 1000;
    return 2 * PI_EXACT * std::sqrt(a * a * a / MU);
}

// A circular orbit in the geocentric frame with the stop at the departure point ticked.
Bilan circulaire(double altitude, double vitesse, double zoom, double duree) {
    Situation s;
    s.altitude = altitude, s.vitesseRG = vitesse, s.angle = 0, s.latitude = 0, s.azimut = 90;
    s.arretDepart = true;
    s.zoom = zoom;
    s.duree = duree;
    return executer(s, nullptr, 1, nullptr, true);
}

struct CasRetour {
    double altitude, vitesse, zoom;
    bool parLeCalcul;  // the picture misses the return at this zoom
};

class RetourDepart : public ::testing::TestWithParam<CasRetour> {};

TEST_P(RetourDepart, PeriodePhysiqueQuelQueSoitLeZoom) {
    const CasRetour& c = GetParam();
    double T = kepler(c.altitude);
    Bilan b = circulaire(c.altitude, c.vitesse, c.zoom, 3 * T);
    ASSERT_EQ(b.fin, FinVol::Depart);
    EXPECT_LT(b.temps, 1.01 * T);  // within the first revolution
    EXPECT_EQ(b.message == "Arrêt : retour au départ (calcul)", c.parLeCalcul) << b.message;
    ASSERT_TRUE(b.mesures && b.mesures->periode && b.mesures->periodeKepler);
    EXPECT_NEAR(*b.mesures->periode, *b.mesures->periodeKepler, 0.1);
}

// 300 km: the picture misses it at zoom 1, sees it a few seconds early at 2.5 and 5; 36 000 km at
// the start-up zoom leaves the picture and never comes back to it.
INSTANTIATE_TEST_SUITE_P(Zooms, RetourDepart,
                         ::testing::Values(CasRetour{300, 7.7278, 1, true},
                                           CasRetour{300, 7.7278, 2.5, false},
                                           CasRetour{300, 7.7278, 5, false},
                                           CasRetour{36000, 3.07, 2.5, true}));

// The same orbit measured at two zooms: the same period to the last digit, since the picture
// has no part in it.
TEST(RetourDepartPhysique, MemePeriodeAuxZooms1Et2_5) {
    Bilan a = circulaire(300, 7.7278, 1, 20000), b = circulaire(300, 7.7278, 2.5, 20000);
    ASSERT_TRUE(a.mesures && a.mesures->periode && b.mesures && b.mesures->periode);
    EXPECT_EQ(*a.mesures->periode, *b.mesures->periode);
}

// Unticked, nothing stops the run: it goes to its duration.
TEST(RetourDepartPhysique, SansLaCaseLeVolVaJusquASaDuree) {
    Situation s;
    s.altitude = 300, s.vitesseRG = 7.7278, s.angle = 0, s.latitude = 0, s.azimut = 90;
    s.zoom = 1;
    s.duree = 12000;
    Bilan b = executer(s, nullptr, 1, nullptr, true);
    EXPECT_NE(b.fin, FinVol::Depart);
    EXPECT_NEAR(b.temps, 12000, 1);
}

}  // namespace
}  // namespace kestrune
