// Osculating orbit figures against values worked out by hand from Kepler's laws and vis-viva,
// with the program's constants: mu = G0 RT² = 9.8005 × 6380000² m³/s².
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "Orbite.h"

namespace kestrune {
namespace {

constexpr double RT = 6380000;           // m
constexpr double MU = 9.8005 * RT * RT;  // 3.98923...e14 m³/s²
constexpr double PI_PROG = 3.141592;
constexpr double PI_EXACT = 3.14159265358979323846;
constexpr double JSD = 86164;  // sidereal day, s
const Constantes C{MU, RT, PI_PROG};

// A body on the first axis at distance r (m), with a horizontal velocity v (m/s) at an angle
// `inclinaison` (degrees) above the equator, plus a radial part vr (m/s).
struct Lancement {
    const char* nom;
    double r, v, inclinaison, vr;
};

// Expected figures, worked out independently of the eccentricity vector (vis-viva, h = r v_h).
struct Attendu {
    bool fermee;
    double a, e, perigee, apogee, periode, inclinaison;  // m, -, m, m, s, degrees
};

Attendu calculer(const Lancement& l) {
    double v2 = l.v * l.v + l.vr * l.vr;
    double energie = v2 / 2 - MU / l.r;
    double a = -MU / (2 * energie);
    double h = l.r * l.v;
    double e = std::sqrt(1 + 2 * energie * h * h / (MU * MU));
    double rp = a * (1 - e), ra = a * (1 + e);
    if (energie >= 0) rp = h * h / (MU * (1 + e));
    return {energie < 0,  a, e, rp - RT, ra - RT, 2 * PI_EXACT * std::sqrt(a * a * a / MU),
            l.inclinaison};
}

std::ostream& operator<<(std::ostream& o, const Lancement& l) { return o << l.nom; }

class OrbiteCas : public ::testing::TestWithParam<Lancement> {};

TEST_P(OrbiteCas, FiguresDeKeplerEtVisViva) {
    const Lancement& l = GetParam();
    double i = l.inclinaison * PI_PROG / 180;  // as the program turns degrees into radians
    double p[3] = {l.r, 0, 0};
    double v[3] = {l.vr, l.v * std::cos(i), l.v * std::sin(i)};
    Orbite o = orbite(C, p, v);
    Attendu a = calculer(l);
    ASSERT_EQ(o.fermee, a.fermee);
    EXPECT_NEAR(o.e, a.e, 1e-9);
    EXPECT_NEAR(o.perigee, a.perigee, 1e-6 * l.r);
    EXPECT_NEAR(o.inclinaison, a.inclinaison, 1e-6);
    EXPECT_NEAR(o.a, a.a, 1e-9 * std::fabs(a.a));
    if (a.fermee) {
        EXPECT_NEAR(o.apogee, a.apogee, 1e-6 * l.r);
        // The program's PI (3.141592) differs from pi by 2e-7 in relative terms.
        EXPECT_NEAR(o.periode, a.periode, 1e-6 * a.periode);
    }
}

const double R500 = RT + 500000;
const double RGEO = RT + 35785000;

INSTANTIATE_TEST_SUITE_P(
    Lancements, OrbiteCas,
    ::testing::Values(Lancement{"circulaire_500_km", R500, std::sqrt(MU / R500), 0, 0},
                      Lancement{"geostationnaire_du_cas", RGEO, 3076.25, 0, 0},
                      Lancement{"ellipse_200_a_36000_km", RT + 200000, 10245, 0, 0},
                      Lancement{"inclinee_51_6", R500, 7700, 51.6, 0},
                      Lancement{"polaire_retrograde_98", R500, 7600, 98, 300},
                      Lancement{"ouverte_hyperbolique", R500, 11500, 30, 2000}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Orbite, CirculaireBasse) {
    double p[3] = {0, R500, 0}, v[3] = {-std::sqrt(MU / R500), 0, 0};
    Orbite o = orbite(C, p, v);
    EXPECT_LT(o.e, 1e-12);
    EXPECT_NEAR(o.perigee, 500000, 1e-3);
    EXPECT_NEAR(o.apogee, 500000, 1e-3);
    double kepler = 2 * PI_EXACT * std::sqrt(R500 * R500 * R500 / MU);  // 5677 s
    EXPECT_NEAR(o.periode, kepler, 1e-6 * kepler);
    EXPECT_NEAR(o.inclinaison, 0, 1e-9);
    EXPECT_NEAR(o.energies.totale, -MU / (2 * R500), 1e-6);
}

TEST(Orbite, GeostationnaireTourneEnUnJourSideral) {
    // The preset: 35785 km, 3.08 km/s taken as 3076.25 m/s.
    double p[3] = {RGEO, 0, 0}, v[3] = {0, 3076.25, 0};
    Orbite o = orbite(C, p, v);
    EXPECT_TRUE(o.fermee);
    EXPECT_NEAR(o.periode, JSD, 0.001 * JSD);
    EXPECT_LT(o.e, 1e-3);
}

TEST(Orbite, EnergiesSpecifiques) {
    double p[3] = {3e6, 4e6, 12e6}, v[3] = {1000, -2000, 2000};  // r = 13000 km, v = 3 km/s
    Energies w = energies(C, p, v);
    EXPECT_DOUBLE_EQ(w.cinetique, 4.5e6);
    EXPECT_DOUBLE_EQ(w.potentielle, -MU / 13e6);
    EXPECT_DOUBLE_EQ(w.totale, w.cinetique + w.potentielle);
}

// Straight up from the ground: no plane of motion, a radial ellipse (e = 1) falling back
// through the centre when closed, an escape when the speed reaches sqrt(2 mu / r).
TEST(Orbite, TirRadial) {
    double r = RT + 40000, liberation = std::sqrt(2 * MU / r);  // 11 148 m/s
    double p[3] = {0, 0, r};
    double lent[3] = {0, 0, 0.99 * liberation}, vite[3] = {0, 0, 1.01 * liberation};
    Orbite o = orbite(C, p, lent);
    EXPECT_TRUE(o.fermee);
    EXPECT_FALSE(o.plan);
    EXPECT_NEAR(o.e, 1, 1e-12);
    EXPECT_NEAR(o.perigee, -RT, 1e-3);
    double a = -MU / (2 * (0.99 * 0.99 * liberation * liberation / 2 - MU / r));
    EXPECT_NEAR(o.apogee + RT, 2 * a, 1e-6 * a);
    EXPECT_FALSE(orbite(C, p, vite).fermee);
}

}  // namespace
}  // namespace kestrune
