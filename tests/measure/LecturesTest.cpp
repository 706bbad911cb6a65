// The readouts of the window "Mesures" for a known orbit, in the French form a class reads
// (a decimal comma, thousands apart from 10 000 on, never a computer notation).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "LecturesMesures.h"
#include "RemarqueMesures.h"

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
    Modele k;
    Enregistreur r;
};

TEST_F(Lectures, SansVolToutEstVide) {
    for (const Lecture& l : lecturesMesures(r)) EXPECT_EQ(l.valeur, "—") << l.libelle;
}

// The geostationary preset: 35785 km, 3076.25 m/s.
TEST_F(Lectures, OrbiteGeostationnaire) {
    lancer(35785000, 3076.25);
    EXPECT_EQ(valeur("Orbite"), "fermée (ellipse)");
    EXPECT_EQ(valeur("Altitude du périgée"), "35\u00a0785 km");
    EXPECT_EQ(valeur("Altitude de l'apogée"), "35\u00a0806 km");  // 35805.5 by vis-viva
    EXPECT_EQ(valeur("Excentricité"), "0,0002");
    EXPECT_EQ(valeur("Période (loi de Kepler)"), "86\u00a0163 s (23 h 56 min)");
    EXPECT_EQ(valeur("Inclinaison"), "0 °");
    EXPECT_EQ(valeur("Énergie cinétique"), "4,732 MJ/kg");
    EXPECT_EQ(valeur("Énergie totale"), "-4,729 MJ/kg");
    EXPECT_EQ(valeur("Variation de l'énergie totale"), "0 %");
    EXPECT_EQ(valeur("Altitude la plus haute"), "35\u00a0785 km");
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

// After a burn the energy's variation is counted from it (a burn is no drift), and the measured
// period waits one revolution, saying so; a tiny variation is written with its power of ten.
TEST_F(Lectures, DepuisLaDerniereManoeuvre) {
    lancer(500000, 7612.6);
    r.evenement(k, {true, "V + (+5 %)"});
    Pas p{1, 1, RT + 500000, 0, 0, 0, 7612.6 * 1.05, 0};
    r.apresPas(k, p);
    EXPECT_EQ(valeur("Variation de l'énergie totale"), "0 % depuis la dernière manœuvre");
    EXPECT_EQ(valeur("Période mesurée"), "— (mesurée un tour après la dernière manœuvre)");
    // |r × v| / 2 jumps with the speed: 6 880 km × 7,993 km/s / 2, up by the burn's 5 %.
    EXPECT_EQ(valeur("Vitesse aréolaire |r × v| / 2"), "27\u00a0497 km²/s (+5 % à la dernière manœuvre)");
    Pas q{2, 2, RT + 500000, 0, 0, 0, 7612.6 * 1.05 * (1 + 2e-7), 0};
    r.apresPas(k, q);
    EXPECT_EQ(valeur("Variation de l'énergie totale"),
              "4,4 × 10⁻⁵ % depuis la dernière manœuvre");  // over the launch energy
    FiguresRemarque f = figuresRemarque(r);
    EXPECT_TRUE(f.depuisManoeuvre);
    EXPECT_LT(std::fabs(f.derive), 1e-6);  // no remark on the burn's 10 %
}

// A radial shot's osculating ellipse passes below the surface: said in words.
TEST_F(Lectures, PerigeeSousLaSurfaceEnMots) {
    k.e.XI = RT + 40000, k.e.VXI = 8000;
    r.debutVol(k, false);
    EXPECT_EQ(valeur("Altitude du périgée"), "sous la surface : l'orbite rencontre la Terre");
}

// The time of a revolution stopped at the departure point is the period measured, so named;
// a speed change starts it afresh.
TEST_F(Lectures, PeriodeDuTourJusquAuDepart) {
    lancer(0, 7900);
    Pas p{1, 5000, RT, -1000, 0, 0, 7900, 0};
    r.apresPas(k, p);
    k.fin = FinVol::Depart;
    r.finVol(k);
    std::vector<Lecture> l = lecturesMesures(r);
    EXPECT_EQ(l.back().libelle, "Période mesurée (retour au départ)");
    EXPECT_EQ(l.back().valeur, "5000 s (1 h 23 min)");
    r.debutVol(k, true);  // "Reprise": the revolution goes on
    EXPECT_EQ(valeur("Période mesurée"), "—");
}

// Markers arrive with the step that follows them; a speed change among them restarts the
// period's measurement from that step.
TEST_F(Lectures, MarquesAuPasSuivant) {
    lancer(0, 7900);
    r.evenement(k, {false, "Orbite basse : Altitude 200 km"});
    r.evenement(k, {true, "V + (+5 %)"});
    Pas p{1, 10, RT, 79000, 0, 0, 8295, 0};
    r.apresPas(k, p);
    ASSERT_EQ(r.marques().size(), 2u);
    EXPECT_EQ(r.marques()[1].libelle, "V + (+5 %)");
    EXPECT_EQ(r.marques()[1].t, 10);
    EXPECT_EQ(r.mesures().debutMesure(), 10);
    r.effacement(k);  // the picture cleared: the record stays
    EXPECT_EQ(r.marques().size(), 2u);
    r.nouvelEtatInitial(k);
    EXPECT_TRUE(r.marques().empty());
}

// One time column, French headers with units, both forms (the French one after the UTF-8 mark
// that spreadsheets read); markers in the last column.
TEST_F(Lectures, CsvDesSeriesDansLesDeuxFormes) {
    lancer(0, 7900);
    r.evenement(k, {true, "V + (+5 %)"});
    Pas p{1, 0.5, RT, 3950, 0, 0, 8295, 0};
    r.apresPas(k, p);
    std::string fr = csvSeries(r, CSV_TABLEUR);
    EXPECT_EQ(fr.substr(0, fr.find('\n')),
              "\xEF\xBB\xBFt (s);Altitude (km);Vitesse géocentrique (km/s);Vitesse terrestre (km/s);"
              "Énergie cinétique (MJ/kg);Énergie potentielle (MJ/kg);Énergie totale (MJ/kg);"
              "Événement");
    EXPECT_NE(fr.find("\n0,5;"), std::string::npos) << fr;
    EXPECT_NE(fr.find(";V + (+5 %)\n"), std::string::npos) << fr;
    std::string en = csvSeries(r, CSV_POINT);
    EXPECT_NE(en.find("\n0.5,"), std::string::npos) << en;
    EXPECT_EQ(en.rfind("t (s),", 0), 0u);  // no mark in the international form
    EXPECT_EQ(std::count(en.begin(), en.end(), '\n'), 3);  // header, t = 0, t = 0.5
}

// A long run whose series are each thinned to their own peaks: every row still has a value in
// every series, so a spreadsheet draws each curve without a break.
TEST_F(Lectures, CsvDesSeriesSansTrou) {
    lancer(0, 7900);
    for (long n = 1; n <= 40000; ++n) {
        double t = 0.5 * n, a = t / 900;
        double d = RT + 300000 + 200000 * std::sin(a) + 5000 * std::sin(7.3 * a);
        Pas p{n, t, d * std::cos(a), d * std::sin(a), 0, -7900 * std::sin(a),
              (7900 + 300 * std::cos(3.1 * a)) * std::cos(a), 0};
        r.apresPas(k, p);
    }
    std::string csv = csvSeries(r, CSV_POINT);
    std::size_t lignes = 0, debut = csv.find('\n') + 1;
    while (debut < csv.size()) {
        std::size_t fin = csv.find('\n', debut);
        std::string ligne = csv.substr(debut, fin - debut);
        // t and six quantities, then the markers' column (empty here).
        EXPECT_EQ(ligne.find(",,"), std::string::npos) << ligne;
        EXPECT_EQ(std::count(ligne.begin(), ligne.end(), ','), 7) << ligne;
        ++lignes;
        debut = fin + 1;
    }
    // The series were thinned apart: more times than one series keeps.
    EXPECT_GT(lignes, r.serie(Grandeur::Altitude).taille());
}

TEST(Durees, JoursHeuresMinutesALaMinuteLaPlusProche) {
    EXPECT_EQ(texteDuree(5745.4), "5745 s (1 h 36 min)");  // the information text's 1 h 36 min
    EXPECT_EQ(texteDuree(1718600), "1\u00a0718\u00a0600 s (19 J 21 h 23 min)");
    EXPECT_EQ(texteDuree(59.6), "60 s (0 h 1 min)");
    EXPECT_EQ(texteDuree(86370), "86\u00a0370 s (1 J 0 h 0 min)");  // minutes carry into days
    EXPECT_EQ(texteDuree(29), "29 s (0 h 0 min)");
}

}  // namespace
}  // namespace kestrune
