#pragma once
// kestrune-sim's sweeps: --sweep NAME=FROM:TO:COUNT (and --sweep-log for a geometric series),
// repeatable for a grid, --circular and --jobs N. One row of the table of runs per run, in the
// order of the sweep, whatever the number of jobs.
#include <string>
#include <vector>

#include "Balayage.h"
#include "FormeCSV.h"

namespace kestrune {

struct DemandeBalayage {
    std::vector<Serie> series;
    bool circulaire = false;  // --circular: each run at the circular speed of its altitude
    int travaux = 0;          // --jobs, 0: the number of cores
    bool sansLimite = false;  // --long-sweep: past the bound on the total work
    bool demande() const { return !series.empty(); }
};

// Takes the sweep's options out of argv (the others keep their order) and returns the new argc.
// Throws std::invalid_argument with the reason of a bad one.
int extraireBalayage(int argc, char** argv, DemandeBalayage& d);
// The options that a sweep refuses, given the other options seen (csv: --csv, the form the
// sweep writes anyway; --csv-fr is taken); throws std::invalid_argument.
void verifierBalayage(const DemandeBalayage& d, const Situation& base, bool csv, bool png,
                      bool carte, bool ecrireSituation, bool orbite);
// Most steps a sweep makes without --long-sweep (runs x steps per run): about 20 minutes of
// one core, 10 of two.
constexpr double PAS_BALAYAGE_MAX = 1e10;
// Flies the sweep and prints each row as soon as it and the rows before it are done; progress
// on standard error when it is a terminal. Returns the exit status: 0, or 1 when standard output
// could not be written (the sweep stops there). SIGINT or SIGTERM stops it, the rows done
// written, and the program then ends by that signal.
int executerBalayage(const DemandeBalayage& d, const Situation& base, FormeCSV forme);
// The help of the sweep's options.
std::string aideBalayage();

}  // namespace kestrune
