#include "MiseAPoste.h"

#include "Traduire.h"

namespace kestrune {

namespace {

constexpr double VITESSE_TRANSFERT = 10245;  // m/s at the perigee of the transfer orbit

// Scales the first two velocity components to bring the speed v to the wanted one.
void imposerVitesse(Etat& e, double voulue, double v) {
    e.VX = voulue * e.VX / v;
    e.VY = voulue * e.VY / v;
}

// Apogee passages from the second on: target speed (m/s) and message.
struct Manoeuvre {
    double vitesse;
    const char* message;
};
constexpr Manoeuvre MANOEUVRES[4] = {
    {2000, QT_TRANSLATE_NOOP("Messages", "Manoeuvre d'apogée 1")},
    {2400, QT_TRANSLATE_NOOP("Messages", "Manoeuvre d'apogée 2")},
    {2750, QT_TRANSLATE_NOOP("Messages", "Manoeuvre d'apogée 3")},
    {3080, QT_TRANSLATE_NOOP("Messages", "Mise à poste du satellite")}};

void passageApogee(Modele& k, EtatMiseAPoste& m, double p[3], double v, double distance) {
    ++m.apogees;
    // Back to the geostationary radius, in the orbit's plane (r: the step's mid-point distance).
    p[0] = m.rayonGeo * p[0] / distance;
    p[1] = m.rayonGeo * p[1] / distance;
    if (m.apogees < 2) return;
    if (m.apogees <= 5) {
        const Manoeuvre& man = MANOEUVRES[m.apogees - 2];
        m.vitesseCible = man.vitesse;
        afficher(k, Indicateur::Message, man.message);
        imposerVitesse(k.e, m.vitesseCible, v);
        signaler(k, true, man.message);
        return;
    }
    imposerVitesse(k.e, m.vitesseCible, v);  // the last apogee: the final speed once more
    signaler(k, true, QT_TRANSLATE_NOOP("Messages", "Mise à poste du satellite (correction)"));
}

}  // namespace

void debutMiseAPoste(const Etat& e, EtatMiseAPoste& m) {
    m = EtatMiseAPoste{};
    m.rayonGeo = e.RT + 35785000;
}

void etapeMiseAPoste(Modele& k, EtatMiseAPoste& m, double p[3], double v, double distance) {
    Etat& e = k.e;
    if (e.MPSG == 1) {
        if (m.yPrecedent < 0 && p[1] > 0 && m.transfert == 0) {  // ascending crossing, low orbit
            ++e.GTO;
            const char* message = QT_TRANSLATE_NOOP("Messages", "Orbite basse : Altitude 200 km");
            afficher(k, Indicateur::Message, message);
            signaler(k, false, message);
        }
        // The fourth crossing, or "V +". A "V +" handled just before a crossing step leaves
        // GTO at 5 after that crossing: the burn is still due, so it is made at 4 or more.
        if (e.GTO >= 4) {
            const char* message = QT_TRANSLATE_NOOP("Messages", "Orbite de transfert GTO");
            afficher(k, Indicateur::Message, message);
            imposerVitesse(e, VITESSE_TRANSFERT, v);
            signaler(k, true, message);
            e.GTO = 0;
            m.transfert = 1;
        }
        bool descendant = p[1] < 0 && m.yPrecedent > 0;
        if (m.transfert == 1 && m.apogees != 6 && descendant) passageApogee(k, m, p, v, distance);
    }
    m.yPrecedent = p[1];
}

}  // namespace kestrune
