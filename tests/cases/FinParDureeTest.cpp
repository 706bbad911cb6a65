// The end of a command-line run by its duration: after round(duration / dt) steps exactly, however
// far the sum of the steps has drifted from their number times dt.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ControlesMemoire.h"
#include "Simulation.h"

namespace kestrune {
namespace {

// Feeds the follower the steps of a run whose run time is the running sum of dt, as the flight
// loop's is, and returns the number of the step after which it asked for the stop.
long pasJusquALArret(double duree, double dt) {
    ControlesMemoire ui;
    Contexte k;
    k.installerControles(&ui);
    k.e.DT = dt;
    SuiviVol suivi(duree, 1, nullptr);
    Pas p;
    while (k.e.STP == 0) {
        ++p.numero;
        p.t += dt;
        suivi.apresPas(k, p);
    }
    return suivi.pas();
}

TEST(FinParDuree, UneAnneeAuDixiemeDeSecondeFaitTousSesPas) {
    // 365 days of 0.1 s: the running sum passes the duration two steps early.
    EXPECT_EQ(pasJusquALArret(31536000, 0.1), 315360000);
}

TEST(FinParDuree, LeNombreDePasEstLArrondiDuRapport) {
    struct Cas {
        double duree, dt;
        long pas;
    };
    const Cas cas[] = {{1, 0.1, 10},  {2.5, 1, 3},    {2.4, 1, 2},
                       {10, 0.5, 20}, {0.01, 0.5, 1}, {31622400, 10, 3162240}};
    for (const Cas& c : cas) {
        EXPECT_EQ(pasDeLaDuree(c.duree, c.dt), c.pas) << c.duree << " / " << c.dt;
        EXPECT_EQ(pasJusquALArret(c.duree, c.dt), c.pas) << c.duree << " / " << c.dt;
    }
}

// The rows of --every N: after the steps N, 2N, 3N..., also when the follower joins a run already
// under way, and with an N beyond any run's steps (no row but the last, no overflow).
TEST(RythmeDesLignes, LignesAuxMultiplesDuRythme) {
    struct Cas {
        long tous, premier, dernier;   // the rhythm, the first and last steps followed
        std::vector<double> attendus;  // the steps written (their run time is their number)
    };
    const Cas cas[] = {{3, 1, 10, {3, 6, 9, 10}},
                       {3, 5, 10, {6, 9, 10}},
                       {1, 4, 6, {4, 5, 6}},
                       {LONG_MAX, 2, 5, {5}}};
    for (const Cas& c : cas) {
        ControlesMemoire ui;
        Contexte k;
        k.installerControles(&ui);
        k.e.DT = 1;
        std::vector<double> ecrits;
        SuiviVol suivi(1e9, c.tous,
                       [&](const std::string& ligne) { ecrits.push_back(std::stod(ligne)); });
        Pas p;
        for (p.numero = c.premier; p.numero <= c.dernier; ++p.numero) {
            p.t = static_cast<double>(p.numero);
            suivi.apresPas(k, p);
        }
        suivi.finVol(k);
        EXPECT_EQ(ecrits, c.attendus) << c.tous << " from " << c.premier;
    }
}

// A reader gone after five rows: no more rows; the run stops there when nothing else follows it,
// and flies its whole duration when something does (a map's ground track).
TEST(FinParDuree, UneSortieFermeeArreteLesLignesEtLeVolSansAutreSuivi) {
    Situation s;
    s.cas = "missile";
    s.duree = 100;
    s.dt = 1;
    Observateur autreSuivi;
    for (bool suivi : {false, true}) {
        std::vector<std::string> lignes;  // the header, then the rows
        Bilan b = executer(
            s, nullptr, 1, [&lignes](const std::string& l) { lignes.push_back(l); }, false,
            suivi ? std::vector<Observateur*>{&autreSuivi} : std::vector<Observateur*>{},
            [&lignes] { return lignes.size() >= 6; });
        EXPECT_EQ(lignes.size(), 6u) << suivi;
        EXPECT_EQ(b.pas, suivi ? 100 : 5);
    }
}

}  // namespace
}  // namespace kestrune
