// The readouts of the window "Mesures" for a known orbit, in the C locale (a point).
#include <gtest/gtest.h>

#include <cmath>

#include "LecturesMesures.h"

namespace kestrune {
namespace {

constexpr double RT = 6380000;

class Lectures : public ::testing::Test {
  protected:
    void SetUp() override {
        k.e.G0 = 9.8005, k.e.RT = RT, k.e.R2 = RT * RT, k.e.PI = 3.141592;
        k.e.WW = 2 * k.e.PI / 86164;
    }
    // Launch from the equator, horizontally east at v (m/s), from altitude h (m).
    void lancer(double h, double v) {
        k.e.XI = RT + h, k.e.VYI = v;
        r.debutVol(k, false);
    }
    std::string valeur(const char* libelle) {
        for (const Lecture& l : lecturesMesures(r))
            if (l.libelle == libelle) return l.valeur;
        ADD_FAILURE() << "no readout " << libelle;
        return "";
    }
    Contexte k;
    Enregistreur r;
};

TEST_F(Lectures, SansVolToutEstVide) {
    for (const Lecture& l : lecturesMesures(r)) EXPECT_EQ(l.valeur, "—") << l.libelle;
}

// The geostationary preset: 35785 km, 3076.25 m/s.
TEST_F(Lectures, OrbiteGeostationnaire) {
    lancer(35785000, 3076.25);
    EXPECT_EQ(valeur("Orbite"), "fermée (ellipse)");
    EXPECT_EQ(valeur("Altitude du périgée"), "35785 km");
    EXPECT_EQ(valeur("Altitude de l'apogée"), "35806 km");  // 35805.5 by vis-viva
    EXPECT_EQ(valeur("Excentricité"), "0.0002");
    EXPECT_EQ(valeur("Période (loi de Kepler)"), "86163 s (23 h 56 min)");
    EXPECT_EQ(valeur("Inclinaison"), "0 °");
    EXPECT_EQ(valeur("Énergie cinétique"), "4.732 MJ/kg");
    EXPECT_EQ(valeur("Énergie totale"), "-4.729 MJ/kg");
    EXPECT_EQ(valeur("Variation de l'énergie totale"), "0 %");
    EXPECT_EQ(valeur("Altitude la plus haute"), "35785 km");
    EXPECT_EQ(valeur("Période mesurée"), "—");
}

TEST_F(Lectures, OrbiteOuverte) {
    lancer(40000, 11500);
    EXPECT_EQ(valeur("Orbite"), "ouverte : le mobile s'échappe");
    EXPECT_EQ(valeur("Demi-grand axe"), "—");
    EXPECT_EQ(valeur("Altitude de l'apogée"), "—");
    EXPECT_EQ(valeur("Période (loi de Kepler)"), "—");
    EXPECT_EQ(valeur("Altitude du périgée"), "40 km");
}

// "V +" multiplies the speed by 1.05: the total energy moves by some percent.
TEST_F(Lectures, VariationDEnergieEnPourcent) {
    lancer(500000, 7612.6);
    Pas p{1, 1, RT + 500000, 0, 0, 0, 7612.6 * 1.05, 0};
    r.apresPas(k, p);
    EXPECT_EQ(valeur("Variation de l'énergie totale"), "10 %");  // -29.007 to -26.037 MJ/kg
}

TEST(Durees, JoursHeuresMinutes) {
    EXPECT_EQ(texteDuree(5745.4), "5745 s (1 h 35 min)");
    EXPECT_EQ(texteDuree(1718600), "1718600 s (19 J 21 h 23 min)");
    EXPECT_EQ(texteDuree(59.6), "60 s (0 h 1 min)");
}

}  // namespace
}  // namespace kestrune
