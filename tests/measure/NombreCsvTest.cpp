// The CSV numbers written digit by digit are those of the standard library's 17-digit
// formatting (what the files held before), for every kind of double.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "NombreCsv.h"

using namespace kestrune;

namespace {

std::string attendu(double x) {
    char texte[40];
    auto fin = std::to_chars(texte, texte + sizeof texte, x, std::chars_format::general, 17);
    return std::string(texte, fin.ptr);
}

}  // namespace

TEST(NombreCsv, CasParticuliers) {
    const double inf = std::numeric_limits<double>::infinity();
    const double cas[] = {0,
                          -0.0,
                          1,
                          -1,
                          0.5,
                          0.1,
                          0.0012,
                          6580000,
                          42164171.956249483,
                          1e-4,
                          9.9999999999999991e-05,
                          1.0000000000000001e-04,
                          1e-5,
                          1e15,
                          1e16,
                          9999999999999998,
                          1e17,
                          123456789012345678.0,
                          0.99999999999999989,
                          9.9999999999999982,
                          1234567890123456.5,
                          1234567890123456.25,
                          1234567890123456.75,
                          123456789012345.125,
                          5e-324,
                          2.2250738585072014e-308,
                          1.7976931348623157e308,
                          inf,
                          -inf,
                          std::numeric_limits<double>::quiet_NaN(),
                          -3074.5996470385671};
    for (double x : cas) EXPECT_EQ(nombreCsv(x), attendu(x)) << attendu(x);
}

// Random doubles: any bits, numbers of the fixed form (1e-5 to 1e17), and numbers with a few
// binary places whose 18th digit is an exact 5 (the ties rounded to even).
TEST(NombreCsv, TirageAuHasard) {
    std::mt19937_64 hasard(20261213);
    std::uniform_real_distribution<double> exposant(-5.5, 17.5);
    std::uniform_int_distribution<long long> mantisse(1LL << 52, (1LL << 53) - 1);
    std::uniform_int_distribution<int> places(1, 12);
    int ecarts = 0;
    for (int i = 0; i < 300000 && ecarts < 10; ++i) {
        std::uint64_t bits = hasard();
        double quelconque;
        std::memcpy(&quelconque, &bits, sizeof quelconque);
        double fixe = std::pow(10.0, exposant(hasard)) * (i % 2 ? 1 : -1);
        double egalite = std::ldexp(static_cast<double>(mantisse(hasard)), -places(hasard));
        for (double x : {quelconque, fixe, egalite, std::nextafter(fixe, 0.0)}) {
            if (nombreCsv(x) == attendu(x)) continue;
            ++ecarts;
            ADD_FAILURE() << attendu(x) << " written " << nombreCsv(x);
        }
    }
}
