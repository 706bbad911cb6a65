// kestrune-sim: one flight of Kestrune without a window, from the command line. It reads and
// checks every option first, then flies the situation with the program's own code (Simulation)
// and prints the readouts as CSV rows and a summary; --png saves the picture of the window,
// --map the map of the run's ground track.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "BandeauLegende.h"
#include "Carte.h"
#include "Cotes.h"
#include "Encre.h"
#include "FicheDuVol.h"
#include "FichierSituation.h"
#include "FormatSituation.h"
#include "FormeCSV.h"
#include "Nombres.h"
#include "PasDeTemps.h"
#include "PeintureCalque.h"
#include "QtSurface.h"
#include "SimBalayage.h"
#include "SimLecon.h"
#include "Simulation.h"
#include "SituationProgramme.h"
#include "SuiviCarte.h"
#include "TexteSituation.h"
#include "Traduction.h"

using namespace kestrune;

namespace {

constexpr const char* PROGRAMME = "kestrune-sim";
// 15810 twips / 15 twips a pixel gives 1054 pixels wide, and 12120 / 15 gives 808 high; --size
// replaces both for the picture and the map.
constexpr int LARGEUR_DEFAUT = 1054;  // the window's drawing area, 15810 x 12120 twips at 96 dpi
constexpr int HAUTEUR_DEFAUT = 808;
// The upper bound of each side that taille accepts for --size.
constexpr int COTE_MAX = 8192;  // pixels
// 1440 twips an inch / 96 dots an inch gives 15 twips a pixel; the same value sets the PNG's
// resolution in dots per metre.
constexpr double DPI = 96;      // 15 twips a pixel

// Everything the command line asks for, filled one option at a time by lireOptions in the order
// given, then checked as a whole by verifierEnsemble.
struct Options {
    Situation situation;
    bool csv = false;
    bool tableur = false;  // --csv-fr: the French spreadsheet's form
    bool legende = false;  // --caption
    bool orbite = false;
    // --every N: a CSV row after every N-th step; it stays 1 unless --every gives a whole number
    // of at least 1.
    long tous = 1;
    std::string png;
    std::string carte;  // --map FILE
    int largeur = LARGEUR_DEFAUT;
    int hauteur = HAUTEUR_DEFAUT;
    bool situationLue = false;    // --situation seen
    // Holds at most one name, since lireOptions refuses a second --situation; verifierSorties and
    // the worksheet's foot read it.
    std::vector<std::string> situationsLues;  // the files --situation read
    std::string ecrireSituation;  // --write-situation FILE
    bool encre = false;           // --ink
    std::string pdf;              // --pdf FILE: the worksheet
    ChoixFiche fiche;             // what the worksheet shows (--paper, --landscape, --answers)
};

// A bad command line: the one line printed on standard error.
struct Usage {
    std::string texte;
};

// Only unsigned decimal digits pass, so "-3", "+3", " 3" and "" are refused before strtol; errno
// catches a value past long's range, e.g. "99999999999999999999" gives ERANGE and false, with n
// already written.
bool lireEntier(const std::string& texte, long& n) {
    if (texte.empty() || texte.find_first_not_of("0123456789") != std::string::npos) return false;
    char* fin = nullptr;
    errno = 0;
    n = std::strtol(texte.c_str(), &fin, 10);
    return errno == 0 && fin == texte.c_str() + texte.size();
}

// %g prints the bounds in their shortest form, e.g. bornes(0.25, 5) gives "from 0.25 to 5".
std::string bornes(double min, double max) {
    char texte[80];
    std::snprintf(texte, sizeof texte, "from %g to %g", min, max);
    return texte;
}

// Both bounds are inclusive: --zoom 5 is accepted and 5.01 refused; text that lireDecimal cannot
// read gets the same usage line, with the option's name, range and unit.
double nombreBorne(const std::string& nom, const std::string& valeur, double min, double max,
                   const std::string& unite) {
    double x;
    if (!lireDecimal(valeur, x) || x < min || x > max)
        throw Usage{nom + ": expected a number " + bornes(min, max) + " " + unite + ", got '" +
                    valeur + "'"};
    return x;
}

// surLaGrilleDuPas decides which values are on the grid; the message states that grid as 0.1 to 10
// s in steps of 0.1 s.
double pasDeTemps(const std::string& nom, const std::string& valeur) {
    double dt;
    if (!lireDecimal(valeur, dt) || !surLaGrilleDuPas(dt))
        throw Usage{nom + ": expected a time step from 0.1 to 10 s in steps of 0.1 s, got '" +
                    valeur + "'"};
    return dt;
}

// Splits at the first 'x' or 'X': "1054x808" gives 1054 and 808, while "x808", "1054x" and
// "10x20x30" each fail lireEntier on one side and are refused.
void taille(Options& o, const std::string& nom, const std::string& valeur) {
    std::string::size_type x = valeur.find_first_of("xX");
    long l = 0, h = 0;
    bool lu = x != std::string::npos && lireEntier(valeur.substr(0, x), l) &&
              lireEntier(valeur.substr(x + 1), h);
    if (!lu || l < 1 || h < 1 || l > COTE_MAX || h > COTE_MAX)
        throw Usage{nom + ": expected WIDTHxHEIGHT in pixels, each from 1 to " +
                    std::to_string(COTE_MAX) + " (e.g. 1054x808), got '" + valeur + "'"};
    // The casts lose nothing, because each side is at most COTE_MAX here.
    o.largeur = static_cast<int>(l);
    o.hauteur = static_cast<int>(h);
}

// Why the picture could not be saved as this file, or "" when it can be: a folder of that name,
// a file that may not be written, a folder that does not exist or may not be written into.
std::string refusDuFichier(const std::string& fichier) {
    // A name that already exists is refused when it is a folder or when access denies writing to
    // it.
    struct stat s;
    if (stat(fichier.c_str(), &s) == 0) {
        if (S_ISDIR(s.st_mode)) return "'" + fichier + "' is a folder";
        if (access(fichier.c_str(), W_OK) != 0) return "cannot write '" + fichier + "'";
        return "";
    }
    // A new name needs a folder before its last '/' that can be written and searched: "out.png"
    // checks ".", and "img/out.png" checks "img/".
    std::string::size_type barre = fichier.rfind('/');
    std::string dossier = barre == std::string::npos ? "." : fichier.substr(0, barre + 1);
    if (access(dossier.c_str(), W_OK | X_OK) != 0)
        return "cannot write into the folder of '" + fichier + "'";
    return "";
}

// The case names joined by ", " in the order casNommes gives them, for the help and for the --case
// message.
std::string nomsDesCas() {
    std::string noms;
    for (const CasNomme& c : casNommes()) noms += (noms.empty() ? "" : ", ") + std::string(c.nom);
    return noms;
}

// A file name to write: not a folder, in a folder that exists and may be written into.
std::string fichierAEcrire(const std::string& nom, const std::string& valeur) {
    // A value starting with "--" is the next option taken as the file name: "--png --csv" gives
    // "--png: expected a file name, got '--csv'" instead of a file named --csv.
    if (valeur.empty() || valeur.rfind("--", 0) == 0)
        throw Usage{nom + ": expected a file name, got '" + valeur + "'"};
    std::string refus = refusDuFichier(valeur);
    if (!refus.empty()) throw Usage{nom + ": " + refus};
    // The name is returned as given, not resolved; verifierSorties compares real paths later.
    return valeur;
}

// --situation FILE: the file's situation replaces what the options before it described (the
// duration, which the file does not hold, stays).
void lireSituation(Options& o, const std::string& nom, const std::string& valeur) {
    // A file that cannot be read stops the command line with lireFichierSituation's own message
    // after the option name.
    SituationLue lue = lireFichierSituation(CheminFichier(valeur.c_str()));
    if (!lue.situation) throw Usage{nom + ": " + lue.erreur.toStdString()};
    // A duration given before --situation survives the replacement, so "--duration 3600
    // --situation f" still runs for 3600 s.
    double duree = o.situation.duree;
    o.situation = *lue.situation;
    o.situation.duree = duree;
    // situationLue makes a later --case put the case's conditions back through laisserAuCas.
    o.situationLue = true;
    o.situationsLues.push_back(valeur);
}

// --case after --situation: the conditions and the display are the case's again.
void laisserAuCas(Situation& s) {
    // A default Situation supplies the values these fields take again, so they no longer hold the
    // file's values.
    Situation cas;
    s.altitude = s.vitesseRG = s.vitesseRT = s.latitude = s.azimut = s.angle = cas.altitude;
    // The speed's frame and the frame shown go back to the case's choice, and so do the display
    // mode and the ground track below.
    s.vitesseDans = s.referentiel = Referentiel::DuCas;
    s.dt = cas.dt;
    s.affichage = Affichage::DuCas;
    s.traceSol = TraceSol::DuCas;
}

// One option: its name, the name of its value ("" for a switch), its help and what it does.
struct Option {
    // Matched exactly by trouverOption, without any "=VALUE" part.
    const char* nom;
    // "" marks a switch: lireOptions then refuses "--name=value" and takes no next word.
    const char* valeur;
    const char* aide;
    // Called once for each option seen, with the option's name for its messages and its value (""
    // for a switch); it throws Usage to refuse the value.
    void (*appliquer)(Options&, const std::string& nom, const std::string& valeur);
};

// The table is built on the first call and kept; its order is the order of the help, while options
// are applied in the order of the command line.
const std::vector<Option>& optionsConnues() {
    static const std::vector<Option> table = {
        {"--case", "NAME", "preset case (see below)",
         [](Options& o, const std::string& n, const std::string& v) {
             // trouverCas checks the name; a case given after --situation first puts back the
             // case's conditions, time step and display.
             if (!trouverCas(v))
                 throw Usage{n + ": unknown case '" + v + "', expected one of " + nomsDesCas()};
             if (o.situationLue) laisserAuCas(o.situation);
             o.situation.cas = v;
         }},
        {"--altitude", "KM", "initial altitude, 40 to 40000 km",
         [](Options& o, const std::string& n, const std::string& v) {
             o.situation.altitude = nombreBorne(n, v, 40, 40000, "km");
         }},
        {"--speed-rg", "KM/S", "initial speed in the geocentric frame, 0 to 15 km/s",
         [](Options& o, const std::string& n, const std::string& v) {
             // A speed also records the frame it is given in; verifierEnsemble refuses --speed-rg
             // together with --speed-rt.
             o.situation.vitesseRG = nombreBorne(n, v, 0, 15, "km/s");
             o.situation.vitesseDans = Referentiel::Geocentrique;
         }},
        {"--speed-rt", "KM/S", "initial speed relative to the Earth, 0 to 15 km/s",
         [](Options& o, const std::string& n, const std::string& v) {
             o.situation.vitesseRT = nombreBorne(n, v, 0, 15, "km/s");
             o.situation.vitesseDans = Referentiel::Terrestre;
         }},
        {"--latitude", "DEG", "latitude of the launch point, -90 to 90 degrees",
         [](Options& o, const std::string& n, const std::string& v) {
             o.situation.latitude = nombreBorne(n, v, -90, 90, "degrees");
         }},
        {"--azimuth", "DEG", "azimuth of the shot from north towards east, -180 to 180 degrees",
         [](Options& o, const std::string& n, const std::string& v) {
             o.situation.azimut = nombreBorne(n, v, -180, 180, "degrees");
         }},
        {"--angle", "DEG", "firing angle above the horizontal, -90 to 90 degrees",
         [](Options& o, const std::string& n, const std::string& v) {
             o.situation.angle = nombreBorne(n, v, -90, 90, "degrees");
         }},
        {"--dt", "S", "time step, 0.1 to 10 s in steps of 0.1 s (default: the case's, else 0.5)",
         [](Options& o, const std::string& n, const std::string& v) {
             o.situation.dt = pasDeTemps(n, v);
         }},
        {"--frame", "geo|terr", "frame shown (default: the case's, else geo)",
         [](Options& o, const std::string& n, const std::string& v) {
             if (v != "geo" && v != "terr")
                 throw Usage{n + ": expected geo or terr, got '" + v + "'"};
             o.situation.referentiel =
                 v == "geo" ? Referentiel::Geocentrique : Referentiel::Terrestre;
         }},
        {"--marker", "", "moving body marker (default: the case's mode, else the marker)",
         [](Options& o, const std::string&, const std::string&) {
             o.situation.affichage = Affichage::Mobile;
         }},
        {"--trace", "", "trace of dots only",
         [](Options& o, const std::string&, const std::string&) {
             o.situation.affichage = Affichage::Trace;
         }},
        {"--rotation", "", "Earth's rotation shown in the geocentric frame",
         [](Options& o, const std::string&, const std::string&) { o.situation.rotation = true; }},
        {"--stop-at-departure", "", "stop when the body is back at its departure point (geo only)",
         [](Options& o, const std::string&, const std::string&) {
             o.situation.arretDepart = true;
         }},
        {"--duration", "SECONDS",
         "run time, > 0 to 31622400 s = 366 days (default 2592000 = 30 days)",
         [](Options& o, const std::string& n, const std::string& v) {
             double d;
             // Zero and negative durations are refused; DUREE_MAX is the upper bound, printed in
             // whole seconds.
             if (!lireDecimal(v, d) || d <= 0 || d > DUREE_MAX)
                 throw Usage{n + ": expected a number of seconds above 0 and at most " +
                             std::to_string(static_cast<long>(DUREE_MAX)) + " (366 days), got '" +
                             v + "'"};
             o.situation.duree = d;
         }},
        {"--csv", "", "print a CSV row of the readouts after the steps, before the summary",
         [](Options& o, const std::string&, const std::string&) { o.csv = true; }},
        {"--csv-fr", "",
         "the same rows for a French spreadsheet: French headers with units, ';' between fields, a "
         "decimal comma",
         [](Options& o, const std::string&, const std::string&) { o.csv = o.tableur = true; }},
        {"--every", "N", "CSV rows after steps N, 2N, 3N... (N >= 1, default 1) and the last step",
         [](Options& o, const std::string& n, const std::string& v) {
             // lireEntier writes straight into o.tous; a refused value throws, and the command
             // line then ends with status 2 before any run.
             if (!lireEntier(v, o.tous) || o.tous < 1)
                 throw Usage{n + ": expected a whole number of steps >= 1, got '" + v + "'"};
         }},
        {"--orbit", "", "orbit figures and energies in the CSV rows, measured run in the summary",
         [](Options& o, const std::string&, const std::string&) { o.orbite = true; }},
        {"--zoom", "F", "zoom factor of the picture, 0.25 to 5 (default 2.5, as at start-up)",
         [](Options& o, const std::string& n, const std::string& v) {
             o.situation.zoom = nombreBorne(n, v, 0.25, 5, "");
         }},
        {"--png", "FILE", "save the picture of the window after the run as a PNG file",
         [](Options& o, const std::string& n, const std::string& v) {
             o.png = fichierAEcrire(n, v);
         }},
        {"--caption", "",
         "a caption band below the --png picture: case, conditions, time step, frame, run time",
         [](Options& o, const std::string&, const std::string&) { o.legende = true; }},
        {"--lang", "fr|en",
         "language of the captions, labels, --csv-fr headers and messages (default: the locale's)",
         [](Options&, const std::string& n, const std::string& v) {
             // Only checks the code, because main installed the language from langueDeLaLigne
             // before the options were read; any choice other than fr or en, including
             // Automatique, is refused.
             auto choix = choixDuCode(v);
             if (!choix || *choix == ChoixLangue::Automatique)
                 throw Usage{n + ": expected fr or en, got '" + v + "'"};
         }},
        {"--size", "WxH",
         "size of the picture and of the map in pixels (default 1054x808, 15 twips a pixel)",
         taille},
        {"--map", "FILE", "save the map of the run's ground track (plate carree) as a PNG file",
         [](Options& o, const std::string& n, const std::string& v) {
             o.carte = fichierAEcrire(n, v);
         }},
        {"--continents", "", "draw the coastlines on the globe (\"Continents sur le globe\")",
         [](Options& o, const std::string&, const std::string&) { o.situation.continents = true; }},
        {"--projector", "",
         "projector mode (\"Mode projecteur\"): wide lines and projector colours in --png and "
         "--map",
         [](Options& o, const std::string&, const std::string&) { o.situation.projecteur = true; }},
        {"--vectors", "LIST",
         "vectors at the body in --png: a comma list of vitesse-rg, vitesse-rt, pesanteur (or "
         "aucun)",
         [](Options& o, const std::string& n, const std::string& v) {
             // vecteursDuTexte turns the list into a number stored in situation.vecteurs; main
             // treats any nonzero value as needing fonts for the labels.
             std::optional<int> vecteurs = vecteursDuTexte(v);
             if (!vecteurs)
                 throw Usage{n + ": expected a comma list of vitesse-rg, vitesse-rt, pesanteur (or aucun), got '" + v + "'"};
             o.situation.vecteurs = *vecteurs;
         }},
        {"--areas", "N",
         "the areas swept in equal times in --png (geocentric frame): N sectors a period, 4 to 12",
         [](Options& o, const std::string& n, const std::string& v) {
             // The value is read as a decimal, then refused unless whole: "6" gives six sectors,
             // while "6.5" gets the whole-number message.
             double x = nombreBorne(n, v, 4, 12, "sectors");
             if (x != std::floor(x))
                 throw Usage{n + ": expected a whole number of sectors from 4 to 12, got '" + v +
                             "'"};
             o.situation.aires = true;
             o.situation.secteurs = static_cast<int>(x);
         }},
        {"--areas-every", "S", "with --areas: sectors of S seconds each instead of a period over N",
         [](Options& o, const std::string& n, const std::string& v) {
             // DUREE_SECTEURS_MAX is the upper bound in seconds; the value is stored even without
             // --areas.
             o.situation.dureeSecteurs = nombreBorne(n, v, 1, DUREE_SECTEURS_MAX, "s");
         }},
        {"--pdf", "FILE",
         "save the worksheet of the run as a one-page PDF file (A4): the comment as the question, "
         "the conditions, the picture, the map, the graphs and the figures",
         [](Options& o, const std::string& n, const std::string& v) {
             o.pdf = fichierAEcrire(n, v);
         }},
        {"--paper", "a4|letter", "paper of the --pdf worksheet (default a4)",
         [](Options& o, const std::string& n, const std::string& v) {
             if (v != "a4" && v != "letter")
                 throw Usage{n + ": expected a4 or letter, got '" + v + "'"};
             // Any value other than these two was refused just above, so the choice is exact.
             o.fiche.papier = v == "letter" ? Papier::Letter : Papier::A4;
         }},
        {"--landscape", "", "the --pdf worksheet in landscape",
         [](Options& o, const std::string&, const std::string&) { o.fiche.paysage = true; }},
        {"--answers", "",
         "a second page to the --pdf worksheet, for the teacher: the measured figures",
         [](Options& o, const std::string&, const std::string&) { o.fiche.corrige = true; }},
        {"--ink", "", "the --png picture in ink-saving colours for printing (white background)",
         [](Options& o, const std::string&, const std::string&) { o.encre = true; }},
        {"--situation", "FILE", "start from the situation of a lesson file (.kestrune)",
         lireSituation},
        {"--write-situation", "FILE", "write the situation described into FILE, without running",
         [](Options& o, const std::string& n, const std::string& v) {
             o.ecrireSituation = fichierAEcrire(n, v);
         }},
        {"--comment", "TEXT",
         "comment for the class, kept by --write-situation, the question of --pdf (one line, <= "
         "4000 characters)",
         [](Options& o, const std::string& n, const std::string& v) {
             // refusCommentaire gives the reason a comment is refused, or "" when it is accepted.
             std::string refus = refusCommentaire(v);
             if (!refus.empty()) throw Usage{n + ": " + refus};
             o.situation.commentaire = v;
         }},
    };
    return table;
}

// A linear search of the table; it returns nullptr for a name not in it, which lireOptions reports
// as an unknown option.
const Option* trouverOption(const std::string& nom) {
    for (const Option& o : optionsConnues())
        if (nom == o.nom) return &o;
    return nullptr;
}

// Options that cannot go together, and the stop at the departure point, geocentric only.
// Where a name leads once its links are followed, also a link to a file not yet written: the
// file itself when it exists, else its folder's real path and its last name.
std::string cheminReel(std::string nom) {
    // Each turn either resolves the whole name or follows one symbolic link whose target does not
    // exist yet; 40 turns bound a cycle of links.
    for (int liens = 0; liens < 40; ++liens) {  // the system's own bound on a chain of links
        // realpath succeeds only when every part of the name exists.
        if (char* reel = ::realpath(nom.c_str(), nullptr)) {
            std::string r(reel);
            std::free(reel);
            return r;
        }
        char cible[4096];
        // A name that is not a link, or cannot be read as one, leaves the loop and is resolved
        // through its folder below.
        ssize_t n = ::readlink(nom.c_str(), cible, sizeof cible - 1);
        if (n <= 0) break;
        std::string lien(cible, static_cast<std::size_t>(n));
        std::size_t barre = nom.rfind('/');
        // An absolute target replaces the name, and a relative one is read from the link's own
        // folder: the link "out/a.png" pointing to "b.png" gives "out/b.png".
        nom = lien[0] == '/' || barre == std::string::npos ? lien : nom.substr(0, barre + 1) + lien;
    }
    // The name still does not exist, so its folder is resolved and the last name appended:
    // "./x.png" and "x.png" both give the current folder's real path followed by "/x.png".
    std::size_t barre = nom.rfind('/');
    std::string dossier = barre == std::string::npos ? "." : nom.substr(0, barre + 1);
    std::string dernier = barre == std::string::npos ? nom : nom.substr(barre + 1);
    if (char* reel = ::realpath(dossier.c_str(), nullptr)) {
        std::string r(reel);
        std::free(reel);
        return r + "/" + dernier;
    }
    // When even the folder cannot be resolved, the name is returned as given and compared as text.
    return nom;
}

// The same file: the same real path, or the same file reached by two hard links. A device
// (/dev/null) is no file one output could spoil for another.
bool memeFichier(const std::string& a, const std::string& b) {
    // Only a name that exists and is not a regular file is set aside here; a name not yet created
    // goes on to the comparisons.
    struct stat peripherique {};
    if (::stat(a.c_str(), &peripherique) == 0 && !S_ISREG(peripherique.st_mode)) return false;
    // Catches two spellings of one path, and a link to a file not yet written.
    if (cheminReel(a) == cheminReel(b)) return true;
    // Catches two hard links to one existing file: the same device and the same inode.
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// No output over another output of the command, nor over a situation file it reads.
void verifierSorties(const Options& o) {
    // Each output with its option's name, in the order in which conflicts between them are
    // reported.
    const std::pair<const char*, std::string> sorties[] = {
        {"--png", o.png},
        {"--map", o.carte},
        {"--pdf", o.pdf},
        {"--write-situation", o.ecrireSituation}};
    // Each pair is compared once, each output against the situations read and the outputs before
    // it: "--png a.png --map ./a.png" reports "--map: ./a.png is also the file of --png".
    for (std::size_t i = 0; i < std::size(sorties); ++i) {
        const auto& [option, fichier] = sorties[i];
        if (fichier.empty()) continue;
        // An output may not name the situation file read, whatever spelling or link reaches it.
        for (const std::string& lue : o.situationsLues)
            if (memeFichier(fichier, lue))
                throw Usage{std::string(option) + ": " + fichier + " is the situation read by --situation"};
        for (std::size_t j = 0; j < i; ++j)
            if (!sorties[j].second.empty() && memeFichier(fichier, sorties[j].second))
                throw Usage{std::string(option) + ": " + fichier + " is also the file of " +
                            sorties[j].first};
    }
}

// The outputs are checked first, then the pairs of options; the first rule broken is the only one
// reported.
void verifierEnsemble(const Options& o, const std::set<std::string>& vues) {
    verifierSorties(o);
    // vues holds the option names written, so these rules are about what was typed, not about
    // values that came from a --situation file.
    if (vues.count("--speed-rg") && vues.count("--speed-rt"))
        throw Usage{"--speed-rg, --speed-rt: give one initial speed only, in one frame"};
    if (vues.count("--marker") && vues.count("--trace"))
        throw Usage{"--marker, --trace: choose one display mode"};
    // --csv-fr sets o.csv as well, so --every goes with either form.
    if (vues.count("--every") && !o.csv) throw Usage{"--every: goes with --csv"};
    if (vues.count("--csv") && vues.count("--csv-fr")) throw Usage{"--csv, --csv-fr: choose one form"};
    if (o.legende && o.png.empty()) throw Usage{"--caption: goes with --png"};
    if (o.encre && o.png.empty()) throw Usage{"--ink: goes with --png"};
    if (vues.count("--size") && o.png.empty() && o.carte.empty())
        throw Usage{"--size: goes with --png or --map"};
    if (!o.ecrireSituation.empty() &&
        (o.csv || !o.png.empty() || !o.carte.empty() || !o.pdf.empty()))
        throw Usage{
            "--write-situation: runs nothing, so goes without --csv, --png, --map and --pdf"};
    for (const char* option : {"--paper", "--landscape", "--answers"})
        if (vues.count(option) && o.pdf.empty())
            throw Usage{std::string(option) + ": goes with --pdf"};
    if (!o.ecrireSituation.empty() && (vues.count("--duration") || o.orbite))
        throw Usage{
            "--write-situation: a lesson file keeps no duration and no output, so goes "
            "without --duration and --orbit"};
    if (vues.count("--comment") && o.ecrireSituation.empty() && o.pdf.empty())
        throw Usage{"--comment: goes with --write-situation or --pdf"};
    // referentielDuVol gives the frame the run will be shown in, including one that comes from a
    // situation file; the refusal reports that frame as terr.
    if (vues.count("--stop-at-departure") && referentielDuVol(o.situation) == 1)
        throw Usage{
            "--stop-at-departure: accepted in the geocentric frame only (here the frame "
            "is terr; add --frame geo)"};
}

// Each word from argv[1] on is an option, either "--name=value" or "--name" followed by its value
// as the next word.
Options lireOptions(int argc, char** argv) {
    Options o;
    std::set<std::string> vues;
    for (int i = 1; i < argc; ++i) {
        std::string mot = argv[i], nom = mot, valeur;
        bool valeurJointe = false;
        std::string::size_type egal = mot.find('=');
        // Only words starting with "--" are split, at the first '=': "--comment=a=b" gives the
        // value "a=b".
        if (mot.rfind("--", 0) == 0 && egal != std::string::npos) {
            nom = mot.substr(0, egal);
            valeur = mot.substr(egal + 1);
            valeurJointe = true;
        }
        const Option* option = trouverOption(nom);
        if (!option) throw Usage{"unknown option '" + mot + "' (see " + PROGRAMME + " --help)"};
        // A second use of any option, switches included, is refused even under the other spelling,
        // e.g. "--dt 1 --dt=2".
        if (!vues.insert(nom).second) throw Usage{nom + ": given twice"};
        bool attendValeur = *option->valeur != '\0';
        if (!attendValeur && valeurJointe) throw Usage{nom + ": takes no value"};
        if (attendValeur && !valeurJointe) {
            if (i + 1 >= argc) throw Usage{nom + ": missing value " + option->valeur};
            // The next word is taken even when it looks like an option; the option's own check
            // then refuses it, e.g. "--altitude --csv" as not a number.
            valeur = argv[++i];
        }
        option->appliquer(o, nom, valeur);
    }
    // The cross checks see the situation as the options and any situation file left it;
    // bornerSituation adjusts it only after they pass.
    verifierEnsemble(o, vues);
    bornerSituation(o.situation);  // a file's stop at departure goes in the terrestrial frame
    return o;
}

// Prints on standard output; main then checks the write with sortieEcrite, so help that cannot be
// written exits with 1.
void aide() {
    std::printf("Usage: %s [OPTION]...\n", PROGRAMME);
    std::printf(
        "Flies one run of Kestrune without a window, with the program's own code, and prints\n"
        "its summary (and, with --csv, its readouts step by step) on standard output.\n\n");
    // One line for each option of the table, its name and value name padded to 22 columns, in the
    // table's order.
    for (const Option& o : optionsConnues()) {
        std::string gauche = std::string(o.nom) + (*o.valeur ? std::string(" ") + o.valeur : "");
        std::printf("  %-22s %s\n", gauche.c_str(), o.aide);
    }
    std::printf("  %-22s %s\n", "--help", "print this help and exit");
    std::fputs(aideBalayage().c_str(), stdout);
    // %% in the text prints a single '%'; the two %d print the summary's line count without
    // --orbit and with it.
    std::printf(
        "\nCases (the values of the menu \"Cas Particuliers\", exactly, as in the window:\n"
        "7.39 km/s, 45 degrees):\n"
        "  %s\n"
        "Conditions not given keep the case's values, else those of the start-up (15000 km, 0 "
        "km/s,\n"
        "latitude 0, azimuth 90, angle 0). The options act in the order a user would in the\n"
        "window: case, time step, rotation, frame, conditions, display mode, stop at departure.\n"
        "\nLesson files: --situation FILE starts from the file's situation. The options are read\n"
        "in the order given: the file replaces the situation the options before it described,\n"
        "the options after it change it (--case after it gives the case's conditions, time step\n"
        "and display again). --write-situation FILE writes the situation described, complete,\n"
        "into FILE and runs nothing (so it goes without --csv, --png, --orbit and --duration: a\n"
        "lesson file keeps no duration); the window opens it with its menu \"Fichier\".\n"
        "\nThe run ends as in the window (impact 35 km above the ground: 'impact'; back at the\n"
        "departure point with --stop-at-departure: 'depart') or after round(duration / dt)\n"
        "steps ('duration'). As in the window, the return is first looked for on the picture,\n"
        "so its step depends on --zoom; where the picture misses it, the physical return (the\n"
        "body crossing again the direction of its departure point) ends the run, and the\n"
        "message says so. The measured period is always the physical return's.\n"
        "\nCSV (--csv): a header line, then one row every N steps and the last step:\n"
        "  t_s,x_m,y_m,z_m,vx_ms,vy_ms,vz_ms,altitude,speed_rg,speed_rt,message\n"
        "  t_s run time after the step (s); x..vz geocentric position (m) and velocity (m/s)\n"
        "  after the step, in full precision; altitude (km), speed_rg and speed_rt (km/s): the\n"
        "  window's readouts; message: the message line on the first row and where it changed\n"
        "  since the row before (empty otherwise).\n"
        "With --orbit each row goes on with the osculating orbit of the step (the Kepler orbit\n"
        "of its position and velocity, mu = G0 x RT^2) and the specific energies:\n"
        "  ...,message,a_km,e,perigee_km,apogee_km,period_s,inclination_deg,ek_mj_kg,ep_mj_kg,"
        "em_mj_kg\n"
        "  a_km semi-major axis (negative when the orbit is open), e eccentricity, perigee_km\n"
        "  and apogee_km altitudes above the 6380 km radius, period_s Kepler's third law,\n"
        "  inclination_deg on the equator, ek, ep, em kinetic, potential and total energy per\n"
        "  kilogram (MJ/kg); apogee_km and period_s are empty when the orbit is open (total\n"
        "  energy >= 0), inclination_deg when the motion is purely radial.\n"
        "--csv-fr writes the same columns for a French spreadsheet: French headers with their\n"
        "units (t (s);x (m);...;Altitude (km);...), a semicolon between fields, a decimal comma.\n"
        "\nSummary: always the last %d lines (%d with --orbit), 'key: value':\n"
        "  end: impact|depart|duration\n"
        "  steps: number of steps flown\n"
        "  time: the time readouts (days J, hours h, minutes min) as the window shows them\n"
        "  time_s: run time after the last step, s\n"
        "  altitude_km, speed_rg_kms, speed_rt_kms: the last readouts (speed_rt empty in geo)\n"
        "  message: the message line\n"
        "  with --orbit: altitude_min_km, altitude_max_km (lowest and highest altitude of the\n"
        "  body over the run), period_measured_s (time between its last two passages in the\n"
        "  direction of its departure point seen from the Earth's centre, the launch counting as\n"
        "  the first; empty before a first return), period_kepler_s (Kepler's period of the\n"
        "  last step's orbit; empty when open)\n"
        "\nGuided lessons: --lesson FILE flies each step of a guided lesson (.kestrune-lecon) from "
        "its\n"
        "situation for its duration and prints, for each, the figure the step asks for, measured,\n"
        "and the lesson's example prediction with its difference in %% and whether it is within\n"
        "the step's tolerance:\n"
        "  step,figure,unit,measured,example,difference_pct,within\n"
        "then 'lesson: OK'; exit status 1 when an example is outside its tolerance or a figure is\n"
        "missing (a range without an impact), 2 when the file cannot be read.\n"
        "\nWorksheet (--pdf): one page, A4 portrait unless --paper letter or --landscape: the\n"
        "situation's name and the date, blanks for the name and the class, the comment of the\n"
        "situation (or --comment) as the question with lines to answer, the conditions, the time\n"
        "step and the frame, the picture drawn in lines in ink-saving colours, the map of the\n"
        "ground track, the three graphs of \"Mesures\" and its figures (a, e, perigee, apogee,\n"
        "periods), the situation file named at the foot; --answers adds the teacher's page of\n"
        "measured figures. In the language of --lang.\n"
        "\nThe PNG and PDF files are written whole or not at all: an earlier file of that name is "
        "replaced\n"
        "only once the new picture is complete, and kept when it cannot be (full disk, size\n"
        "limit). It does not depend on standard output: a reader that stops early (| head)\n"
        "does not prevent it; without a PNG, a map or a --pdf sheet to write, such a reader stops\n"
        "the run.\n"
        "\nExit status: 0 done; 1 the standard output, the PNG or PDF file or the situation file\n"
        "could not be written (one line on standard error for each); 2 bad usage, also a --png or\n"
        "--write-situation file that is a folder or cannot be created, two outputs naming one\n"
        "file, an output naming the situation read (one line on standard error, nothing run or\n"
        "written).\n",
        nomsDesCas().c_str(), NB_LIGNES_RESUME, NB_LIGNES_RESUME + NB_LIGNES_MESURES);
}

// The language the command line asks for (--lang), else the locale's; an unknown code is refused
// later with the other options.
Langue langueDeLaLigne(int argc, char** argv) {
    // Scanned before the options are checked, so the messages about a refused command line are
    // already in that language; the last --lang or --lang= wins.
    std::optional<ChoixLangue> choix;
    for (int i = 1; i < argc; ++i) {
        std::string mot = argv[i];
        // An unknown code gives no choice, so the locale's language is used, and lireOptions
        // refuses the code afterwards.
        if (mot == "--lang" && i + 1 < argc) choix = choixDuCode(argv[i + 1]);
        if (mot.rfind("--lang=", 0) == 0) choix = choixDuCode(mot.substr(7));
    }
    return langueChoisie(choix.value_or(ChoixLangue::Automatique), lireEnvironnement());
}

// Looked for in every word, even one that is another option's value, and before any check:
// "--altitude 1 --help" prints the help.
bool demandeAide(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string mot = argv[i];
        if (mot == "--help" || mot == "-h") return true;
    }
    return false;
}

// Written by its size, so the row needs no terminating zero; nothing is flushed here, and errors
// show later through ferror and sortieEcrite.
void ecrireLigne(const std::string& ligne) {
    std::fwrite(ligne.data(), 1, ligne.size(), stdout);
    std::fputc('\n', stdout);
}

// Everything printed has reached standard output; false, with the line on standard error, if not.
bool sortieEcrite() {
    // fflush pushes out what is still buffered; ferror also catches an earlier write that already
    // failed on the stream.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    std::fprintf(stderr, "%s: cannot write the standard output\n", PROGRAMME);
    return false;
}

// The picture encoded in memory, then written by the program's safe writer: into a new file
// beside the target that replaces it once complete. A device or a pipe (/dev/stdout, /dev/full)
// cannot be replaced that way: it is written into directly.
bool enregistrerPNG(const QImage& image, const std::string& fichier, const char* option = "--png") {
    // An empty message means the file was written; any other message is printed on one line, its
    // whitespace collapsed by simplified, after the option's name.
    QString erreur = ecrireImagePng(CheminFichier(fichier.c_str()), image, true);
    if (erreur.isEmpty()) return true;
    std::fprintf(stderr, "%s: %s: %s\n", PROGRAMME, option, erreur.simplified().toStdString().c_str());
    return false;
}

// The map of the run's ground track, on a white picture of the given size (15 twips a pixel);
// without coastline data, one line on standard error and a map without land.
QImage carteDuVol(const SuiviCarte& suivi, int largeur, int hauteur, Allure allure) {
    // A white background; the frame is given in twips, so 1054 pixels at 96 dpi give 15810 twips.
    QtSurface surface(largeur, hauteur, DPI, RGB(255, 255, 255));
    surface.allure(allure);
    // When the coastlines are missing, one line says so and the map is still drawn, so --map does
    // not fail for that reason.
    const Cotes& cotes = cotesTerrestres();
    if (cotes.vide())
        std::fprintf(stderr, "%s: --map: no coastlines (%s); the map is drawn without land\n",
                     PROGRAMME, cotes.erreur.c_str());
    CadreCarte cadre = cadreCarte(largeur * 1440.0 / DPI, hauteur * 1440.0 / DPI);
    dessinerCarte(surface, cadre, suivi.contenu(&cotes));
    return surface.image();
}

// The --png picture: in ink colours when asked, the vectors and the swept areas over it, then
// with its caption band.
QImage imageDuVol(const QtSurface& surface, const Options& o, const Bilan& b, Allure allure) {
    const QImage& image = surface.image();
    // With --ink the window's picture is turned into ink colours first and the overlay is painted
    // in the ink allure, so both match; otherwise the allure given, document or projector.
    QImage vue = o.encre ? enEncre(image, allure) : image;
    PeintureCalque peinture;
    // The overlay takes the surface's scale and background, so it is drawn at the picture's own
    // scale.
    peinture.echelle = surface.echelleImage();
    peinture.allure = o.encre ? Allure::Encre : allure;
    peinture.fond = couleurAllure(peinture.allure, surface.fond());
    peinture.cadre = QRectF(0, 0, vue.width(), vue.height());
    vue = avecCalque(vue, b.calque, peinture);
    // The caption band is added last, below the picture and its overlay.
    QImage resultat = o.legende ? avecLegende(vue, b.legende) : vue;
    // The resolution the picture is drawn at, whether or not fonts were needed (an application
    // for them would give its screen's).
    const int pointsParMetre = static_cast<int>(std::lround(DPI / 0.0254));
    resultat.setDotsPerMeterX(pointsParMetre);
    resultat.setDotsPerMeterY(pointsParMetre);
    return resultat;
}

// The worksheet of the run, drawn from its program at the end of the run and written by the
// program's safe writer; a device (/dev/stdout) is written into directly.
bool ecrireFiche(Contexte& k, const Options& o, const Enregistreur& enregistreur,
                 const TableResultats& resultats, const SuiviCarte& carte) {
    // The worksheet's foot names only the last part of the situation file read:
    // "cours/orbite.kestrune" gives "orbite.kestrune"; with no file read it stays empty.
    std::string fichier;
    if (!o.situationsLues.empty()) {
        const std::string& lu = o.situationsLues.back();
        fichier = lu.substr(lu.rfind('/') == std::string::npos ? 0 : lu.rfind('/') + 1);
    }
    const VolPourFiche vol{k,      enregistreur, resultats.lignes(),
                           &carte, fichier,      o.situation.commentaire};
    // preparerFiche builds the sheet from the run's recorder, its result rows and its ground
    // track; an empty message means the file was written.
    QString erreur =
        ecrireFichePdf(CheminFichier(o.pdf.c_str()), preparerFiche(vol, o.fiche), o.fiche, true);
    if (erreur.isEmpty()) return true;
    std::fprintf(stderr, "%s: --pdf: %s\n", PROGRAMME, erreur.simplified().toStdString().c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Set before anything reads or prints a number; main sets it again after creating a Qt
    // application.
    std::setlocale(LC_ALL, "C");  // a point in the readouts and in the numbers read
    // A closed pipe or a file-size limit makes the write fail with an error that is reported,
    // instead of ending the program before the picture is saved.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // The help comes before any option is checked, and exits with 0 or 1 depending on whether
    // standard output took it.
    if (demandeAide(argc, argv)) {
        aide();
        return sortieEcrite() ? 0 : 1;
    }
    // Installed before the options are read, so that usage messages come in the chosen language;
    // no application object exists yet.
    installerLangue(nullptr, langueDeLaLigne(argc, argv));
    Options o;
    DemandeBalayage balayage;
    std::string lecon;
    try {
        // --lesson is taken out first; with it, the command runs the lesson and nothing else.
        argc = extraireLecon(argc, argv, lecon);
        // Every remaining word must be a --lang word or the word after "--lang": "--lesson L
        // --lang en" passes, while "--lesson L --csv" is refused.
        if (!lecon.empty()) {
            // A lesson's steps carry their situations and durations: only the language goes with
            // it.
            for (int i = 1; i < argc; ++i)
                if (std::string(argv[i]).rfind("--lang", 0) != 0 &&
                    !(i > 1 && std::string(argv[i - 1]) == "--lang"))
                    throw Usage{std::string("--lesson: goes alone (with --lang), not with '") +
                                argv[i] + "'"};
            // executerLecon's own status, 0, 1 or 2, becomes the program's exit status.
            return executerLecon(lecon);
        }
        // The sweep's options are taken out before lireOptions, which would refuse them as
        // unknown; the other words keep their order.
        argc = extraireBalayage(argc, argv, balayage);
        o = lireOptions(argc, argv);
        if (balayage.demande() && !o.pdf.empty())
            throw Usage{"--pdf: a worksheet is of one run, so goes without a sweep"};
        // The sweep is told about --csv only in its point form, since --csv-fr is accepted with a
        // sweep.
        if (balayage.demande())
            verifierBalayage(balayage, o.situation, o.csv && !o.tableur, !o.png.empty(), !o.carte.empty(),
                             !o.ecrireSituation.empty(), o.orbite);
    } catch (const Usage& u) {
        // Both kinds of refusal print one line and exit with 2, before anything is run or written.
        std::fprintf(stderr, "%s: %s\n", PROGRAMME, u.texte.c_str());
        return 2;
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "%s: %s\n", PROGRAMME, e.what());
        return 2;
    }
    if (balayage.demande()) {
        // The machine table's words (the columns, the ends, the cases) are the program's own,
        // whatever the language; the spreadsheet's are in the language asked for.
        if (!o.tableur) installerLangue(nullptr, Langue::Francais);
        // The sweep returns its own status, so the single run below is not reached; it writes
        // CSV_TABLEUR with --csv-fr, else CSV_POINT.
        return executerBalayage(balayage, o.situation, o.tableur ? CSV_TABLEUR : CSV_POINT);
    }
    // Writing a situation runs nothing; verifierEnsemble has already refused a run's outputs
    // alongside it.
    if (!o.ecrireSituation.empty()) {
        QString erreur = ecrireFichierSituation(CheminFichier(o.ecrireSituation.c_str()),
                                                situationComplete(o.situation));
        // 0 once written; otherwise one line on standard error and status 1.
        if (erreur.isEmpty()) return 0;
        std::fprintf(stderr, "%s: --write-situation: %s\n", PROGRAMME,
                     erreur.simplified().toStdString().c_str());
        return 1;
    }
    // The caption's text and the labels of the vectors and areas need fonts, which only a GUI
    // application has: one without a screen.
    std::unique_ptr<QGuiApplication> polices;
    // Fonts are needed for the worksheet, for a caption, or for the labels of vectors or areas in
    // the PNG.
    if (!o.pdf.empty() || o.legende ||
        (!o.png.empty() && (o.situation.vecteurs != 0 || o.situation.aires))) {
        // Set before the application is created, so that Qt opens no screen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt's notes on its set-up (no runtime folder, and the like) are not the program's output.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& m) {
            // Only critical and fatal messages are printed, after the program's name; Qt's lesser
            // notes are dropped.
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "%s: %s\n", PROGRAMME, m.toLocal8Bit().constData());
        });
        // The worksheet's graphs are the panel "Mesures"'s, which are widgets.
        if (!o.pdf.empty())
            polices = std::make_unique<QApplication>(argc, argv);
        else
            polices = std::make_unique<QGuiApplication>(argc, argv);
        // Creating a Qt application may set the locale from the environment, so C is set again to
        // keep the point in numbers.
        std::setlocale(LC_ALL, "C");
    }
    std::unique_ptr<QtSurface> surface;
    // Only --png draws into a real picture, at the --size given.
    if (!o.png.empty()) surface = std::make_unique<QtSurface>(o.largeur, o.hauteur, DPI);
    // Without a picture, the run is drawn nowhere, but its points are still stored for the sheet.
    SurfaceNulle nulle;
    // Three cases: the picture with --png, the null surface with --pdf alone, and nullptr when
    // neither is asked for.
    Surface* dessin = surface         ? static_cast<Surface*>(surface.get())
                      : o.pdf.empty() ? nullptr
                                      : &nulle;
    SuiviVol::Sortie sortie;
    // Without --csv the output stays empty and no row is written; --csv-fr sets o.csv as well.
    if (o.csv || o.tableur) sortie = ecrireLigne;
    SuiviCarte suiviCarte;
    Enregistreur enregistreur;
    TableResultats resultats;
    std::vector<Observateur*> suivis;
    // The ground track is followed for the map and for the worksheet; the recorder and the result
    // table are used only for the worksheet.
    if (!o.carte.empty() || !o.pdf.empty()) suivis.push_back(&suiviCarte);
    if (!o.pdf.empty()) suivis.insert(suivis.end(), {&enregistreur, &resultats});
    // Stays true without --pdf, so the worksheet counts in the exit status only when one is asked
    // for.
    bool ficheFaite = true;
    // Handed to executer, which calls it with its Contexte; the sheet needs that context together
    // with the data its observers gathered.
    auto fiche = [&](Contexte& k) {
        if (o.pdf.empty()) return;
        ficheFaite = ecrireFiche(k, o, enregistreur, resultats, suiviCarte);
    };
    // A reader gone (| head) stops the rows, and the run when no picture or map waits for it.
    auto sortieFermee = [] { return std::ferror(stdout) != 0; };
    // Flies the situation with rows every o.tous steps, and returns in the Bilan what the summary,
    // the caption and the overlay are drawn from.
    Bilan b = executer(o.situation, dessin, o.tous, sortie, o.orbite, suivis, sortieFermee,
                       o.tableur ? CSV_TABLEUR : CSV_POINT, fiche);
    // The summary follows the rows on standard output; the write is checked just below.
    std::fputs(resume(b).c_str(), stdout);
    // The picture is saved whether or not standard output could take the summary.
    bool sortieFaite = sortieEcrite();
    // projecteur may be unset, which counts as false and gives the document allure.
    const Allure allure = o.situation.projecteur.value_or(false) ? Allure::Projecteur : Allure::Document;
    // Each file is attempted even when an earlier output failed, and each failure prints its own
    // line.
    bool imageFaite = !surface || enregistrerPNG(imageDuVol(*surface, o, b, allure), o.png);
    bool carteFaite =
        o.carte.empty() ||
        enregistrerPNG(carteDuVol(suiviCarte, o.largeur, o.hauteur, allure), o.carte, "--map");
    // 1 when any of standard output, the picture, the map or the worksheet failed, 0 otherwise.
    return sortieFaite && imageFaite && carteFaite && ficheFaite ? 0 : 1;
}
