#pragma once
// The Earth's coastlines as closed polygons of longitude and latitude, read from the binned
// GSHHG coastline file of the Generic Mapping Tools (netCDF-4). Qt-free.
#include <cstdint>
#include <string>
#include <vector>

namespace kestrune {

// Where Debian's gmt-gshhg-low package puts the crude resolution (bins of 20 degrees).
inline const char* const CHEMIN_COTES = "/usr/share/gmt-gshhg/binned_GSHHS_c.nc";

struct PointGeo {
    double lon = 0, lat = 0;  // degrees, east and north positive
};

// One closed outline: its last point repeats its first. Longitudes run on without a jump (a
// polygon crossing the 0/360 meridian goes on past 360 or below 0) and span at most 720°. A
// polygon round a pole (Antarctica) is closed along the pole's latitude.
struct PolygoneCote {
    int niveau = 1;  // 1 land, 2 lake, 3 island in a lake, 4 pond on such an island
    int idGshhs = -1;
    double lonMin = 0, lonMax = 0, latMin = 0, latMax = 0;  // degrees
    std::vector<PointGeo> points;
};

struct Cotes {
    std::vector<PolygoneCote> polygones;  // in increasing level: fill them in this order
    std::string erreur;  // why there is no land, empty when the file was read
    bool vide() const { return polygones.empty(); }
};

// The binned file as stored: bins from the north-west corner, row after row eastwards from 0°;
// each bin lists its segments, each segment its points relative to the bin's south-west corner
// in 1/65535 of the bin's side.
struct FichierBinne {
    int tailleBinMinutes = 0;
    int nbLon = 0, nbLat = 0;
    std::vector<std::int32_t> premierSegment;  // per bin
    std::vector<std::int32_t> nbSegments;      // per bin
    std::vector<std::int32_t> infoSegment;     // per segment: npts << 9 | level << 6 | exit << 3 | entry
    std::vector<std::int32_t> premierPoint;    // per segment
    std::vector<std::int32_t> idSegment;       // per segment: the GSHHS polygon it belongs to
    std::vector<std::uint16_t> dx, dy;         // per point
};

// Joins the segments of each polygon across the bins; segments that do not join up close on
// themselves. Any index out of range is skipped: whatever the arrays hold, no crash.
Cotes assemblerCotes(const FichierBinne& f);

// Reads and assembles a file; a missing or unreadable file gives no polygon and an error text.
Cotes lireCotes(const std::string& chemin);

// The coastlines of CHEMIN_COTES, read once at the first call.
const Cotes& cotesTerrestres();

// Whether (lon, lat) in degrees lies inside the polygon, the longitude taken modulo 360.
bool contient(const PolygoneCote& p, double lon, double lat);

}  // namespace kestrune
