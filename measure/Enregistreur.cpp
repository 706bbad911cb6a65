#include "Enregistreur.h"

#include <algorithm>
#include <cmath>

#include "Nombres.h"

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
    energie0_ = 0;
}

void Enregistreur::debutVol(Contexte& k, bool reprise) {
    const Etat& e = k.e;
    constantes_ = kestrune::constantes(e);
    WW_ = e.WW;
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
    energie0_ = energies(constantes_, depart.p, depart.v).totale;
    mesures_.commencer(constantes_.RT, depart.t, depart.p, depart.v);
    connu_ = true;
    enregistrer(depart);
}

void Enregistreur::apresPas(Contexte&, const Pas& p) {
    EtatCorps s{p.t, {p.px, p.py, p.pz}, {p.vx, p.vy, p.vz}};
    if (!connu_) {  // cleared by "Efface" during the run: a fresh record from this step
        commencer(s);
        return;
    }
    mesures_.ajouter(p.t, s.p);
    enregistrer(s);
}

void Enregistreur::effacement(Contexte&) { effacer(); }

void Enregistreur::enregistrer(const EtatCorps& s) {
    dernier_ = s;
    if (!seriesGardees_) return;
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

Orbite Enregistreur::orbiteActuelle() const { return orbite(constantes_, dernier_.p, dernier_.v); }

double Enregistreur::derive() const {
    double e = energies(constantes_, dernier_.p, dernier_.v).totale;
    return (e - energie0_) / std::fabs(energie0_);
}

std::string csvSeries(const Enregistreur& r) {
    static const char* const noms[NB_GRANDEURS][2] = {
        {"t_altitude_s", "altitude_km"},
        {"t_vitesse_rg_s", "vitesse_rg_km_s"},
        {"t_vitesse_rt_s", "vitesse_rt_km_s"},
        {"t_energie_cinetique_s", "energie_cinetique_mj_kg"},
        {"t_energie_potentielle_s", "energie_potentielle_mj_kg"},
        {"t_energie_totale_s", "energie_totale_mj_kg"},
    };
    std::vector<PointSerie> points[NB_GRANDEURS];
    std::size_t lignes = 0;
    std::string csv;
    for (int i = 0; i < NB_GRANDEURS; ++i) {
        points[i] = r.serie(static_cast<Grandeur>(i)).points();
        lignes = std::max(lignes, points[i].size());
        csv += std::string(i ? "," : "") + noms[i][0] + ',' + noms[i][1];
    }
    csv += '\n';
    for (std::size_t n = 0; n < lignes; ++n) {
        for (int i = 0; i < NB_GRANDEURS; ++i) {
            if (i) csv += ',';
            if (n < points[i].size())
                csv += formePlain(points[i][n].t, '.') + ',' + formePlain(points[i][n].v, '.');
            else
                csv += ',';
        }
        csv += '\n';
    }
    return csv;
}

}  // namespace kestrune
