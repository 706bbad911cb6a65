// The vectors at the body from physics: the velocity relative to the turning Earth is the time
// derivative of the position seen in the Earth's axes; gravity points to the centre with μ/r²;
// the areal speed is |r × v| / 2.
#include <gtest/gtest.h>

#include <cmath>

#include "Cinematique.h"

namespace kestrune {
namespace {

constexpr double RT = 6380000;                    // m
constexpr double MU = 9.8005 * RT * RT;           // m³/s²
constexpr double WW = 2 * 3.141592 / 86164;      // rad/s

struct CasMouvement {
    const char* nom;
    double p[3], v[3];  // m, m/s
};

const CasMouvement MOUVEMENTS[] = {
    {"equateur vers l'est", {RT + 300000, 0, 0}, {0, 7700, 0}},
    {"latitude 45 vers le nord", {4.7e6, -1.2e6, 4.8e6}, {-3000, 500, 3100}},
    {"geostationnaire", {0, 42164000, 0}, {-3074.7, 0, 0}},
    {"pole", {0, 0, RT + 40000}, {1000, 2000, 50}},
};

// Position in the axes of the Earth turned by WW·t of a body moving straight at v from p.
Vecteur vueDeLaTerre(const CasMouvement& c, double t) {
    Vecteur q = {c.p[0] + c.v[0] * t, c.p[1] + c.v[1] * t, c.p[2] + c.v[2] * t};
    return versAxesTerrestres(q, WW * t);
}

TEST(Cinematique, VitesseRelativeEstLaDeriveeDansLesAxesTerrestres) {
    const double h = 1e-2;  // s: a centred difference, exact to h² ω² ≈ 5e-13 of v
    for (const CasMouvement& c : MOUVEMENTS) {
        Vecteur avant = vueDeLaTerre(c, -h), apres = vueDeLaTerre(c, h);
        Vecteur vr = vitesseRelative(WW, c.p, c.v);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(vr[i], (apres[i] - avant[i]) / (2 * h), 1e-6) << c.nom << " axe " << i;
        // And v(RG) = v(RT) + ω × r to rounding.
        Vecteur w = vitesseEntrainement(WW, c.p);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(vr[i] + w[i], c.v[i], 1e-9 * (1 + std::fabs(c.v[i])));
    }
}

TEST(Cinematique, UnPointDuSolEstAuRepos) {
    const double p[3] = {RT * std::cos(0.7), 0.3 * RT, RT * std::sin(0.7)};
    Vecteur w = vitesseEntrainement(WW, p);
    const double v[3] = {w[0], w[1], w[2]};
    EXPECT_LT(norme(vitesseRelative(WW, p, v)), 1e-12);
    EXPECT_NEAR(norme(w), WW * std::hypot(p[0], p[1]), 1e-12);  // ω ρ, eastward
    EXPECT_DOUBLE_EQ(w[2], 0);
}

TEST(Cinematique, PesanteurVersLeCentreEnMuSurR2) {
    for (const CasMouvement& c : MOUVEMENTS) {
        Vecteur g = pesanteur(MU, c.p);
        double r = std::sqrt(c.p[0] * c.p[0] + c.p[1] * c.p[1] + c.p[2] * c.p[2]);
        EXPECT_NEAR(norme(g), MU / (r * r), 1e-12 * MU / (r * r)) << c.nom;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(g[i] / norme(g), -c.p[i] / r, 1e-15) << c.nom;
    }
    const double surface[3] = {RT, 0, 0};
    EXPECT_NEAR(norme(pesanteur(MU, surface)), 9.8005, 1e-12);
}

TEST(Cinematique, VitesseAreolaire) {
    const double p[3] = {7e6, 0, 0}, v[3] = {1000, 7000, 2000};  // only the normal part counts
    EXPECT_DOUBLE_EQ(vitesseAreolaire(p, v), 7e6 * std::hypot(7000.0, 2000.0) / 2);
    const double radial[3] = {2000, 0, 0};
    EXPECT_EQ(vitesseAreolaire(p, radial), 0);
}

}  // namespace
}  // namespace kestrune
