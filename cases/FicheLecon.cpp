/*
 * Builds the texts of a guided lesson's sheet from a Lecon. `bloc` writes each step's block with
 * its question, hint and prediction blank. `reponse` writes each step's answer from a measured
 * figure. `contenuFicheLecon` puts them together with the sheet's headings and footer.
 */
#include "FicheLecon.h"

#include "FormeFrancaise.h"
#include "JugementLecon.h"
#include "Traduire.h"

namespace kestrune {

namespace {

// The blank a prediction is written on: dots, then the unit.
constexpr const char* BLANC = "……………………";

// Steps are numbered from 1 for the reader: index 0 of 5 steps gives «Étape 1 sur 5». The hint and
// the prediction line stay "" when the step has none.
BlocEtapeFiche bloc(const EtapeLecon& e, std::size_t i, std::size_t n) {
    BlocEtapeFiche b;
    //: A lesson sheet's step: %1 the step, %2 the number of steps.
    b.titre = remplir(traduire("FicheLecon", "Étape %1 sur %2"),
                      {std::to_string(i + 1), std::to_string(n)});
    b.question = e.question;
    if (!e.indice.empty()) b.indice = remplir(traduire("FicheLecon", "Indice : %1"), {e.indice});
    if (e.figure) {
        // The unit may be empty, which leaves the template's last space at the end; the loop after
        // the template trims it.
        const std::string unite = uniteDeLaFigure(*e.figure);
        //: %1 the figure's name, %2 the blank, %3 its unit (may be empty).
        b.prevision = remplir(traduire("FicheLecon", "Votre prévision (%1) : %2 %3"),
                              {nomDeLaFigure(*e.figure), BLANC, unite});
        while (!b.prevision.empty() && b.prevision.back() == ' ') b.prevision.pop_back();
    }
    return b;
}

// Chooses among three texts: a step without a figure is one to observe, a figure the flight did
// not yield (m empty) says so, and otherwise the value is shown with the step's tolerance.
ReponseEtapeFiche reponse(const EtapeLecon& e, std::size_t i, const std::optional<double>& m) {
    ReponseEtapeFiche r;
    r.titre = remplir(traduire("FicheLecon", "Étape %1"), {std::to_string(i + 1)});
    if (!e.figure) {
        r.texte = traduire("FicheLecon", "une étape pour observer.");
    } else if (!m) {
        r.texte = remplir(traduire("FicheLecon", "ce vol ne donne pas : %1."),
                          {nomDeLaFigure(*e.figure)});
    } else {
        //: %1 the figure's name, %2 its value with its unit, %3 the tolerance in %.
        r.texte = remplir(traduire("FicheLecon", "%1 : %2 (à %3 % près)"),
                          {nomDeLaFigure(*e.figure), texteFigure(*e.figure, *m),
                           nombreFrancais(e.tolerancePct, 3)});
    }
    r.note = e.note;
    return r;
}

}  // namespace

ContenuFicheLecon contenuFicheLecon(const Lecon& l, const std::string& fichier,
                                    const std::string& date,
                                    const std::vector<std::optional<double>>* mesures) {
    ContenuFicheLecon f;
    f.programme = "Kestrune";
    f.titre = l.titre;
    f.introduction = l.introduction;
    f.date = date;
    f.nom = traduire("Fiche", "Nom :");
    f.classe = traduire("Fiche", "Classe :");
    const std::size_t n = l.etapes.size();
    for (std::size_t i = 0; i < n; ++i) f.etapes.push_back(bloc(l.etapes[i], i, n));
    // The answers page is made only when the measures match the steps one for one; with no
    // measures or a different count, titreCorrige and reponses stay empty. The footer likewise
    // stays "" when no file is named.
    if (mesures && mesures->size() == n) {
        f.titreCorrige = traduire("FicheLecon", "Corrigé");
        for (std::size_t i = 0; i < n; ++i)
            f.reponses.push_back(reponse(l.etapes[i], i, (*mesures)[i]));
    }
    //: The sheet's foot: %1 the lesson's file.
    if (!fichier.empty())
        f.pied =
            remplir(traduire("FicheLecon", "Leçon : %1 (Fichier → Ouvrir une leçon…)"), {fichier});
    return f;
}

}  // namespace kestrune
