#include "JugementLecon.h"

#include <cmath>
#include <limits>

namespace kestrune {

std::optional<double> figureDuVol(FigureLecon f, const LigneResultat& l, const Enregistreur& r) {
    const Orbite& o = l.orbite;
    switch (f) {
        case FigureLecon::Periode:
            if (l.periodeMesuree) return *l.periodeMesuree;
            if (o.fermee) return o.periode;
            return std::nullopt;
        case FigureLecon::DemiGrandAxe:
            if (o.fermee) return o.a / 1000;
            return std::nullopt;
        case FigureLecon::Excentricite:
            return o.e;
        case FigureLecon::Perigee:
            return o.perigee / 1000;
        case FigureLecon::Apogee:
            if (o.fermee) return o.apogee / 1000;
            return std::nullopt;
        case FigureLecon::Portee:
            return l.portee;
        case FigureLecon::Kepler:
            return rapportKepler(l);
        case FigureLecon::AltitudeMax:
            if (r.vide()) return std::nullopt;
            return r.mesures().altitudeMax() / 1000;
        case FigureLecon::Duree:
            return l.duree;
    }
    return std::nullopt;
}

Jugement juger(double mesure, double prediction, double tolerancePct) {
    Jugement j{mesure, prediction, 0, false};
    if (mesure != 0)
        j.ecartPct = (prediction - mesure) / std::abs(mesure) * 100;
    else if (prediction != 0)
        j.ecartPct = std::numeric_limits<double>::infinity();
    j.juste = std::abs(j.ecartPct) <= tolerancePct;
    return j;
}

}  // namespace kestrune
