#include "Referentiel.h"

#include <cmath>

#include "Nombres.h"

namespace kestrune {

std::string texteLecture(Indicateur i, double v) {
    switch (i) {
        case Indicateur::Jours:
            return v > 0 ? formePlain(v) + " J" : "";
        case Indicateur::Heures: return formeStr(v) + " h";
        case Indicateur::Minutes: return formeStr(v) + " min";
        default: return formePlain(v);
    }
}

void afficherLecture(Modele& k, Indicateur i, double v) { afficher(k, i, texteLecture(i, v)); }

double anglePolaire(double pi, double x, double y) {
    if (x == 0) return pi * ((y > 0) - (y < 0)) / 2;
    double theta = std::atan(y / x);
    return x < 0 ? theta + pi : theta;
}

namespace {
constexpr double VIRT_DOUTEUSE = 300000;  // m/s
}  // namespace

void conversionAffichage(Modele& k, EtatReferentiel& r, const double p[3], double t) {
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
                afficherLecture(k, Indicateur::VitesseTerrestre, e.VIRTAF);
            r.vit2Ecrite = true;
            r.vit2 = e.VIRTAF;
        }
    }
    e.XTA = r.xt;
    e.YTA = r.yt;
    e.ZTA = r.zt;
    r.precedentTerrestre = true;
}

void pointAuSol(Modele& k, EtatReferentiel& r, double distance) {
    k.e.X = r.xt * k.e.RT / distance;
    k.e.Y = r.yt * k.e.RT / distance;
    r.z = r.zt * k.e.RT / distance;
}

namespace {

// The readouts' values: days, hours, minutes (60 minutes carry into the hours, 24 hours into the
// days), altitude in multiples of 20 km, speed in km/s to 10 m/s.
struct Temps {
    double jours, heures, minutes;
};

Temps valeursTemps(double t) {
    Temps v;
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
    return v;
}

// The altitude readout (km, a multiple of 20) of a distance whose whole kilometres, rounded half
// up, are n.
double altitudeDesKilometres(const Etat& e, double n) {
    double altitude = n - e.RK;
    return std::floor(altitude / 20 + 0.5) * 20;
}

double valeurAltitude(const Etat& e, double distance) {
    return altitudeDesKilometres(e, std::floor(distance / 1000 + 0.5));  // halves upwards
}

// The speed in hundredths of km/s (tens of m/s), to the nearest.
double centiemesVitesse(double vitesse) { return nearest(vitesse / 1000 * 100); }

// A range [a, b] narrowed by far more than the rounding errors of the values worked out from
// its quantity, so that inside it they are certain.
Plage sure(double a, double b) {
    double marge = 1e-9 * (std::fabs(a) + std::fabs(b)) + 1e-9;
    return {a + marge, b - marge};
}

// The three time readouts change only where the run time crosses a half minute, 60 k + 30 s
// (the minutes are rounded to the nearest; a whole hour or day falls between, where the carry
// makes "59.9 min" and "0 min" the same text).
// Empty when t is at a half minute itself, whose rounding may go either way.
Plage plageTemps(double t) {
    double k = std::floor((t + 30) / 60);
    Plage p = sure(60 * k - 30, 60 * k + 30);
    return p.contient(t) ? p : Plage{};
}

// The altitude readout A holds for the whole kilometres n with (n - RK) / 20 + 1/2 in
// [A/20, A/20 + 1), about n in [A - 10 + RK, A + 10 + RK). Every operation on the way from n to A
// is rounded monotonically, so those n form one interval: its ends are found by testing, from a
// kilometre outside the rough bounds inwards, and never pass the n that gave A. n is the distance
// in km rounded half up, so the range is that of n from nMin - 1/2 to nMax + 1/2 km.
// Empty where a kilometre is below the resolution of the numbers (beyond 9·10^15 km).
Plage plageAltitude(const Etat& e, double altitude) {
    double nMin = std::ceil(altitude - 10 + e.RK) - 1;
    double nMax = std::ceil(altitude + 10 + e.RK);
    for (int essais = 0; altitudeDesKilometres(e, nMin) < altitude; ++essais, ++nMin)
        if (essais == 3) return {};
    for (int essais = 0; altitudeDesKilometres(e, nMax) > altitude; ++essais, --nMax)
        if (essais == 3) return {};
    return sure(1000 * (nMin - 0.5), 1000 * (nMax + 0.5));
}

// The speed readout of c hundredths of km/s holds for speeds within 5 m/s of 10 c m/s.
Plage plageVitesse(double centiemes) { return sure(10 * centiemes - 5, 10 * centiemes + 5); }

// The readouts whose quantity left its range (all of them when none is known), worked out again
// and written when their value changed; kept out of line, away from the usual step.
[[gnu::noinline]] void relire(Modele& k, DernieresLectures& d, double t, double distance,
                              double vitesse) {
    bool tout = !d.valides;
    if (tout || !d.temps.contient(t)) {
        Temps v = valeursTemps(t);
        if (tout || v.jours != d.jours) afficherLecture(k, Indicateur::Jours, v.jours);
        if (tout || v.heures != d.heures) afficherLecture(k, Indicateur::Heures, v.heures);
        if (tout || v.minutes != d.minutes) afficherLecture(k, Indicateur::Minutes, v.minutes);
        d.jours = v.jours, d.heures = v.heures, d.minutes = v.minutes;
        d.temps = plageTemps(t);
    }
    if (tout || !d.distance.contient(distance)) {
        double altitude = valeurAltitude(k.e, distance);
        if (tout || altitude != d.altitude) afficherLecture(k, Indicateur::Altitude, altitude);
        d.altitude = altitude;
        d.distance = plageAltitude(k.e, altitude);
    }
    if (tout || !d.vitesseMs.contient(vitesse)) {
        double centiemes = centiemesVitesse(vitesse);
        double v = 0.01 * centiemes;
        if (tout || v != d.vitesse) afficherLecture(k, Indicateur::Vitesse, v);
        d.vitesse = v;
        d.vitesseMs = plageVitesse(centiemes);
    }
    d.valides = true;
}

}  // namespace

void lectures(Modele& k, DernieresLectures& d, double t, double distance, double vitesse) {
    k.e.VAF = vitesse / 1000;
    // The usual step: every quantity still within the range where its readout holds.
    if (d.valides && d.temps.contient(t) && d.distance.contient(distance) &&
        d.vitesseMs.contient(vitesse))
        return;
    relire(k, d, t, distance, vitesse);
}

void lectures(Modele& k, double t, double distance, double vitesse) {
    DernieresLectures neuves;
    lectures(k, neuves, t, distance, vitesse);
}

void captureDepart(Modele& k) {
    Etat& e = k.e;
    if (e.REF == 0 && e.DXY == 1) {
        e.XXD = e.XX;
        e.YYD = e.YY;
        e.DXY = 0;
    }
}

bool testPointDepart(Modele& k) {
    Etat& e = k.e;
    e.DD2 = std::sqrt((e.XXD - e.XX) * (e.XXD - e.XX) + (e.YYD - e.YY) * (e.YYD - e.YY));
    if (e.DD2 > 2000) {
        e.NPT = 1;
        return false;
    }
    if (!(e.DD2 < 10 && e.NPT == 1)) return false;
    e.NPT = 0;
    if (e.AR1T == 1) {  // the run ends at its next step, and cannot be resumed
        e.STP = 1;
        k.fin = FinVol::Depart;
        return true;
    }
    e.CCL = e.CCL == e.CCL1 ? e.CCL2 : e.CCL1;  // each revolution in the other colour
    return false;
}

}  // namespace kestrune
