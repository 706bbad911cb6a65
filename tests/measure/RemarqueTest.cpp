// The remark of the window "Mesures": when the gravity of the run is the frame-dependent one,
// when the total energy moved by more than 0.1 %, both, or neither.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "RemarqueMesures.h"

namespace kestrune {
namespace {

struct CasRemarque {
    const char* nom;
    FiguresRemarque figures;
    bool gravite, derive;  // the lines expected
};

void PrintTo(const CasRemarque& c, std::ostream* os) { *os << c.nom; }

const CasRemarque CAS[] = {
    {"rienEnregistre", {true, 0.5, 9.793}, false, false},
    {"volOrdinaire", {false, 2.4e-7, 9.8005}, false, false},
    {"deriveDeUnMillieme", {false, 1e-3, 9.8005}, false, false},
    {"deriveAuDela", {false, 1.9e-3, 9.8005}, false, true},
    {"deriveNegative", {false, -1.2e-3, 9.8005}, false, true},
    {"pesanteurDuReferentiel", {false, 1e-6, 9.793}, true, false},
    {"lesDeux", {false, 2e-2, 9.793}, true, true},
};

class Remarque : public ::testing::TestWithParam<CasRemarque> {};

TEST_P(Remarque, lignesAttendues) {
    const CasRemarque& c = GetParam();
    std::string r = remarqueMesures(c.figures);
    bool gravite = r.find("Pesanteur de 9,793 m/s² au lieu de 9,8005") != std::string::npos;
    bool derive = r.find("Énergie totale changée de plus de 0,1 %") != std::string::npos;
    EXPECT_EQ(gravite, c.gravite) << r;
    EXPECT_EQ(derive, c.derive) << r;
    if (c.gravite || c.derive) {
        EXPECT_NE(r.find("voir Aide > Notes pour l'enseignant."), std::string::npos);
    } else {
        EXPECT_EQ(r, "");
    }
    EXPECT_EQ(r.find('\n') != std::string::npos, c.gravite && c.derive);
}

INSTANTIATE_TEST_SUITE_P(Mesures, Remarque, ::testing::ValuesIn(CAS),
                         [](const auto& i) { return std::string(i.param.nom); });

}  // namespace
}  // namespace kestrune
