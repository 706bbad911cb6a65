#include "Trajectoire.h"

#include <cmath>

#include "Gravite.h"
#include "MiseAPoste.h"
#include "Referentiel.h"
#include "Traduire.h"

namespace kestrune {

void force(const Etat& e, const double q[3], double f[3], double& d2) {
    d2 = q[0] * q[0] + q[1] * q[1] + q[2] * q[2];
    double k = e.R2 * e.G0 * puissanceMoinsTroisDemis(d2);  // G0·RT²/r³
    for (int i = 0; i < 3; ++i) f[i] = e.M * (-k) * q[i];
}

namespace {

// Everything one call of Trajectoire owns, fresh at every launch and resume.
struct Vol {
    double t = 0;            // run time at the start of the current step, s
    double p[3] = {0, 0, 0}; // run position, geocentric, m
    double distance = 0;     // distance of the step's mid-point, m
    double vitesse = 0;      // speed at the end of the step, m/s
    EtatMiseAPoste mise;
    EtatReferentiel ref;
    EtatTrace trace;
    DernieresLectures lectures;  // what the readouts show, as this run last wrote them
};

void miseEnPlace(Modele& k, Vol& vol) {
    Etat& e = k.e;
    vol.t = 0;
    vol.p[0] = e.XI, vol.p[1] = e.YI, vol.p[2] = e.ZI;
    e.GTO = 0;
    debutMiseAPoste(e, vol.mise);
    e.NPT = 0;
    e.VX = e.VXI, e.VY = e.VYI, e.VZ = e.VZI;
    e.DXY = 1;
    e.AFTR = 1;
    if (e.REPR != 1) k.retours = SuiviRetour();  // a fresh launch: no departure yet
    if (e.REPR == 1) {  // resume from the last completed step
        vol.t = e.TS;
        vol.p[0] = e.XS, vol.p[1] = e.YS, vol.p[2] = e.ZS;
        e.VX = e.VXS, e.VY = e.VYS, e.VZ = e.VZS;
        e.DXY = 0;
    }
}

// The globe is drawn once more at the angle of the final run time.
void finDeVol(Modele& k, const Vol& vol) {
    Etat& e = k.e;
    if (e.REF == 0) {
        e.AFTR = 0;
        e.EFTR = 1;
        dessiner(k);
        e.ADH = vol.t * e.WW;
        e.NDT = 0;
        e.EFTR = 0;
        e.RTG = 0;
        dessiner(k);
        e.AFTR = vol.t > 0 ? 1 : 0;
    }
}

// One second-order step of a body at p with velocity v (m, m/s): the position advances with the
// start-of-step velocity and half the start-of-step kick; the velocity takes the whole kick of
// the force at the mid-point. `libre(d2)` is asked after each evaluation of the force (d2, the
// square of the distance, m²): false stops the step there, p unchanged and v as it then stood.
template <class Libre>
bool pasDuSecondOrdre(const Etat& e, double p[3], double v[3], double& d2, Libre libre) {
    // Velocity change of an impulse x (N·s): x / M. The body's mass is 1, and x / 1 is x exactly,
    // so the division is skipped then.
    auto surMasse = [m = e.M](double x) { return m == 1 ? x : x / m; };
    double v0[3] = {v[0], v[1], v[2]};
    double f[3];
    force(e, p, f, d2);
    if (!libre(d2)) return false;
    for (int i = 0; i < 3; ++i) v[i] += surMasse(0.5 * e.DT * f[i]);
    double p1[3] = {p[0] + e.DT * v[0], p[1] + e.DT * v[1], p[2] + e.DT * v[2]};
    double milieu[3] = {(p1[0] + p[0]) / 2, (p1[1] + p[1]) / 2, (p1[2] + p[2]) / 2};
    force(e, milieu, f, d2);
    if (!libre(d2)) return false;
    for (int i = 0; i < 3; ++i) {
        v[i] = v0[i] + surMasse(e.DT * f[i]);
        p[i] = p1[i];
    }
    return true;
}

// The run's step; false on impact (less than 35 km above the ground), where the stop at the
// departure point is dropped and the run position is left as it was.
bool integrer(Modele& k, Vol& vol) {
    Etat& e = k.e;
    double v[3] = {e.VX, e.VY, e.VZ};
    double p[3] = {vol.p[0], vol.p[1], vol.p[2]};
    double d2 = 0;
    bool libre = pasDuSecondOrdre(e, p, v, d2, [&e](double r2) {
        if (r2 >= e.RA2) return true;
        e.AR1T = 0;
        return false;
    });
    e.VX = v[0], e.VY = v[1], e.VZ = v[2];
    if (!libre) return false;
    vol.vitesse = std::sqrt(e.VX * e.VX + e.VY * e.VY + e.VZ * e.VZ);
    vol.p[0] = p[0], vol.p[1] = p[1], vol.p[2] = p[2];
    vol.distance = std::sqrt(d2);
    return true;
}

// The position and velocity after the step; the run time that goes with them (TS) is saved once
// it has been advanced, so that a resume takes up the clock where the position is.
void sauver(Etat& e, const Vol& vol) {
    e.XS = vol.p[0], e.YS = vol.p[1], e.ZS = vol.p[2];
    e.VXS = e.VX, e.VYS = e.VY, e.VZS = e.VZ;
}

void tracer(Modele& k, Vol& vol, int sol) {
    if (k.tracerPoint) k.tracerPoint(k, vol.trace, vol.ref.z, vol.distance, vol.t, sol);
}

// The message of a run that the physical return stopped, the picture having missed it.
constexpr const char* ARRET_PAR_LE_CALCUL =
    QT_TRANSLATE_NOOP("Messages", "Arrêt : retour au départ (calcul)");

// Share of a revolution after the physical return within which the picture's own test may still
// stop the run (it sees the return at most a few tenths of a percent early or late).
constexpr double MARGE_RETOUR = 0.005;

// The stop at the departure point where the picture misses it: at the physical return when the
// picture cannot see it (the body never went 2000 twips away on the screen, NPT = 0), else at
// the step that ends the margin after it. The runs that the picture stops keep their step.
void arretAuRetour(Modele& k, const Vol& vol, bool retour) {
    Etat& e = k.e;
    if (e.STP == 1) return;
    bool arret = retour && e.NPT == 0;
    if (!arret && k.retours.tour) {
        double fin = k.retours.tDernier + MARGE_RETOUR * *k.retours.tour;
        arret = !retour && vol.t >= fin && vol.t - e.DT < fin;
    }
    if (!arret) return;
    e.STP = 1;
    k.fin = FinVol::Depart;
    afficher(k, Indicateur::Message, ARRET_PAR_LE_CALCUL);
}

// The revolution of a run ended at the departure point: up to the physical return, found by
// flying on a copy of the body when the picture stopped the run a little before it.
std::optional<double> tourJusquAuRetour(const Modele& k, const Vol& vol) {
    const Etat& e = k.e;
    SuiviRetour r = k.retours;
    double ecoule = vol.t - r.tDernier;
    if (r.tour && ecoule <= 2 * MARGE_RETOUR * *r.tour) return r.tour;  // already crossed
    if (!r.plan.valide || !(e.DT > 0)) return std::nullopt;
    double p[3] = {vol.p[0], vol.p[1], vol.p[2]}, v[3] = {e.VX, e.VY, e.VZ};
    long pasMax = 2 + static_cast<long>(2 * MARGE_RETOUR * (vol.t - r.plan.t0) / e.DT);
    double t = vol.t;
    for (long i = 0; i < pasMax; ++i) {
        double d2;
        pasDuSecondOrdre(e, p, v, d2, [](double) { return true; });  // no impact test
        t += e.DT;
        if (r.suivre(t, p)) return r.tour;
    }
    return std::nullopt;
}

// What ends the run at a step, if anything.
enum class Issue { Continue, Arret, Impact, Fermeture };

Issue pas(Modele& k, Vol& vol, long numero) {
    Etat& e = k.e;
    unsigned long avant = k.pupitre->evenements();
    if (!k.pupitre->passeEvenements()) return Issue::Fermeture;
    if (k.pupitre->evenements() != avant) {  // a handler may have rewritten a readout
        vol.lectures.valides = false;
        vol.ref.vit2Ecrite = false;
    }
    if (e.STP == 1) {
        e.STP = 0;
        return Issue::Arret;
    }
    if (e.DXY == 1 && e.REF == 0) {  // the departure point of the picture, captured below
        double v[3] = {e.VX, e.VY, e.VZ};
        k.retours.commencer(vol.t, vol.p, v);
    }
    if (!integrer(k, vol)) return Issue::Impact;
    suiviMiseAPoste(k, vol.mise, vol.p, vol.vitesse, vol.distance);
    conversionAffichage(k, vol.ref, vol.p, vol.t);
    sauver(e, vol);
    tracer(k, vol, 0);
    if (e.PST + e.ATR != 0) {
        pointAuSol(k, vol.ref, vol.distance);
        tracer(k, vol, 1);
    }
    lectures(k, vol.lectures, vol.t, vol.distance, vol.vitesse);
    vol.t += e.DT;
    e.TS = vol.t;
    captureDepart(k);
    // The returns are followed only while the stop at the departure point is asked for.
    if (e.AR1T == 1 && e.REF == 0)
        arretAuRetour(k, vol, k.retours.suivre(vol.t, vol.p));
    else if (k.retours.suivi)
        k.retours.perdre();
    if (!k.observateurs.empty()) {
        Pas info{numero, vol.t, vol.p[0], vol.p[1], vol.p[2], e.VX, e.VY, e.VZ};
        k.notifier([&](Observateur& o) { o.apresPas(k, info); });
    }
    return Issue::Continue;
}

}  // namespace

void Trajectoire(Modele& k) {
    if (k.volEnCours) return;  // never a second run inside the first
    k.volEnCours = true;
    k.fin = FinVol::Aucune;
    k.tourAuDepart.reset();
    Vol vol;
    miseEnPlace(k, vol);
    bool reprise = k.e.REPR == 1;
    k.notifier([&](Observateur& o) { o.debutVol(k, reprise); });
    Issue issue = Issue::Continue;
    for (long numero = 1; issue == Issue::Continue; ++numero) issue = pas(k, vol, numero);
    k.volEnCours = false;
    if (issue == Issue::Fermeture) {  // the window is gone: nothing more is drawn or updated
        k.fin = FinVol::Fermeture;
        return;
    }
    if (issue == Issue::Impact) k.fin = FinVol::Impact;
    if (issue == Issue::Arret && k.fin != FinVol::Depart) k.fin = FinVol::Arret;
    if (k.fin == FinVol::Depart) k.tourAuDepart = tourJusquAuRetour(k, vol);
    finDeVol(k, vol);
    k.notifier([&](Observateur& o) { o.finVol(k); });
}

}  // namespace kestrune
