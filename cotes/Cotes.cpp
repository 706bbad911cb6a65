#include "Cotes.h"

#include <netcdf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

#include "Traduire.h"

namespace kestrune {

namespace {

constexpr std::int64_t PAS_BIN = 65535;  // a bin's side in units of the relative coordinates

// One piece of a polygon clipped to one bin.
struct Segment {
    int id = -1, niveau = 1;
    std::size_t premier = 0, nb = 0;  // its points in FichierBinne::dx, dy
    int colonne = 0, ligneSud = 0;    // bin column from 0° eastwards, bin row from the south
    std::uint64_t debut = 0, fin = 0; // keys of its first and last points on the whole grid
    bool pris = false;
};

class Assembleur {
public:
    explicit Assembleur(const FichierBinne& f) : f_(f), cote_(f.tailleBinMinutes / 60.0) {}

    Cotes assembler() {
        Cotes c;
        // The bins must tile the sphere exactly: 360° of longitude, 180° of latitude.
        if (f_.tailleBinMinutes <= 0 || f_.nbLon <= 0 || f_.nbLat <= 0 ||
            std::int64_t(f_.nbLon) * f_.tailleBinMinutes != 360 * 60 ||
            std::int64_t(f_.nbLat) * f_.tailleBinMinutes != 180 * 60) {
            c.erreur = traduire("Cotes", "grille des cases invalide");
            return c;
        }
        if (!lireSegments()) {
            c.erreur = traduire("Cotes", "segments des cases incohérents");
            return c;
        }
        for (std::size_t s = 0; s < segments_.size(); ++s) {
            if (segments_[s].pris) continue;
            PolygoneCote p = chainer(s);
            // Three corners at least; a chain that went more than twice round the Earth is damaged.
            if (p.points.size() >= 4 && p.lonMax - p.lonMin <= 720) c.polygones.push_back(std::move(p));
        }
        std::stable_sort(c.polygones.begin(), c.polygones.end(),
                         [](const PolygoneCote& a, const PolygoneCote& b) { return a.niveau < b.niveau; });
        return c;
    }

private:
    std::uint64_t cle(std::int64_t colonne, std::int64_t ligneSud, std::uint16_t dx, std::uint16_t dy) const {
        const std::int64_t largeur = std::int64_t(f_.nbLon) * PAS_BIN;
        std::int64_t gx = (colonne * PAS_BIN + dx) % largeur;  // 360° is 0°
        std::int64_t gy = ligneSud * PAS_BIN + dy;
        return std::uint64_t(gy) * std::uint64_t(largeur) + std::uint64_t(gx);
    }

    // Each segment belongs to one bin and each point to one segment: bins that list more
    // segments than there are, or segments more points, are a damaged file (false), given up
    // before the work grows as bins × segments.
    bool lireSegments() {
        const std::size_t nbBins = std::min(f_.premierSegment.size(), f_.nbSegments.size());
        const std::size_t grille = std::size_t(f_.nbLon) * std::size_t(f_.nbLat);
        const std::size_t nbSeg = std::min({f_.infoSegment.size(), f_.premierPoint.size(), f_.idSegment.size()});
        const std::size_t nbPts = std::min(f_.dx.size(), f_.dy.size());
        std::size_t segmentsListes = 0, pointsListes = 0;
        for (std::size_t b = 0; b < std::min(nbBins, grille); ++b) {
            std::int64_t premier = f_.premierSegment[b], n = f_.nbSegments[b];
            if (premier < 0 || n <= 0) continue;
            segmentsListes += std::size_t(std::min<std::int64_t>(n, std::int64_t(nbSeg) + 1));
            if (segmentsListes > nbSeg) return false;
            for (std::int64_t s = premier; s < premier + n && s < std::int64_t(nbSeg); ++s) {
                std::uint32_t info = std::uint32_t(f_.infoSegment[s]);
                Segment g;
                g.nb = info >> 9;
                g.niveau = int((info >> 6) & 7);
                g.id = f_.idSegment[s];
                // Levels 5 and 6 are Antarctica's other outline (its grounding line): the ice
                // front, level 1, is the one drawn.
                if (g.niveau < 1 || g.niveau > 4) continue;
                std::int64_t p = f_.premierPoint[s];
                if (g.nb == 0 || p < 0 || std::size_t(p) > nbPts || g.nb > nbPts - std::size_t(p)) continue;
                pointsListes += g.nb;
                if (pointsListes > nbPts) return false;
                g.premier = std::size_t(p);
                g.colonne = int(b % f_.nbLon);
                g.ligneSud = f_.nbLat - 1 - int(b / f_.nbLon);
                std::size_t d = g.premier, e = g.premier + g.nb - 1;
                g.debut = cle(g.colonne, g.ligneSud, f_.dx[d], f_.dy[d]);
                g.fin = cle(g.colonne, g.ligneSud, f_.dx[e], f_.dy[e]);
                debuts_.emplace(std::make_pair(g.id, g.debut), segments_.size());
                segments_.push_back(g);
            }
        }
        return true;
    }

    PointGeo point(const Segment& g, std::size_t i) const {
        return {(g.colonne + f_.dx[i] / double(PAS_BIN)) * cote_,
                (g.ligneSud + f_.dy[i] / double(PAS_BIN)) * cote_ - 90};
    }

    // The next free segment of the same polygon starting where g ends, or -1.
    long suivant(const Segment& g) const {
        auto [a, b] = debuts_.equal_range(std::make_pair(g.id, g.fin));
        for (auto it = a; it != b; ++it) {
            if (!segments_[it->second].pris) return long(it->second);
        }
        return -1;
    }

    // Appends g's points, shifted by a multiple of 360° so as to go on from the last point.
    void ajouter(PolygoneCote& p, const Segment& g) const {
        double decalage = 0;
        if (!p.points.empty()) {
            double ecart = p.points.back().lon - point(g, g.premier).lon;
            decalage = 360 * std::round(ecart / 360);
        }
        for (std::size_t i = g.premier; i < g.premier + g.nb; ++i) {
            PointGeo q = point(g, i);
            q.lon += decalage;
            if (!p.points.empty() && p.points.back().lon == q.lon && p.points.back().lat == q.lat) continue;
            p.points.push_back(q);
        }
    }

    PolygoneCote chainer(std::size_t depart) {
        PolygoneCote p;
        p.niveau = segments_[depart].niveau;
        p.idGshhs = segments_[depart].id;
        long s = long(depart);
        while (s >= 0) {
            Segment& g = segments_[std::size_t(s)];
            g.pris = true;
            ajouter(p, g);
            if (g.fin == segments_[depart].debut) break;
            s = suivant(g);
        }
        fermer(p);
        return p;
    }

    // Closes the outline; one that went once round the Earth is closed along its pole.
    static void fermer(PolygoneCote& p) {
        if (p.points.empty()) return;
        PointGeo a = p.points.front(), z = p.points.back();
        if (std::abs(z.lon - a.lon) > 180) {
            double somme = 0;
            for (const PointGeo& q : p.points) somme += q.lat;
            double pole = somme < 0 ? -90 : 90;
            p.points.push_back({z.lon, pole});
            p.points.push_back({a.lon, pole});
        }
        if (p.points.back().lon != a.lon || p.points.back().lat != a.lat) p.points.push_back(a);
        p.lonMin = p.lonMax = a.lon;
        p.latMin = p.latMax = a.lat;
        for (const PointGeo& q : p.points) {
            p.lonMin = std::min(p.lonMin, q.lon);
            p.lonMax = std::max(p.lonMax, q.lon);
            p.latMin = std::min(p.latMin, q.lat);
            p.latMax = std::max(p.latMax, q.lat);
        }
    }

    const FichierBinne& f_;
    double cote_;  // degrees
    std::vector<Segment> segments_;
    std::multimap<std::pair<int, std::uint64_t>, std::size_t> debuts_;
};

// What a binned coastline file can hold, with room to spare: the program reads GMT's crude
// resolution (162 bins, 2 258 segments, 14 138 points); the intermediate one has 2 592 bins,
// 45 515 segments and 472 443 points. A file declaring more than 1° bins, 400 000 segments or
// 4 million points (16 MB of coordinates) is not a coastline file; it is refused before anything
// is read, whatever it says it holds.
constexpr std::size_t BINS_MAX = 360 * 180;
constexpr std::size_t SEGMENTS_MAX = 400000;
constexpr std::size_t POINTS_MAX = 4000000;

// The length of a one-dimensional variable; 0 when absent, not one-dimensional or empty.
std::size_t longueurVariable(int nc, const char* nom) {
    int id = 0, nbDims = 0, dim = 0;
    std::size_t longueur = 0;
    if (nc_inq_varid(nc, nom, &id) != NC_NOERR || nc_inq_varndims(nc, id, &nbDims) != NC_NOERR ||
        nbDims != 1 || nc_inq_vardimid(nc, id, &dim) != NC_NOERR ||
        nc_inq_dimlen(nc, dim, &longueur) != NC_NOERR)
        return 0;
    return longueur;
}

// Reads a one-dimensional variable of the length checked before, straight into v.
bool lireVariable(int nc, const char* nom, std::size_t longueur, std::vector<std::int32_t>& v) {
    int id = 0;
    if (nc_inq_varid(nc, nom, &id) != NC_NOERR) return false;
    v.resize(longueur);
    return nc_get_var_int(nc, id, v.data()) == NC_NOERR;
}

// The relative coordinates, stored as signed 16-bit numbers that mean 0 to 65535: read as such.
bool lireCoordonnees(int nc, const char* nom, std::size_t longueur, std::vector<std::uint16_t>& v) {
    int id = 0;
    if (nc_inq_varid(nc, nom, &id) != NC_NOERR) return false;
    v.resize(longueur);
    static_assert(sizeof(short) == sizeof(std::uint16_t));
    return nc_get_var_short(nc, id, reinterpret_cast<short*>(v.data())) == NC_NOERR;
}

// A number stored as a variable of one value.
bool lireScalaire(int nc, const char* nom, int& valeur) {
    std::vector<std::int32_t> v;
    if (longueurVariable(nc, nom) != 1 || !lireVariable(nc, nom, 1, v)) return false;
    valeur = v[0];
    return true;
}

enum class Lecture { Lu, Incomplet, HorsLimites };

Lecture lireFichier(int nc, FichierBinne& f) {
    if (!lireScalaire(nc, "Bin_size_in_minutes", f.tailleBinMinutes) ||
        !lireScalaire(nc, "N_bins_in_360_longitude_range", f.nbLon) ||
        !lireScalaire(nc, "N_bins_in_180_degree_latitude_range", f.nbLat))
        return Lecture::Incomplet;
    // The shape first: a bin per grid cell, the three segment arrays alike, the two point
    // arrays alike, all within the limits.
    if (f.nbLon <= 0 || f.nbLat <= 0 ||
        std::size_t(f.nbLon) * std::size_t(f.nbLat) > BINS_MAX)
        return Lecture::HorsLimites;
    const std::size_t bins = std::size_t(f.nbLon) * std::size_t(f.nbLat);
    const char* const BINS[] = {"Id_of_first_segment_in_a_bin", "N_segments_in_a_bin"};
    const char* const SEGMENTS[] = {"Embedded_npts_levels_exit_entry_for_a_segment",
                                    "Id_of_first_point_in_a_segment", "Id_of_GSHHS_ID"};
    const char* const POINTS[] = {"Relative_longitude_from_SW_corner_of_bin",
                                  "Relative_latitude_from_SW_corner_of_bin"};
    std::size_t segments = longueurVariable(nc, SEGMENTS[0]);
    std::size_t points = longueurVariable(nc, POINTS[0]);
    for (const char* nom : BINS)
        if (longueurVariable(nc, nom) != bins) return Lecture::HorsLimites;
    for (const char* nom : SEGMENTS)
        if (longueurVariable(nc, nom) != segments) return Lecture::HorsLimites;
    if (longueurVariable(nc, POINTS[1]) != points) return Lecture::HorsLimites;
    if (segments == 0 || points == 0) return Lecture::Incomplet;
    if (segments > SEGMENTS_MAX || points > POINTS_MAX) return Lecture::HorsLimites;
    bool lu = lireVariable(nc, BINS[0], bins, f.premierSegment) &&
              lireVariable(nc, BINS[1], bins, f.nbSegments) &&
              lireVariable(nc, SEGMENTS[0], segments, f.infoSegment) &&
              lireVariable(nc, SEGMENTS[1], segments, f.premierPoint) &&
              lireVariable(nc, SEGMENTS[2], segments, f.idSegment) &&
              lireCoordonnees(nc, POINTS[0], points, f.dx) &&
              lireCoordonnees(nc, POINTS[1], points, f.dy);
    return lu ? Lecture::Lu : Lecture::Incomplet;
}

}  // namespace

Cotes assemblerCotes(const FichierBinne& f) { return Assembleur(f).assembler(); }

Cotes lireCotes(const std::string& chemin) {
    int nc = 0;
    if (nc_open(chemin.c_str(), NC_NOWRITE, &nc) != NC_NOERR) {
        Cotes c;
        c.erreur = remplir(traduire("Cotes", "fichier des côtes illisible : %1"), {chemin});
        return c;
    }
    FichierBinne f;
    Lecture lu = lireFichier(nc, f);
    nc_close(nc);
    if (lu != Lecture::Lu) {
        Cotes c;
        c.erreur = remplir(
            lu == Lecture::HorsLimites
                ? traduire("Cotes", "fichier des côtes hors des limites d'un fichier de côtes : %1")
                : traduire("Cotes", "fichier des côtes incomplet : %1"),
            {chemin});
        return c;
    }
    Cotes c = assemblerCotes(f);
    if (c.vide() && c.erreur.empty())
        c.erreur = remplir(traduire("Cotes", "aucune côte dans %1"), {chemin});
    return c;
}

const Cotes& cotesTerrestres() {
    static const Cotes cotes = lireCotes(CHEMIN_COTES);
    return cotes;
}

bool contient(const PolygoneCote& p, double lon, double lat) {
    if (lat < p.latMin || lat > p.latMax) return false;
    for (double l = lon - 720; l <= lon + 720; l += 360) {
        if (l < p.lonMin || l > p.lonMax) continue;
        bool dedans = false;
        for (std::size_t i = 0, j = p.points.size() - 1; i < p.points.size(); j = i++) {
            const PointGeo& a = p.points[i];
            const PointGeo& b = p.points[j];
            if ((a.lat > lat) != (b.lat > lat) &&
                l < (b.lon - a.lon) * (lat - a.lat) / (b.lat - a.lat) + a.lon) {
                dedans = !dedans;
            }
        }
        if (dedans) return true;
    }
    return false;
}

}  // namespace kestrune
