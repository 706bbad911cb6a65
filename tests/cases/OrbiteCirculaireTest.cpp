// "Orbite circulaire à cette altitude": the geocentric speed sqrt(mu/r) typed through the editor,
// and a run at that speed that keeps its altitude.
#include <algorithm>
#include <cmath>
#include <string>

#include "Banc.h"
#include "Editeur.h"
#include "OrbiteCirculaire.h"

namespace kestrune {
namespace {

constexpr double PI_EXACT = 3.14159265358979323846;

class OrbiteCirculaire : public Banc {
  protected:
    void taper(int slot, const std::string& texte) {
        evenement(k, CmdVar(slot));
        ui.definirTexte(Ctl::TextSaisie, texte);
        ui.cliquer(Ctl::CmdValidation);
    }
    // The program's mu = G0·RT², m³/s², computed here from its constants.
    double mu() const { return k.e.G0 * k.e.R2; }
};

TEST_F(OrbiteCirculaire, LaVitesseEstCelleDuCercleALAltitudeChoisie) {
    taper(3, "45");    // latitude
    taper(4, "-30");   // azimuth
    taper(5, "12");    // firing angle, put back to 0
    taper(2, "3.1");   // speed given in the terrestrial frame: the entry takes the geocentric one
    for (double altitude : {40.0, 200.0, 735.0, 6035.0, 35785.0}) {
        SCOPED_TRACE(altitude);
        taper(0, std::to_string(altitude));
        ui.cliquer(Ctl::MenuOrbCircAlt);
        double attendue = std::sqrt(mu() / (k.e.RT + 1000 * altitude)) / 1000;  // km/s
        EXPECT_NEAR(k.e.VALVAR[1], attendue, 0.5e-4);
        EXPECT_EQ(k.e.MDVI, 0);
        EXPECT_EQ(k.e.NVAR, 1);
        EXPECT_EQ(k.e.VALVAR[5], 0);
        EXPECT_EQ(k.e.VALVAR[3], 45);
        EXPECT_EQ(k.e.VALVAR[4], -30);
        EXPECT_EQ(k.e.VALVAR[0], altitude);
        // The initial state is the one the typed values give.
        EXPECT_NEAR(k.e.VI, 1000 * k.e.VALVAR[1], 1e-6);
    }
    EXPECT_NEAR(vitesseCirculaire(k.e, 35785), 3.07, 0.01);  // the geostationary orbit
}

TEST_F(OrbiteCirculaire, UnVolACetteVitesseGardeSonAltitudeUnTour) {
    for (double altitude : {300.0, 20000.0}) {
        SCOPED_TRACE(altitude);
        taper(0, std::to_string(altitude));
        taper(3, "20");
        ui.cliquer(Ctl::MenuOrbCircAlt);
        double r0 = k.e.RT + 1000 * altitude;
        double periode = 2 * PI_EXACT * std::sqrt(r0 * r0 * r0 / mu());  // s
        double rMin = INFINITY, rMax = 0, tFin = 0;
        apresPas = [&](Contexte& c, const Pas& p) {
            double r = std::sqrt(p.px * p.px + p.py * p.py + p.pz * p.pz);
            rMin = std::min(rMin, r);
            rMax = std::max(rMax, r);
            tFin = p.t;
            if (p.t >= periode) c.e.STP = 1;
        };
        ui.cliquer(Ctl::Cmd_MA);
        apresPas = nullptr;
        EXPECT_GE(tFin, 0.97 * periode);
        EXPECT_LT((rMax - r0) / (1000 * altitude), 0.01);
        EXPECT_LT((r0 - rMin) / (1000 * altitude), 0.01);
    }
}

TEST_F(OrbiteCirculaire, RefuseePendantUnVol) {
    taper(0, "400");
    taper(1, "7.2");
    double vitesse = 0, angle = -1;
    bool actif = true;
    apresPas = [&](Contexte& c, const Pas& p) {
        if (p.numero == 3) {
            actif = ui.actif(Ctl::MenuOrbCircAlt);
            MenuOrbCircAlt_Click(c);
            vitesse = c.e.VALVAR[1];
            angle = c.e.VALVAR[5];
            c.e.STP = 1;
        }
    };
    ui.cliquer(Ctl::Cmd_MA);
    apresPas = nullptr;
    EXPECT_FALSE(actif);  // disabled like the other cases' entries
    EXPECT_EQ(vitesse, 7.2);
    EXPECT_EQ(angle, k.e.VALVAR[5]);
    EXPECT_EQ(k.fin, FinVol::Arret);
}

}  // namespace
}  // namespace kestrune
