#include "Dessin.h"

#include <array>
#include <cmath>
#include <vector>

#include "Cotes.h"
#include "Projection.h"
#include "Surface.h"
#include "Trace.h"

namespace kestrune {

namespace {

// Drawing state of one call of Dessin.
struct Crayon {
    Modele& k;
    int largeur = 2;      // pen width, pixels
    int couleur = 14;     // palette index of the next point or segment
    bool debut = true;    // the next visible point begins a new polyline
    bool meridien = false;
    bool meridienZero = false;
    double q = 0;         // depth ratio of the last projection
};

// Plots one point of the scene; hidden points draw nothing and leave XX, YY as they were.
void pointScene(Crayon& c, double x, double y, double z, bool debut) {
    Etat& e = c.k.e;
    Surface& s = *c.k.surface;
    if (debut) c.debut = true;
    e.X = x;
    e.Y = y;
    Projection p = projeter(e, x, y, z, e.DX);
    c.q = p.q;
    if (p.cache) return;
    e.XX = p.ecran.x;
    e.YY = p.ecran.y;
    s.largeurPlume(c.meridien && c.meridienZero ? 2 : c.largeur);
    if (c.debut) {
        s.point(e.XX, e.YY, QBColor(c.couleur));
        c.debut = false;
    } else {
        s.ligneVers(e.XX, e.YY, QBColor(c.couleur));
    }
}

void pointsStockes(Crayon& c) {
    Etat& e = c.k.e;
    if (e.RTG == 1 || e.AFTR == 0) return;
    c.largeur = 1;
    for (int i = 1; i < NB_POINTS; ++i) {
        pointScene(c, e.TABX[i], e.TABY[i], e.TABZ[i], true);
    }
    c.debut = true;
}

// The initial velocity as an arrow from the launch point: 4000 km + 0.2 km per m/s long.
void fleche(Crayon& c) {
    Etat& e = c.k.e;
    e.VIRT = e.MDVI == 1 ? 1000 * e.VALVAR[2] : std::floor(e.VIRTINI);
    bool geo = e.REF == 0;
    double s = geo ? e.VIRG : e.VIRT;
    int couleurFleche = geo ? 10 : 12;
    double vx = geo ? e.VXI : e.VXT, vy = geo ? e.VYI : e.VYT, vz = geo ? e.VZI : e.VZT;
    if (s < 10) return;
    pointScene(c, e.XI, e.YI, e.ZI, true);
    if (c.q > 1) return;
    e.XXD = e.XX;
    e.YYD = e.YY;
    double t = (0.2 * s + 4000) * 1000 / s;  // s
    c.couleur = 0;
    pointScene(c, e.XI + vx * t, e.YI + vy * t, e.ZI + vz * t, true);
    double dx = e.XX - e.XXD, dy = e.YY - e.YYD;
    double longueur = std::sqrt(dx * dx + dy * dy);
    if (longueur == 0) return;
    double ux = dx / longueur, uy = dy / longueur;
    Surface& surf = *c.k.surface;
    surf.largeurPlume(1);
    Couleur col = QBColor(couleurFleche - e.IVV * couleurFleche);
    surf.ligne(e.XXD, e.YYD, e.XX, e.YY, col);
    surf.ligneVers(e.XX - 140 * ux + 60 * uy, e.YY - 140 * uy - 60 * ux, col);
    surf.ligne(e.XX, e.YY, e.XX - 140 * ux - 60 * uy, e.YY - 140 * uy + 60 * ux, col);
}

void axes(Crayon& c, int facteur) {
    Etat& e = c.k.e;
    c.largeur = 1;
    const bool geo = e.REF == 0;
    const int couleurs[3] = {13, geo ? 10 : 11, geo ? 15 : 14};
    for (int axe = 0; axe < 3; ++axe) {
        double bout[3] = {0, 0, 0};
        int i = 2 - axe;  // third axis first, then the second, then the first
        bout[i] = -e.DM;
        pointScene(c, bout[0], bout[1], bout[2], true);
        c.couleur = 8;
        pointScene(c, 0, 0, 0, false);
        bout[i] = e.DM;
        c.couleur = couleurs[axe] * facteur;
        pointScene(c, bout[0], bout[1], bout[2], false);
    }
}

void meridiens(Crayon& c, int facteur) {
    Etat& e = c.k.e;
    const double r = e.RT;
    c.meridien = true;
    for (int l = -180; l <= 150; l += 30) {
        double lambda = e.ADH + e.PI * l / 180;
        c.meridienZero = l == 0;
        c.couleur = (l == 0 ? 15 : 11) * facteur;
        c.largeur = l == 0 ? 2 : 1;
        for (int b = -90; b <= 90; ++b) {
            double phi = e.PI * b / 180;
            pointScene(c, std::cos(lambda) * std::cos(phi) * r, std::sin(lambda) * std::cos(phi) * r,
                       std::sin(phi) * r, true);
        }
    }
    c.meridien = false;
}

void paralleles(Crayon& c, int facteur) {
    Etat& e = c.k.e;
    const double r = e.RT;
    c.largeur = 1;
    for (int b : {60, 30, 0, -30, -60}) {
        double phi = e.PI * b / 180;
        c.couleur = (b == 30 || b == -30 ? 10 : 15) * facteur;
        for (int l = -180; l <= 180; ++l) {
            double lambda = e.PI * l / 180;
            pointScene(c, std::cos(lambda) * std::cos(phi) * r, std::sin(lambda) * std::cos(phi) * r,
                       std::sin(phi) * r, true);
        }
    }
}

// The coastlines as unit vectors of the terrestrial frame, worked out once; a NaN vector breaks
// the line (between two polygons, and where Antarctica is closed along the pole).
const std::vector<std::array<double, 3>>& vecteursCotes(double pi) {
    static const std::vector<std::array<double, 3>> vecteurs = [pi] {
        std::vector<std::array<double, 3>> v;
        const double radians = pi / 180, coupure = std::nan("");
        for (const PolygoneCote& p : cotesTerrestres().polygones) {
            for (const PointGeo& q : p.points) {
                if (std::abs(q.lat) >= 90) {
                    v.push_back({coupure, coupure, coupure});
                    continue;
                }
                double lambda = q.lon * radians, phi = q.lat * radians;
                v.push_back({std::cos(lambda) * std::cos(phi), std::sin(lambda) * std::cos(phi), std::sin(phi)});
            }
            v.push_back({coupure, coupure, coupure});
        }
        return v;
    }();
    return vecteurs;
}

// The coastlines on the globe, turned by ADH as the meridians are; a point on the far side of the
// globe (hidden as the meridians' points are) breaks the line.
void continents(Crayon& c, int facteur) {
    Etat& e = c.k.e;
    if (e.CONT != 1) return;
    const double r = e.RT, cosA = std::cos(e.ADH), sinA = std::sin(e.ADH);
    Chemins lignes;
    bool suite = false;
    for (const std::array<double, 3>& u : vecteursCotes(e.PI)) {
        if (std::isnan(u[0])) {
            suite = false;
            continue;
        }
        Projection pr = projeter(e, (cosA * u[0] - sinA * u[1]) * r, (sinA * u[0] + cosA * u[1]) * r,
                                 u[2] * r, e.DX);
        if (pr.cache) {
            suite = false;
            continue;
        }
        if (!suite) lignes.commencer();
        suite = true;
        lignes.ajouter(pr.ecran.x, pr.ecran.y);
    }
    c.k.surface->largeurPlume(1);
    c.k.surface->tracer(lignes, facteur == 0 ? QBColor(0) : COULEUR_CONTINENTS);
}

// The Earth's disc: a light-blue circle, radius the mean of its two extents on the screen.
void contour(Crayon& c) {
    Etat& e = c.k.e;
    e.XX = versEcran(e, e.F / 100, 0).x;
    e.YY = versEcran(e, 0, -e.F / 100).y;
    double rayon = ((e.XX - e.XXI) + (e.YY - e.YYI)) / 2;
    c.k.surface->cercle(e.XXI, e.YYI, rayon, QBColor(9));
}

}  // namespace

void Dessin(Modele& k) {
    if (!k.surface) return;
    Etat& e = k.e;
    Crayon c{k};
    // Wipes the previous launch-point mark, with the pen width the surface has now.
    k.surface->point(e.XXPA, e.YYPA, QBColor(e.REF));
    pointScene(c, e.XI, e.YI, e.ZI, true);
    e.XXPA = e.XX, e.YYPA = e.YY, e.XXA = e.XX, e.YYA = e.YY;
    pointsStockes(c);
    fleche(c);
    int facteur = e.EFTR == 0 ? 1 : 0;  // erase mode draws the erasable elements in black
    axes(c, facteur);
    meridiens(c, facteur);
    paralleles(c, facteur);
    continents(c, facteur);
    contour(c);
}

void effacerSurface(Modele& k) {
    if (k.surface) k.surface->effacer();
}

void brancherVue(Modele& k) {
    k.dessinScene = Dessin;
    k.tracerPoint = tracerPoint;
}

}  // namespace kestrune
