// The automatic positioning of a geostationary satellite flown without a window: the phases and
// their messages, the final orbit, and what "V +", "V -", "Reprise" and "Efface" do in that case.
#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Banc.h"

namespace kestrune {
namespace {

const std::string BASSE = "Orbite basse : Altitude 200 km";
const std::string TRANSFERT = "Orbite de transfert GTO";
const std::string APOGEE1 = "Manoeuvre d'apogée 1";
const std::string APOGEE2 = "Manoeuvre d'apogée 2";
const std::string APOGEE3 = "Manoeuvre d'apogée 3";
const std::string MISE_A_POSTE = "Mise à poste du satellite";

constexpr double RAYON_GEO = 42165000;       // m
constexpr double VITESSE_TRANSFERT = 10245;  // m/s
constexpr double PERIODE_BASSE = 5310;       // s, circular orbit 200 km above the ground

double vitessePlan(const Pas& p) { return std::hypot(p.vx, p.vy); }
double rayon(const Pas& p) { return std::sqrt(p.px * p.px + p.py * p.py + p.pz * p.pz); }

// A new text of the message line, and the step after which it was found there.
struct Message {
    std::string texte;
    Pas pas;
};

// What a positioning run shows, step by step: the changes of TextMAP and the crossings of the
// plane of the first and third axes (ascending: second coordinate from negative to positive).
struct Journal {
    std::vector<Message> messages;
    std::vector<Pas> montantes, descendantes;  // the steps that cross
    Pas dernier;
    double yPrecedent = 0;
    std::string affiche;  // text of the message line before the step

    std::vector<std::string> textes() const {
        std::vector<std::string> t;
        for (const Message& m : messages) t.push_back(m.texte);
        return t;
    }
    const Message* message(const std::string& texte) const {
        for (const Message& m : messages)
            if (m.texte == texte) return &m;
        return nullptr;
    }
    // Descending crossings after step n.
    std::vector<Pas> descendantesApres(long n) const {
        std::vector<Pas> d;
        for (const Pas& p : descendantes)
            if (p.numero > n) d.push_back(p);
        return d;
    }
};

class MiseAPoste : public Banc {
  protected:
    void SetUp() override {
        Banc::SetUp();
        ui.cliquer(Ctl::MnuCMVAct);  // "V +" and "V -" available
        ui.cliquer(Ctl::MnuMAPSGéo);
        ASSERT_EQ(k.e.MPSG, 1);
        ASSERT_DOUBLE_EQ(k.e.DT, 1.5);
    }

    // Launches; `suite` sees every step after the journal has taken it and returns false to stop
    // the run. `passe` runs in the event pass before step n (the step it starts).
    void voler(std::function<bool(const Pas&)> suite, std::function<void(long)> passe = nullptr) {
        j = Journal{};
        apresPas = [this, suite](Contexte& c, const Pas& p) {
            if (j.yPrecedent < 0 && p.py > 0) j.montantes.push_back(p);
            if (j.yPrecedent > 0 && p.py < 0) j.descendantes.push_back(p);
            j.yPrecedent = p.py;
            std::string t = ui.texte(Ctl::TextMAP);
            if (t != j.affiche) j.messages.push_back({t, p});
            j.dernier = p;
            if (!suite(p)) c.e.STP = 1;
        };
        ui.pendantPasse = [this, passe] {
            if (passe) passe(j.dernier.numero + 1);
            j.affiche = ui.texte(Ctl::TextMAP);
            return true;
        };
        ui.cliquer(Ctl::Cmd_MA);
        apresPas = nullptr;  // the caller's functions may refer to its locals
        ui.pendantPasse = nullptr;
    }

    // "V +" clicked in the event pass before step n; the message line emptied at the same time
    // so that a message written again by the step shows as a change.
    std::function<void(long)> vPlusAuPas(long n) {
        return [this, n](long pas) {
            if (pas != n) return;
            ui.definirTexte(Ctl::TextMAP, "");
            ui.cliquer(Ctl::CommandVplus);
        };
    }

    Journal j;
};

// Unaided, the sequence climbs from the low orbit to the geostationary orbit: each phase at its
// crossing, each manoeuvre to its speed, and a final orbit close to a circle of 42 165 km, which
// the sixth apogee passage corrects once more without a message.
TEST_F(MiseAPoste, deLOrbiteBasseALOrbiteGeostationnaire) {
    double rMin = INFINITY, rMax = 0, finMesure = 0;
    voler([&](const Pas& p) {
        const Message* fin = j.message(MISE_A_POSTE);
        if (fin && finMesure == 0) finMesure = p.t + 1.2 * 86400;  // past the sixth passage
        if (fin && p.numero > fin->pas.numero) {
            rMin = std::min(rMin, rayon(p));
            rMax = std::max(rMax, rayon(p));
        }
        return p.t < 10 * 86400 && (finMesure == 0 || p.t < finMesure);
    });

    ASSERT_EQ(j.textes(), (std::vector<std::string>{BASSE, TRANSFERT, APOGEE1, APOGEE2, APOGEE3,
                                                    MISE_A_POSTE}));
    // The low orbit: the first message one revolution after the launch, the transfer burn at the
    // fourth ascending crossing.
    ASSERT_GE(j.montantes.size(), 4u);
    EXPECT_EQ(j.messages[0].pas.numero, j.montantes[0].numero);
    EXPECT_NEAR(j.messages[0].pas.t, PERIODE_BASSE, 100);
    const Pas& burn = j.messages[1].pas;
    EXPECT_EQ(burn.numero, j.montantes[3].numero);
    EXPECT_NEAR(vitessePlan(burn), VITESSE_TRANSFERT, 0.01);
    // The apogee passages: the first only brings the distance back, the next four manoeuvre, the
    // sixth brings the distance back and keeps the last speed.
    std::vector<Pas> apogees = j.descendantesApres(burn.numero);
    ASSERT_EQ(apogees.size(), 6u);
    for (const Pas& a : apogees) EXPECT_NEAR(rayon(a), RAYON_GEO, 20000) << a.numero;
    const double cibles[4] = {2000, 2400, 2750, 3080};
    for (int i = 0; i < 4; ++i) {
        const Pas& m = j.messages[2 + i].pas;
        EXPECT_EQ(m.numero, apogees[1 + i].numero) << j.messages[2 + i].texte;
        EXPECT_NEAR(vitessePlan(m), cibles[i], 0.01) << j.messages[2 + i].texte;
    }
    EXPECT_NEAR(vitessePlan(apogees[5]), 3080, 0.01);
    // More than a day on the final orbit.
    EXPECT_GT(j.dernier.t, finMesure - 10);
    EXPECT_NEAR(rMin, RAYON_GEO, 0.01 * RAYON_GEO);
    EXPECT_NEAR(rMax, RAYON_GEO, 0.01 * RAYON_GEO);
    EXPECT_LT(rMax - rMin, 0.01 * RAYON_GEO);
}

// "V +" on the low orbit: no speed change, no change of "Arrêt au Pt. de Départ"; the burn is
// made in the step that follows, wherever the satellite is.
TEST_F(MiseAPoste, vPlusSurLOrbiteBasseCommandeLeTransfertAuPasSuivant) {
    ui.cliquer(Ctl::CheckAPD);
    ASSERT_EQ(k.e.AR1T, 1);
    const long clic = 1000;  // about a quarter of the first revolution
    double avant[3] = {0, 0, 0}, apres[3] = {0, 0, 0};
    int gto = -1;
    voler([&](const Pas& p) { return p.numero <= clic; },
          [&](long n) {
              if (n != clic) return;
              avant[0] = k.e.VX, avant[1] = k.e.VY, avant[2] = k.e.VZ;
              ui.cliquer(Ctl::CommandVplus);
              apres[0] = k.e.VX, apres[1] = k.e.VY, apres[2] = k.e.VZ;
              gto = k.e.GTO;
          });

    for (int i = 0; i < 3; ++i) EXPECT_EQ(apres[i], avant[i]);
    EXPECT_EQ(gto, 4);
    EXPECT_EQ(ui.valeur(Ctl::CheckAPD), 1);
    EXPECT_EQ(k.e.AR1T, 1);
    ASSERT_EQ(j.textes(), std::vector<std::string>{TRANSFERT});
    EXPECT_EQ(j.messages[0].pas.numero, clic);
    EXPECT_TRUE(j.montantes.empty());
    EXPECT_NEAR(vitessePlan(j.messages[0].pas), VITESSE_TRANSFERT, 0.01);
    EXPECT_EQ(k.e.GTO, 0);
}

// "V +" on the transfer orbit, after the first apogee passage: a second burn to 10 245 m/s, the
// message again, and the apogee count goes on: the very next apogee passage is the second, the
// first manoeuvre.
TEST_F(MiseAPoste, vPlusApresLeTransfertRefaitLaPousseeSansRecompterLesApogees) {
    long clic = 0;
    double vitesseAvant = 0;
    voler(
        [&](const Pas& p) {
            const Message* gto = j.message(TRANSFERT);
            if (clic == 0 && gto && j.descendantesApres(gto->pas.numero).size() == 1 &&
                j.montantes.back().numero == p.numero) {
                clic = p.numero + 1;  // the next step, near the perigee
                vitesseAvant = vitessePlan(p);
            }
            return !j.message(APOGEE1) && p.t < 4 * 86400;
        },
        [&](long n) {
            if (clic != 0 && n == clic) vPlusAuPas(clic)(n);
        });

    ASSERT_NE(clic, 0);
    ASSERT_EQ(j.textes(), (std::vector<std::string>{BASSE, TRANSFERT, TRANSFERT, APOGEE1}));
    const Pas& burn = j.messages[2].pas;
    EXPECT_EQ(burn.numero, clic);
    EXPECT_GT(std::abs(vitesseAvant - VITESSE_TRANSFERT), 1);
    EXPECT_NEAR(vitessePlan(burn), VITESSE_TRANSFERT, 0.01);
    std::vector<Pas> apogees = j.descendantesApres(clic);
    ASSERT_FALSE(apogees.empty());
    EXPECT_EQ(j.messages[3].pas.numero, apogees[0].numero);
    EXPECT_NEAR(vitessePlan(j.messages[3].pas), 2000, 0.01);
}

// "V +" handled in the event pass of the step that crosses upwards on the low orbit: the
// crossing takes GTO from 4 to 5 in that step, and the burn is made all the same, in that step;
// the positioning then goes on to its apogee manoeuvres.
TEST_F(MiseAPoste, vPlusDansLePasDUnPassageMontantFaitLeTransfertDansCePas) {
    // A first run finds the step of the first ascending crossing; the second is the same flight.
    voler([&](const Pas&) { return j.montantes.empty(); });
    ASSERT_EQ(j.montantes.size(), 1u);
    const long croisement = j.montantes[0].numero;

    voler([&](const Pas& p) { return !j.message(APOGEE1) && p.t < 4 * 86400; },
          vPlusAuPas(croisement));

    const Message* transfert = j.message(TRANSFERT);
    ASSERT_NE(transfert, nullptr);
    EXPECT_EQ(transfert->pas.numero, croisement);
    EXPECT_NEAR(vitessePlan(transfert->pas), VITESSE_TRANSFERT, 0.01);
    EXPECT_NE(j.message(APOGEE1), nullptr);
    EXPECT_EQ(k.e.GTO, 0);
}

// "V -" keeps its ordinary effect in the positioning case: the velocity × 0.95 at once, and the
// stop at the departure point dropped.
TEST_F(MiseAPoste, vMoinsRalentitCommeDansLesAutresCas) {
    ui.cliquer(Ctl::CheckAPD);
    double avant[3] = {0, 0, 0}, apres[3] = {0, 0, 0};
    voler([&](const Pas& p) { return p.numero < 100; },
          [&](long n) {
              if (n != 100) return;
              avant[0] = k.e.VX, avant[1] = k.e.VY, avant[2] = k.e.VZ;
              ui.cliquer(Ctl::CommandVmoins);
              apres[0] = k.e.VX, apres[1] = k.e.VY, apres[2] = k.e.VZ;
          });

    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(apres[i], 0.95 * avant[i]);
    EXPECT_NEAR(vitessePlan(j.dernier), 0.95 * std::hypot(avant[0], avant[1]), 20);
    EXPECT_EQ(ui.valeur(Ctl::CheckAPD), 0);
    EXPECT_EQ(k.e.AR1T, 0);
}

// After a "Stop" in the positioning case (which makes "Efface" available again), "Reprise" and
// "Efface" prepare the case again from its beginning and start no run: the stopped flight cannot
// be resumed.
struct Bouton {
    const char* nom;
    Ctl bouton;
};

void PrintTo(const Bouton& b, std::ostream* os) { *os << b.nom; }

class RepriseEtEfface : public MiseAPoste, public ::testing::WithParamInterface<Bouton> {};

TEST_P(RepriseEtEfface, remettentLeCasEnPlaceSansLancer) {
    bool effaceEnVol = true;
    voler([](const Pas& p) { return p.numero < 1000; },
          [&](long n) {
              if (n != 50) return;
              effaceEnVol = ui.actif(Ctl::CmdEfface);
              ui.cliquer(Ctl::Cmdstop);
          });
    ASSERT_EQ(k.fin, FinVol::Arret);
    EXPECT_FALSE(effaceEnVol);  // "Efface" is kept out of reach while the satellite flies
    ASSERT_TRUE(ui.actif(GetParam().bouton));
    ui.definirValeur(Ctl::HSDT, 40);
    ui.definirTexte(Ctl::TextMAP, "ancien message");
    long pas = 0, passes = ui.passes;
    apresPas = [&pas](Contexte& c, const Pas&) {  // a run started by mistake ends at once
        ++pas;
        c.e.STP = 1;
    };

    ui.cliquer(GetParam().bouton);
    apresPas = nullptr;

    EXPECT_EQ(ui.passes, passes);
    EXPECT_EQ(pas, 0);
    EXPECT_EQ(k.e.MPSG, 1);
    EXPECT_EQ(k.e.INFO, 11);
    EXPECT_DOUBLE_EQ(k.e.DT, 1.5);
    EXPECT_EQ(ui.texte(Ctl::TextMAP), "");
    EXPECT_FALSE(ui.actif(Ctl::CmdReprise));
    EXPECT_TRUE(ui.actif(Ctl::Cmd_MA));
    EXPECT_EQ(ui.fond(Ctl::Cmd_MA), QBColor(10));
}

const Bouton BOUTONS[] = {{"reprise", Ctl::CmdReprise}, {"efface", Ctl::CmdEfface}};

INSTANTIATE_TEST_SUITE_P(MiseAPoste, RepriseEtEfface, ::testing::ValuesIn(BOUTONS),
                         [](const ::testing::TestParamInfo<Bouton>& i) { return i.param.nom; });

}  // namespace
}  // namespace kestrune
