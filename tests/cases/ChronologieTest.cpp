// The run's timeline in the window: the rows of kestrune-sim --csv --every N for the same run,
// at a bounded number of rows whatever the run's length; "Reprise" continues it.
#include <algorithm>
#include <sstream>

#include "Banc.h"
#include "Chronologie.h"
#include "LieuFrancais.h"

namespace kestrune {
namespace {

std::vector<std::string> lignes(const std::string& texte) {
    std::vector<std::string> l;
    std::istringstream flux(texte);
    for (std::string ligne; std::getline(flux, ligne);) l.push_back(ligne);
    return l;
}

// What kestrune-sim --csv --orbit --every N prints before its summary.
std::vector<std::string> csvDuCoeur(const Situation& s, long tous) {
    std::vector<std::string> l;
    executer(
        s, nullptr, tous, [&](const std::string& ligne) { l.push_back(ligne); }, true);
    return l;
}

class TestChronologie : public Banc {
  protected:
    // The run stopped once its run time reaches duree, as kestrune-sim stops it.
    void voler(Chronologie& c, double duree) {
        k.ajouterObservateur(&c);
        apresPas = [duree](Contexte& k, const Pas& p) {
            if (p.t >= duree * (1 - 1e-9)) k.e.STP = 1;
        };
        ui.cliquer(Ctl::Cmd_MA);
    }
};

// 29177 steps of 0.5 s to the impact: 10 000 rows of 1, then 2, then 4 steps apart.
TEST_F(TestChronologie, MissileCommeLeCoeurLigneALigne) {
    Chronologie c;
    evenement(k, Ctl::MenuMissile);
    evenement(k, Ctl::MenuMissile);
    voler(c, DUREE_DEFAUT);
    EXPECT_EQ(c.tous(), 4);
    Situation s;
    s.cas = "missile";
    EXPECT_EQ(lignes(c.csv()), csvDuCoeur(s, c.tous()));
    EXPECT_EQ(lignes(c.csv()).size(), 1 + 29177 / 4 + 1);  // header, steps 4k, the impact
}

// A short run keeps every step: half an hour of the missile, 3600 steps of 0.5 s.
TEST_F(TestChronologie, VolCourtChaquePas) {
    Chronologie c;
    evenement(k, Ctl::MenuMissile);
    voler(c, 1800);
    EXPECT_EQ(c.tous(), 1);
    Situation s;
    s.cas = "missile";
    s.duree = 1800;
    EXPECT_EQ(lignes(c.csv()), csvDuCoeur(s, 1));
    EXPECT_EQ(lignes(c.csv()).size(), 1u + 3600);
}

// Under a French locale the panel shows "3,08"; the rows still hold points, column for column
// those kestrune-sim writes in the C locale.
TEST_F(TestChronologie, LocaleFrancaiseCommeLocaleC) {
    Chronologie c;
    std::vector<std::string> fenetre;
    {
        LieuFrancais fr;
        if (!fr.pret()) GTEST_SKIP() << LieuFrancais::ABSENT;
        evenement(k, Ctl::MenuOrbCircE);
        voler(c, 3000);
        ASSERT_NE(ui.texte(Ctl::TextVit).find(','), std::string::npos);  // the panel's comma
        fenetre = lignes(c.csv());
    }
    Situation s;
    s.cas = "orbite-est";
    s.duree = 3000;
    EXPECT_EQ(fenetre, csvDuCoeur(s, 1));
}

// Past the rows allowed, N doubles and the rows between go: a long run keeps few rows, still
// those of kestrune-sim --every N.
TEST_F(TestChronologie, LongVolEspaceLesLignes) {
    Chronologie c(10);  // 10 rows
    evenement(k, CmdVar(0));
    ui.definirTexte(Ctl::TextSaisie, "400");
    evenement(k, Ctl::CmdValidation);
    evenement(k, CmdVar(1));
    ui.definirTexte(Ctl::TextSaisie, "7.7");
    evenement(k, Ctl::CmdValidation);
    voler(c, 3600);
    EXPECT_EQ(c.tous(), 1024);  // 7200 steps: 7 rows of 1024 (14 of 512 would be too many)
    EXPECT_LE(c.lignes(), 11u);
    Situation s;
    s.altitude = 400;
    s.vitesseRG = 7.7;
    s.duree = 3600;
    EXPECT_EQ(lignes(c.csv()), csvDuCoeur(s, c.tous()));
}

// The positioning case changes its message during the run: the steps where it changed are rows
// too, besides those of kestrune-sim.
TEST_F(TestChronologie, ChangementsDeMessageGardes) {
    Chronologie c(5000);  // 66 667 steps of 1.5 s: N = 16
    evenement(k, Ctl::MnuMAPSGéo);
    voler(c, 100000);
    Situation s;
    s.cas = "mise-a-poste";
    s.duree = 100000;
    std::vector<std::string> coeur = csvDuCoeur(s, c.tous());
    std::vector<std::string> fenetre = lignes(c.csv());
    auto temps = [](const std::string& l) { return l.substr(0, l.find(',')); };
    std::vector<std::string> extra;
    for (const std::string& l : fenetre) {
        auto meme = [&](const std::string& m) { return temps(m) == temps(l); };
        if (std::none_of(coeur.begin(), coeur.end(), meme)) extra.push_back(l);
    }
    EXPECT_EQ(fenetre.size(), coeur.size() + extra.size());
    ASSERT_FALSE(extra.empty());
    for (const std::string& l : extra) EXPECT_NE(l.back(), ',') << l;  // a message on each
    EXPECT_NE(extra[0].find("Orbite basse"), std::string::npos);
    EXPECT_EQ(temps(extra[0]), "5317.5");  // after one revolution of the low orbit
}

// A message line that changes at every step (30 000 steps, as 30 000 typed characters would):
// the rows stay within their bound, N never overflows, and the run goes to its end.
TEST_F(TestChronologie, MessageChangeAChaquePasLignesBornees) {
    for (long lignesMax : {10L, Chronologie::LIGNES_MAX}) {
        Chronologie c(lignesMax);
        evenement(k, casNommes()[0].menu);  // the geostationary satellite: it never falls
        k.ajouterObservateur(&c);
        long pas = 0, plusDeLignes = 0;
        apresPas = [&](Contexte& k, const Pas& p) {
            afficher(k, Indicateur::Message, std::string(1 + pas % 3, 'x') + std::to_string(pas));
            ++pas;
            plusDeLignes = std::max(plusDeLignes, static_cast<long>(c.lignes()));
            if (p.numero >= 30000) k.e.STP = 1;
        };
        ui.cliquer(Ctl::Cmd_MA);
        k.retirerObservateur(&c);
        EXPECT_EQ(c.pas(), 30000);
        EXPECT_GT(c.tous(), 0);
        EXPECT_LE(plusDeLignes, lignesMax + 1);
        EXPECT_LE(static_cast<long>(lignes(c.csv()).size()), lignesMax + 2);  // header, last
    }
}

TEST_F(TestChronologie, RepriseContinueLanceRecommence) {
    Chronologie c;
    evenement(k, Ctl::MnuGeostat);
    k.ajouterObservateur(&c);
    apresPas = [this](Contexte&, const Pas& p) {
        if (p.t >= 100) ui.cliquer(Ctl::Cmdstop);  // "Stop", so that "Reprise" is available
    };
    ui.cliquer(Ctl::Cmd_MA);  // 50 steps of 2 s
    EXPECT_EQ(c.pas(), 50);
    ui.cliquer(Ctl::CmdReprise);  // the hook stops it again after one step
    EXPECT_EQ(c.pas(), 51);
    EXPECT_EQ(lignes(c.csv()).back().substr(0, 3), "102");  // the clock goes on from 100 s
    ui.cliquer(Ctl::Cmd_MA);
    EXPECT_EQ(c.pas(), 50);
}

}  // namespace
}  // namespace kestrune
