// The force's r⁻³ without pow: the same double as std::pow(r², -1.5) for every value, random or
// chosen to be hard (powers of two and their neighbours, values next to a rounding midpoint, the
// whole range of a flight's radii), and the accuracy of the system's pow the proof assumes.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "Gravite.h"

namespace kestrune {
namespace {

std::uint64_t bits(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// Every value, both ways: the fast path, when it answers, and the function the flight calls.
void egalAPow(double d2) {
    double attendu = std::pow(d2, -1.5);
    double y = 0;
    if (moinsTroisDemisRapide(d2, y)) {
        ASSERT_EQ(bits(y), bits(attendu)) << std::hexfloat << d2 << " fast " << y << " pow " << attendu;
    }
    ASSERT_EQ(bits(puissanceMoinsTroisDemis(d2)), bits(attendu)) << std::hexfloat << d2;
}

TEST(Gravite, EgaleAPowSurDesMillionsDeValeurs) {
    std::mt19937_64 hasard(20261213);
    // The radii of flights, 40 km above the ground to far beyond the Moon: r² from 4e13 to 1e19 m².
    std::uniform_real_distribution<double> logFlight(std::log(4e13), std::log(1e19));
    for (int i = 0; i < 12'000'000; ++i) egalAPow(std::exp(logFlight(hasard)));
    // Random bit patterns over the whole range the fast path takes, and past it.
    std::uniform_int_distribution<std::uint64_t> motifs(bits(0x1p-420), bits(0x1p+420));
    for (int i = 0; i < 4'000'000; ++i) {
        std::uint64_t b = motifs(hasard);
        double d2;
        std::memcpy(&d2, &b, sizeof d2);
        egalAPow(d2);
    }
}

TEST(Gravite, EgaleAPowAuxPuissancesDeDeuxEtAutour) {
    for (int e = -420; e <= 420; ++e) {
        double p = std::ldexp(1.0, e);
        double x = p;
        for (int k = 0; k < 64; ++k) x = std::nextafter(x, 0.0);
        for (int k = 0; k < 128; ++k, x = std::nextafter(x, DBL_MAX)) egalAPow(x);
        egalAPow(p * 1.5);  // results 2^(-3e/2) · 1.5^(-1.5): far from a power of two
    }
    // The squares of whole kilometres and metres of a flight: round numbers, as a case gives them.
    for (double km = 6380 + 40; km <= 6380 + 40000; km += 1) egalAPow(km * 1000 * km * 1000);
    for (double m = 6'420'000; m < 6'620'000; m += 1) egalAPow(m * m);
}

// The values whose exact result lies nearest a midpoint of two doubles, found among many: the
// fast path leaves them to pow; and pow's error, against a long double reference, within the
// bound the proof takes from the system's documentation.
TEST(Gravite, PresDesMilieuxEtErreurDePow) {
    std::mt19937_64 hasard(7);
    std::uniform_real_distribution<double> logFlight(std::log(4e13), std::log(1e19));
    double pireErreur = 0;  // ulp
    int presDUnMilieu = 0, rapides = 0;
    const int N = 2'000'000;
    for (int i = 0; i < N; ++i) {
        double d2 = std::exp(logFlight(hasard));
        long double exact = std::pow(static_cast<long double>(d2), -1.5L);
        double p = std::pow(d2, -1.5);
        double ulp = std::nextafter(p, DBL_MAX) - p;
        double erreur = static_cast<double>(std::fabs(exact - p)) / ulp;
        pireErreur = std::max(pireErreur, erreur);
        double y;
        bool rapide = moinsTroisDemisRapide(d2, y);
        rapides += rapide;
        if (std::fabs(erreur - 0.5) < 0.035) {
            EXPECT_FALSE(rapide) << std::hexfloat << d2;
        }
        presDUnMilieu += std::fabs(erreur - 0.5) < 0.001;  // within a thousandth of an ulp
        if (rapide) {
            ASSERT_EQ(bits(y), bits(p)) << std::hexfloat << d2;
        }
    }
    // 0.512 ulp over these radii by the system's own bound; a thousandth for the reference.
    EXPECT_LE(pireErreur, 0.512 + 0.001) << "the system's pow is less accurate than the proof assumes";
    EXPECT_GT(presDUnMilieu, 100);  // the hard values were met
    // Over the whole range the fast path takes, the bound of the system's pow without FMA.
    std::uniform_int_distribution<std::uint64_t> motifs(bits(0x1p-400), bits(0x1p+400));
    for (int i = 0; i < N / 4; ++i) {
        std::uint64_t b = motifs(hasard);
        double d2;
        std::memcpy(&d2, &b, sizeof d2);
        long double exact = std::pow(static_cast<long double>(d2), -1.5L);
        double p = std::pow(d2, -1.5);
        // The spacing of the doubles on the side of p where the exact value lies.
        double ulp = exact > p ? std::nextafter(p, DBL_MAX) - p : p - std::nextafter(p, 0.0);
        EXPECT_LE(static_cast<double>(std::fabs(exact - p)) / ulp, 0.530 + 0.001) << std::hexfloat << d2;
    }
    if (!processeurAvecFma()) GTEST_SKIP() << "no FMA here: pow alone";
    EXPECT_GT(rapides, N / 2);  // the fast path does answer: its equality above means something
}

TEST(Gravite, HorsDuDomaineCommePow) {
    const double valeurs[] = {0.0,      -0.0,     -1.0,     DBL_MIN,  DBL_MAX, INFINITY,
                              NAN,      DBL_TRUE_MIN, 0x1p-401, 0x1p+401, 1.0,  4.0};
    for (double d2 : valeurs) {
        double attendu = std::pow(d2, -1.5);
        double y = puissanceMoinsTroisDemis(d2);
        if (std::isnan(attendu))
            EXPECT_TRUE(std::isnan(y)) << d2;
        else
            EXPECT_EQ(bits(y), bits(attendu)) << std::hexfloat << d2;
    }
}

}  // namespace
}  // namespace kestrune
