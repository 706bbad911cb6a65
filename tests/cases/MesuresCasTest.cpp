// The measurements of the runs on the program without a window: the orbit figures of the preset
// cases against values worked out by hand (vis-viva, Kepler's third law), the measured period
// and energy drift of long flights, and the recorder following "Lance", "Reprise" and "Efface".
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "Banc.h"
#include "Enregistreur.h"
#include "Initialisations.h"

namespace kestrune {
namespace {

constexpr double RT = 6380000;              // m
constexpr double MU = 9.8005 * RT * RT;     // m³/s²
constexpr double PI_PROG = 3.141592;        // the program's pi
constexpr double WW = 2 * PI_PROG / 86164;  // Earth's rotation, rad/s
constexpr double PI_EXACT = 3.14159265358979323846;

double kepler(double a) { return 2 * PI_EXACT * std::sqrt(a * a * a / MU); }

class MesuresDuProgramme : public Banc {
  protected:
    void SetUp() override {
        Banc::SetUp();
        k.ajouterObservateur(&enr);
    }
    void TearDown() override { k.retirerObservateur(&enr); }

    // Enters a speed relative to the Earth in the editor (the case has selected slot 2).
    void vitesseRT(const char* kms) {
        ASSERT_EQ(k.e.NVAR, 2);
        ui.definirTexte(Ctl::TextSaisie, kms);
        ui.cliquer(Ctl::CmdValidation);
    }
    // Sets the conditions as the editor leaves them (altitude km, geocentric speed km/s, time
    // step position of HSDT, 0.1 s a unit).
    void conditions(double altitude, double vitesse, int hsdt) {
        ui.definirValeur(Ctl::HSDT, hsdt);
        k.e.VALVAR[0] = altitude, k.e.VALVAR[1] = vitesse;
        Initialisations(k);
    }
    // Clicks a run button; the run stops by itself or by a click on "Stop" once `arreter` says
    // so after a step.
    void voler(Ctl bouton, std::function<bool(const Pas&)> arreter) {
        apresPas = [&](Contexte&, const Pas& p) {
            if (arreter(p)) ui.cliquer(Ctl::Cmdstop);
        };
        ui.cliquer(bouton);
        apresPas = nullptr;
    }
    void volerJusqua(double t) {
        voler(Ctl::Cmd_MA, [t](const Pas& p) { return p.t >= t; });
    }

    Enregistreur enr;
};

// ---------------------------------------------------------------------------------------------
// The vertical shot from 40 km on the equator: straight up at the speed typed relative to the
// Earth, plus the Earth's own eastward speed WW r0. Worked out by vis-viva.

struct TirVertical {
    double energie, a, apogee, periode;  // J/kg, m, m (altitude), s
};

TirVertical tirVertical(double vitesseRT) {
    double r0 = RT + 40000, vr = vitesseRT, vt = WW * r0;
    double energie = (vr * vr + vt * vt) / 2 - MU / r0;
    double a = -MU / (2 * energie);
    double h = r0 * vt;
    double e = std::sqrt(1 + 2 * energie * h * h / (MU * MU));
    return {energie, a, a * (1 + e) - RT, energie < 0 ? kepler(a) : 0};
}

TEST_F(MesuresDuProgramme, tirVerticalA11_2EstOuvert) {
    ui.cliquer(Ctl::MnuTirVertic);
    vitesseRT("11.2");
    volerJusqua(3600);
    ASSERT_GT(tirVertical(11200).energie, 0);
    Orbite o = enr.orbiteActuelle();
    EXPECT_FALSE(o.fermee);
    EXPECT_GT(o.energies.totale, 0);
    EXPECT_NEAR(o.energies.totale, tirVertical(11200).energie, 1e-3 * tirVertical(11200).energie);
}

// At 11.08 km/s the body climbs to about 600 000 km and falls back after about 19.8 days: the
// orbit at launch says so, and the run shows it (highest altitude, time of the fall).
TEST_F(MesuresDuProgramme, tirVerticalA11_08RevientApresUnePeriode) {
    ui.cliquer(Ctl::MnuTirVertic);
    vitesseRT("11.08");
    ui.definirValeur(Ctl::HSDT, 100);  // 10 s
    TirVertical attendu = tirVertical(11080);
    ASSERT_NEAR(attendu.periode, 19.8 * 86400, 0.1 * 86400);
    volerJusqua(30 * 86400);
    ASSERT_EQ(k.fin, FinVol::Impact);
    // The launch state is the first point of the record; the orbit computed from it:
    const double p0[3] = {k.e.XI, k.e.YI, k.e.ZI}, v0[3] = {k.e.VXI, k.e.VYI, k.e.VZI};
    Orbite o = orbite(enr.constantes(), p0, v0);
    EXPECT_TRUE(o.fermee);
    EXPECT_NEAR(o.apogee, attendu.apogee, 1e-6 * attendu.apogee);
    EXPECT_NEAR(o.periode, attendu.periode, 1e-5 * attendu.periode);
    // The flight: highest altitude reached and time of the fall back (the perigee part of a
    // nearly radial ellipse lasts minutes out of twenty days).
    EXPECT_NEAR(enr.mesures().altitudeMax(), attendu.apogee, 1e-3 * attendu.apogee);
    EXPECT_NEAR(enr.dernier().t, attendu.periode, 2e-3 * attendu.periode);
    EXPECT_FALSE(enr.mesures().periode());  // never back to the departure direction
}

// ---------------------------------------------------------------------------------------------
// Orbit figures at launch of the preset cases (degrees converted with the program's pi).

// A case fired horizontally from the equator: the launch point is an apsis of the orbit, the
// other apsis follows from vis-viva, the period from Kepler's third law.
struct OrbiteAttendue {
    const char* nom;
    Ctl menu;
    double altitude, vitesse;  // launch: km, m/s (horizontal, geocentric)
    double inclinaison;        // degrees
};

void PrintTo(const OrbiteAttendue& o, std::ostream* os) { *os << o.nom; }

const OrbiteAttendue ORBITES[] = {
    // 3.08 km/s taken as 3076.25 m/s at 35785 km.
    {"geostationnaire", Ctl::MnuGeostat, 35785, 3076.25, 0},
    // The same orbit fired at azimuth 45 from the equator: inclined 45 degrees.
    {"geosynchrone", Ctl::MenuGéosynchrone, 35785, 3076.25, 45},
    // 735 km, 7.39 km/s at azimuth -8: a polar orbit slightly retrograde, 98 degrees; the
    // launch point is its apogee (7.39 km/s is below the circular 7.49 km/s), perigee 375 km.
    {"heliosynchrone", Ctl::MnuSpothélio, 735, 7390, 98},
    // 200 km, 7.79 km/s due east: the low orbit of the positioning case.
    {"orbite_basse", Ctl::MnuMAPSGéo, 200, 7790, 0},
};

class OrbiteDuCas : public MesuresDuProgramme,
                    public ::testing::WithParamInterface<OrbiteAttendue> {};

TEST_P(OrbiteDuCas, figuresAuLancement) {
    const OrbiteAttendue& a = GetParam();
    ui.cliquer(a.menu);
    ui.cliquer(a.menu);  // the second choice leaves the case's values off the scroll bar's grid
    voler(Ctl::Cmd_MA, [](const Pas&) { return true; });  // one step: the launch is recorded
    const double p0[3] = {k.e.XI, k.e.YI, k.e.ZI}, v0[3] = {k.e.VXI, k.e.VYI, k.e.VZI};
    Orbite o = orbite(enr.constantes(), p0, v0);

    double r0 = RT + a.altitude * 1000, v = a.vitesse;
    double demiGrandAxe = -MU / (2 * (v * v / 2 - MU / r0));
    double autre = 2 * demiGrandAxe - r0;  // the other apsis, m
    ASSERT_TRUE(o.fermee);
    EXPECT_NEAR(o.perigee, std::min(r0, autre) - RT, 1);
    EXPECT_NEAR(o.apogee, std::max(r0, autre) - RT, 1);
    EXPECT_NEAR(o.periode, kepler(demiGrandAxe), 1e-6 * kepler(demiGrandAxe));
    // Azimuth 90 with the program's pi leaves a few mm/s out of the equatorial plane.
    EXPECT_NEAR(o.inclinaison, a.inclinaison, 1e-4);
    if (a.menu == Ctl::MnuGeostat) {
        EXPECT_NEAR(o.periode, 86164, 0.001 * 86164);  // one sidereal day
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, OrbiteDuCas, ::testing::ValuesIn(ORBITES),
                         [](const auto& i) { return std::string(i.param.nom); });

// The positioning case: after the transfer burn (10245 m/s at about 200 km), an ellipse from
// about 200 km up to about 36 000 km, by vis-viva from r = 6580 km and v = 10245 m/s.
TEST_F(MesuresDuProgramme, miseAPosteOrbiteDeTransfert) {
    ui.cliquer(Ctl::MnuMAPSGéo);
    double rp = RT + 200000, vp = 10245;
    double a = -MU / (2 * (vp * vp / 2 - MU / rp));
    double apogee = (2 * a - rp - RT) / 1000;  // about 36 006 km
    bool transfert = false;
    voler(Ctl::Cmd_MA, [&](const Pas&) {
        transfert = ui.texte(Ctl::TextMAP) == "Orbite de transfert GTO";
        return transfert;
    });
    ASSERT_TRUE(transfert);
    Orbite o = enr.orbiteActuelle();
    EXPECT_NEAR(o.perigee / 1000, 200, 15);
    EXPECT_NEAR(o.apogee / 1000, apogee, 300);
    EXPECT_NEAR(o.apogee / 1000, 35785, 0.01 * 35785);  // near the geostationary altitude
    EXPECT_NEAR(o.periode, kepler(a), 0.01 * kepler(a));
}

// The sun-synchronous satellite: the time between two returns to the departure direction is
// the period that Kepler's third law gives for the osculating orbit.
TEST_F(MesuresDuProgramme, periodeMesureeHeliosynchrone) {
    ui.cliquer(Ctl::MnuSpothélio);
    volerJusqua(3.5 * 6000);
    ASSERT_EQ(enr.mesures().retours(), 3);
    ASSERT_TRUE(enr.mesures().periode());
    double periodeKepler = enr.orbiteActuelle().periode;
    EXPECT_NEAR(*enr.mesures().periode(), periodeKepler, 5e-4 * periodeKepler);
    EXPECT_NEAR(*enr.mesures().periode(), 96 * 60, 60);  // the case's "1 h 36 min"
}

// A speed change starts the measured period afresh: the positioning's transfer orbit has its
// own period, never the low orbit's; the burns and messages are marked at their times.
TEST_F(MesuresDuProgramme, laPeriodeMesureeRepartAChaqueChangementDeVitesse) {
    ui.cliquer(Ctl::MnuMAPSGéo);
    double tTransfert = -1, kepler = 0;
    bool periodeUneHeureApres = true;
    voler(Ctl::Cmd_MA, [&](const Pas& p) {
        if (tTransfert < 0 && ui.texte(Ctl::TextMAP) == "Orbite de transfert GTO") tTransfert = p.t;
        if (tTransfert < 0 || p.t < tTransfert + 3600) return false;
        if (kepler == 0) {
            kepler = enr.orbiteActuelle().periode;
            periodeUneHeureApres = enr.periodeMesuree().has_value();
        }
        return p.t > tTransfert + 1.2 * kepler;
    });
    ASSERT_GT(tTransfert, 0);
    EXPECT_FALSE(periodeUneHeureApres) << "the low orbit's period is no longer shown";
    ASSERT_GE(enr.marques().size(), 2u);
    EXPECT_EQ(enr.marques()[0].libelle, "Orbite basse : Altitude 200 km");
    EXPECT_EQ(enr.marques().back().libelle, "Orbite de transfert GTO");
    EXPECT_EQ(enr.marques().back().t, tTransfert);
    // One revolution of the transfer orbit later: its own period, some 10.6 h.
    EXPECT_NEAR(kepler, 38111, 100);
    ASSERT_TRUE(enr.periodeMesuree());
    EXPECT_NEAR(*enr.periodeMesuree(), kepler, 0.01 * kepler);
    EXPECT_FALSE(enr.periodeJusquAuDepart());
}

// "V +" in flight: a marker labelled with the change, and the period measured afresh.
TEST_F(MesuresDuProgramme, vPlusMarqueEtRemetLaPeriodeAZero) {
    ui.cliquer(Ctl::MnuSpothélio);
    ui.cliquer(Ctl::MnuCMVAct);  // "V +" and "V -" enabled
    voler(Ctl::Cmd_MA, [&](const Pas& p) {
        if (p.t >= 7000 && enr.marques().empty()) ui.cliquer(Ctl::CommandVplus);
        return p.t >= 8000;
    });
    ASSERT_EQ(enr.marques().size(), 1u);
    EXPECT_EQ(enr.marques()[0].libelle, "V + (+5 %)");
    EXPECT_NEAR(enr.marques()[0].t, 7000, 2 * k.e.DT);
    EXPECT_FALSE(enr.periodeMesuree());
}

// An ellipse flown for 50 revolutions at dt 2 s: the total energy, which the scheme of the
// loop does not keep exactly, stays within a thousandth of its launch value at every step.
TEST_F(MesuresDuProgramme, energieDUneEllipseSur50Revolutions) {
    conditions(500, 8.5, 20);
    const double p0[3] = {k.e.XI, k.e.YI, k.e.ZI}, v0[3] = {k.e.VXI, k.e.VYI, k.e.VZI};
    Orbite o = orbite(constantes(k.e), p0, v0);
    ASSERT_TRUE(o.fermee);
    ASSERT_GT(o.apogee, 4900e3);  // a true ellipse from 500 to about 4990 km, e about 0.25
    volerJusqua(50 * o.periode);
    ASSERT_EQ(enr.mesures().retours(), 50);
    const SerieDecimee& totale = enr.serie(Grandeur::Totale);
    double e0 = enr.energieLancement() / 1e6;  // MJ/kg
    EXPECT_LT((totale.maximum() - e0) / std::fabs(e0), 1e-3);
    EXPECT_LT((e0 - totale.minimum()) / std::fabs(e0), 1e-3);
    EXPECT_LT(std::fabs(enr.derive()), 1e-3);
    EXPECT_LE(totale.points().size(), 2000u);
}

// ---------------------------------------------------------------------------------------------
// The record follows the run controls.

TEST_F(MesuresDuProgramme, lanceRepartRepriseContinueEffaceGardeNouvelEtatEfface) {
    conditions(400, 7.7, 5);
    volerJusqua(1000);
    std::vector<PointSerie> avant = enr.serie(Grandeur::Altitude).points();
    ASSERT_GT(avant.size(), 100u);
    EXPECT_EQ(avant.front().t, 0);  // the launch state opens the series

    voler(Ctl::CmdReprise, [](const Pas& p) { return p.t >= 2000; });
    std::vector<PointSerie> apres = enr.serie(Grandeur::Altitude).points();
    EXPECT_EQ(apres.front().t, 0);  // continued, not restarted
    EXPECT_GE(apres.back().t, 2000);
    // The first run is still there, at most thinned by the decimation.
    auto premierVol = std::count_if(apres.begin(), apres.end(),
                                    [](const PointSerie& p) { return p.t <= 1000; });
    EXPECT_GT(premierVol, 100);
    EXPECT_GT(enr.mesures().altitudeMax(), 0);

    volerJusqua(500);  // "Lance" starts afresh
    std::vector<PointSerie> relance = enr.serie(Grandeur::Altitude).points();
    EXPECT_EQ(relance.front().t, 0);
    EXPECT_LT(relance.back().t, 600);

    ui.cliquer(Ctl::CmdEfface);  // the picture only: a class may read the text, then the record
    EXPECT_FALSE(enr.vide());
    EXPECT_EQ(enr.serie(Grandeur::Altitude).points().size(), relance.size());
    EXPECT_FALSE(enr.mesures().vide());

    conditions(500, 7.6, 5);  // a new initial state: the record of the run before goes
    EXPECT_TRUE(enr.vide());
    EXPECT_TRUE(enr.serie(Grandeur::Totale).vide());
    EXPECT_TRUE(enr.mesures().vide());
}

// "Efface" during a run (the button stays available, Ctrl+E, the centring): the run and its record
// go on. A new initial state during the run (the editor's bar, which "Efface" enables) starts the
// record afresh from the step after it, its energy reference with it.
TEST_F(MesuresDuProgramme, effaceEnVolGardeNouvelEtatRepartDuPasSuivant) {
    conditions(400, 7.7, 5);
    bool efface = false, nouveau = false;
    voler(Ctl::Cmd_MA, [&](const Pas& p) {
        if (p.t >= 300 && !efface) {
            ui.cliquer(Ctl::CmdEfface);
            efface = true;
            EXPECT_FALSE(enr.vide());
        }
        if (p.t >= 500 && !nouveau) {
            enr.nouvelEtatInitial(k);  // as Initialisations tells its observers
            nouveau = true;
            EXPECT_TRUE(enr.vide());
        }
        return p.t >= 1000;
    });
    ASSERT_FALSE(enr.vide());
    std::vector<PointSerie> points = enr.serie(Grandeur::Altitude).points();
    // The hook clears at t = 500 s, before the record is told of that step: it opens the record.
    EXPECT_EQ(points.front().t, 500);
    EXPECT_GE(points.back().t, 1000);
    EXPECT_LT(std::fabs(enr.derive()), 1e-6);  // energy measured from the fresh start
}

}  // namespace
}  // namespace kestrune
