// The flight model alone: a run with no program around it, shown by a pupitre that records what
// it is told.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EtatInitial.h"
#include "Modele.h"
#include "PasDeTemps.h"
#include "Trajectoire.h"

using namespace kestrune;

namespace {

struct PupitreEnregistre : Pupitre {
    long passes = 0;
    long arretApres = -1;  // the run is stopped at this pass (-1: never)
    Modele* modele = nullptr;
    std::vector<std::pair<Indicateur, std::string>> lectures;  // the message line's too

    bool passeEvenements() override {
        if (++passes == arretApres) modele->e.STP = 1;
        return true;
    }
    void afficher(Indicateur i, const std::string& t) override { lectures.emplace_back(i, t); }
    std::string derniere(Indicateur i) const {
        for (auto it = lectures.rbegin(); it != lectures.rend(); ++it)
            if (it->first == i) return it->second;
        return "?";
    }
};

// The record as the program starts it, with a body at `altitude` km and `vitesse` km/s east.
void preparer(Etat& e, double altitude, double vitesse) {
    e.PI = 3.141592;
    e.RK = 6380, e.RT = 6380000, e.R2 = e.RT * e.RT, e.G0 = 9.8005;
    e.RA2 = (e.RT + 35000) * (e.RT + 35000);
    e.M = 1, e.JSD = 86164, e.WW = 2 * e.PI / e.JSD;
    e.VALVAR[0] = altitude, e.VALVAR[1] = vitesse, e.VALVAR[3] = 0, e.VALVAR[4] = 90;
    e.VALVAR[5] = 0;
    e.PCI[5] = pasDuCalcul(DIXIEMES_PAS_DEPART);
    copierConditions(e);
    calculerEtatInitial(e);
}

}  // namespace

TEST(VolSeul, ChuteRaconteeAuPupitre) {
    Modele m;
    PupitreEnregistre p;
    p.modele = &m;
    m.pupitre = &p;
    preparer(m.e, 40, 0);
    Trajectoire(m);
    EXPECT_EQ(m.fin, FinVol::Impact);
    EXPECT_EQ(m.e.AR1T, 0);
    EXPECT_EQ(p.passes, static_cast<long>(std::lround(m.e.TS / m.e.DT)) + 1);
    // About 32 s of fall from 40 km: no day, no hour, half a minute rounded; 20 km a band.
    EXPECT_EQ(p.derniere(Indicateur::Jours), "");
    EXPECT_EQ(p.derniere(Indicateur::Heures), " 0 h");
    EXPECT_EQ(p.derniere(Indicateur::Minutes), " 1 min");
    EXPECT_EQ(std::fmod(std::stod(p.derniere(Indicateur::Altitude)), 20), 0);
    EXPECT_GT(std::stod(p.derniere(Indicateur::Vitesse)), 0.2);
    // The model keeps what it told.
    for (auto i : {Indicateur::Jours, Indicateur::Minutes, Indicateur::Altitude, Indicateur::Vitesse})
        EXPECT_EQ(m.tableau[i], p.derniere(i));
    // Told only when a value changes: far fewer readouts than steps; no message in a fall.
    EXPECT_LT(p.lectures.size(), static_cast<std::size_t>(p.passes));
    EXPECT_EQ(p.derniere(Indicateur::Message), "?");
}

TEST(VolSeul, ArretDemandeEntreDeuxPas) {
    Modele m;
    PupitreEnregistre p;
    p.modele = &m;
    p.arretApres = 11;
    m.pupitre = &p;
    preparer(m.e, 500, 7.6);
    Trajectoire(m);
    EXPECT_EQ(m.fin, FinVol::Arret);
    EXPECT_DOUBLE_EQ(m.e.TS, 10 * m.e.DT);  // ten whole steps before the stop
    EXPECT_FALSE(m.volEnCours);
}

TEST(VolSeul, SansPupitreRienNeSAffiche) {
    Modele m;  // the silent pupitre: no event ever, the run goes to its impact
    preparer(m.e, 40, 0);
    Trajectoire(m);
    EXPECT_EQ(m.fin, FinVol::Impact);
}

TEST(PasDeTemps, GrilleDesDixiemes) {
    struct Cas {
        double s;
        int dixiemes;
        bool surGrille;
    };
    for (Cas c : {Cas{0.1, 1, true}, {0.3, 3, true}, {0.5, 5, true}, {10, 100, true},
                  {0.25, 3, false}, {0.04, 1, false}, {0, 1, false}, {12, 100, false},
                  {-1, 1, false}, {NAN, 1, false}}) {
        EXPECT_EQ(dixiemesDuPas(c.s), c.dixiemes) << c.s;
        EXPECT_EQ(surLaGrilleDuPas(c.s), c.surGrille) << c.s;
    }
    // The flight's step as it has always been worked out, the written step its decimal value.
    EXPECT_EQ(pasDuCalcul(3), 0.1 * 3);
    EXPECT_NE(pasDuCalcul(3), 0.3);
    EXPECT_EQ(pasEcrit(3), 0.3);
    EXPECT_EQ(dixiemesDuPas(pasDuCalcul(3)), 3);
}
