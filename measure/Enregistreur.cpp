#include "Enregistreur.h"

#include <algorithm>
#include <cmath>

#include "LigneCSV.h"
#include "Nombres.h"
#include "Traduire.h"

namespace kestrune {

namespace {

double norme(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

}  // namespace

Enregistreur::Enregistreur(std::size_t pointsParSerie, SeriesDesGraphes series)
    : seriesGardees_(series == SeriesDesGraphes::Gardees) {
    for (SerieDecimee& s : series_) s = SerieDecimee(pointsParSerie);
}

void Enregistreur::effacer() {
    for (SerieDecimee& s : series_) s.effacer();
    mesures_.effacer();
    connu_ = false;
    energie0_ = energieReference_ = 0;
    manoeuvres_ = 0;
    areolaireAvant_ = 0;
    marques_.clear();
    enAttente_.clear();
    tourAuDepart_.reset();
}

void Enregistreur::debutVol(Modele& k, bool reprise) {
    const Etat& e = k.e;
    constantes_ = kestrune::constantes(e);
    WW_ = e.WW;
    tourAuDepart_.reset();
    if (reprise && connu_) return;  // the series and the measurements go on
    // A fresh launch, or a resume of a run whose record was cleared: start from where the
    // run starts (the initial state, or the state saved for the resume).
    effacer();
    EtatCorps depart;
    if (reprise) {
        depart = {e.TS, {e.XS, e.YS, e.ZS}, {e.VXS, e.VYS, e.VZS}};
    } else {
        depart = {0, {e.XI, e.YI, e.ZI}, {e.VXI, e.VYI, e.VZI}};
    }
    commencer(depart);
}

void Enregistreur::commencer(const EtatCorps& depart) {
    energie0_ = energieReference_ = energies(constantes_, depart.p, depart.v).totale;
    mesures_.commencer(constantes_.RT, depart.t, depart.p, depart.v);
    connu_ = true;
    enregistrer(depart);
}

void Enregistreur::apresPas(Modele&, const Pas& p) {
    if (!connu_ || !enAttente_.empty()) {
        pasParticulier(p);
        return;
    }
    // The usual step: nothing happened since the last one.
    dernier_ = {p.t, {p.px, p.py, p.pz}, {p.vx, p.vy, p.vz}};
    mesures_.ajouter(p.t, dernier_.p);
    if (seriesGardees_) enregistrerSeries(dernier_);
}

// The first step after a new initial state during the run, or a step after speed changes or
// messages.
void Enregistreur::pasParticulier(const Pas& p) {
    EtatCorps s{p.t, {p.px, p.py, p.pz}, {p.vx, p.vy, p.vz}};
    if (!connu_) {  // cleared by a new initial state during the run: a fresh record from here
        commencer(s);
        return;
    }
    bool recommencer = false;
    for (Evenement& ev : enAttente_) {
        recommencer = recommencer || ev.vitesseChangee;
        if (marques_.size() < MARQUES_MAX) marques_.push_back({p.t, std::move(ev.libelle)});
    }
    enAttente_.clear();
    if (recommencer) {
        mesures_.recommencer(p.t, s.p, s.v);
        energieReference_ = energies(constantes_, s.p, s.v).totale;
        areolaireAvant_ = kestrune::vitesseAreolaire(dernier_.p, dernier_.v);
        ++manoeuvres_;
    } else {
        mesures_.ajouter(p.t, s.p);
    }
    enregistrer(s);
}

void Enregistreur::evenement(Modele&, const Evenement& ev) {
    if (connu_ && enAttente_.size() < MARQUES_MAX) enAttente_.push_back(ev);
}

void Enregistreur::finVol(Modele& k) {
    // The physical return when the flight model found it, else the stop's own time.
    if (connu_ && k.fin == FinVol::Depart)
        tourAuDepart_ = k.tourAuDepart.value_or(dernier_.t - mesures_.debutMesure());
}

std::optional<double> Enregistreur::periodeMesuree() const {
    if (auto t = mesures_.periode()) return t;
    return tourAuDepart_;
}

bool Enregistreur::periodeJusquAuDepart() const {
    return !mesures_.periode() && tourAuDepart_.has_value();
}

void Enregistreur::nouvelEtatInitial(Modele&) { effacer(); }

void Enregistreur::enregistrer(const EtatCorps& s) {
    dernier_ = s;
    if (seriesGardees_) enregistrerSeries(s);
}

void Enregistreur::enregistrerSeries(const EtatCorps& s) {
    const double* p = s.p;
    const double* v = s.v;
    double r = norme(p[0], p[1], p[2]);
    double v2 = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    // Velocity relative to the Earth turning at WW about the polar axis: v - WW ẑ × p.
    double vrt = norme(v[0] + WW_ * p[1], v[1] - WW_ * p[0], v[2]);
    double ek = v2 / 2 / 1e6, ep = -constantes_.mu / r / 1e6;  // MJ/kg
    const double valeurs[NB_GRANDEURS] = {
        (r - constantes_.RT) / 1000, std::sqrt(v2) / 1000, vrt / 1000, ek, ep, ek + ep};
    for (int i = 0; i < NB_GRANDEURS; ++i) series_[i].ajouter(s.t, valeurs[i]);
}

double Enregistreur::vitesseAreolaire() const {
    return kestrune::vitesseAreolaire(dernier_.p, dernier_.v);
}

std::optional<double> Enregistreur::sautAreolaire() const {
    if (manoeuvres_ == 0 || !(areolaireAvant_ > 0)) return std::nullopt;
    return vitesseAreolaire() / areolaireAvant_ - 1;
}

Orbite Enregistreur::orbiteActuelle() const { return orbite(constantes_, dernier_.p, dernier_.v); }

double Enregistreur::derive() const {
    double e = energies(constantes_, dernier_.p, dernier_.v).totale;
    // Over the launch's energy as well: a burn that leaves the total near 0 (the escape lesson)
    // does not make the step's drift look large.
    return (e - energieReference_) / std::max(std::fabs(energieReference_), std::fabs(energie0_));
}

std::string csvSeries(const Enregistreur& r, FormeCSV forme) {
    static const char* const noms[NB_GRANDEURS] = {
        QT_TRANSLATE_NOOP("Colonnes", "Altitude (km)"),
        QT_TRANSLATE_NOOP("Colonnes", "Vitesse géocentrique (km/s)"),
        QT_TRANSLATE_NOOP("Colonnes", "Vitesse terrestre (km/s)"),
        QT_TRANSLATE_NOOP("Colonnes", "Énergie cinétique (MJ/kg)"),
        QT_TRANSLATE_NOOP("Colonnes", "Énergie potentielle (MJ/kg)"),
        QT_TRANSLATE_NOOP("Colonnes", "Énergie totale (MJ/kg)"),
    };
    std::vector<PointSerie> points[NB_GRANDEURS];
    std::vector<double> temps;
    LigneCSV ligne(forme);
    ligne.texte("t (s)");
    for (int i = 0; i < NB_GRANDEURS; ++i) {
        points[i] = r.serie(static_cast<Grandeur>(i)).points();
        for (const PointSerie& p : points[i]) temps.push_back(p.t);
        ligne.texte(traduire("Colonnes", noms[i]));
    }
    std::string csv = debutCSV(forme) + ligne.texte(traduire("Colonnes", "Événement")).str() + '\n';
    for (const Marque& m : r.marques()) temps.push_back(m.t);
    std::sort(temps.begin(), temps.end());
    temps.erase(std::unique(temps.begin(), temps.end()), temps.end());
    std::size_t suivant[NB_GRANDEURS] = {};  // next point of each series
    std::size_t marque = 0;
    for (double t : temps) {
        ligne.commencer().nombreEcrit(formePlain(t, '.'));
        for (int i = 0; i < NB_GRANDEURS; ++i) {
            const std::vector<PointSerie>& s = points[i];
            std::size_t& n = suivant[i];
            while (n < s.size() && s[n].t < t) ++n;  // s[n] is the first point at t or after
            if (s.empty()) {
                ligne.vide();
                continue;
            }
            // Every row has every series: its own point at that time, else the value between
            // its two points around it (a series decimated apart keeps other times), else its
            // first or last value before its first or after its last point.
            double v;
            if (n < s.size() && s[n].t == t)
                v = s[n].v;
            else if (n == 0)
                v = s.front().v;
            else if (n == s.size())
                v = s.back().v;
            else
                v = s[n - 1].v + (s[n].v - s[n - 1].v) * (t - s[n - 1].t) / (s[n].t - s[n - 1].t);
            ligne.nombreEcrit(formePlain(v, '.'));
        }
        std::string libelles;
        for (; marque < r.marques().size() && r.marques()[marque].t <= t; ++marque)
            libelles += (libelles.empty() ? "" : " ; ") + r.marques()[marque].libelle;
        csv += ligne.texte(libelles).str() + '\n';
    }
    return csv;
}

}  // namespace kestrune
