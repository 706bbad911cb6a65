#pragma once
// The lesson file of a situation, without the file: its keys and their texts, both ways.
//
//   [Kestrune]   version (1), commentaire
//   [Conditions] cas, altitude_km, vitesse_rg_kms, vitesse_rt_kms (empty: no value),
//                latitude_deg, azimut_deg, angle_deg, vitesse_donnee (rg|rt), pas_s
//   [Affichage]  referentiel (geo|terr), mode (mobile|trace),
//                projection (aucune|avec-trajectoire|seule), rotation_terre (0|1),
//                arret_depart (0|1), continents (0|1), projecteur (0|1),
//                image_principale (globe|carte|graphiques),
//                vecteurs (a list of vitesse-rg, vitesse-rt, pesanteur, or aucun),
//                aires (0|1), aires_secteurs (4 to 12), aires_duree_s (0: a period over them)
//   [Vue]        azimut_deg, elevation_deg, zoom, centrage
//
// Numbers are written with a point and the fewest digits that read back as the same double.
// Reading never trusts the text: an unknown key is ignored; a missing key leaves the value of the
// case named, else that of the start-up; a number beyond the bounds of its editor is brought back
// to the bound, as the editor does; a value that is not a number or not one of the words, NaN,
// infinity, a missing or newer version: the whole file is refused with one message.
#include <map>
#include <optional>
#include <string>

#include "Simulation.h"

namespace kestrune {

constexpr int VERSION_SITUATION = 1;

// "Groupe/cle" -> text, as an INI file holds them.
using ClesSituation = std::map<std::string, std::string>;

// The shortest text of x that reads back as x exactly, with a point: "7.39", "0.30000000000000004".
std::string texteExact(double x);

// Every key of the situation (unset conditions as empty texts, unset view keys left out).
ClesSituation versCles(const Situation& s);

// Every key a situation file may hold ("Groupe/cle"), as the program writes them.
bool cleDesSituations(const std::string& nom);

struct LectureSituation {
    std::optional<Situation> situation;  // set when the keys make a situation
    std::string erreur;                  // otherwise why not, in French, for the user
};
LectureSituation depuisCles(const ClesSituation& cles);

// Longest duration of a sector of the swept areas, s (a year).
constexpr double DUREE_SECTEURS_MAX = 31622400;

// A value without the blanks, tabs and line ends around it.
std::string sansBlancs(const std::string& t);
// A text of a file quoted in a message («…»), cut after its 60th character (never inside one).
std::string guillemets(const std::string& t);

// "vitesse-rg,pesanteur" -> the vectors' bits; "aucun" -> 0; anything else -> none.
std::optional<int> vecteursDuTexte(const std::string& texte);
std::string texteDesVecteurs(int vecteurs);

// The values held within their bounds, as the editor and the view controls hold them; the stop at
// the departure point and the ground track dropped in the frame where their boxes are disabled.
void bornerSituation(Situation& s);

}  // namespace kestrune
