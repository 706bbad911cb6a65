#pragma once
// The graduations of a graph's axis, read at a glance: about five ticks at round values (1, 2 or
// 5 times a power of ten; for time, round minutes, hours or days), the range extended to whole
// ticks, labels written as French writes numbers (a narrow space between thousands, a decimal
// comma, a minus sign) with no more digits than the step needs, never in e-notation.
#include <string>
#include <vector>

namespace kestrune {

struct Graduation {
    double valeur = 0;  // in the unit of the axis
    std::string texte;
};

struct Axe {
    double bas = 0, haut = 1;  // range of the axis, on ticks
    double pas = 1;            // between two ticks
    std::vector<Graduation> graduations;
};

// The axis of values from `bas` to `haut` (the data), about `intervalles` steps; `avecZero`: the
// range reaches 0 too (the altitude and speeds start there; the energy's sign is the lesson).
Axe axeDesValeurs(double bas, double haut, bool avecZero, int intervalles = 5);

// The time axis of a run of `fin` seconds, from 0, in the unit its length reads best in.
struct AxeTemps {
    Axe axe;                 // in the unit below
    double secondes = 1;     // seconds per unit
    std::string titre;       // "Temps (s)", "Temps (min)", "Temps (h)" or "Temps (J)"
};
AxeTemps axeDuTemps(double fin, int intervalles = 5);

// The smallest of 1, 2, 5 times a power of ten that is at least `brut` (> 0).
double pasRond(double brut);
// Decimals a label needs for ticks `pas` apart: 0 for 1, 20, 5000; 1 for 0.5; 2 for 0.05.
int decimalesDuPas(double pas);
// x written with the decimals that `pas` needs: "35 000", "0,5", "−60".
std::string texteGraduation(double x, double pas);

}  // namespace kestrune
