#include "AiresBalayees.h"

#include <algorithm>
#include <cmath>

#include "Orbite.h"

namespace kestrune {

namespace {

// (a × b) / 2, the area of the triangle centre-a-b as a vector normal to the orbit's plane.
void ajouterTriangle(Vecteur& aire, const Vecteur& a, const Vecteur& b) {
    aire[0] += (a[1] * b[2] - a[2] * b[1]) / 2;
    aire[1] += (a[2] * b[0] - a[0] * b[2]) / 2;
    aire[2] += (a[0] * b[1] - a[1] * b[0]) / 2;
}

// At most this many sectors are kept when a chosen duration cuts a period into many.
constexpr int SECTEURS_GARDES_MAX = 24;

}  // namespace

void AiresBalayees::parametres(int secteursParPeriode, double duree) {
    n_ = std::clamp(secteursParPeriode, SECTEURS_MIN, SECTEURS_MAX);
    dureeChoisie_ = duree > 0 && std::isfinite(duree) ? std::max(duree, DUREE_MIN) : 0;
    recommencer_ = actif_;
}

void AiresBalayees::debutVol(Modele& k, bool reprise) {
    const Etat& e = k.e;
    if (reprise && actif_ && !recommencer_) return;  // the sectors go on
    if (reprise) {
        const double p[3] = {e.XS, e.YS, e.ZS}, v[3] = {e.VXS, e.VYS, e.VZS};
        commencer(e, e.TS, p, v);
    } else {
        const double p[3] = {e.XI, e.YI, e.ZI}, v[3] = {e.VXI, e.VYI, e.VZI};
        commencer(e, 0, p, v);
    }
}

void AiresBalayees::nouvelEtatInitial(Modele&) {
    actif_ = false;
    anneau_.clear();
}

// "Efface" clears what is drawn: the sectors too; a run sweeps new ones from its next step.
void AiresBalayees::effacement(Modele& k) { nouvelEtatInitial(k); }

void AiresBalayees::evenement(Modele&, const Evenement& ev) {
    if (ev.vitesseChangee) recommencer_ = true;
}

// Sectors of the orbit of (p, v) from time t: a period over N, or the chosen duration, never
// shorter than a step (a step is cut at most once).
void AiresBalayees::commencer(const Etat& e, double t, const double p[3], const double v[3]) {
    Orbite o = orbite(constantes(e), p, v);
    double periode = o.fermee ? o.periode : 0;
    parPeriode_ = dureeChoisie_ <= 0 && periode > 0;
    duree_ = dureeChoisie_ > 0 ? dureeChoisie_ : periode > 0 ? periode / n_ : DUREE_ORBITE_OUVERTE;
    duree_ = std::max(duree_, DUREE_MIN);
    int gardes = n_;
    if (dureeChoisie_ > 0)
        gardes = periode > 0 ? static_cast<int>(std::min<double>(std::ceil(periode / duree_), SECTEURS_GARDES_MAX))
                             : SECTEURS_MAX;
    anneau_.resize(std::max(gardes, 2));  // a complete sector stays while the next is swept
    for (Secteur& s : anneau_) {
        s.arc.clear();
        s.arc.reserve(POINTS_ARC + 4);
        s.complet = false;
        s.aire = {};
        s.numero = -1;
    }
    courant_ = 0;
    numero_ = 0;
    debut_ = t;
    tPrec_ = t;
    pPrec_ = {p[0], p[1], p[2]};
    pas_ = 0;
    pasParPoint_ = 1;
    dtPoints_ = 0;
    actif_ = true;
    recommencer_ = false;
    ouvrir(t, pPrec_);
}

void AiresBalayees::ouvrir(double debut, const Vecteur& depart) {
    Secteur& s = courant();
    s.numero = numero_;
    s.debut = s.fin = debut;
    s.aire = {};
    s.arc.clear();  // keeps its capacity: nothing allocated during the run
    s.arc.push_back(depart);
    s.bout = depart;
    s.complet = false;
}

void AiresBalayees::apresPas(Modele& k, const Pas& pas) {
    const double p[3] = {pas.px, pas.py, pas.pz}, v[3] = {pas.vx, pas.vy, pas.vz};
    if (!actif_ || recommencer_) {
        commencer(k.e, pas.t, p, v);
        return;
    }
    double dt = pas.t - tPrec_;
    if (!(dt > 0)) return;
    if (dt != dtPoints_) {  // the first step, or the time step changed during a stop
        dtPoints_ = dt;
        pasParPoint_ = std::max<long>(1, static_cast<long>(std::ceil(duree_ / dt / POINTS_ARC)));
    }
    const Vecteur q = {p[0], p[1], p[2]};
    // The step cut where a sector ends: the position on the chord in proportion to the time,
    // so that the cut triangle's area is the same proportion of the step's.
    double finSecteur = debut_ + (numero_ + 1) * duree_;
    while (pas.t >= finSecteur) {
        double f = (finSecteur - tPrec_) / (pas.t - tPrec_);
        Vecteur c = {pPrec_[0] + f * (q[0] - pPrec_[0]), pPrec_[1] + f * (q[1] - pPrec_[1]),
                     pPrec_[2] + f * (q[2] - pPrec_[2])};
        Secteur& s = courant();
        ajouterTriangle(s.aire, pPrec_, c);
        s.arc.push_back(c);
        s.bout = c;
        s.fin = finSecteur;
        s.complet = true;
        ++numero_;
        courant_ = (courant_ + 1) % anneau_.size();
        ouvrir(finSecteur, c);
        pPrec_ = c;
        tPrec_ = finSecteur;
        finSecteur = debut_ + (numero_ + 1) * duree_;
    }
    Secteur& s = courant();
    ajouterTriangle(s.aire, pPrec_, q);
    s.fin = pas.t;
    s.bout = q;
    if (++pas_ % pasParPoint_ == 0 && s.arc.size() < s.arc.capacity() - 1) s.arc.push_back(q);
    pPrec_ = q;
    tPrec_ = pas.t;
}

std::vector<const Secteur*> AiresBalayees::secteurs() const {
    std::vector<const Secteur*> liste;
    if (!actif_) return liste;
    for (std::size_t i = 1; i <= anneau_.size(); ++i) {
        const Secteur& s = anneau_[(courant_ + i) % anneau_.size()];
        if (s.numero >= 0) liste.push_back(&s);
    }
    return liste;
}

}  // namespace kestrune
