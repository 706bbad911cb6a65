#pragma once
// Sweeps of runs (kestrune-sim --sweep): one base situation, one or more series of values of a
// condition, every combination flown as its own program in parallel, one row of the table of
// runs per combination, in the order of the series whatever the number of threads.
#include <functional>
#include <string>
#include <vector>

#include "Resultats.h"
#include "Simulation.h"

namespace kestrune {

// The conditions a sweep can vary, by their command-line names.
enum class Parametre { Altitude, VitesseRG, VitesseRT, Latitude, Azimut, Angle, Dt };

// NAME=FROM:TO:COUNT: COUNT values from FROM to TO, evenly spaced (linear) or in a constant
// ratio (geometric: FROM and TO of one sign, neither 0). COUNT 1 is FROM alone.
struct Serie {
    Parametre parametre = Parametre::Altitude;
    double de = 0, a = 0;
    int nombre = 1;
    bool geometrique = false;
};

// Reads "altitude=200:36000:8"; throws std::invalid_argument with the reason (the name, the
// bounds of the condition, as the matching option takes them; at most NOMBRE_MAX values).
constexpr int NOMBRE_MAX = 100000;
Serie lireSerie(const std::string& texte, bool geometrique);
// The values of a series; a time step (on its grid of 0.1 s: lireSerie refuses others) written
// as the files write it.
std::vector<double> valeurs(const Serie& s);
// The same as the series spaces them, before the time steps are written as the files write them.
std::vector<double> valeursBrutes(const Serie& s);
// The names accepted, "altitude, speed-rg, ...".
std::string nomsParametres();

// Every combination of the series, the last one varying fastest; at most NOMBRE_MAX runs
// (std::invalid_argument beyond).
std::vector<Situation> combinaisons(const Situation& base, const std::vector<Serie>& series);

// Flies one situation as kestrune-sim does (stopped after its duration) and returns its row;
// with `circulaire`, "Orbite circulaire à cette altitude" is chosen before "Lance". Each call
// builds its own program: calls on several threads share nothing.
LigneResultat volerUneLigne(const Situation& s, bool circulaire);

// Flies every situation on `travaux` threads; row i is situation i's, numbered i + 1.
// `progression(faits, total)` is called on the calling thread as runs end.
std::vector<LigneResultat> balayer(const std::vector<Situation>& situations, bool circulaire,
                                   int travaux,
                                   const std::function<void(int, int)>& progression = {});

}  // namespace kestrune
