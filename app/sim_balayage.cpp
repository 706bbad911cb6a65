/*
 * Takes the sweep options out of the command line, checks them against the other output options
 * and a bound on total work, then flies the sweep and streams it as CSV on standard output.
 * extraireBalayage compacts argv so the other parsers see only what it left; verifierBalayage must
 * run before executerBalayage to refuse a grid too large. executerBalayage writes the header,
 * hands balayer a SuiviBalayage whose callbacks write each row and show progress, and gives it the
 * address of the interruption flag set by the signal handler. A received signal is re-raised at
 * the end so the process ends by it.
 */
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "SimBalayage.h"

#include <algorithm>
#include <cmath>

namespace kestrune {

namespace {

// Upper bound for --jobs; lireTravaux accepts 1 to this value.
constexpr int TRAVAUX_MAX = 1024;
// Steps a thread flies in a second in a sweep, measured (bench_balayage: 8.8 M); for the
// estimate of a long sweep only.
constexpr double PAS_PAR_SECONDE = 8e6;
constexpr double SECONDES_LONGUES = 10;  // a sweep estimated longer says so on a terminal

// Written only by noterInterruption; the sweep polls it through the pointer placed in
// SuiviBalayage.
std::atomic<bool> interruption{false};
// Zero until a handler runs; afterwards the number of the last signal, re-raised once the rows are
// out.
std::atomic<int> signalRecu{0};

// Only stores into the two atomics, so nothing unsafe runs inside the handler itself.
extern "C" void noterInterruption(int signal) {
    signalRecu = signal;
    interruption = true;
}

// SIGINT and SIGTERM stop the sweep instead of ending the program at once; a second one ends it
// at once (an output that no longer drains, a paused pager, cannot hold it). A signal ignored
// when the program started (a background job's SIGINT) stays ignored.
void suivreInterruptions() {
    for (int s : {SIGINT, SIGTERM}) {
        struct sigaction avant {}, nouvelle {};
        ::sigaction(s, nullptr, &avant);
        // Checked before installing, so a job started with the signal ignored keeps ignoring it.
        if (avant.sa_handler == SIG_IGN) continue;
        nouvelle.sa_handler = noterInterruption;
        sigemptyset(&nouvelle.sa_mask);
        // SA_RESETHAND puts the default action back after the first delivery, which is what lets a
        // second SIGINT or SIGTERM end the program at once.
        nouvelle.sa_flags = SA_RESTART | SA_RESETHAND;  // a row is written whole or not at all
        ::sigaction(s, &nouvelle, nullptr);
    }
}

// "1 h 05 min", "3 min", "40 s".
std::string duree(double secondes) {
    char texte[40];
    // 3900 s gives floor(1.08)=1 and fmod 300 / 60 = 5, so "1 h 05 min"; 150 s gives round(2.5) =
    // "3 min"; 39.2 s gives ceil = "40 s".
    if (secondes >= 3600)
        std::snprintf(texte, sizeof texte, "%.0f h %02.0f min", std::floor(secondes / 3600),
                      std::floor(std::fmod(secondes, 3600) / 60));
    else if (secondes >= 60)
        std::snprintf(texte, sizeof texte, "%.0f min", std::round(secondes / 60));
    else
        std::snprintf(texte, sizeof texte, "%.0f s", std::ceil(secondes));
    return texte;
}

// Threads that will actually work: jobs asked, cores (at least 1 when the count is unknown) and
// runs, whichever is least; 8 jobs, 4 cores and 3 runs give 3.
int filsUtiles(int travaux, std::size_t runs) {
    int coeurs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return static_cast<int>(std::min<std::size_t>(std::min(travaux, coeurs), runs));
}

// A row and its end of line, at once on standard output: false when it could not take them.
bool ecrireEtVider(const std::string& texte) {
    std::fwrite(texte.data(), 1, texte.size(), stdout);
    // False as soon as the flush fails or the stream's error flag is set, as when the reader has
    // closed its end.
    return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

// The value of an option, joined (--jobs=2) or the next word; `i` moves past it.
std::string valeurOption(int argc, char** argv, int& i, const std::string& mot,
                         const std::string& nom, const char* attendu) {
    // Longer than the bare name only in the joined form, which estOption guarantees has '=' right
    // after it: "--jobs=2" minus 7 characters leaves "2".
    if (mot.size() > nom.size()) return mot.substr(nom.size() + 1);
    if (i + 1 >= argc) throw std::invalid_argument(nom + ": missing value " + attendu);
    return argv[++i];
}

bool estOption(const std::string& mot, const std::string& nom) {
    // Exact word or name followed by '=', so "--sweep-log" is not taken for "--sweep" and an
    // unknown "--jobsx" stays in argv.
    return mot == nom || mot.rfind(nom + "=", 0) == 0;
}

int lireTravaux(const std::string& texte) {
    // At most four digits before stoi, so it cannot overflow and sees no sign or space; "0" and
    // "1025" are refused, "0012" reads as 12.
    if (texte.empty() || texte.size() > 4 || texte.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(texte) < 1 || std::stoi(texte) > TRAVAUX_MAX)
        throw std::invalid_argument("--jobs: expected a whole number from 1 to " +
                                    std::to_string(TRAVAUX_MAX) + ", got '" + texte + "'");
    return std::stoi(texte);
}

// "12/64 runs, about 30 s left", over the line before (standard error is a terminal).
void montrerProgression(int faits, int total, std::chrono::steady_clock::time_point debut) {
    double ecoule = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    // The last run done: the progress line is erased instead of rewritten.
    if (faits == total) {
        std::fprintf(stderr, "\r\033[K");
        return;
    }
    if (faits == 0) {
        std::fprintf(stderr, "\r\033[K0/%d runs", total);
    } else {
        // Linear estimate from the mean time per run: 12 of 64 done in 6 s leaves 6 / 12 × 52 = 26
        // s.
        double reste = ecoule / faits * (total - faits);  // s
        std::fprintf(stderr, "\r\033[K%d/%d runs, about %.0f s left", faits, total, reste);
    }
    std::fflush(stderr);
}

}  // namespace

// Returns the new argc; the words it does not consume move down to argv[1] onward in their order,
// garde counting argv[0].
int extraireBalayage(int argc, char** argv, DemandeBalayage& d) {
    int garde = 1;
    bool travauxVus = false;
    for (int i = 1; i < argc; ++i) {
        std::string mot = argv[i];
        // Either option may repeat; each adds one series, in the order given.
        if (estOption(mot, "--sweep") || estOption(mot, "--sweep-log")) {
            bool geometrique = mot.rfind("--sweep-log", 0) == 0;
            std::string nom = geometrique ? "--sweep-log" : "--sweep";
            std::string v = valeurOption(argc, argv, i, mot, nom, "NAME=FROM:TO:COUNT");
            try {
                d.series.push_back(lireSerie(v, geometrique));
            } catch (const std::invalid_argument& e) {
                throw std::invalid_argument(nom + ": " + e.what());
            }
        } else if (mot == "--circular") {
            d.circulaire = true;
        } else if (mot == "--long-sweep") {
            d.sansLimite = true;
        } else if (estOption(mot, "--jobs")) {
            // Only --jobs is refused twice; repeating --circular or --long-sweep is harmless.
            if (travauxVus) throw std::invalid_argument("--jobs: given twice");
            travauxVus = true;
            d.travaux = lireTravaux(valeurOption(argc, argv, i, mot, "--jobs", "N"));
        } else {
            argv[garde++] = argv[i];
        }
    }
    // Without a sweep asked for, a modifier has nothing to act on; the first one set, in the order
    // circular, jobs, long-sweep, is the one named.
    if (!d.demande() && (d.circulaire || travauxVus || d.sansLimite))
        throw std::invalid_argument(
            std::string(d.circulaire ? "--circular" : travauxVus ? "--jobs" : "--long-sweep") +
            ": goes with --sweep");
    return garde;
}

void verifierBalayage(const DemandeBalayage& d, const Situation& base, bool csv, bool png,
                      bool carte, bool ecrireSituation, bool orbite) {
    if (csv || png || carte || ecrireSituation || orbite)
        throw std::invalid_argument(
            "--sweep: prints one row per run in CSV (--csv-fr for a French spreadsheet), so goes "
            "without --csv, --png, --map, --orbit and --write-situation");
    // A circular run computes its own speed, which a sweep of either speed would contradict.
    if (d.circulaire)
        for (const Serie& s : d.series)
            if (s.parametre == Parametre::VitesseRG || s.parametre == Parametre::VitesseRT)
                throw std::invalid_argument("--circular: sets the speed, so goes without a sweep "
                                            "of speed-rg or speed-rt");
    // A grid too large, and a total work past the bound, refused before any run.
    double pas = pasDuBalayage(combinaisons(base, d.series));
    // The grid is built here only to count its steps, before any run is flown.
    if (pas > PAS_BALAYAGE_MAX && !d.sansLimite) {
        char texte[320];
        std::snprintf(texte, sizeof texte,
                      "--sweep: at most %.0e steps in all (runs x round(duration / dt)), this one "
                      "asks for up to %.3g (about %s of one core); fewer runs, a shorter "
                      "--duration or a larger step, or --long-sweep to fly it all the same",
                      PAS_BALAYAGE_MAX, pas, duree(pas / PAS_PAR_SECONDE).c_str());
        throw std::invalid_argument(texte);
    }
}

int executerBalayage(const DemandeBalayage& d, const Situation& base, FormeCSV forme) {
    std::vector<Situation> situations = combinaisons(base, d.series);
    int travaux = d.travaux;
    // Zero means not given: one job per core.
    if (travaux == 0) travaux = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const bool terminal = isatty(STDERR_FILENO);
    const double pas = pasDuBalayage(situations);
    const int fils = filsUtiles(travaux, situations.size());
    // Divided by the threads really used: 1e9 steps / 8e6 / 4 threads = 31.25 s, over the
    // threshold, shown as "32 s".
    const double secondes = pas / PAS_PAR_SECONDE / fils;
    if (terminal && secondes > SECONDES_LONGUES)
        std::fprintf(stderr, "kestrune-sim: %zu runs, up to %.3g steps: about %s on %d threads\n",
                     situations.size(), pas, duree(secondes).c_str(), fils);
    // Installed before the header so no row can be cut off by the default action.
    suivreInterruptions();
    auto debut = std::chrono::steady_clock::now();
    SuiviBalayage suivi;
    suivi.interruption = &interruption;
    if (terminal)
        suivi.progression = [debut](int faits, int total) { montrerProgression(faits, total, debut); };
    // If the header cannot be written, no run is flown at all.
    bool ecrite = ecrireEtVider(debutCSV(forme) + enteteCsvResultats(forme) + '\n');
    // Returns the outcome of the write to balayer; ecrite keeps it for the check after the sweep.
    suivi.ligne = [&ecrite, forme](const LigneResultat& l) {
        return ecrite = ecrireEtVider(ligneCsvResultat(l, forme) + '\n');
    };
    int lignes = ecrite ? balayer(situations, d.circulaire, travaux, suivi) : 0;
    // Erases whatever progress line balayer left behind.
    if (terminal) std::fprintf(stderr, "\r\033[K");
    if (!ecrite) {
        std::fprintf(stderr, "kestrune-sim: cannot write the standard output\n");
        return 1;
    }
    if (int signal = signalRecu.load()) {
        std::fprintf(stderr, "kestrune-sim: interrupted after %d of %zu runs; their rows are written\n",
                     lignes, situations.size());
        // With the default action back, raise ends the process by the signal; 128 + signal (130
        // for SIGINT, 143 for SIGTERM) is returned only if it comes back.
        std::signal(signal, SIG_DFL);  // ended by the signal, as the shell expects
        std::raise(signal);
        return 128 + signal;
    }
    return 0;
}

std::string aideBalayage() {
    return "  --sweep NAME=FROM:TO:COUNT  fly COUNT runs, NAME from FROM to TO evenly spaced\n"
           "                         (NAME: " + nomsParametres() + ")\n"
           "  --sweep-log NAME=FROM:TO:COUNT  the same in a constant ratio (geometric)\n"
           "                         Repeat either for a grid: the last one varies fastest.\n"
           "  --circular             each run of the sweep at the circular speed of its\n"
           "                         altitude, geocentric, firing angle 0\n"
           "  --jobs N               runs in parallel (default: the number of cores)\n"
           "  --long-sweep           fly a sweep past the bound on its total work (1e10 steps,\n"
           "                         runs x round(duration / dt), about 20 minutes of a core)\n"
           "With --sweep, the output is a CSV header line, then one row per run in the order of\n"
           "the sweep (the columns of the window's table \"Résultats\"), and nothing else; the\n"
           "same whatever --jobs; with --csv-fr, in the French spreadsheet's form. Each row is\n"
           "printed as soon as it and the rows before it are done. Progress, and the estimate of\n"
           "a sweep longer than 10 s, go to standard error when it is a terminal. Ctrl+C (SIGINT)\n"
           "or SIGTERM stops the sweep: the rows done stay written, one line on standard error\n"
           "says so, and the program ends by that signal (status 130 or 143 in the shell). A\n"
           "reader that stops (| head) stops the sweep at its next row (status 1).\n";
}

}  // namespace kestrune
