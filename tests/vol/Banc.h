#pragma once
// A headless bench for the flight: the record's start values and the in-memory controls,
// without window, drawing or preset cases.
#include <cmath>

#include "SuiviPas.h"
#include "ControlesMemoire.h"
#include "Contexte.h"
#include "Initialisations.h"
#include "PasDeTemps.h"
#include "Trajectoire.h"

namespace kestrune::test {

inline void valeursDepart(Etat& e) {
    e.PI = 3.141592;
    e.XX0 = 1000, e.XXM = 13500, e.XXI = 7250, e.YY0 = 2000, e.YYM = 10000, e.YYI = 6000;
    e.X0 = -0.09, e.XM = 0.09, e.Y0 = -0.06, e.YM = 0.06;
    e.F = 2.5, e.RP = 0.025;
    e.RK = 6380, e.RT = 6380000, e.R2 = e.RT * e.RT, e.G0 = 9.8005;
    e.RA2 = (e.RT + 35000) * (e.RT + 35000), e.RR = e.RT * 100, e.DM = e.RT * 1.5;
    e.AD = -15, e.AE = 30, e.M = 1, e.JSD = 86164, e.WW = 2 * e.PI / e.JSD;
    e.MDVI = 0, e.REF = 0, e.MODAF = 0, e.MDR = 2;
    e.VALVAR[0] = 15000, e.VALVAR[1] = 0, e.VALVAR[3] = 0, e.VALVAR[4] = 90, e.VALVAR[5] = 0;
    e.LIBVAR = {"Altitude Initiale : ", "Vitesse Init./RG : ", "Vitesse Init./RT : ",
                "Lat.du pt.de lanct.: ", "Azimut du tir : ", "Angle du tir : "};
    e.UNITVAR = {" km", " km/s", " km/s", " °", " °", " °"};
    e.XDMIN = 0, e.XDMAX = 15, e.NVAR = 1;
    e.PCI[5] = pasDuCalcul(DIXIEMES_PAS_DEPART);
    e.DX = 10;
}

struct Banc {
    Contexte k;
    ControlesMemoire ui;
    Etat& e = k.e;
    SuiviPas apresPas{k};  // every step of the runs, for the test that sets it

    Banc() {
        k.installerControles(&ui);
        valeursDepart(k.e);
        Initialisations(k);
    }
    // Sets the conditions (altitude km, speed km/s in the geocentric frame, latitude, azimuth,
    // firing angle, degrees) and the time step (HSDT position: 0.1 s per unit).
    void conditions(double altitude, double vitesse, double lat = 0, double azimut = 90,
                    double angle = 0, int hsdt = 5) {
        e.VALVAR[0] = altitude, e.VALVAR[1] = vitesse, e.VALVAR[3] = lat;
        e.VALVAR[4] = azimut, e.VALVAR[5] = angle;
        ui.definirValeur(Ctl::HSDT, hsdt);
        e.PCI[5] = pasDuCalcul(hsdt);
        Initialisations(k);
    }
    // A fresh run, as "Lance" starts it.
    void lancer() {
        e.REPR = 0;
        Trajectoire(k);
    }
    double rayon() const { return std::sqrt(e.XS * e.XS + e.YS * e.YS + e.ZS * e.ZS); }
};

}  // namespace kestrune::test
