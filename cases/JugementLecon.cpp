/*
 * Judges a lesson step against a run. figureDuVol picks the asked figure from a run's row of
 * "Résultats", or from its record for the highest altitude. mesurerEtape flies the step's
 * situation without a window to get that row and record, then uses figureDuVol. juger compares a
 * measure with the class's prediction, and texteFigure writes a figure with its unit.
 */
#include "JugementLecon.h"

#include <cmath>
#include <limits>

#include "FormeFrancaise.h"
#include "Simulation.h"

namespace kestrune {

std::optional<double> figureDuVol(FigureLecon f, const LigneResultat& l, const Enregistreur& r) {
    const Orbite& o = l.orbite;
    switch (f) {
        case FigureLecon::Periode:
            // A measured period comes before the period the closed orbit gives. An open orbit
            // without a measured period has none.
            if (l.periodeMesuree) return *l.periodeMesuree;
            if (o.fermee) return o.periode;
            return std::nullopt;
        case FigureLecon::DemiGrandAxe:
            // Lengths are divided by 1000 into the figure's unit; e has no unit and is returned as
            // it is.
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
            // An empty record has no measures to read, so no altitude.
            if (r.vide()) return std::nullopt;
            return r.mesures().altitudeMax() / 1000;
        case FigureLecon::Duree:
            return l.duree;
    }
    return std::nullopt;
}

Jugement juger(double mesure, double prediction, double tolerancePct) {
    Jugement j{mesure, prediction, 0, false};
    // The gap is relative to the measure: a measure of 100 and a prediction of 103 give 3 %, right
    // within a 5 % tolerance. A measure of 0 with any other prediction gives an infinite gap,
    // which is never right.
    if (mesure != 0)
        j.ecartPct = (prediction - mesure) / std::abs(mesure) * 100;
    else if (prediction != 0)
        j.ecartPct = std::numeric_limits<double>::infinity();
    j.juste = std::abs(j.ecartPct) <= tolerancePct;
    return j;
}

std::optional<double> mesurerEtape(const EtapeLecon& e) {
    if (!e.figure) return std::nullopt;
    Situation s = e.situation;
    s.duree = e.duree;
    Enregistreur record(SeriesDesGraphes::Omises);
    TableResultats table;
    executer(s, nullptr, 1, {}, false, {&record, &table});
    // The run's own row is the table's last one; a table with no row gives no figure.
    if (table.lignes().empty()) return std::nullopt;
    return figureDuVol(*e.figure, table.lignes().back(), record);
}

std::string texteFigure(FigureLecon f, double x) {
    // T²/a³ and e get four significant digits, the other figures six.
    const bool petite = f == FigureLecon::Kepler || f == FigureLecon::Excentricite;
    const std::string t = nombreFrancais(x, petite ? 4 : 6);
    const std::string unite = uniteDeLaFigure(f);
    return unite.empty() ? t : t + " " + unite;
}

}  // namespace kestrune
