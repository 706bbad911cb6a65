#include "Carte.h"

#include <algorithm>
#include <cmath>

#include "Lettrage.h"
#include "Traduire.h"

namespace kestrune {

namespace {

namespace cc = couleurs_carte;

// Letter height of the labels, twips, for a map of the given height.
double hauteurLettres(double hauteurCarte) { return std::clamp(hauteurCarte / 40, 90.0, 210.0); }

// The polygons' copies, shifted by whole turns, that reach into -180° to 180°.
template <class Faire>
void pourChaqueCopie(const PolygoneCote& p, Faire faire) {
    for (int k = -2; k <= 2; ++k) {
        double d = 360.0 * k;
        if (p.lonMax + d >= -180 && p.lonMin + d <= 180) faire(d);
    }
}

void terres(Surface& s, const CadreCarte& c, const Cotes& cotes) {
    // Levels in turn: land, lakes, islands in lakes, ponds; the polygons come sorted by level.
    // One that would fill less than 45 twips (3 pixels) each way is left to its coastline,
    // which covers it (about a thousand small islands and lakes on a full-screen map).
    const double petit = 45 * 360 / c.largeur, petitLat = 45 * 180 / c.hauteur;  // degrees
    Chemins niveau;
    int courant = 0;
    auto remplirNiveau = [&]() {
        s.remplir(niveau, courant % 2 == 1 ? cc::TERRE : cc::MER);
        niveau.vider();
    };
    for (const PolygoneCote& p : cotes.polygones) {
        if (p.niveau != courant) {
            remplirNiveau();
            courant = p.niveau;
        }
        if (p.lonMax - p.lonMin < petit && p.latMax - p.latMin < petitLat) continue;
        pourChaqueCopie(p, [&](double d) {
            niveau.commencer();
            for (const PointGeo& q : p.points) {
                PointEcran e = versCarte(c, q.lon + d, q.lat);
                niveau.ajouter(e.x, e.y);
            }
        });
    }
    remplirNiveau();
    // The coastlines, without the edges that close Antarctica along the pole.
    Chemins lignes;
    for (const PolygoneCote& p : cotes.polygones) {
        pourChaqueCopie(p, [&](double d) {
            lignes.commencer();
            for (const PointGeo& q : p.points) {
                if (std::abs(q.lat) >= 90) {
                    lignes.commencer();
                    continue;
                }
                PointEcran e = versCarte(c, q.lon + d, q.lat);
                lignes.ajouter(e.x, e.y);
            }
        });
    }
    s.largeurPlume(1);
    s.tracer(lignes, cc::COTE);
}

// The land's copies reach beyond the map's sides and its bottom (Antarctica): the bands around
// the frame, as far as the land goes, are cleared to the surface's background.
void marges(Surface& s, const CadreCarte& c) {
    const double x0 = c.x - c.largeur, x1 = c.x + 2 * c.largeur;
    const double y0 = c.y - c.hauteur, y1 = c.y + 2 * c.hauteur;
    const double bords[4][4] = {{x0, y0, c.x, y1},
                                {c.x + c.largeur, y0, x1, y1},
                                {c.x, y0, c.x + c.largeur, c.y},
                                {c.x, c.y + c.hauteur, c.x + c.largeur, y1}};
    Chemins bandes;
    for (const auto& b : bords) {
        bandes.commencer();
        bandes.ajouter(b[0], b[1]);
        bandes.ajouter(b[2], b[1]);
        bandes.ajouter(b[2], b[3]);
        bandes.ajouter(b[0], b[3]);
    }
    s.remplir(bandes, s.fond());
}

void ligneGeo(Chemins& ch, const CadreCarte& c, double lon1, double lat1, double lon2, double lat2) {
    ch.commencer();
    PointEcran a = versCarte(c, lon1, lat1), b = versCarte(c, lon2, lat2);
    ch.ajouter(a.x, a.y);
    ch.ajouter(b.x, b.y);
}

void graticule(Surface& s, const CadreCarte& c) {
    Chemins fines, fortes;
    for (int lon = -180; lon <= 180; lon += 30) {
        ligneGeo(lon == 0 ? fortes : fines, c, lon, 90, lon, -90);
    }
    for (int lat = -90; lat <= 90; lat += 30) {
        ligneGeo(lat == 0 ? fortes : fines, c, -180, lat, 180, lat);
    }
    s.largeurPlume(1);
    s.tracer(fines, cc::GRILLE);
    s.largeurPlume(2);
    s.tracer(fortes, cc::GRILLE_FORTE);
}

void etiquettes(Surface& s, const CadreCarte& c) {
    const double h = hauteurLettres(c.hauteur);
    s.largeurPlume(1);
    for (int lat = -60; lat <= 60; lat += 30) {
        PointEcran e = versCarte(c, -180, lat);
        ecrireTexte(s, e.x - h / 2, e.y - h / 2, h, etiquetteLatitude(lat), cc::ETIQUETTE, Ancrage::Droite);
    }
    // Every 30° when the labels have room, else every 60°.
    int pas = largeurTexte("150" + traduire("Carte", "°O"), h) + h < c.largeur / 12 ? 30 : 60;
    for (int lon = -180; lon <= 180; lon += pas) {
        PointEcran e = versCarte(c, lon, -90);
        ecrireTexte(s, e.x, e.y + h / 2, h, etiquetteLongitude(lon), cc::ETIQUETTE, Ancrage::Centre);
    }
}

// The pieces of a track on the map; points nearer than a 400th of the map's width (under five
// pixels on a 1920-pixel screen) to the last one kept are left out; a piece keeps its two ends.
// A chord of length s across a turn of radius R strays from it by s²/8R: 0.01 pixel at the turn
// of a sun-synchronous track (R about 240 pixels), under 0.1 pixel at the tips of the
// geosynchronous figure eight (R about 40), within the track's pen either way; each point left
// out spares the rasterizer a segment in each of the pen's passes.
void ajouterTrace(Chemins& ch, const CadreCarte& c, const std::vector<PointGeo>& points) {
    const double proche = c.largeur / 400;  // twips
    for (const std::vector<PointGeo>& morceau : couperTrace(points)) {
        ch.commencer();
        for (std::size_t i = 0; i < morceau.size(); ++i) {
            PointEcran e = versCarte(c, morceau[i].lon, morceau[i].lat);
            std::size_t n = ch.x.size();
            bool bout = i == 0 || i + 1 == morceau.size();
            if (!bout && std::abs(e.x - ch.x[n - 1]) < proche && std::abs(e.y - ch.y[n - 1]) < proche) continue;
            ch.ajouter(e.x, e.y);
        }
    }
}

// The last piece of a track goes on from its last point to the point shown last (split where it
// crosses the antimeridian, as the track is).
void prolongerTrace(Chemins& ch, const CadreCarte& c, const PointGeo& dernier,
                    const PointGeo& actuel) {
    std::vector<std::vector<PointGeo>> morceaux = couperTrace({dernier, actuel});
    for (std::size_t m = 0; m < morceaux.size(); ++m) {
        if (m > 0) ch.commencer();
        for (std::size_t i = m == 0 ? 1 : 0; i < morceaux[m].size(); ++i) {
            PointEcran e = versCarte(c, morceaux[m][i].lon, morceaux[m][i].lat);
            ch.ajouter(e.x, e.y);
        }
    }
}

// A small arrowhead every so often along the track, pointing the way the body goes.
void fleches(Surface& s, const CadreCarte& c, const Chemins& trace) {
    const double intervalle = c.largeur / 10, taille = hauteurLettres(c.hauteur) * 0.9;  // twips
    Chemins tetes;
    double parcouru = intervalle / 2;
    for (std::size_t i = 0; i < trace.nombre(); ++i) {
        for (std::size_t j = trace.debuts[i] + 1; j < trace.fin(i); ++j) {
            double dx = trace.x[j] - trace.x[j - 1], dy = trace.y[j] - trace.y[j - 1];
            double l = std::sqrt(dx * dx + dy * dy);  // twips: far from overflowing
            parcouru += l;
            if (parcouru < intervalle || l == 0) continue;
            parcouru = 0;
            double ux = dx / l, uy = dy / l, x = trace.x[j], y = trace.y[j];
            tetes.commencer();
            tetes.ajouter(x - taille * ux + taille * 0.5 * uy, y - taille * uy - taille * 0.5 * ux);
            tetes.ajouter(x, y);
            tetes.ajouter(x - taille * ux - taille * 0.5 * uy, y - taille * uy + taille * 0.5 * ux);
        }
    }
    s.largeurPlume(2);
    s.tracer(tetes, cc::TRACE);
}

void traces(Surface& s, const CadreCarte& c, const ContenuCarte& contenu) {
    Chemins anciennes;
    if (contenu.anciennes) {
        for (const TraceCarte& t : *contenu.anciennes) ajouterTrace(anciennes, c, t.points);
    }
    s.largeurPlume(1);
    s.tracer(anciennes, cc::TRACE_ANCIENNE);
    if (!contenu.courante) return;
    const TraceCarte& t = *contenu.courante;
    Chemins courante;
    ajouterTrace(courante, c, t.points);
    if (contenu.pointActuel && !t.points.empty())
        prolongerTrace(courante, c, t.points.back(), contenu.actuel);
    s.largeurPlume(2);
    s.tracer(courante, cc::TRACE);
    fleches(s, c, courante);
    const double r = hauteurLettres(c.hauteur) * 0.6;
    PointEcran l = versCarte(c, longitudeCarte(t.lancement.lon), t.lancement.lat);
    s.largeurPlume(2);
    s.cercle(l.x, l.y, r, cc::LANCEMENT);
    s.largeurPlume(3);
    s.point(l.x, l.y, cc::LANCEMENT);
    if (contenu.pointActuel) {
        PointEcran a = versCarte(c, longitudeCarte(contenu.actuel.lon), contenu.actuel.lat);
        s.largeurPlume(7);
        s.point(a.x, a.y, cc::ACTUEL);
    }
}

}  // namespace

CadreCarte cadreCarte(double largeurTwips, double hauteurTwips) {
    // Room for the labels: a first guess of the letter height from the whole surface.
    double h = hauteurLettres(std::min(largeurTwips / 2, hauteurTwips));
    double gauche = largeurTexte("60°N", h) + h, droite = largeurTexte("180°", h) / 2 + h / 2;
    double haut = h, bas = 2.2 * h;
    double l = std::max(0.0, largeurTwips - gauche - droite);
    double hh = std::max(0.0, hauteurTwips - haut - bas);
    CadreCarte c;
    c.largeur = std::min(l, 2 * hh);
    c.hauteur = c.largeur / 2;
    c.x = gauche + (l - c.largeur) / 2;
    c.y = haut + (hh - c.hauteur) / 2;
    return c;
}

PointEcran versCarte(const CadreCarte& c, double lon, double lat) {
    return {c.x + (lon + 180) / 360 * c.largeur, c.y + (90 - lat) / 180 * c.hauteur};
}

PointGeo depuisCarte(const CadreCarte& c, double x, double y) {
    return {(x - c.x) / c.largeur * 360 - 180, 90 - (y - c.y) / c.hauteur * 180};
}

double longitudeCarte(double lon) {
    double l = std::fmod(lon + 180, 360);
    if (l < 0) l += 360;
    return l - 180;
}

std::vector<std::vector<PointGeo>> couperTrace(const std::vector<PointGeo>& trace) {
    std::vector<std::vector<PointGeo>> morceaux;
    if (trace.empty()) return morceaux;
    morceaux.emplace_back();
    PointGeo avant{longitudeCarte(trace[0].lon), trace[0].lat};
    morceaux.back().push_back(avant);
    for (std::size_t i = 1; i < trace.size(); ++i) {
        PointGeo p{longitudeCarte(trace[i].lon), trace[i].lat};
        double saut = p.lon - avant.lon;
        if (std::abs(saut) > 180) {
            // Eastwards over 180° (saut < 0) or westwards over -180°.
            double bord = saut < 0 ? 180 : -180;
            double suite = saut < 0 ? p.lon + 360 : p.lon - 360;
            double f = (bord - avant.lon) / (suite - avant.lon);
            double lat = avant.lat + f * (p.lat - avant.lat);
            morceaux.back().push_back({bord, lat});
            morceaux.emplace_back();
            morceaux.back().push_back({-bord, lat});
        }
        morceaux.back().push_back(p);
        avant = p;
    }
    return morceaux;
}

std::string etiquetteLatitude(int degres) {
    if (degres == 0) return "0°";
    return std::to_string(std::abs(degres)) + (degres > 0 ? "°N" : "°S");
}

std::string etiquetteLongitude(int degres) {
    if (degres == 0 || std::abs(degres) == 180) return std::to_string(std::abs(degres)) + "°";
    //: The map's longitudes: east and west (ouest) of Greenwich.
    return std::to_string(std::abs(degres)) +
           (degres > 0 ? traduire("Carte", "°E") : traduire("Carte", "°O"));
}

void dessinerCarte(Surface& s, const CadreCarte& c, const ContenuCarte& contenu) {
    dessinerFondCarte(s, c, contenu.cotes);
    dessinerTraces(s, c, contenu);
}

void dessinerTraces(Surface& s, const CadreCarte& c, const ContenuCarte& contenu) {
    if (c.largeur <= 0 || c.hauteur <= 0) return;
    traces(s, c, contenu);
}

void dessinerSuiteTrace(Surface& s, const CadreCarte& c, const std::vector<PointGeo>& points,
                        std::size_t depuis) {
    if (c.largeur <= 0 || depuis >= points.size()) return;
    std::vector<PointGeo> suite(points.begin() + std::ptrdiff_t(depuis > 0 ? depuis - 1 : 0), points.end());
    Chemins ch;
    ajouterTrace(ch, c, suite);
    s.largeurPlume(2);
    s.tracer(ch, couleurs_carte::TRACE);
}

void dessinerFondCarte(Surface& s, const CadreCarte& c, const Cotes* cotes) {
    if (c.largeur <= 0 || c.hauteur <= 0) return;
    Chemins mer;
    mer.commencer();
    for (PointGeo q : {PointGeo{-180, 90}, PointGeo{180, 90}, PointGeo{180, -90}, PointGeo{-180, -90}}) {
        PointEcran e = versCarte(c, q.lon, q.lat);
        mer.ajouter(e.x, e.y);
    }
    s.remplir(mer, cc::MER);
    if (cotes) {
        terres(s, c, *cotes);
        marges(s, c);
    }
    graticule(s, c);
    etiquettes(s, c);
}

}  // namespace kestrune
