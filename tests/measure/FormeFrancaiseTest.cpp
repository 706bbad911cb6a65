// Numbers as the panels show them: never a computer notation, never a decimal point.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FormeFrancaise.h"
#include "LieuFrancais.h"

namespace kestrune {
namespace {

struct Cas {
    double x;
    int chiffres;
    const char* attendu;
};

TEST(NombreFrancais, Table) {
    const Cas CAS[] = {
        {9.8962427e-5, 4, "9,896 × 10⁻⁵"},     // T²/a³ in s²/km³
        {3.1786273836e-6, 4, "3,179 × 10⁻⁶"},  // e of a circular orbit: not «3,18»
        {5431.2230119, 6, "5431,22"},          // four digits: no space
        {86163.219164, 6, "86 163,2"},         // the thousands from 10 000 on
        {42175.2725735, 6, "42 175,3"},
        {7.7278, 6, "7,7278"},                 // a value as entered, in full
        {300, 6, "300"},
        {0.5, 6, "0,5"},
        {-12.5, 6, "-12,5"},
        {0, 6, "0"},
        {-1e-300, 4, "-1 × 10⁻³⁰⁰"},
        {9.99996, 5, "10"},                    // rounding carries into a new digit
        {1234567.89, 6, "1 234 568"},          // no exponent where the unit holds it
        {2.5e12, 4, "2,5 × 10¹²"},
        {0.00123456, 4, "0,001235"},
        {NAN, 6, "—"},
        {INFINITY, 6, "—"},
    };
    for (const Cas& c : CAS) {
        std::string attendu = c.attendu;
        // The no-break space of the French thousands.
        for (std::size_t i; (i = attendu.find(' ')) != std::string::npos && attendu.find(" × ") != i;)
            attendu.replace(i, 1, "\u00a0");
        EXPECT_EQ(nombreFrancais(c.x, c.chiffres), attendu) << c.x;
    }
}

TEST(NombreFrancais, JamaisDePointNiDeE) {
    for (double x = 1e-12; x < 1e14; x *= 3.7) {
        std::string s = nombreFrancais(x, 6);
        EXPECT_EQ(s.find('.'), std::string::npos) << s;
        EXPECT_EQ(s.find('e'), std::string::npos) << s;
        EXPECT_EQ(s.find('\n'), std::string::npos) << s;
    }
}

// Figures rounded to a unit's step: as many decimals as the step, never a power of ten.
TEST(NombreFrancais, DecimalesFixes) {
    struct Fixe {
        double x;
        int decimales;
        const char* attendu;
    };
    const Fixe CAS[] = {
        {0.0002, 4, "0,0002"},  // an eccentricity
        {35785.0, 0, "35\u00a0785"},
        {-4.7290000000000001, 3, "-4,729"},
        {9.793, 4, "9,793"},
        {-0.0001, 0, "0"},
        {NAN, 2, "—"},
    };
    for (const Fixe& c : CAS) {
        EXPECT_EQ(decimalesFrancaises(c.x, c.decimales), c.attendu) << c.x;
    }
}

// The controls' captions in the exported pictures' caption: their numbers with a comma.
TEST(NombreFrancais, VirgulesDesLegendes) {
    EXPECT_EQ(virgulesDecimales("V = 7.79 km/s"), "V = 7,79 km/s");
    EXPECT_EQ(virgulesDecimales("Vit.Init./Ref.Ter. (km/s) 11.08"), "Vit.Init./Ref.Ter. (km/s) 11,08");
    EXPECT_EQ(virgulesDecimales("Latitude 1.5E-05 °"), "Latitude 1,5 × 10⁻⁵ °");
    EXPECT_EQ(virgulesDecimales("Altitude 300 km. Fin"), "Altitude 300 km. Fin");
    EXPECT_EQ(virgulesDecimales("Excentricité e"), "Excentricité e");
}

// The swept areas compared digit by digit: always a power of ten, its trailing zeros kept.
TEST(NombreFrancais, PuissanceDeDixDesAires) {
    EXPECT_EQ(puissanceFrancaise(698514746.3, 4), "6,985 × 10⁸");
    EXPECT_EQ(puissanceFrancaise(15700000, 4), "1,570 × 10⁷");
    EXPECT_EQ(puissanceFrancaise(-0.000123456, 3), "-1,23 × 10⁻⁴");
    EXPECT_EQ(puissanceFrancaise(5, 2), "5,0");
    EXPECT_EQ(puissanceFrancaise(std::nan(""), 4), "—");
}

// The window runs in the user's locale: under a French one the forms are the same.
TEST(NombreFrancais, MemeFormeSousUnLieuFrancais) {
    LieuFrancais lieu;
    if (!lieu.pret()) GTEST_SKIP() << LieuFrancais::ABSENT;
    EXPECT_EQ(nombreFrancais(86163.219164, 6), "86\u00a0163,2");
    EXPECT_EQ(nombreFrancais(9.8962427e-5, 4), "9,896 × 10⁻⁵");
    EXPECT_EQ(decimalesFrancaises(35785.12, 3), "35\u00a0785,12");
    EXPECT_EQ(decimalesFrancaises(0.0002, 4), "0,0002");
    EXPECT_EQ(puissanceFrancaise(698514746.3, 4), "6,985 × 10⁸");
}

}  // namespace
}  // namespace kestrune
