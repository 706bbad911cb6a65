// Each preset case flown without a window: what the case's information message teaches (period,
// time of fall, speed relative to the Earth, return or escape) is what the flight shows.
#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "Banc.h"

namespace kestrune {
namespace {

constexpr double JOUR = 86400;  // s
constexpr double PI_EXACT = 3.14159265358979323846;
constexpr double DEUX_PI = 2 * PI_EXACT;

// What one headless run leaves: how it ended, the last step, the extreme distances from the
// Earth's centre and the time of the first whole revolution around the polar axis or in the
// orbit's plane (angle swept by the position vector).
struct Bilan {
    FinVol fin = FinVol::Aucune;
    Pas dernier;
    double rMin = INFINITY, rMax = 0;  // m
    double revolution = 0;             // s, 0 when the body has not gone round once
};

double norme(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

// Angle between two position vectors, rad.
double angleEntre(const double a[3], const double b[3]) {
    double cx = a[1] * b[2] - a[2] * b[1];
    double cy = a[2] * b[0] - a[0] * b[2];
    double cz = a[0] * b[1] - a[1] * b[0];
    double scalaire = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    return std::atan2(norme(cx, cy, cz), scalaire);
}

class VolDeCas : public Banc {
  protected:
    // Enters a speed relative to the Earth in the editor (the case has selected slot 2).
    void vitesseRT(const std::string& kms) {
        ASSERT_EQ(k.e.NVAR, 2);
        ui.definirTexte(Ctl::TextSaisie, kms);
        ui.cliquer(Ctl::CmdValidation);
    }

    // Launches and flies until the run ends by itself or the run time reaches tMax (s); the
    // extremes and the revolution are taken over the steps up to the first `mesure` seconds.
    Bilan voler(double tMax, double mesure = INFINITY) {
        Bilan b;
        double precedent[3] = {k.e.XI, k.e.YI, k.e.ZI};
        double balaye = 0;  // rad
        apresPas = [&](Contexte& c, const Pas& p) {
            b.dernier = p;
            double ici[3] = {p.px, p.py, p.pz};
            if (p.t <= mesure) {
                double r = norme(p.px, p.py, p.pz);
                b.rMin = std::min(b.rMin, r);
                b.rMax = std::max(b.rMax, r);
            }
            double d = angleEntre(precedent, ici);
            if (b.revolution == 0 && balaye + d >= DEUX_PI)
                b.revolution = p.t - c.e.DT + c.e.DT * (DEUX_PI - balaye) / d;
            balaye += d;
            for (int i = 0; i < 3; ++i) precedent[i] = ici[i];
            if (p.t >= tMax) c.e.STP = 1;
        };
        ui.cliquer(Ctl::Cmd_MA);
        apresPas = nullptr;  // it refers to this call's locals
        b.fin = k.fin;
        return b;
    }
};

// ---------------------------------------------------------------------------------------------
// The teaching claims of the messages, one row per claim.

enum class Mesure {
    Chute,        // the run ends by impact after `attendu` seconds (TS, the last completed step)
    Revolution,   // one revolution lasts `attendu` seconds
    Eloignement,  // still going away, above the escape speed, after `attendu` seconds
};

struct Lecon {
    const char* nom;
    Ctl menu;
    const char* vitesseRT;  // km/s typed into the editor after the case, or nullptr
    int hsdt;               // time-step position set after the case, or 0
    Mesure mesure;
    double attendu, tolerance;  // s
    double vitesseTerre;        // km/s relative to the Earth at the end, or 0 when not taught
};

void PrintTo(const Lecon& l, std::ostream* os) { *os << l.nom; }

const Lecon LECONS[] = {
    // "La rentrée dans l'atmosphère se fait à 8.97 km/s après 1 h13 min"
    {"hypertour", Ctl::Menu7pétales, nullptr, 0, Mesure::Chute, 73 * 60, 60, 8.97},
    // "la durée d'une révolution est égale dans ce cas à 1 h 36 min"
    {"heliosynchrone", Ctl::MnuSpothélio, nullptr, 0, Mesure::Revolution, 96 * 60, 60, 0},
    // geostationary: one revolution in one sidereal day
    {"geostationnaire", Ctl::MnuGeostat, nullptr, 0, Mesure::Revolution, 86164, 60, 0},
    // "Avec VI/RT = 11.08 km/s le mobile revient au bout d'une vingtaine de jours (dt = 10 s)"
    {"tir_vertical_retour", Ctl::MnuTirVertic, "11.08", 100, Mesure::Chute, 20 * JOUR, 3 * JOUR, 0},
    // "Avec VI = 11.2 le mobile ne revient plus"
    {"tir_vertical_liberation", Ctl::MnuTirVertic, "11.2", 100, Mesure::Eloignement, 60 * JOUR, 0,
     0},
    // "La cible située dans l'hémisphère nord est atteinte environ 4h plus tard"
    {"missile", Ctl::MenuMissile, nullptr, 0, Mesure::Chute, 4 * 3600, 20 * 60, 0},
};

class LeconDuCas : public VolDeCas, public ::testing::WithParamInterface<Lecon> {};

TEST_P(LeconDuCas, leVolMontreCeQueDitLeMessage) {
    const Lecon& l = GetParam();
    ui.cliquer(l.menu);
    if (l.vitesseRT) vitesseRT(l.vitesseRT);
    if (l.hsdt) ui.definirValeur(Ctl::HSDT, l.hsdt);

    double limite = l.mesure == Mesure::Eloignement ? l.attendu : l.attendu + 3 * l.tolerance;
    std::string message = ui.texte(Ctl::TextMAP);
    Bilan b = voler(limite);
    const Pas& p = b.dernier;
    EXPECT_EQ(ui.texte(Ctl::TextMAP), message);  // only the positioning case writes there in flight

    switch (l.mesure) {
        case Mesure::Chute:
            ASSERT_EQ(b.fin, FinVol::Impact);
            EXPECT_NEAR(k.e.TS, l.attendu, l.tolerance);
            break;
        case Mesure::Revolution:
            ASSERT_EQ(b.fin, FinVol::Arret);
            EXPECT_NEAR(b.revolution, l.attendu, l.tolerance);
            break;
        case Mesure::Eloignement: {
            ASSERT_EQ(b.fin, FinVol::Arret);
            double r = norme(p.px, p.py, p.pz);
            double v = norme(p.vx, p.vy, p.vz);
            EXPECT_GT(p.px * p.vx + p.py * p.vy + p.pz * p.vz, 0) << "coming back";
            EXPECT_GT(v * v / 2 - k.e.G0 * k.e.R2 / r, 0) << "bound to the Earth";
            break;
        }
    }
    if (l.vitesseTerre > 0) {
        EXPECT_NEAR(k.e.VIRT / 1000, l.vitesseTerre, 0.02);
        EXPECT_NEAR(std::stod(ui.texte(Ctl::TextVit2)), l.vitesseTerre, 0.02);
    }
}

// "une chute déviée vers l'Est": the body left without speed relative to the Earth from the top
// of the tower on the equator comes down east of its foot.
TEST_F(VolDeCas, laChuteDepuisLaTourEstDevieeVersLEst) {
    ui.cliquer(Ctl::Menu7pétales);
    Bilan b = voler(3 * 3600);
    ASSERT_EQ(b.fin, FinVol::Impact);
    // Longitude of the last position in the terrestrial frame, degrees east of the tower.
    double longitude = std::atan2(k.e.YTA, k.e.XTA) * 180 / PI_EXACT;
    EXPECT_GT(longitude, 5);
    EXPECT_LT(longitude, 180);
    EXPECT_NEAR(k.e.ZTA, 0, 1);
}

INSTANTIATE_TEST_SUITE_P(Cas, LeconDuCas, ::testing::ValuesIn(LECONS),
                         [](const ::testing::TestParamInfo<Lecon>& i) { return i.param.nom; });

// ---------------------------------------------------------------------------------------------
// Circular orbits at 6035 km: fired east, the speed relative to the Earth that keeps the distance
// constant is about 4.76 km/s; fired west about 6.58 km/s. The taught speed must keep the radius
// more constant than speeds 0.06 km/s on either side.

struct Circulaire {
    const char* nom;
    Ctl menu;
    const char *moins, *juste, *plus;  // km/s
};

void PrintTo(const Circulaire& c, std::ostream* os) { *os << c.nom; }

const Circulaire CIRCULAIRES[] = {
    {"est", Ctl::MenuOrbCircE, "4.70", "4.76", "4.82"},
    {"ouest", Ctl::MenuOrbCircW, "6.52", "6.58", "6.64"},
};

class OrbiteCirculaire : public VolDeCas, public ::testing::WithParamInterface<Circulaire> {};

TEST_P(OrbiteCirculaire, laVitesseEnseigneeDonneLeRayonLePlusConstant) {
    const Circulaire& c = GetParam();
    auto variation = [&](const char* kms) {
        ui.cliquer(c.menu);
        vitesseRT(kms);
        Bilan b = voler(4 * 3600, 4 * 3600);
        EXPECT_GT(b.revolution, 0) << kms;
        return b.rMax - b.rMin;
    };
    double juste = variation(c.juste);
    EXPECT_LT(juste, variation(c.moins));
    EXPECT_LT(juste, variation(c.plus));
    EXPECT_LT(juste, 0.01 * 12415e3);
}

INSTANTIATE_TEST_SUITE_P(Cas, OrbiteCirculaire, ::testing::ValuesIn(CIRCULAIRES),
                         [](const ::testing::TestParamInfo<Circulaire>& i) { return i.param.nom; });

}  // namespace
}  // namespace kestrune
