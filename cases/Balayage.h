#pragma once
// Sweeps of runs (kestrune-sim --sweep): one base situation, one or more series of values of a
// condition, every combination flown as its own program in parallel, one row of the table of
// runs per combination, in the order of the series whatever the number of threads.
#include <atomic>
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
// builds its own program: calls on several threads share nothing. With `arret` (or
// `interruption`), the run also stops at the first step after it became true, and its row is
// then empty (numero 0).
LigneResultat volerUneLigne(const Situation& s, bool circulaire,
                            const std::atomic<bool>* arret = nullptr,
                            const std::atomic<bool>* interruption = nullptr);

// What the caller of a sweep follows, every call on its own thread.
struct SuiviBalayage {
    // Each row, in the order of the sweep, as soon as it and every row before it are done;
    // false stops the sweep (the output no longer takes its rows).
    std::function<bool(const LigneResultat&)> ligne;
    // (runs done, runs in all), as runs end.
    std::function<void(int, int)> progression;
    // Looked at about twenty times a second: true stops the sweep, the runs in flight left at
    // their step, and no row given after.
    const std::atomic<bool>* interruption = nullptr;
};

// Flies every situation on `travaux` threads; row i is situation i's, numbered i + 1. Returns
// how many rows were given to suivi.ligne: all of them, or fewer when stopped.
int balayer(const std::vector<Situation>& situations, bool circulaire, int travaux,
            const SuiviBalayage& suivi);
// The same, the rows returned together at the end.
std::vector<LigneResultat> balayer(const std::vector<Situation>& situations, bool circulaire,
                                   int travaux,
                                   const std::function<void(int, int)>& progression = {});

// The time step a situation flies with, s: its own, else its case's, else the start-up's.
double pasDuVol(const Situation& s);
// Steps a sweep makes at most: each run's round(duration / step), flown to its end.
double pasDuBalayage(const std::vector<Situation>& situations);

}  // namespace kestrune
