#include "Referentiel.h"

#include <cmath>

#include "Nombres.h"

namespace kestrune {

double anglePolaire(double pi, double x, double y) {
    if (x == 0) return pi * ((y > 0) - (y < 0)) / 2;
    double theta = std::atan(y / x);
    return x < 0 ? theta + pi : theta;
}

namespace {
constexpr double VIRT_DOUTEUSE = 300000;  // m/s
}  // namespace

void conversionAffichage(Contexte& k, EtatReferentiel& r, const double p[3], double t) {
    Etat& e = k.e;
    r.z = p[2];
    if (e.REF == 0) {
        e.X = p[0];
        e.Y = p[1];
        r.precedentTerrestre = false;
        return;
    }
    // The terrestrial frame has turned by t·WW about the polar axis since time 0.
    double rho = std::sqrt(p[0] * p[0] + p[1] * p[1]);
    double alpha = t * e.WW;
    double theta = anglePolaire(e.PI, p[0], p[1]);
    e.X = std::cos(theta - alpha) * rho;
    e.Y = std::sin(theta - alpha) * rho;
    r.xt = e.X;
    r.yt = e.Y;
    r.zt = p[2];
    if (t != 0) {
        double dx = r.xt - e.XTA, dy = r.yt - e.YTA, dz = r.zt - e.ZTA;
        e.VIRT = std::sqrt(dx * dx + dy * dy + dz * dz) / e.DT;
        // The first speed after a switch to this frame compares with a position of another time
        // and could give anything: above 300 km/s it is not shown. Every other speed is, however
        // large (far out, the terrestrial frame turns past the body at hundreds of km/s).
        if (r.precedentTerrestre || e.VIRT <= VIRT_DOUTEUSE) {
            e.VIRTAF = 0.01 * nearest(e.VIRT / 10);
            if (!r.vit2Ecrite || r.vit2 != e.VIRTAF)  // formatted only when it changes
                k.ui->definirTexte(Ctl::TextVit2, formePlain(e.VIRTAF));
            r.vit2Ecrite = true;
            r.vit2 = e.VIRTAF;
        }
    }
    e.XTA = r.xt;
    e.YTA = r.yt;
    e.ZTA = r.zt;
    r.precedentTerrestre = true;
}

void pointAuSol(Contexte& k, EtatReferentiel& r, double distance) {
    k.e.X = r.xt * k.e.RT / distance;
    k.e.Y = r.yt * k.e.RT / distance;
    r.z = r.zt * k.e.RT / distance;
}

namespace {

// The readouts' values: days, hours, minutes (60 minutes carry into the hours, 24 hours into the
// days), altitude in multiples of 20 km, speed in km/s to 10 m/s.
DernieresLectures valeursLectures(const Etat& e, double t, double distance, double vitesse) {
    DernieresLectures v;
    v.valides = true;
    v.jours = std::floor(t / 86400);  // days of 86400 s
    double reste = t - v.jours * 86400;
    v.heures = std::floor(reste / 3600);
    v.minutes = nearest((reste - v.heures * 3600) / 60);
    if (v.minutes == 60) {
        v.minutes = 0;
        v.heures += 1;
    }
    if (v.heures == 24) {  // only reached through the minutes' carry: 23 h 59.5 min and more
        v.heures = 0;
        v.jours += 1;
    }
    double altitude = std::floor(distance / 1000 + 0.5) - e.RK;  // km, halves upwards
    v.altitude = std::floor(altitude / 20 + 0.5) * 20;
    v.vitesse = 0.01 * nearest(vitesse / 1000 * 100);
    return v;
}

}  // namespace

void lectures(Contexte& k, DernieresLectures& d, double t, double distance, double vitesse) {
    Controles& ui = *k.ui;
    k.e.VAF = vitesse / 1000;
    DernieresLectures v = valeursLectures(k.e, t, distance, vitesse);
    bool tout = !d.valides;
    if (tout || v.jours != d.jours)
        ui.definirTexte(Ctl::TextJ, v.jours > 0 ? formePlain(v.jours) + " J" : "");
    if (tout || v.heures != d.heures) ui.definirTexte(Ctl::TextTh, formeStr(v.heures) + " h");
    if (tout || v.minutes != d.minutes) ui.definirTexte(Ctl::TextOM, formeStr(v.minutes) + " min");
    if (tout || v.altitude != d.altitude) ui.definirTexte(Ctl::TextAlt, formePlain(v.altitude));
    if (tout || v.vitesse != d.vitesse) ui.definirTexte(Ctl::TextVit, formePlain(v.vitesse));
    d = v;
}

void lectures(Contexte& k, double t, double distance, double vitesse) {
    DernieresLectures neuves;
    lectures(k, neuves, t, distance, vitesse);
}

void captureDepart(Contexte& k) {
    Etat& e = k.e;
    if (e.REF == 0 && e.DXY == 1) {
        e.XXD = e.XX;
        e.YYD = e.YY;
        e.DXY = 0;
    }
}

bool testPointDepart(Contexte& k) {
    Etat& e = k.e;
    e.DD2 = std::sqrt((e.XXD - e.XX) * (e.XXD - e.XX) + (e.YYD - e.YY) * (e.YYD - e.YY));
    if (e.DD2 > 2000) {
        e.NPT = 1;
        return false;
    }
    if (!(e.DD2 < 10 && e.NPT == 1)) return false;
    e.NPT = 0;
    if (e.AR1T == 1) {
        k.ui->definirFond(Ctl::Cmd_MA, QBColor(10));
        k.ui->definirFond(Ctl::Cmdstop, QBColor(15));
        k.ui->definirFond(Ctl::CmdReprise, QBColor(15));
        k.ui->activer(Ctl::CmdReprise, false);
        e.STP = 1;
        k.fin = FinVol::Depart;
        return true;
    }
    e.CCL = e.CCL == e.CCL1 ? e.CCL2 : e.CCL1;  // each revolution in the other colour
    return false;
}

}  // namespace kestrune
