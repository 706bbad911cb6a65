#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "SimBalayage.h"

namespace kestrune {

namespace {

constexpr int TRAVAUX_MAX = 1024;

// The value of an option, joined (--jobs=2) or the next word; `i` moves past it.
std::string valeurOption(int argc, char** argv, int& i, const std::string& mot,
                         const std::string& nom, const char* attendu) {
    if (mot.size() > nom.size()) return mot.substr(nom.size() + 1);
    if (i + 1 >= argc) throw std::invalid_argument(nom + ": missing value " + attendu);
    return argv[++i];
}

bool estOption(const std::string& mot, const std::string& nom) {
    return mot == nom || mot.rfind(nom + "=", 0) == 0;
}

int lireTravaux(const std::string& texte) {
    if (texte.empty() || texte.size() > 4 || texte.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(texte) < 1 || std::stoi(texte) > TRAVAUX_MAX)
        throw std::invalid_argument("--jobs: expected a whole number from 1 to " +
                                    std::to_string(TRAVAUX_MAX) + ", got '" + texte + "'");
    return std::stoi(texte);
}

// "12/64 runs, about 30 s left", over the line before (standard error is a terminal).
void montrerProgression(int faits, int total, std::chrono::steady_clock::time_point debut) {
    double ecoule = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    if (faits == total) {
        std::fprintf(stderr, "\r\033[K");
        return;
    }
    if (faits == 0) {
        std::fprintf(stderr, "\r\033[K0/%d runs", total);
    } else {
        double reste = ecoule / faits * (total - faits);  // s
        std::fprintf(stderr, "\r\033[K%d/%d runs, about %.0f s left", faits, total, reste);
    }
    std::fflush(stderr);
}

}  // namespace

int extraireBalayage(int argc, char** argv, DemandeBalayage& d) {
    int garde = 1;
    bool travauxVus = false;
    for (int i = 1; i < argc; ++i) {
        std::string mot = argv[i];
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
        } else if (estOption(mot, "--jobs")) {
            if (travauxVus) throw std::invalid_argument("--jobs: given twice");
            travauxVus = true;
            d.travaux = lireTravaux(valeurOption(argc, argv, i, mot, "--jobs", "N"));
        } else {
            argv[garde++] = argv[i];
        }
    }
    if (!d.demande() && (d.circulaire || travauxVus))
        throw std::invalid_argument(std::string(d.circulaire ? "--circular" : "--jobs") +
                                    ": goes with --sweep");
    return garde;
}

void verifierBalayage(const DemandeBalayage& d, const Situation& base, bool csv, bool png,
                      bool carte, bool ecrireSituation, bool orbite) {
    if (csv || png || carte || ecrireSituation || orbite)
        throw std::invalid_argument(
            "--sweep: prints one row per run in CSV (--csv-fr for a French spreadsheet), so goes "
            "without --csv, --png, --map, --orbit and --write-situation");
    if (d.circulaire)
        for (const Serie& s : d.series)
            if (s.parametre == Parametre::VitesseRG || s.parametre == Parametre::VitesseRT)
                throw std::invalid_argument("--circular: sets the speed, so goes without a sweep "
                                            "of speed-rg or speed-rt");
    combinaisons(base, d.series);  // a grid too large is refused before any run
}

int executerBalayage(const DemandeBalayage& d, const Situation& base, FormeCSV forme) {
    std::vector<Situation> situations = combinaisons(base, d.series);
    int travaux = d.travaux;
    if (travaux == 0) travaux = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    auto debut = std::chrono::steady_clock::now();
    std::function<void(int, int)> progression;
    if (isatty(STDERR_FILENO))
        progression = [debut](int faits, int total) { montrerProgression(faits, total, debut); };
    std::vector<LigneResultat> lignes = balayer(situations, d.circulaire, travaux, progression);
    std::string sortie = csvResultats(lignes, forme);
    std::fwrite(sortie.data(), 1, sortie.size(), stdout);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fprintf(stderr, "kestrune-sim: cannot write the standard output\n");
    return 1;
}

std::string aideBalayage() {
    return "  --sweep NAME=FROM:TO:COUNT  fly COUNT runs, NAME from FROM to TO evenly spaced\n"
           "                         (NAME: " + nomsParametres() + ")\n"
           "  --sweep-log NAME=FROM:TO:COUNT  the same in a constant ratio (geometric)\n"
           "                         Repeat either for a grid: the last one varies fastest.\n"
           "  --circular             each run of the sweep at the circular speed of its\n"
           "                         altitude, geocentric, firing angle 0\n"
           "  --jobs N               runs in parallel (default: the number of cores)\n"
           "With --sweep, the output is a CSV header line, then one row per run in the order of\n"
           "the sweep (the columns of the window's table \"Résultats\"), and nothing else; the\n"
           "same whatever --jobs; with --csv-fr, in the French spreadsheet's form. Progress goes\n"
           "to standard error when it is a terminal.\n";
}

}  // namespace kestrune
