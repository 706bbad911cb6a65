#pragma once
// The map of the Earth in plate carrée (longitude -180° to 180° across, latitude 90° to -90°
// down) with its land, coastlines, graticule and the ground tracks of the runs, drawn on a
// surface in twips.
#include <string>
#include <vector>

#include "Cotes.h"
#include "Projection.h"
#include "Surface.h"

namespace kestrune {

// The map's rectangle on the surface, twips: twice as wide as high.
struct CadreCarte {
    double x = 0, y = 0, largeur = 0, hauteur = 0;
};

// The largest map that fits a surface of the given size (twips) with room for the labels
// around it, centred.
CadreCarte cadreCarte(double largeurTwips, double hauteurTwips);

// Longitude and latitude (degrees) to the surface and back; the longitude is not wrapped.
PointEcran versCarte(const CadreCarte& c, double lon, double lat);
PointGeo depuisCarte(const CadreCarte& c, double x, double y);

// The longitude brought into [-180, 180).
double longitudeCarte(double lon);

// A ground track as pieces that never cross the ±180° meridian: where two successive points
// are on either side of it (a jump of more than 180° once wrapped), the piece ends on the
// meridian and the next begins on the other side, at the latitude interpolated between them.
std::vector<std::vector<PointGeo>> couperTrace(const std::vector<PointGeo>& trace);

// The ground track of one run: the sub-satellite points, degrees, longitudes as computed
// (counted from the launch meridian, which the map puts at 0°).
struct TraceCarte {
    PointGeo lancement;
    std::vector<PointGeo> points;
};

struct ContenuCarte {
    const Cotes* cotes = nullptr;                     // null or empty: no land
    const std::vector<TraceCarte>* anciennes = nullptr; // earlier runs, faded
    const TraceCarte* courante = nullptr;               // the last run, with the launch point
    bool pointActuel = false;  // the current track goes on to the current point, marked
    PointGeo actuel;           // the current sub-satellite point, degrees
};

// The labels of the graticule: "60°N", "0°", "30°S", "120°E", "180°", "90°O" (ouest).
std::string etiquetteLatitude(int degres);
std::string etiquetteLongitude(int degres);

// Draws the whole map: the background (dessinerFondCarte), then the tracks (dessinerTraces).
void dessinerCarte(Surface& s, const CadreCarte& c, const ContenuCarte& contenu);
// Sea, land, lakes, coastlines (the bands around the frame cleared to the surface's background,
// where the land's copies reach), graticule every 30° with its labels, equator and Greenwich
// heavier. The same for every run: a view may keep it and draw only the tracks over it.
void dessinerFondCarte(Surface& s, const CadreCarte& c, const Cotes* cotes);
// Earlier tracks faded, the current track with direction arrows, its launch point and its
// current point.
void dessinerTraces(Surface& s, const CadreCarte& c, const ContenuCarte& contenu);
// The current track's new part only, from point `depuis` - 1 on, as dessinerTraces draws the
// track (without arrows): a view that follows a run adds it to what it has drawn.
void dessinerSuiteTrace(Surface& s, const CadreCarte& c, const std::vector<PointGeo>& points,
                        std::size_t depuis);

// Colours of the map.
namespace couleurs_carte {
constexpr Couleur MER = RGB(214, 232, 246);
constexpr Couleur TERRE = RGB(236, 226, 196);
constexpr Couleur COTE = RGB(150, 132, 100);
constexpr Couleur GRILLE = RGB(160, 182, 204);
constexpr Couleur GRILLE_FORTE = RGB(90, 116, 150);
constexpr Couleur ETIQUETTE = RGB(60, 70, 90);
constexpr Couleur FOND = RGB(255, 255, 255);
constexpr Couleur TRACE = RGB(200, 30, 30);
constexpr Couleur TRACE_ANCIENNE = RGB(220, 160, 150);
constexpr Couleur LANCEMENT = RGB(0, 140, 60);
constexpr Couleur ACTUEL = RGB(120, 0, 120);
}  // namespace couleurs_carte

}  // namespace kestrune
