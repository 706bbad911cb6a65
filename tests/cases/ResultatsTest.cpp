// The table of runs: one row per run that ends, whatever the end; "Reprise" completes its row;
// an open orbit leaves the closed-only figures empty; the CSV and tab-separated forms.
#include <cmath>
#include <string>

#include "Banc.h"
#include "OrbiteCirculaire.h"
#include "Resultats.h"

namespace kestrune {
namespace {

constexpr double PI_EXACT = 3.14159265358979323846;

class Resultats : public Banc {
  protected:
    void SetUp() override {
        Banc::SetUp();
        k.ajouterObservateur(&table);
    }
    void TearDown() override { k.retirerObservateur(&table); }

    void taper(int slot, const std::string& texte) {
        evenement(k, CmdVar(slot));
        ui.definirTexte(Ctl::TextSaisie, texte);
        ui.cliquer(Ctl::CmdValidation);
    }
    // Flies until the run ends by itself or its run time reaches tMax (s): then "Stop".
    void voler(double tMax, Ctl bouton = Ctl::Cmd_MA) {
        apresPas = [this, tMax](Contexte&, const Pas& p) {
            if (p.t >= tMax) ui.cliquer(Ctl::Cmdstop);
        };
        ui.cliquer(bouton);
        apresPas = nullptr;
    }
    // T²/a³ of Kepler's third law with the program's mu, s²/km³.
    double kepler() const { return 4 * PI_EXACT * PI_EXACT / (k.e.G0 * k.e.R2 / 1e9); }

    TableResultats table;
};

TEST_F(Resultats, UneLigneParFinDeVol) {
    // Released at rest 40 km up: impact.
    taper(0, "40");
    taper(1, "0");
    voler(1e6);
    // A circular orbit at 700 km seen from the geocentric frame, stopped at the departure point.
    taper(0, "700");
    ui.cliquer(Ctl::MenuOrbCircAlt);
    ui.definirValeur(Ctl::CheckAPD, 1);
    voler(1e6);
    // The same stopped by "Stop" after 600 s.
    ui.definirValeur(Ctl::CheckAPD, 0);
    voler(600);
    ASSERT_EQ(table.lignes().size(), 3u);
    const LigneResultat& chute = table.lignes()[0];
    const LigneResultat& tour = table.lignes()[1];
    const LigneResultat& arret = table.lignes()[2];
    EXPECT_EQ(chute.fin, FinVol::Impact);
    EXPECT_EQ(tour.fin, FinVol::Depart);
    EXPECT_EQ(arret.fin, FinVol::Arret);
    EXPECT_EQ(champsResultat(chute, '.')[10], "Impact");
    EXPECT_EQ(champsResultat(tour, '.')[10], "Point de départ");
    EXPECT_EQ(champsResultat(arret, '.')[10], "Stop");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(table.lignes()[i].numero, i + 1);
    EXPECT_EQ(chute.cas, "Conditions choisies");
    EXPECT_EQ(chute.altitude, 40);
    EXPECT_EQ(tour.altitude, 700);
    EXPECT_FALSE(tour.vitesseTerrestre);
    EXPECT_EQ(tour.vitesseRG, vitesseCirculaireSaisie(k.e, 700));
    EXPECT_EQ(tour.dt, k.e.DT);
    // The revolution: its measured period, Kepler's, and T²/a³ of the third law.
    double r = k.e.RT + 700e3;
    double periode = 2 * PI_EXACT * std::sqrt(r * r * r / (k.e.G0 * k.e.R2));
    ASSERT_TRUE(tour.periodeMesuree);
    EXPECT_NEAR(*tour.periodeMesuree, periode, 0.01 * periode);
    EXPECT_NEAR(tour.duree, periode, 0.01 * periode);
    EXPECT_NEAR(tour.orbite.a, r, 0.005 * r);
    EXPECT_LT(tour.orbite.e, 0.01);
    EXPECT_NEAR(tour.orbite.perigee / 1000, 700, 35);
    EXPECT_NEAR(tour.orbite.apogee / 1000, 700, 35);
    ASSERT_TRUE(rapportKepler(tour));
    EXPECT_NEAR(*rapportKepler(tour), kepler(), 0.02 * kepler());
    EXPECT_NEAR(arret.duree, 600, arret.dt);
    // Released at rest in the geocentric frame, the body falls straight down while the ground
    // turns under it by WW t.
    ASSERT_TRUE(chute.portee);
    EXPECT_NEAR(*chute.portee, k.e.RK * k.e.WW * chute.duree, 0.01);
    EXPECT_FALSE(tour.portee);
    EXPECT_FALSE(arret.portee);
    EXPECT_FALSE(arret.periodeMesuree);
    // Without a measured period, Kepler's gives T²/a³ as the law says (with the program's PI).
    EXPECT_NEAR(*rapportKepler(arret), kepler(), 1e-6 * kepler());
}

// A shell at 1 km/s relative to the ground, 45° above the horizon, 40 km up, lands when it is
// back at 35 km: about 107 km away (v² sin 2θ / g and the 5 km below the muzzle), eastwards or
// northwards alike.
TEST_F(Resultats, LaPorteeDUnObusSurLaTerreQuiTourne) {
    taper(0, "40");
    taper(2, "1");
    taper(5, "45");
    for (const char* azimut : {"90", "0", "-135"}) {
        SCOPED_TRACE(azimut);
        taper(4, azimut);
        voler(1e6);
        ASSERT_TRUE(table.lignes().back().portee);
        EXPECT_NEAR(*table.lignes().back().portee, 107, 4);
    }
}

TEST_F(Resultats, UneOrbiteOuverteLaisseVidesSesGrandeursDeLEllipse) {
    taper(0, "400");
    taper(1, "12");
    voler(300);
    ASSERT_EQ(table.lignes().size(), 1u);
    const LigneResultat& l = table.lignes()[0];
    EXPECT_FALSE(l.orbite.fermee);
    EXPECT_GT(l.orbite.e, 1);
    EXPECT_FALSE(rapportKepler(l));
    std::vector<std::string> champs = champsResultat(l, '.');
    for (int vide : {12, 15, 16, 17, 18, 19}) EXPECT_EQ(champs[vide], "") << colonnesResultats()[vide];
    for (int plein : {13, 14}) EXPECT_NE(champs[plein], "") << colonnesResultats()[plein];
}

TEST_F(Resultats, LaRepriseCompleteLaLigneDuVolRepris) {
    taper(0, "400");
    taper(1, "7.7");
    voler(500);
    ASSERT_EQ(table.lignes().size(), 1u);
    ASSERT_TRUE(ui.actif(Ctl::CmdReprise));
    voler(1500, Ctl::CmdReprise);
    ASSERT_EQ(table.lignes().size(), 1u);
    EXPECT_NEAR(table.lignes()[0].duree, 1500, k.e.DT);
    EXPECT_EQ(table.lignes()[0].numero, 1);
    EXPECT_EQ(table.lignes()[0].vitesseRG, 7.7);
    // A new launch is a new row; once the table is emptied, a resume starts a row of its own.
    voler(200);
    ASSERT_EQ(table.lignes().size(), 2u);
    EXPECT_EQ(table.lignes()[1].numero, 2);
    table.vider();
    voler(400, Ctl::CmdReprise);
    ASSERT_EQ(table.lignes().size(), 1u);
    EXPECT_EQ(table.lignes()[0].numero, 1);
}

TEST_F(Resultats, LesDeuxFormesDuCsvEtLeTexteTabule) {
    LigneResultat l;
    l.numero = 3;
    l.cas = "Missile; Balistique";
    l.altitude = 40.5;
    l.fin = FinVol::Depart;
    l.orbite.fermee = true;
    l.orbite.a = 7078137;
    l.orbite.periode = 5926.5;
    std::string point = csvResultats({l}, CSV_POINT);
    std::string tableur = csvResultats({l}, CSV_TABLEUR);
    std::string tabule = texteTabuleResultats({l});
    EXPECT_EQ(point.substr(0, point.find('\n')), enteteCsvResultats(CSV_POINT));
    EXPECT_NE(point.find("\n3,Missile; Balistique,40.5,"), std::string::npos) << point;
    EXPECT_NE(tableur.find("\n3;\"Missile; Balistique\";40,5;"), std::string::npos) << tableur;
    EXPECT_NE(point.find(",7078.137,"), std::string::npos);
    EXPECT_NE(tabule.find("\n3\tMissile; Balistique\t40,5\t"), std::string::npos) << tabule;
    for (const std::string& texte : {point, tableur, tabule}) {
        std::size_t lignes = 0;
        for (char c : texte) lignes += c == '\n';
        EXPECT_EQ(lignes, 2u);
    }
    EXPECT_EQ(champsResultat(l, '.').size(), colonnesResultats().size());
}

}  // namespace
}  // namespace kestrune
