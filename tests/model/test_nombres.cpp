/*
 * Tests how numbers are written and read back. formeStr always puts a sign column first (a space
 * or a minus), drops the zero before the decimal point and always uses a point. formePlain keeps
 * that zero and uses the separator it is given, or the one of the current LC_NUMERIC locale.
 * nearest rounds halves to even. lireNombre and lireSaisie read the leading numeric part of a
 * text, and lireSaisie also takes a decimal comma.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "Nombres.h"

using namespace kestrune;

struct CasTexte {
    double x;
    const char* str;
    const char* plain;
};

// Each case gives both forms: 0.5 becomes " .5" in the Str form and "0.5" in the Plain form. 1/3
// shows that 15 significant digits are kept, -0.0 is written without a sign, and 1e20 switches to
// "1E+20".
TEST(FormesDesNombres, StrEtPlainSelonLesConventions) {
    const CasTexte cas[] = {
        {4.32, " 4.32", "4.32"},      {0.5, " .5", "0.5"},         {-0.5, "-.5", "-0.5"},
        {0.1 * 3, " .3", "0.3"},      {0, " 0", "0"},              {-0.0, " 0", "0"},
        {15000, " 15000", "15000"},   {-180, "-180", "-180"},      {7.79, " 7.79", "7.79"},
        {123.456, " 123.456", "123.456"}, {1.0 / 3, " .333333333333333", "0.333333333333333"},
        {35780, " 35780", "35780"},   {1e20, " 1E+20", "1E+20"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(formeStr(c.x), c.str) << c.x;
        EXPECT_EQ(formePlain(c.x, '.'), c.plain) << c.x;
    }
}

// setlocale changes the whole process, so LC_NUMERIC is put back to "C" inside the branch for the
// tests that follow. A comma ends lireNombre's reading whatever the locale, so "1,2" reads as 1.
TEST(FormesDesNombres, LaFormePlainSuitLeSeparateurDuLieu) {
    EXPECT_EQ(formePlain(0.1 * 3, ','), "0,3");
    EXPECT_EQ(formeStr(0.5), " .5");  // the Str form always writes a point
    // Under the C locale the separator is the point.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(formePlain(7.79), "7.79");
    // Under a French locale, when the machine has one, the comma.
    if (std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
        EXPECT_EQ(formePlain(7.79), "7,79");
        EXPECT_EQ(formeStr(7.79), " 7.79");
        EXPECT_DOUBLE_EQ(lireNombre("1.2"), 1.2);  // the reading's decimal point is the point
        EXPECT_DOUBLE_EQ(lireNombre("1,2"), 1);
        // What the user types may hold the comma the captions show.
        EXPECT_DOUBLE_EQ(lireSaisie(formePlain(7.79)), 7.79);
        EXPECT_DOUBLE_EQ(lireSaisie("1.2"), 1.2);
        std::setlocale(LC_NUMERIC, "C");
    }
}

// 432.5 goes down to the even 432 and 433.5 goes up to 434. A value just past the half, such as
// 2.5000001, rounds up.
TEST(FormesDesNombres, NearestArrondiAuPairSurLesMoities) {
    const double cas[][2] = {{432.5, 432}, {433.5, 434}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2},
                             {2.5000001, 3}, {0.5, 0}, {1.5, 2}, {112.5, 112}};
    for (const auto& c : cas) EXPECT_EQ(nearest(c[0]), c[1]) << c[0];
}

struct CasLecture {
    const char* texte;
    double attendu;
};

// Spaces, tabs and line feeds inside the number are skipped (" 1 2 . 5 " gives 12.5), but a
// carriage return ends it ("1000\r5" gives 1000). "&o8" reads as 0 because 8 is not an octal
// digit. An unfinished exponent such as "3e+" keeps the 3.
TEST(LectureDesNombres, PartieNumeriqueDeTete) {
    const CasLecture cas[] = {
        {"7,9", 7},          {"123.456", 123.456}, {" 1 2 . 5 ", 12.5}, {"\t-3\n.25", -3.25},
        {"&H1F", 31},        {"&h1f", 31},         {"&O17", 15},        {"&o8", 0},
        {"abc", 0},          {"", 0},              {"-", 0},            {".", 0},
        {"1.5E3", 1500},     {"1.5D3", 1500},      {"2e-1", 0.2},       {"3e", 3},
        {"3e+", 3},          {"+4.", 4},           {".5", 0.5},         {"12abc", 12},
        {"1e0000000000000005", 1e5}, {"1.2.3", 1.2}, {"--5", 0},       {"&", 0},
        {"1000\r5", 1000},   {"\r7", 0},           {"1\n0\r0", 10},     {"7\r\n9", 7},
    };
    for (const auto& c : cas) EXPECT_DOUBLE_EQ(lireNombre(c.texte), c.attendu) << c.texte;
}

// What the user types: the comma is the decimal point, as under a French locale; the rest of
// the reading is lireNombre's.
TEST(LectureDesNombres, SaisieAvecLaVirguleDecimale) {
    // A second comma ends the number, so "7,9,1" reads as 7.9.
    const CasLecture cas[] = {
        {"7,9", 7.9}, {"-0,5", -0.5}, {" 1 2 , 5 ", 12.5}, {"1,5E3", 1500}, {"7,9,1", 7.9},
        {",5", 0.5},  {"7.9", 7.9},   {"&H1F", 31},        {"abc", 0},      {"7\r,9", 7},
    };
    for (const auto& c : cas) EXPECT_DOUBLE_EQ(lireSaisie(c.texte), c.attendu) << c.texte;
}

// An overflow reads as a finite value beyond 1e308 that keeps its sign, and an underflow reads as
// 0.
TEST(LectureDesNombres, LesGrandeursHorsDePorteeRestentFinies) {
    const char* cas[] = {"1e400", "-1e400", "1e99999999999999999999", "&HFFFFFFFFFFFFFFFFFFFFFFFF",
                         "9999999999999999999999999999999999999999999999999999999999999999999"};
    for (const char* t : cas) {
        double v = lireNombre(t);
        EXPECT_TRUE(std::isfinite(v)) << t;
    }
    EXPECT_GT(lireNombre("1e400"), 1e308);
    EXPECT_LT(lireNombre("-1e400"), -1e308);
    EXPECT_EQ(lireNombre("1e-400"), 0);
    std::string longHex = "&H" + std::string(400, 'F');
    EXPECT_TRUE(std::isfinite(lireNombre(longHex)));
    std::string longDecimal(100000, '9');
    EXPECT_TRUE(std::isfinite(lireNombre(longDecimal)));
}
