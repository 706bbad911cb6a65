/*
 * Builds the keyboard help text and the sentence that announces how a run ended. The shortcut
 * table is built once and shared. The help text reads each button's current caption, so it follows
 * any renamed or translated button. The announcement depends on k.fin and appends the elapsed
 * time, taken from the day, hour and minute readouts after trimming and joining them.
 */
#include "Raccourcis.h"

#include "Traduire.h"

namespace kestrune {

namespace {

// " 1 h" -> "1 h": the readouts of the time start with a blank for positive numbers.
std::string sansBlancs(const std::string& s) {
    size_t debut = s.find_first_not_of(' ');
    size_t fin = s.find_last_not_of(' ');
    // An empty or all-blank string has no non-blank character, so npos gives ""; otherwise fin is
    // at or after debut.
    return debut == std::string::npos ? "" : s.substr(debut, fin - debut + 1);
}

// Empty readouts are skipped, and the others are joined with single spaces: " 2", "" and " 14"
// give "2 14".
std::string tempsEcoule(const Controles& ui) {
    std::string t;
    for (Ctl c : {Ctl::TextJ, Ctl::TextTh, Ctl::TextOM}) {
        std::string partie = sansBlancs(ui.texte(c));
        if (partie.empty()) continue;
        t += (t.empty() ? "" : " ") + partie;
    }
    return t;
}

}  // namespace

const std::vector<Raccourci>& raccourcisDesCommandes() {
    // A function-local static, so it is built on the first call and the same vector is returned
    // afterwards. The names in touches are only marked for translation here; they are translated
    // when the help text is written.
    static const std::vector<Raccourci> table = {
        {"F5", "F5", Ctl::Cmd_MA},
        {"Esc", QT_TRANSLATE_NOOP("Raccourcis", "Échap"), Ctl::Cmdstop},
        {"F6", "F6", Ctl::CmdReprise},
        {"Ctrl++", "Ctrl + +", Ctl::CommandVplus},
        {"Ctrl+-", "Ctrl + -", Ctl::CommandVmoins},
        {"Ctrl+E", "Ctrl + E", Ctl::CmdEfface},
    };
    return table;
}

std::string texteRaccourcis(const Controles& ui) {
    std::string t = traduire("Raccourcis", "Commandes du vol (quand le bouton est disponible) :\r");
    // Each line translates the key names in the "Raccourcis" context and pairs them with the
    // button's caption as it reads now.
    for (const Raccourci& r : raccourcisDesCommandes())
        //: A key (%1) and the button it clicks (%2).
        t += remplir(traduire("Raccourcis", "%1 : %2"),
                     {traduire("Raccourcis", r.touches), ui.texte(r.bouton)}) +
             "\r";
    t += traduire("Raccourcis",
                  "\rVue, quand la zone de dessin a le focus (clic sur le dessin, ou touche Tab "
                  "après les commandes) :\r"
                  "Flèches gauche et droite : tourner la vue de 5° (azimut)\r"
                  "Flèches haut et bas : incliner la vue de 5° (élévation)\r"
                  "Maj + flèche : pas de 15°\r"
                  "+ ou Page précédente : agrandir ; - ou Page suivante : réduire\r"
                  "Origine : vue de départ\r"
                  "Fin : vue d'ensemble (toute l'orbite, ou toute la trajectoire tracée)\r"
                  "Les mêmes commandes sont dans le menu Vue.\r"
                  "\rF7, partout : image principale suivante (globe, carte, graphiques).\r"
                  "\rMenus : Alt + lettre soulignée, puis les flèches et Entrée.");
    return t;
}

std::string annonceFinVol(const Contexte& k) {
    std::string debut;
    // Aucune and Fermeture return before any readout is read, so those endings give no
    // announcement.
    switch (k.fin) {
        case FinVol::Impact:
            debut =
                traduire("Raccourcis", "Fin du vol : le mobile est descendu à 35 km d'altitude");
            break;
        case FinVol::Depart:
            debut = traduire("Raccourcis", "Fin du vol : retour au point de départ");
            break;
        case FinVol::Arret:
            debut = traduire("Raccourcis", "Vol arrêté");
            break;
        case FinVol::Aucune:
        case FinVol::Fermeture:
            return "";
    }
    // When every readout is blank, the sentence ends with a full stop and no time.
    std::string temps = tempsEcoule(*k.ui);
    //: How the run ended (%1), then the time it lasted (%2, as the readouts write it).
    return temps.empty() ? debut + "."
                         : remplir(traduire("Raccourcis", "%1, après %2."), {debut, temps});
}

void MnuRaccourcis_Click(Contexte& k) {
    k.ui->message(traduire("Raccourcis", "Raccourcis clavier"), texteRaccourcis(*k.ui));
}

}  // namespace kestrune
