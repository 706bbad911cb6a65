#include "VueEnsemble.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ClavierVue.h"
#include "Orbite.h"
#include "Projection.h"

namespace kestrune {

namespace {

constexpr double HSF_MIN = 50;    // F = 0.25, the far view
constexpr double HSF_MAX = 1000;  // F = 5
constexpr double INFINI = std::numeric_limits<double>::infinity();

// Largest factor F at which a normalised coordinate s1 (taken at F = 1) stays within the
// window's edges bas < 0 < haut, kept back by PART_CADRE.
double facteurPour(double s1, double bas, double haut) {
    if (s1 > 0) return PART_CADRE * haut / s1;
    if (s1 < 0) return PART_CADRE * bas / s1;
    return INFINI;
}

// Largest F at which every stored point (cells 1 to 1000, as the scene draws them) lies inside
// the drawing window; infinity when none is stored.
double facteurPoints(const Etat& e) {
    Etat unite = e;
    unite.F = 1;
    double f = INFINI;
    for (int i = 1; i < NB_POINTS; ++i) {
        if (e.TABX[i] == 0 && e.TABY[i] == 0 && e.TABZ[i] == 0) continue;  // a cell never filled
        Projection p = projeter(unite, e.TABX[i], e.TABY[i], e.TABZ[i], 0);
        f = std::min({f, facteurPour(p.sx, e.X0, e.XM), facteurPour(p.sy, e.Y0, e.YM)});
    }
    return f;
}

// Largest F at which a sphere of radius R about the Earth's centre lies inside the drawing
// window: seen from RR, its outline is the cone of half-angle asin(R / RR), whose normalised
// radius is F·R / sqrt(RR² - R²).
double facteurSphere(const Etat& e, double R) {
    if (R >= e.RR) return 0;
    double demiCote = std::min({-e.X0, e.XM, -e.Y0, e.YM});
    return PART_CADRE * demiCote * std::sqrt(e.RR * e.RR - R * R) / R;
}

// The orbit of the initial state: the sphere through its osculating apogee; 0 (the far view)
// for an open orbit or a far apogee.
double facteurOrbite(const Etat& e) {
    double p[3] = {e.XI, e.YI, e.ZI};
    double v[3] = {e.VXI, e.VYI, e.VZI};
    Orbite o = orbite(constantes(e), p, v);
    double rayonApogee = e.RT + o.apogee;  // m
    if (!o.fermee || rayonApogee > APOGEE_VUE_LOINTAINE) return 0;
    double r0 = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    return facteurSphere(e, std::max({rayonApogee, r0, e.RT}));
}

}  // namespace

double zoomEnsemble(const Etat& e) {
    double f = facteurPoints(e);
    if (f == INFINI) f = facteurOrbite(e);
    return std::clamp(200 * f, HSF_MIN, HSF_MAX);
}

void vueEnsemble(Contexte& k) { zoomerCommeLaSouris(k, zoomEnsemble(k.e)); }

}  // namespace kestrune
