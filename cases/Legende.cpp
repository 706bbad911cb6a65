/*
 * Builds the texts that name a run. legendeDuVol takes the displayed case name from
 * nomAfficheDuCas, then two lines of three conditions read from the controls' texts, then a band
 * with the time step, the frame and the time read from the dashboard. nomAfficheDuCas compares the
 * conditions recorded with the name against the current ones.
 */
#include "Legende.h"

#include <algorithm>

#include "Disposition.h"
#include "FormeFrancaise.h"
#include "Nombres.h"
#include "PasDeTemps.h"
#include "Simulation.h"
#include "SituationProgramme.h"
#include "Traduire.h"

namespace kestrune {

// Gives "" when the control is not among the designed menus.
std::string legendeDuMenu(Ctl menu) {
    for (const DescriptionMenu& d : menusDessines())
        if (d.ctl == menu) {
            // A translated caption marks its access letter, which a name does not show.
            std::string nom = traduire("Disposition", d.legende);
            // The access-letter marks are dropped, so "&Aide" gives "Aide".
            nom.erase(std::remove(nom.begin(), nom.end(), '&'), nom.end());
            return nom;
        }
    return "";
}

// The name is kept only while MDVI and all six values, both the empty flag and the number, equal
// the recorded ones; any difference appends the "modified" mark.
std::string nomAfficheDuCas(const Contexte& k) {
    const ConditionsNommees& n = k.nommees;
    if (n.nom.empty()) return traduire("Legende", "Conditions choisies");
    bool memes = n.mdvi == k.e.MDVI;
    for (int i = 0; i < 6; ++i)
        memes = memes && n.valeurs[i].vide == k.e.VALVAR[i].vide && n.valeurs[i].v == k.e.VALVAR[i].v;
    //: The name of a case whose conditions were changed since.
    return memes ? n.nom : remplir(traduire("Legende", "%1 (modifié)"), {n.nom});
}

std::vector<std::string> legendeDuVol(const Contexte& k) {
    const Controles& ui = *k.ui;
    std::vector<std::string> lignes{nomAfficheDuCas(k)};
    // Conditions 0 to 2 form one line and 3 to 5 the next, each joined by " ; ".
    for (int debut : {0, 3}) {
        std::string conditions;
        for (int i = debut; i < debut + 3; ++i)
            conditions += (i > debut ? " ; " : "") + virgulesDecimales(ui.texte(CmdVar(i)));
        lignes.push_back(conditions);
    }
    std::string temps;
    // Leading blanks are stripped from each indicator and empty ones are skipped, so a two-hour
    // run shows only its hours and minutes.
    for (Indicateur i : {Indicateur::Jours, Indicateur::Heures, Indicateur::Minutes}) {
        std::string t = k.tableau[i];
        t.erase(0, t.find_first_not_of(' '));
        if (!t.empty()) temps += (temps.empty() ? "" : " ") + t;
    }
    if (temps.empty()) temps = traduire("Legende", "pas encore lancé");
    // REF 1 means terrestrial; any other value means geocentric.
    const std::string referentiel = k.e.REF == 1 ? traduire("Legende", "référentiel terrestre")
                                                 : traduire("Legende", "référentiel géocentrique");
    //: The caption band of a picture: %1 the time step in s, %2 the frame, %3 the time of flight.
    lignes.push_back(
        remplir(traduire("Legende", "Pas de temps : %1 s ; %2 ; temps du vol : %3"),
                {decimalesFrancaises(pasEcrit(dixiemesDuPas(k.e.PCI[5])), 1), referentiel, temps}));
    return lignes;
}

}  // namespace kestrune
