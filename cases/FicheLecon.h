#pragma once
// The sheet of a guided lesson: its title and introduction, then one block per step with the
// question, the hint and a blank for the class's prediction in the figure's unit; on request a
// page «Corrigé» with each step's figure measured by flying the step as the window flies it.
#include <optional>
#include <string>
#include <vector>

#include "Lecon.h"

namespace kestrune {

struct BlocEtapeFiche {
    std::string titre;      // «Étape 2 sur 5»
    std::string question;   // as the teacher wrote it
    std::string indice;     // «Indice : …», "" when none
    std::string prevision;  // «Votre prévision (Période) : … s», "" for a step to observe
};

struct ReponseEtapeFiche {
    std::string titre;  // «Étape 2»
    std::string texte;  // «Période : 6 306,8 s (à 3 % près)», or why there is none
    std::string note;   // the teacher's note, "" when none
};

// The sheet's texts, in the program's language.
struct ContenuFicheLecon {
    std::string programme, titre, introduction, date, nom, classe;
    std::vector<BlocEtapeFiche> etapes;
    std::string titreCorrige;
    std::vector<ReponseEtapeFiche> reponses;  // empty: no answers page
    std::string pied;                         // the lesson's file
};

// mesures: each step's figure (mesurerEtape), or nothing for no answers page; as many as steps.
ContenuFicheLecon contenuFicheLecon(const Lecon& l, const std::string& fichier,
                                    const std::string& date,
                                    const std::vector<std::optional<double>>* mesures);

}  // namespace kestrune
