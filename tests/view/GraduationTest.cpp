// Graph axes: round ticks, French labels, time units chosen from the run's length.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Graduation.h"

namespace kestrune {
namespace {

// The French thousands separator is the narrow no-break space U+202F, and negative labels use the
// minus sign U+2212 rather than a hyphen.
const std::string FINE = "\u202f", MOINS = "\u2212";

// Joins the labels into one line. The " | " goes before a label only once the text so far is
// non-empty, so the first label has none.
std::string textes(const Axe& a) {
    std::string r;
    for (const Graduation& g : a.graduations) r += (r.empty() ? "" : " | ") + g.texte;
    return r;
}

// A step is round when it is 1, 2 or 5 times a power of ten. For 5000: log10 is 3.699, the floor
// is 3 and the mantissa is 5. The 1e-12 keeps an exact power such as 1000 from landing on the
// exponent below. The step must be positive.
bool rond(double pas) {
    double mantisse = pas / std::pow(10.0, std::floor(std::log10(pas) + 1e-12));
    for (double m : {1.0, 2.0, 5.0})
        if (std::fabs(mantisse - m) < 1e-9) return true;
    return false;
}

// Counts digits after dropping separators, signs and leading and trailing zeros. "35 000" gives 2,
// "0,5" gives 1, and a string of zeros gives 0.
int chiffresSignificatifs(const std::string& texte) {
    std::string c;
    for (char x : texte)
        if (x >= '0' && x <= '9') c += x;
    std::size_t debut = c.find_first_not_of('0');
    if (debut == std::string::npos) return 0;
    std::size_t fin = c.find_last_not_of('0');
    return static_cast<int>(fin - debut + 1);
}

// The decimals follow the step, not the value: 2.9999999999 at step 0.5 prints "3,0". Negative
// zero prints without a sign.
TEST(Graduation, LabelsAsFrenchWritesThem) {
    struct Cas {
        double x, pas;
        const char* texte;
    } cas[] = {
        {35000, 5000, "35\u202f000"}, {0.5, 0.5, "0,5"},   {-60, 20, "\u221260"},
        {1500000, 500000, "1\u202f500\u202f000"},          {-0.0, 1, "0"},
        {999, 1, "999"},              {7.25, 0.05, "7,25"}, {1e8, 2e7, "100\u202f000\u202f000"},
        {2.9999999999, 0.5, "3,0"},
    };
    for (const Cas& c : cas) EXPECT_EQ(texteGraduation(c.x, c.pas), c.texte) << c.x;
}

// Spans grow by a factor of 1.7 from 20 to 1e8. Each span has its low value at 31 % of it and asks
// for zero, so every axis must start at 0.
TEST(Graduation, RoundStepsForEverySpanAProgramFlies) {
    // From a 20 km wobble to the far vertical shot, in km; and negative energies.
    for (double etendue = 20; etendue <= 1e8; etendue *= 1.7) {
        Axe a = axeDesValeurs(0.31 * etendue, etendue, true);
        EXPECT_TRUE(rond(a.pas)) << etendue;
        EXPECT_EQ(a.bas, 0);
        EXPECT_GE(a.haut, etendue);
        EXPECT_GE(a.graduations.size(), 3u) << etendue;
        EXPECT_LE(a.graduations.size(), 7u) << etendue;
        for (const Graduation& g : a.graduations) {
            EXPECT_EQ(g.texte.find('e'), std::string::npos) << g.texte;
            EXPECT_LE(chiffresSignificatifs(g.texte), 4) << g.texte;
        }
    }
}

TEST(Graduation, AxisReachesZeroWhenAsked) {
    Axe geo = axeDesValeurs(35785, 35806, true);  // geostationary altitude: no wave
    EXPECT_EQ(geo.bas, 0);
    EXPECT_EQ(textes(geo), "0 | 10" + FINE + "000 | 20" + FINE + "000 | 30" + FINE + "000 | 40" +
                               FINE + "000");
    Axe zoom = axeDesValeurs(35785, 35806, false);  // "Ajuster aux valeurs"
    EXPECT_LE(zoom.bas, 35785);
    EXPECT_GE(zoom.haut, 35806);
    EXPECT_GT(zoom.bas, 35700);
    Axe energie = axeDesValeurs(-57.3, -3.1, true);  // always shows E = 0
    EXPECT_EQ(energie.haut, 0);
    EXPECT_EQ(energie.graduations.front().texte, MOINS + "60");
    Axe echappe = axeDesValeurs(-0.645, 0.692, true);
    EXPECT_LT(echappe.bas, -0.645);
    EXPECT_GT(echappe.haut, 0.692);
    Axe plat = axeDesValeurs(3.08, 3.08, false);  // a constant speed
    EXPECT_LT(plat.bas, 3.08);
    EXPECT_GT(plat.haut, 3.08);
}

TEST(Graduation, TimeUnitFromTheRunsLength) {
    struct Cas {
        double fin;
        const char* titre;
        const char* textes;
    } cas[] = {
        {10, "Temps (s)", "0 | 2 | 4 | 6 | 8 | 10"},
        {184, "Temps (s)", "0 | 50 | 100 | 150 | 200"},
        {5745, "Temps (min)", "0 | 20 | 40 | 60 | 80 | 100"},
        {86164, "Temps (h)", "0 | 6 | 12 | 18 | 24"},
        {30 * 86400, "Temps (J)", "0 | 10 | 20 | 30"},
        {366 * 86400, "Temps (J)", "0 | 100 | 200 | 300 | 400"},
    };
    for (const Cas& c : cas) {
        AxeTemps a = axeDuTemps(c.fin);
        EXPECT_EQ(a.titre, c.titre) << c.fin;
        EXPECT_EQ(textes(a.axe), c.textes) << c.fin;
        // The last tick, converted back to seconds, must cover the run. For example, 5745 s is
        // shown in minutes, and 100 min is 6000 s.
        EXPECT_GE(a.axe.haut * a.secondes, c.fin);
    }
}

}  // namespace
}  // namespace kestrune
