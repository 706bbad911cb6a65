#include "Legende.h"

#include "Disposition.h"
#include "FormeFrancaise.h"
#include "Nombres.h"
#include "PasDeTemps.h"
#include "Simulation.h"
#include "SituationProgramme.h"

namespace kestrune {

std::string legendeDuMenu(Ctl menu) {
    for (const DescriptionMenu& d : menusDessines())
        if (d.ctl == menu) return d.legende;
    return "";
}

std::string nomAfficheDuCas(const Contexte& k) {
    const ConditionsNommees& n = k.nommees;
    if (n.nom.empty()) return "Conditions choisies";
    bool memes = n.mdvi == k.e.MDVI;
    for (int i = 0; i < 6; ++i)
        memes = memes && n.valeurs[i].vide == k.e.VALVAR[i].vide && n.valeurs[i].v == k.e.VALVAR[i].v;
    return memes ? n.nom : n.nom + " (modifié)";
}

std::vector<std::string> legendeDuVol(const Contexte& k) {
    const Controles& ui = *k.ui;
    std::vector<std::string> lignes{nomAfficheDuCas(k)};
    for (int debut : {0, 3}) {
        std::string conditions;
        for (int i = debut; i < debut + 3; ++i)
            conditions += (i > debut ? " ; " : "") + virgulesDecimales(ui.texte(CmdVar(i)));
        lignes.push_back(conditions);
    }
    std::string temps;
    for (Indicateur i : {Indicateur::Jours, Indicateur::Heures, Indicateur::Minutes}) {
        std::string t = k.tableau[i];
        t.erase(0, t.find_first_not_of(' '));
        if (!t.empty()) temps += (temps.empty() ? "" : " ") + t;
    }
    if (temps.empty()) temps = "pas encore lancé";
    lignes.push_back("Pas de temps : " + decimalesFrancaises(pasEcrit(dixiemesDuPas(k.e.PCI[5])), 1) +
                     " s ; " +
                     (k.e.REF == 1 ? "référentiel terrestre" : "référentiel géocentrique") +
                     " ; temps du vol : " + temps);
    return lignes;
}

}  // namespace kestrune
