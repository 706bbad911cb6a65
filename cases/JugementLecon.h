#pragma once
// A step of a lesson judged: the figure it asks for, taken from the run (its row of "Résultats"
// and its record), against the class's prediction.
#include <optional>

#include "Enregistreur.h"
#include "Lecon.h"
#include "Resultats.h"

namespace kestrune {

// The figure in its unit (uniteDeLaFigure); none when the run does not have it: the range
// without an impact, a, e, the apogee, the period and T²/a³ of an open orbit.
std::optional<double> figureDuVol(FigureLecon f, const LigneResultat& l, const Enregistreur& r);

struct Jugement {
    double mesure = 0, prediction = 0;
    double ecartPct = 0;  // (prediction - mesure) / |mesure| in %; 0 when both are 0
    bool juste = false;   // |ecartPct| within the tolerance
};
Jugement juger(double mesure, double prediction, double tolerancePct);

}  // namespace kestrune
