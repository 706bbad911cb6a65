#include "Cotes.h"

#include <netcdf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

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
            c.erreur = "grille des cases invalide";
            return c;
        }
        lireSegments();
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

    void lireSegments() {
        const std::size_t nbBins = std::min(f_.premierSegment.size(), f_.nbSegments.size());
        const std::size_t grille = std::size_t(f_.nbLon) * std::size_t(f_.nbLat);
        const std::size_t nbSeg = std::min({f_.infoSegment.size(), f_.premierPoint.size(), f_.idSegment.size()});
        const std::size_t nbPts = std::min(f_.dx.size(), f_.dy.size());
        for (std::size_t b = 0; b < std::min(nbBins, grille); ++b) {
            std::int64_t premier = f_.premierSegment[b], n = f_.nbSegments[b];
            if (premier < 0 || n <= 0) continue;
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

// Reads a one-dimensional integer variable whole; false when absent or empty.
template <typename T>
bool lireVariable(int nc, const char* nom, std::vector<T>& v) {
    int id = 0, nbDims = 0;
    if (nc_inq_varid(nc, nom, &id) != NC_NOERR || nc_inq_varndims(nc, id, &nbDims) != NC_NOERR) return false;
    if (nbDims != 1) return false;
    int dim = 0;
    std::size_t longueur = 0;
    if (nc_inq_vardimid(nc, id, &dim) != NC_NOERR || nc_inq_dimlen(nc, dim, &longueur) != NC_NOERR) return false;
    if (longueur == 0 || longueur > (std::size_t(1) << 28)) return false;
    std::vector<int> brut(longueur);
    if (nc_get_var_int(nc, id, brut.data()) != NC_NOERR) return false;
    v.assign(brut.begin(), brut.end());  // shorts stored signed keep their 16 bits
    return true;
}

// A number stored as a variable of one value.
bool lireScalaire(int nc, const char* nom, int& valeur) {
    std::vector<int> v;
    if (!lireVariable(nc, nom, v) || v.size() != 1) return false;
    valeur = v[0];
    return true;
}

bool lireFichier(int nc, FichierBinne& f) {
    std::vector<std::int32_t> dx, dy;
    bool lu = lireScalaire(nc, "Bin_size_in_minutes", f.tailleBinMinutes) &&
              lireScalaire(nc, "N_bins_in_360_longitude_range", f.nbLon) &&
              lireScalaire(nc, "N_bins_in_180_degree_latitude_range", f.nbLat) &&
              lireVariable(nc, "Id_of_first_segment_in_a_bin", f.premierSegment) &&
              lireVariable(nc, "N_segments_in_a_bin", f.nbSegments) &&
              lireVariable(nc, "Embedded_npts_levels_exit_entry_for_a_segment", f.infoSegment) &&
              lireVariable(nc, "Id_of_first_point_in_a_segment", f.premierPoint) &&
              lireVariable(nc, "Id_of_GSHHS_ID", f.idSegment) &&
              lireVariable(nc, "Relative_longitude_from_SW_corner_of_bin", dx) &&
              lireVariable(nc, "Relative_latitude_from_SW_corner_of_bin", dy);
    if (!lu) return false;
    auto seize = [](std::int32_t v) { return std::uint16_t(v & 0xFFFF); };
    f.dx.resize(dx.size());
    f.dy.resize(dy.size());
    std::transform(dx.begin(), dx.end(), f.dx.begin(), seize);
    std::transform(dy.begin(), dy.end(), f.dy.begin(), seize);
    return true;
}

}  // namespace

Cotes assemblerCotes(const FichierBinne& f) { return Assembleur(f).assembler(); }

Cotes lireCotes(const std::string& chemin) {
    int nc = 0;
    if (nc_open(chemin.c_str(), NC_NOWRITE, &nc) != NC_NOERR) {
        Cotes c;
        c.erreur = "fichier des côtes illisible : " + chemin;
        return c;
    }
    FichierBinne f;
    bool lu = lireFichier(nc, f);
    nc_close(nc);
    if (!lu) {
        Cotes c;
        c.erreur = "fichier des côtes incomplet : " + chemin;
        return c;
    }
    Cotes c = assemblerCotes(f);
    if (c.vide() && c.erreur.empty()) c.erreur = "aucune côte dans " + chemin;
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
