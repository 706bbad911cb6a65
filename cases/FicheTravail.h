#pragma once
// The worksheet a teacher hands the class: one page with the run's situation, its picture and
// graphs, the figures to find and room to answer; a second page, the answers («Corrigé»), when
// asked. Here: what the sheet shows (the teacher's choice, kept in the settings as texts) and
// its texts, built from the program's state; the window and kestrune-sim paint them on a page.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Contexte.h"
#include "Enregistreur.h"
#include "Resultats.h"

namespace kestrune {

enum class Papier { A4, Letter };
// Where the sheet's figures come from: the readouts of "Mesures" the teacher ticked, or the
// last rows of "Résultats".
enum class SourceFigures { Mesures, Resultats };

constexpr int LIGNES_RESULTATS_MAX = 12;  // rows of "Résultats" a page holds

struct ChoixFiche {
    bool question = true;    // the situation's comment as the question, with lines to answer
    bool conditions = true;  // the six initial conditions, the time step, the frame
    bool image = true;       // the picture of the run (vectors, ink colours)
    bool carte = true;       // the map of the ground track, when the run has one
    bool graphiques = true;  // the three graphs of "Mesures"
    bool figures = true;
    SourceFigures source = SourceFigures::Mesures;
    // Readouts of "Mesures" shown (indices in lecturesMesures' order): by default a, e, the
    // perigee, the apogee, Kepler's period and the measured period.
    std::vector<int> lectures{1, 2, 3, 4, 5, 14};
    int lignesResultats = 5;  // 1 to LIGNES_RESULTATS_MAX
    bool corrige = false;     // the second page, for the teacher
    Papier papier = Papier::A4;
    bool paysage = false;

    bool operator==(const ChoixFiche& autre) const;
};

// The choice as keys and text values, for the user's settings; read back key by key, a key
// absent or a value not understood keeping its default (a settings file edited by hand never
// refuses the dialog).
std::vector<std::pair<std::string, std::string>> reglagesFiche(const ChoixFiche& c);
using ValeurReglage = std::function<std::optional<std::string>(const std::string& cle)>;
ChoixFiche lireChoixFiche(const ValeurReglage& valeur);

// Page size, mm, portrait.
double largeurPapierMm(Papier p);
double hauteurPapierMm(Papier p);

struct LigneFiche {
    std::string libelle, valeur;
};

// The sheet's texts, in the program's language (French by default).
struct ContenuFiche {
    std::string programme;    // «Kestrune»
    std::string titre;        // the case's name, «Conditions choisies», or the situation's file
    std::string date;         // as given by the caller, e.g. «14/12/2026»
    std::string nom, classe;  // «Nom :», «Classe :» before their blanks
    std::string titreQuestion, question;  // the comment; "" when none or not chosen
    std::string titreConditions;
    std::vector<LigneFiche> conditions;  // empty when not chosen
    std::string titreFigures;
    std::vector<LigneFiche> figures;    // readouts of "Mesures", with a blank to fill
    std::vector<std::string> colonnes;  // rows of "Résultats": the columns a page holds
    std::vector<std::vector<std::string>> lignes;
    std::string aucunVol;  // said where a run's figures are missing
    std::string titreCorrige;
    std::vector<LigneFiche> corrige;  // measured answers; empty when not asked
    std::string pied;                 // the situation file to open again, or why none
};

struct SourcesFiche {
    const Contexte& k;
    const Enregistreur& record;                   // the last run ("Mesures")
    const std::vector<LigneResultat>& resultats;  // the table "Résultats"
    std::string fichierSituation;  // the file the situation was opened from or saved to, or ""
    std::string commentaire;       // its comment for the class
    std::string date;
};

ContenuFiche contenuFiche(const SourcesFiche& s, const ChoixFiche& c);

// The figures of the answers page for one row of "Résultats": the period (measured when it
// was), a, e, T²/a³, perigee and apogee, the range after an impact; "—" where there is none.
std::vector<LigneFiche> figuresCorrige(const LigneResultat& l);

// Columns of "Résultats" a sheet shows (indices into colonnesResultats), the first ones first:
// a page shows as many as its width holds.
const std::vector<int>& colonnesFiche();

}  // namespace kestrune
