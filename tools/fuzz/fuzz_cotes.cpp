// libFuzzer target for the assembly of the coastline file's segments: whatever the arrays of a
// damaged or foreign file hold, the assembly ends, and every polygon it gives is closed and
// within the grid's bounds (longitudes run on past 360° but span at most two turns).
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "Cotes.h"

namespace {

// Takes the next n bytes of the input as numbers of type T; zeros once the input is spent.
template <typename T>
T lire(const uint8_t*& d, size_t& n) {
    T v{};
    size_t k = n < sizeof(T) ? n : sizeof(T);
    std::memcpy(&v, d, k);
    d += k;
    n -= k;
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n) {
    kestrune::FichierBinne f;
    // Mostly a grid that tiles the sphere (bins of 45°, 60°, 90° or 180°), sometimes any grid.
    const int cotes[4] = {45, 60, 90, 180};
    uint8_t grille = lire<uint8_t>(d, n);
    f.tailleBinMinutes = cotes[grille & 3] * 60;
    f.nbLon = 360 / cotes[grille & 3];
    f.nbLat = 180 / cotes[grille & 3];
    if (grille & 0x80) f.nbLat = grille & 7;
    size_t bins = lire<uint8_t>(d, n) % 16, segments = lire<uint8_t>(d, n) % 32;
    for (size_t i = 0; i < bins; ++i) {
        f.premierSegment.push_back(lire<int8_t>(d, n));
        f.nbSegments.push_back(lire<int8_t>(d, n));
    }
    for (size_t i = 0; i < segments; ++i) {
        f.infoSegment.push_back(lire<int16_t>(d, n));
        f.premierPoint.push_back(lire<int8_t>(d, n));
        f.idSegment.push_back(lire<int8_t>(d, n) % 4);
    }
    while (n >= 4) {
        f.dx.push_back(lire<uint16_t>(d, n));
        f.dy.push_back(lire<uint16_t>(d, n));
    }
    kestrune::Cotes c = kestrune::assemblerCotes(f);
    for (const kestrune::PolygoneCote& p : c.polygones) {
        if (p.points.size() < 4) std::abort();
        if (p.points.front().lon != p.points.back().lon || p.points.front().lat != p.points.back().lat) std::abort();
        if (p.latMin < -90 || p.latMax > 90 || p.lonMax - p.lonMin > 720) std::abort();
        (void)kestrune::contient(p, 10, 10);
    }
    return 0;
}
