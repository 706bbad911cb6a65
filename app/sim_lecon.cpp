// kestrune-sim --lesson: a lesson's steps flown one after the other, each from its situation for
// its duration, with the program's own code (Simulation), the figure asked for taken from the
// run's row of "Résultats".
#include <cstdio>
#include <stdexcept>

#include "FichierLecon.h"
#include "JugementLecon.h"
#include "Nombres.h"
#include "SimLecon.h"

namespace kestrune {

namespace {

// Numbers in plain form with '.' as the decimal separator, the CSV's form.
std::string nombre(double x) { return formePlain(x, '.'); }

struct EtapeJugee {
    std::optional<double> mesure;
    std::optional<Jugement> jugement;
};

EtapeJugee jugerEtape(const EtapeLecon& e) {
    EtapeJugee r;
    r.mesure = mesurerEtape(e);
    // Judged only when both a measure and an example exist; otherwise jugement stays empty.
    if (r.mesure && e.exemple) r.jugement = juger(*r.mesure, *e.exemple, e.tolerancePct);
    return r;
}

}  // namespace

// Same compaction of argv as the sweep's; a repeated --lesson keeps the last file, and an empty
// name is refused in either form.
int extraireLecon(int argc, char** argv, std::string& fichier) {
    int garde = 1;
    for (int i = 1; i < argc; ++i) {
        std::string mot = argv[i];
        if (mot == "--lesson") {
            if (i + 1 >= argc) throw std::invalid_argument("--lesson: missing value FILE");
            fichier = argv[++i];
            if (fichier.empty()) throw std::invalid_argument("--lesson: expected a file name");
            continue;
        }
        if (mot.rfind("--lesson=", 0) == 0) {
            // 9 is the length of "--lesson=".
            fichier = mot.substr(9);
            if (fichier.empty()) throw std::invalid_argument("--lesson: expected a file name");
            continue;
        }
        argv[garde++] = argv[i];
    }
    return garde;
}

int executerLecon(const std::string& fichier) {
    LeconLue lue = lireFichierLecon(CheminFichier(fichier.c_str()));
    if (!lue.lecon) {
        std::fprintf(stderr, "kestrune-sim: --lesson: %s\n",
                     lue.erreur.simplified().toStdString().c_str());
        // Status 2 for an unreadable lesson, kept apart from 1 for a step out of tolerance.
        return 2;
    }
    std::printf("step,figure,unit,measured,example,difference_pct,within\n");
    int horsTolerance = 0;
    for (std::size_t i = 0; i < lue.lecon->etapes.size(); ++i) {
        const EtapeLecon& e = lue.lecon->etapes[i];
        const EtapeJugee j = jugerEtape(e);
        // A step that names a figure but got no measure counts as failed.
        const bool manque = e.figure && !j.mesure;
        if (manque || (j.jugement && !j.jugement->juste)) ++horsTolerance;
        std::printf("%zu,%s,%s,%s,%s,%s,%s\n", i + 1, e.figure ? motDeLaFigure(*e.figure) : "",
                    e.figure ? uniteDeLaFigure(*e.figure) : "",
                    j.mesure ? nombre(*j.mesure).c_str() : "",
                    e.exemple ? nombre(*e.exemple).c_str() : "",
                    j.jugement ? nombre(std::round(j.jugement->ecartPct * 100) / 100).c_str() : "",
                    j.jugement ? (j.jugement->juste ? "yes" : "no") : (manque ? "no" : ""));
    }
    if (horsTolerance == 0)
        std::printf("lesson: OK\n");
    else
        std::printf("lesson: %d step(s) outside the tolerance or without their figure\n",
                    horsTolerance);
    // Checked only once, after every row, since printf's result is not tested along the way.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "kestrune-sim: cannot write the standard output\n");
        return 1;
    }
    // Status 0 only when every step is within tolerance and has its figure.
    return horsTolerance == 0 ? 0 : 1;
}

}  // namespace kestrune
