#pragma once
// A guided lesson: a title, an introduction and ordered steps, each a situation with a question,
// a prediction the class makes before "Lance", the figure of the run that answers it and the
// tolerance within which the prediction is right. The lesson file (.kestrune-lecon) is an INI
// text read by the situations' own reader, with the same limits and refusals:
//
//   [Kestrune]      version (1)
//   [Lecon]         titre, introduction
//   [Etape N]       situation (a .kestrune file beside the lesson, optional), question,
//                   figure (periode|demi_grand_axe|excentricite|perigee|apogee|portee|kepler|
//                   altitude_max|duree), tolerance_pct (default 5), exemple (a prediction the
//                   teacher checks the lesson with, in the figure's unit), commandes (the
//                   controls the class may change: a comma list of altitude, vitesse, latitude,
//                   azimut, angle, pas; none by default), indice, note, duree_s (how long
//                   kestrune-sim flies the step, default 30 days)
//   [Etape N Conditions], [Etape N Affichage], [Etape N Vue]
//                   the step's situation written inline, with the keys of a situation file's
//                   groups (used when the step names no file)
//
// Steps are numbered from 1 without a gap, at most ETAPES_MAX. Every text is one line of at most
// COMMENTAIRE_MAX characters, as a situation's comment.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FormatSituation.h"

namespace kestrune {

constexpr int VERSION_LECON = 1;
constexpr int ETAPES_MAX = 30;

// The run's figures a step may ask for, with their units.
enum class FigureLecon {
    Periode,       // s, measured (Kepler's when the run saw no return)
    DemiGrandAxe,  // km
    Excentricite,  // no unit
    Perigee,       // km above the 6380 km radius
    Apogee,        // km
    Portee,        // km along the ground, after an impact
    Kepler,        // T²/a³, s²/km³
    AltitudeMax,   // km, the highest over the run
    Duree,         // s, the run time at the end (to the impact)
};
const char* motDeLaFigure(FigureLecon f);  // "periode"
std::optional<FigureLecon> figureDuMot(const std::string& mot);
std::string nomDeLaFigure(FigureLecon f);    // «Période», translated
const char* uniteDeLaFigure(FigureLecon f);  // "s", "km", ""

// The controls of the editor a step may leave to the class.
enum class CommandeLecon { Altitude, Vitesse, Latitude, Azimut, Angle, Pas };
const char* motDeLaCommande(CommandeLecon c);

struct EtapeLecon {
    std::string fichierSituation;  // the file beside the lesson, "" for an inline situation
    Situation situation;           // the step's situation (read from the file or inline)
    std::string question, indice, note;
    std::optional<FigureLecon> figure;  // none: a step to observe, without a prediction
    double tolerancePct = 5;
    std::optional<double> exemple;
    std::vector<CommandeLecon> commandes;
    double duree = DUREE_DEFAUT;  // s, for kestrune-sim
};

struct Lecon {
    std::string titre, introduction;
    std::vector<EtapeLecon> etapes;
};

struct LectureLecon {
    std::optional<Lecon> lecon;
    std::string erreur;  // when no lesson: why, in French, for the user
};

// The situation of a file named by a step, read by the caller (beside the lesson's file).
using SituationVoisine = std::function<LectureSituation(const std::string& nom)>;

// Never trusts the text: not an INI text, no or a newer version, a key the program does not
// write, a step without a question or a situation, a gap in the steps, a figure or a control that
// is not one of the words, a number that is not one, a text too long: the whole lesson is refused
// with one message naming the step.
LectureLecon lireLecon(std::string_view octets, const SituationVoisine& voisine);

// The text of the lesson's file; steps with a file name keep it, the others their situation
// inline. Read back, it gives the same lesson.
std::string ecrireLecon(const Lecon& l);

}  // namespace kestrune
