#include "Legende.h"

#include "Disposition.h"
#include "Nombres.h"
#include "PasDeTemps.h"
#include "Simulation.h"
#include "SituationProgramme.h"

namespace kestrune {

std::string nomAfficheDuCas(const Contexte& k) {
    if (const CasNomme* c = casDeInfo(k.e.INFO)) {
        for (const DescriptionMenu& d : menusDessines())
            if (d.ctl == c->menu) return d.legende;
    }
    return "Conditions choisies";
}

std::vector<std::string> legendeDuVol(const Contexte& k) {
    const Controles& ui = *k.ui;
    std::vector<std::string> lignes{nomAfficheDuCas(k)};
    for (int debut : {0, 3}) {
        std::string conditions;
        for (int i = debut; i < debut + 3; ++i)
            conditions += (i > debut ? " ; " : "") + ui.texte(CmdVar(i));
        lignes.push_back(conditions);
    }
    std::string temps;
    for (Indicateur i : {Indicateur::Jours, Indicateur::Heures, Indicateur::Minutes}) {
        std::string t = k.tableau[i];
        t.erase(0, t.find_first_not_of(' '));
        if (!t.empty()) temps += (temps.empty() ? "" : " ") + t;
    }
    if (temps.empty()) temps = "pas encore lancé";
    lignes.push_back("Pas de temps : " + formePlain(pasEcrit(dixiemesDuPas(k.e.PCI[5]))) + " s ; " +
                     (k.e.REF == 1 ? "référentiel terrestre" : "référentiel géocentrique") +
                     " ; temps du vol : " + temps);
    return lignes;
}

}  // namespace kestrune
