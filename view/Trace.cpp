#include "Trace.h"

#include <algorithm>
#include <cmath>

#include "Dessin.h"
#include "Projection.h"
#include "Referentiel.h"
#include "Surface.h"

namespace kestrune {

namespace {

constexpr double PAS_STOCKAGE = 75;  // twips between two stored points, or two marker places

double ecart(double x1, double y1, double x2, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

void pointPlume(Surface& s, int largeur, double x, double y, Couleur c) {
    s.largeurPlume(largeur);
    s.point(x, y, c);
}

// Turns the globe if it is time to, keeping the body's own point (X, Y, XX, YY) across the
// redraw; the marker place and the departure point are those the scene drawing leaves.
void tourGlobeGardePoint(Modele& k, const EtatTrace& t, double T) {
    Etat& e = k.e;
    double x = e.X, y = e.Y, xx = e.XX, yy = e.YY;
    tourGlobe(k, t, T);
    e.X = x, e.Y = y, e.XX = xx, e.YY = yy;
}

// The unseen part of the path (behind the globe, or off the picture) is stored too, a point
// every 75 twips of its projected path, so that a later view (zoomed out, turned) draws it.
void stockerInvisible(Modele& k, EtatTrace& t, double z, double pas = PAS_STOCKAGE) {
    Etat& e = k.e;
    if (ecart(t.xxCache, t.yyCache, e.XX, e.YY) > pas) {
        t.xxCache = e.XX;
        t.yyCache = e.YY;
        stockerPoint(k, t, z);
    }
}

void brancheCachee(Modele& k, EtatTrace& t, double z, double T) {
    Etat& e = k.e;
    t.cachePrec = 1;
    k.surface->point(e.XXA, e.YYA, QBColor(e.REF));  // wipes the marker, pen width in force
    if (e.REF == 0 && e.MDR < 2) tourGlobeGardePoint(k, t, T);
    k.pupitre->pause();
    stockerInvisible(k, t, z);
}

bool horsEcran(const Etat& e) {
    return e.XX < 0 || e.XX > e.XXM + 3000 || e.YY < 0 || e.YY > e.YYM + 1000;
}

// Marker mode: the marker stays while the body is less than 75 twips away; beyond, its place is
// wiped in the background colour, a yellow dot is left and the place moves to the body.
// True when the marker moved.
bool marqueur(Modele& k, EtatTrace& t, double z, int fondPalette) {
    Etat& e = k.e;
    Surface& s = *k.surface;
    if (ecart(e.XXA, e.YYA, e.XX, e.YY) < PAS_STOCKAGE) {
        pointPlume(s, 5, e.XXA, e.YYA, QBColor(12));
        k.pupitre->pause();
        return false;
    }
    stockerPoint(k, t, z);
    pointPlume(s, 5, e.XXA, e.YYA, QBColor(fondPalette));
    pointPlume(s, 1, e.XXA, e.YYA, QBColor(14));
    e.XXA = e.XX;
    e.YYA = e.YY;
    return true;
}

// Trace mode: a stored point every 75 twips or more.
void stockageTrace(Modele& k, EtatTrace& t, double z) {
    Etat& e = k.e;
    if (ecart(e.XXA, e.YYA, e.XX, e.YY) > PAS_STOCKAGE) {
        e.XXA = e.XX;
        e.YYA = e.YY;
        stockerPoint(k, t, z);
    }
}

// Terrestrial frame. True when the plotting goes on with the departure test and the marker.
bool terrestre(Modele& k, EtatTrace& t, double z, double T) {
    Etat& e = k.e;
    k.surface->largeurPlume(T <= 5 * e.DT ? 3 : 1);
    if (e.MODAF == 1) {
        if (e.PST != 1) k.surface->point(e.XX, e.YY, e.CLT);
        stockageTrace(k, t, z);
        return false;
    }
    if (e.PST == 1) return false;
    return marqueur(k, t, z, 1);
}

void geocentrique(Modele& k, EtatTrace& t, double z, double T) {
    Etat& e = k.e;
    if (e.MODAF == 1) {
        k.surface->point(e.XX, e.YY, e.CCL);
        stockageTrace(k, t, z);
        if (e.MDR < 2) tourGlobeGardePoint(k, t, T);
        return;
    }
    if (marqueur(k, t, z, 0) && e.MDR < 2) tourGlobeGardePoint(k, t, T);
}

}  // namespace

void stockerPoint(Modele& k, EtatTrace& t, double z) {
    Etat& e = k.e;
    e.TABX[t.indice] = e.X;
    e.TABY[t.indice] = e.Y;
    e.TABZ[t.indice] = z;
    if (++t.indice == NB_POINTS) t.indice = 0;
}

void tourGlobe(Modele& k, const EtatTrace& t, double T) {
    Etat& e = k.e;
    e.RTG = 1;
    e.NDM = t.cachePrec == 1 ? 120 : 3;
    if (e.MODAF == 1) e.NDM = 120;
    e.NDT = e.NDT + 1;
    if (e.NDT != e.NDM) return;
    e.EFTR = 1;
    Dessin(k);  // erase pass: grid and positive half-axes in black
    e.ADH = T * e.WW;
    e.NDT = 0;
    e.EFTR = 0;
    Dessin(k);
    e.RTG = 0;
}

void tracerPoint(Modele& k, EtatTrace& t, double z, double R, double T, int sol) {
    Etat& e = k.e;
    if (!k.surface || R > 0.9 * e.RR) return;
    Projection p = projeter(e, e.X, e.Y, z, 0);
    e.XX = p.ecran.x;
    e.YY = p.ecran.y;
    if (t.cachePrec < t.cacheAnt) e.NDT = 0;  // the body came out from behind the globe
    t.cacheAnt = t.cachePrec;
    t.cachePrec = 0;
    if (p.cache) {
        brancheCachee(k, t, z, T);
        return;
    }
    if (T == 0) e.CCL = e.CCL1;
    if (horsEcran(e)) {
        // Spaced as the square of the distance from the picture's centre in half-widths: however
        // far the body goes, its whole flight off the picture takes about a hundred cells of
        // the ring, and the path near the Earth stays stored.
        double d = ecart(e.XX, e.YY, e.XXI, e.YYI) / std::max(1.0, e.XXM / 2);
        if (sol != 1 && !(e.REF == 1 && e.MODAF != 1 && e.PST == 1))
            stockerInvisible(k, t, z, PAS_STOCKAGE * std::max(1.0, d * d));
        return;
    }
    if (sol == 1) {
        pointPlume(*k.surface, 1, e.XX, e.YY, QBColor(11));
        return;
    }
    if (e.REF == 1 && !terrestre(k, t, z, T)) return;
    if (testPointDepart(k)) return;
    geocentrique(k, t, z, T);
}

}  // namespace kestrune
