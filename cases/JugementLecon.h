#pragma once
// A step of a lesson judged: the figure it asks for, taken from the run (its row of "Résultats"
// and its record), against the class's prediction.
#include <optional>
#include <string>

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

// A step flown headless from its situation for its duration, as the window flies it: the figure
// it asks for; none for a step to observe or a run without its figure.
std::optional<double> mesurerEtape(const EtapeLecon& e);

// A figure as the panels write it: French digits (six significant, T²/a³ and e four), its unit
// after a blank.
std::string texteFigure(FigureLecon f, double x);

}  // namespace kestrune
