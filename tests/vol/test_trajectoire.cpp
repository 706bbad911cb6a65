#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Banc.h"
#include "Referentiel.h"

using namespace kestrune;
using kestrune::test::Banc;

namespace {

constexpr double VRAI_PI = 3.14159265358979323846;

double mu(const Etat& e) { return e.G0 * e.R2; }

// Time of a radial fall from rest at r0 down to r1 (Kepler's radial orbit), s.
double tempsDeChute(double mu, double r0, double r1) {
    double x = r1 / r0;
    return std::sqrt(r0 * r0 * r0 / (2 * mu)) * (std::sqrt(x * (1 - x)) + std::acos(std::sqrt(x)));
}

// Stops the run from the event pass after n steps.
void arreterApres(Banc& b, long n) {
    b.ui.pendantPasse = [&b, n] {
        if (b.ui.passes > n) b.e.STP = 1;
        return true;
    };
}

}  // namespace

TEST(Trajectoire, ChuteSansVitesseDepuis15000km) {
    Banc b;
    std::vector<std::string> lectures;
    b.apresPas = [&](Contexte&, const Pas&) {
        lectures = {b.ui.texte(Ctl::TextTh), b.ui.texte(Ctl::TextOM), b.ui.texte(Ctl::TextAlt),
                    b.ui.texte(Ctl::TextVit)};
    };
    b.ui.definirValeur(Ctl::CheckAPD, 1);
    b.lancer();
    EXPECT_EQ(b.k.fin, FinVol::Impact);
    EXPECT_EQ(b.ui.valeur(Ctl::CheckAPD), 0);
    // The readouts are those of the last completed step.
    EXPECT_EQ(lectures, (std::vector<std::string>{b.ui.texte(Ctl::TextTh), b.ui.texte(Ctl::TextOM),
                                                  b.ui.texte(Ctl::TextAlt),
                                                  b.ui.texte(Ctl::TextVit)}));
    double attendu = tempsDeChute(mu(b.e), 21380000, std::sqrt(b.e.RA2));
    EXPECT_NEAR(b.e.TS, attendu, 3 * b.e.DT);
    // A straight fall through the centre.
    EXPECT_NEAR(b.e.YS, 0, 1e-6);
    EXPECT_GT(b.rayon(), std::sqrt(b.e.RA2));
    EXPECT_TRUE(b.ui.actif(Ctl::Cmd_MA));
    EXPECT_FALSE(b.ui.actif(Ctl::Cmdstop));
    EXPECT_FALSE(b.k.volEnCours);
}

TEST(Trajectoire, DepartA40kmTombeEnUneTrentaineDeSecondes) {
    Banc b;
    b.conditions(40, 0);
    b.lancer();
    EXPECT_EQ(b.k.fin, FinVol::Impact);
    EXPECT_NEAR(b.e.TS, 32, 1.0);
}

TEST(Trajectoire, OrbiteCirculaireGardeSonRayonEtSaPeriode) {
    Banc b;
    double r = b.e.RT + 500e3;
    double v = std::sqrt(mu(b.e) / r);
    b.conditions(500, v / 1000);
    double angle = 0, precedent = 0, rmin = r, rmax = r, periode = 0;
    b.apresPas = [&](Contexte& k, const Pas& p) {
        double a = std::atan2(p.py, p.px);
        double d = a - precedent;
        if (d < -VRAI_PI) d += 2 * VRAI_PI;
        double avant = angle;
        angle += d;
        precedent = a;
        double rr = std::sqrt(p.px * p.px + p.py * p.py + p.pz * p.pz);
        rmin = std::min(rmin, rr), rmax = std::max(rmax, rr);
        if (avant < 2 * VRAI_PI && angle >= 2 * VRAI_PI) {  // one revolution, interpolated
            periode = p.t - k.e.DT * (angle - 2 * VRAI_PI) / d;
            k.e.STP = 1;
        }
    };
    b.lancer();
    double attendu = 2 * VRAI_PI * std::sqrt(r * r * r / mu(b.e));
    EXPECT_NEAR(periode, attendu, attendu * 1e-3);
    EXPECT_NEAR(rmin, r, r * 1e-3);
    EXPECT_NEAR(rmax, r, r * 1e-3);
}

TEST(Trajectoire, EnergieBorneeSurDeNombreusesRevolutions) {
    Banc b;
    b.conditions(2000, 7.0, 0, 60, 10, 20);  // an inclined ellipse, dt = 2 s
    double e0 = 0, ecartMax = 0;
    long revolutions = 0;
    double yPrec = 0;
    b.apresPas = [&](Contexte& k, const Pas& p) {
        double r = std::sqrt(p.px * p.px + p.py * p.py + p.pz * p.pz);
        double energie = 0.5 * (p.vx * p.vx + p.vy * p.vy + p.vz * p.vz) - mu(k.e) / r;
        if (p.numero == 1) e0 = energie;
        ecartMax = std::max(ecartMax, std::abs((energie - e0) / e0));
        if (yPrec < 0 && p.py >= 0 && ++revolutions == 50) k.e.STP = 1;
        yPrec = p.py;
    };
    b.lancer();
    EXPECT_EQ(revolutions, 50);
    EXPECT_LT(ecartMax, 1e-3);
}

TEST(Trajectoire, ArretAvantLePremierPas) {
    Banc b;
    b.ui.pendantPasse = [&] {
        b.e.STP = 1;
        return true;
    };
    b.lancer();
    EXPECT_EQ(b.k.fin, FinVol::Arret);
    EXPECT_EQ(b.e.STP, 0);
    EXPECT_EQ(b.e.AFTR, 0);  // the run did not last
    EXPECT_EQ(b.e.ADH, 0);
}

TEST(Trajectoire, ArretPuisReprise) {
    Banc b;
    b.conditions(500, 7.6);
    arreterApres(b, 40);
    Pas dernier;
    b.apresPas = [&](Contexte&, const Pas& p) { dernier = p; };
    b.lancer();
    EXPECT_EQ(b.k.fin, FinVol::Arret);
    EXPECT_EQ(dernier.numero, 40);
    EXPECT_DOUBLE_EQ(b.e.TS, 40 * 0.5);  // run time at the end of the last completed step
    EXPECT_DOUBLE_EQ(b.e.XS, dernier.px);
    EXPECT_DOUBLE_EQ(b.e.VYS, dernier.vy);
    EXPECT_NEAR(b.e.ADH, 40 * 0.5 * b.e.WW, 1e-15);  // the globe turned to the final run time

    // The resume continues from the saved state, its clock with it: the first resumed step is the
    // 41st step of an uninterrupted run.
    Banc temoin;
    temoin.conditions(500, 7.6);
    arreterApres(temoin, 41);
    Pas attendu;
    temoin.apresPas = [&](Contexte&, const Pas& p) { attendu = p; };
    temoin.lancer();

    b.ui.passes = 0;
    arreterApres(b, 1);
    Pas premier;
    b.apresPas = [&](Contexte&, const Pas& p) { premier = p; };
    b.e.REPR = 1;
    b.e.STP = 0;
    Trajectoire(b.k);
    EXPECT_DOUBLE_EQ(premier.px, attendu.px);
    EXPECT_DOUBLE_EQ(premier.vz, attendu.vz);
    EXPECT_DOUBLE_EQ(premier.t, attendu.t);
}

TEST(Trajectoire, ImpactTrouveAuPointMilieu) {
    Banc b;
    b.conditions(60, 10, 0, 90, -90, 10);  // 10 km/s straight down, dt = 1 s
    std::vector<Pas> pas;
    b.apresPas = [&](Contexte&, const Pas& p) { pas.push_back(p); };
    b.lancer();
    ASSERT_EQ(pas.size(), 2u);
    EXPECT_EQ(b.k.fin, FinVol::Impact);
    // The start of the third step is above the threshold: the mid-point found the impact,
    // and the saved state still holds the second step.
    EXPECT_GT(b.rayon() * b.rayon(), b.e.RA2);
    EXPECT_DOUBLE_EQ(b.e.XS, pas[1].px);
    EXPECT_DOUBLE_EQ(b.e.TS, 2);
}

TEST(Lectures, TempsAltitudeVitesse) {
    struct Cas {
        double t, r, v;
        const char *j, *h, *m, *alt, *vit;
    };
    const Cas cas[] = {
        {5430, 6580400, 7786.3, "", " 1 h", " 30 min", "200", "7.79"},
        // The minutes carry into the hours, and the hours into the days.
        {86399.5, 6590000, 0, "1 J", " 0 h", " 0 min", "220", "0"},
        {2591999.9, 6590000, 0, "30 J", " 0 h", " 0 min", "220", "0"},
        {2588399.9, 6590000, 0, "29 J", " 23 h", " 0 min", "220", "0"},
        {90000, 42165000, 3076.25, "1 J", " 1 h", " 0 min", "35780", "3.08"},
        {0, 6415000, 11080, "", " 0 h", " 0 min", "40", "11.08"},
    };
    for (const Cas& c : cas) {
        Banc b;
        lectures(b.k, c.t, c.r, c.v);
        EXPECT_EQ(b.ui.texte(Ctl::TextJ), c.j) << c.t;
        EXPECT_EQ(b.ui.texte(Ctl::TextTh), c.h) << c.t;
        EXPECT_EQ(b.ui.texte(Ctl::TextOM), c.m) << c.t;
        EXPECT_EQ(b.ui.texte(Ctl::TextAlt), c.alt) << c.r;
        EXPECT_EQ(b.ui.texte(Ctl::TextVit), c.vit) << c.v;
    }
}

TEST(ReferentielTerrestre, PremierPasNEcritPasLaVitesseRelative) {
    Banc b;
    b.e.REF = 1;
    b.conditions(500, 7.6);
    b.ui.definirTexte(Ctl::TextVit2, "avant");
    std::vector<std::string> vues;
    b.apresPas = [&](Contexte& k, const Pas& p) {
        vues.push_back(b.ui.texte(Ctl::TextVit2));
        if (p.numero == 2) k.e.STP = 1;
    };
    b.lancer();
    ASSERT_EQ(vues.size(), 2u);
    EXPECT_EQ(vues[0], "avant");
    // 7.6 km/s eastwards, minus the ground's 0.5 km/s at 500 km.
    double attendu = 7600 - b.e.WW * (b.e.RT + 500e3);
    EXPECT_NEAR(std::stod(vues[1]), attendu / 1000, 0.02);
}

TEST(ReferentielTerrestre, LaVitesseAberranteNEstPasAffichee) {
    Banc b;
    b.e.REF = 1;
    EtatReferentiel r;
    b.e.XTA = 1e9;  // left by another run in the other frame
    b.ui.definirTexte(Ctl::TextVit2, "7.31");
    double p[3] = {7e6, 0, 0};
    conversionAffichage(b.k, r, p, 10);
    EXPECT_GT(b.e.VIRT, 300000);
    EXPECT_EQ(b.ui.texte(Ctl::TextVit2), "7.31");
    EXPECT_NEAR(b.e.XTA, 7e6, 10);  // the next step is consistent again
    double p2[3] = {7e6, 1000, 0};
    conversionAffichage(b.k, r, p2, 11);
    EXPECT_NE(b.ui.texte(Ctl::TextVit2), "7.31");
}

// Far out the frame turns past the body at hundreds of km/s: every such speed is shown, but for
// the first after a switch to the terrestrial frame, compared with a position of another time.
TEST(ReferentielTerrestre, LaVitesseAuDelaDe300KmSEstAffichee) {
    struct Cas {
        const char* nom;
        int referentiels[3];  // REF at the three conversions
        bool montree;         // the third conversion's speed is shown
    };
    const Cas cas[] = {
        {"toujours terrestre", {1, 1, 1}, true},
        {"juste basculé", {1, 0, 1}, false},
        {"premier pas terrestre", {0, 0, 1}, false},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.e.DT = 10;
        EtatReferentiel r;
        double p[3] = {6e9, 0, 0};  // 6 million km: the frame turns past it at 437 km/s
        for (int i = 0; i < 3; ++i) {
            b.e.REF = c.referentiels[i];
            b.ui.definirTexte(Ctl::TextVit2, "avant");
            r.vit2Ecrite = false;  // as after an event pass that rewrote the readout
            conversionAffichage(b.k, r, p, 10.0 * (i + 1));
        }
        ASSERT_GT(b.e.VIRT, 300000) << c.nom;
        std::string vu = b.ui.texte(Ctl::TextVit2);
        if (c.montree) {
            EXPECT_NEAR(std::stod(vu), 6e9 * b.e.WW / 1000, 0.5) << c.nom;
        } else {
            EXPECT_EQ(vu, "avant") << c.nom;
        }
    }
}

TEST(ReferentielTerrestre, ConversionTourneAvecLaTerre) {
    Banc b;
    b.e.REF = 1;
    EtatReferentiel r;
    double p[3] = {7e6, 0, 1e6};
    double t = 3600;
    conversionAffichage(b.k, r, p, t);
    double a = t * b.e.WW;
    EXPECT_NEAR(b.e.X, 7e6 * std::cos(-a), 1e-6);
    EXPECT_NEAR(b.e.Y, 7e6 * std::sin(-a), 1e-6);
    EXPECT_EQ(r.z, 1e6);
    pointAuSol(b.k, r, 7e6);
    EXPECT_NEAR(std::sqrt(b.e.X * b.e.X + b.e.Y * b.e.Y + r.z * r.z),
                b.e.RT * std::sqrt(49e12 + 1e12) / 7e6, 1e-6);
}

TEST(Lectures, UnTexteTapeDansUneLectureEstRemplaceAuPasSuivant) {
    Banc b;
    b.conditions(35785, 3.08, 0, 90, 0, 20);  // a geostationary orbit: the altitude never changes
    std::string apresFrappe;
    b.ui.pendantPasse = [&] {  // the user types into the altitude readout during the 10th pass
        if (b.ui.passes == 10) b.ui.taper(Ctl::TextAlt, "abc");
        return true;
    };
    b.apresPas = [&](Contexte& k, const Pas& p) {
        if (p.numero == 10) apresFrappe = b.ui.texte(Ctl::TextAlt), k.e.STP = 1;
    };
    b.lancer();
    EXPECT_EQ(apresFrappe, "35780");
}

// The readouts kept from step to step (worked out again only when their quantity leaves the
// range where they hold) are at every step those worked out afresh: runs across day, hour and
// half-minute boundaries, altitude bands of 20 km and speeds on both sides of every 10 m/s.
TEST(Lectures, GardeesCommeRecalculees) {
    struct Cas {
        double t0, dt;                       // s
        double altitude, ecartAltitude;      // m
        double vitesse, ecartVitesse, tour;  // m/s, m/s, steps of a period
    };
    const Cas cas[] = {
        {86400 - 200, 0.1, 400e3, 300e3, 7600, 400, 40000},
        {3600 * 23 - 90, 0.5, 35786e3, 5e3, 3075, 2, 8000},
        {0, 2, 200e3, 35600e3, 6000, 4000, 43000},
        {2592000 - 5000, 10, 100e3, 20e3, 11000, 30, 500},
        {1e6 + 29.9, 30, -50e3, 100e3, 0, 25, 97},
    };
    for (const Cas& c : cas) {
        Banc gardees, neuves;
        DernieresLectures d;
        for (long i = 0; i < 30000; ++i) {
            double t = c.t0 + i * c.dt;
            double phase = 2 * M_PI * i / c.tour;
            double distance = gardees.e.RT + c.altitude + c.ecartAltitude * std::sin(phase);
            double vitesse = c.vitesse + c.ecartVitesse * std::cos(phase);
            lectures(gardees.k, d, t, distance, vitesse);
            lectures(neuves.k, t, distance, vitesse);
            for (Ctl l : {Ctl::TextJ, Ctl::TextTh, Ctl::TextOM, Ctl::TextAlt, Ctl::TextVit}) {
                if (gardees.ui.texte(l) == neuves.ui.texte(l)) continue;
                FAIL() << "t " << t << " distance " << distance << " speed " << vitesse << ": '"
                       << gardees.ui.texte(l) << "' kept, '" << neuves.ui.texte(l) << "' anew";
            }
        }
    }
}

// The altitude readout kept across the half-kilometres where the rounded distance changes, right
// at them and one representable number either side, up through two 20 km bands and down again:
// a body hovering there (near its perigee or apogee) keeps a range as wide as the readout's.
TEST(Lectures, AltitudeGardeeAuxDemiKilometres) {
    Banc gardees, neuves;
    DernieresLectures d;
    std::vector<double> distances;
    for (double n = gardees.e.RK + 485; n <= gardees.e.RK + 535; ++n) {
        double bord = 1000 * (n - 0.5);
        for (double x : {bord - 2e-3, std::nextafter(bord, 0.0), bord, std::nextafter(bord, 1e30),
                         bord + 2e-3})
            distances.push_back(x);
    }
    distances.insert(distances.end(), distances.rbegin(), distances.rend());
    for (double distance : distances) {
        lectures(gardees.k, d, 0, distance, 7000);
        lectures(neuves.k, 0, distance, 7000);
        ASSERT_EQ(gardees.ui.texte(Ctl::TextAlt), neuves.ui.texte(Ctl::TextAlt)) << distance;
        EXPECT_NEAR(d.distance.max - d.distance.min, 20000, 0.1) << distance;  // a whole band
    }
}
