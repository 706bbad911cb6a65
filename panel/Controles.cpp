/*
 * Gives each control its object name, and maps the run's readouts and message line onto their text
 * boxes. The name table is indexed by the control's place in Ctl. The afficher function picks the
 * box for each Indicateur from a table indexed by that indicator's value. Only the message is
 * translated on the way.
 */
#include "Controles.h"

#include "Traduire.h"

namespace kestrune {

const char* nomControle(Ctl c) {
    // The names must follow the order of Ctl exactly; a control added to the enum needs its name
    // at the same place, otherwise every later name shifts.
    static const char* const noms[NB_CTL] = {
        "Form1",
        "CmdVar_0", "CmdVar_1", "CmdVar_2", "CmdVar_3", "CmdVar_4", "CmdVar_5",
        "HSDT", "TextDT_5", "TextVmin", "HSU", "TextVmax", "TextComment", "TextSaisie",
        "CmdValidation", "CmdInvAzim", "CommandRef", "CommandVmoins", "CommandVplus",
        "Cmd_MA", "Cmdstop", "CmdReprise", "CmdEfface",
        "CheckTrajectoire", "CheckRot_Terre", "CheckAPD", "Checktrace", "ChecktraceSeule",
        "TextJ", "TextTh", "TextOM", "Label1", "TextAlt", "Label2", "Label6", "TextVit", "Label5",
        "Label8", "TextVit2", "Label7", "TextVlib", "Label11", "TextVcir", "Label10", "TextMAP",
        "mnuQuitter", "MenuComment", "MnuCaspart", "MnuGeostat", "MnuMAPSGéo",
        "MenuGéosynchrone", "MnuSpothélio", "MnuTirVertic", "MenuOrbCirc", "MenuOrbCircE",
        "MenuOrbCircW", "MenuMissile", "Menu7pétales", "MnuMVT", "MnuCMVAct", "MnuCmVinact",
        "mnuRaz", "MnuAdaptEcran", "MnuAjustHoriz", "MenuOrbCircAlt"};
    int i = static_cast<int>(c);
    // A value outside the enum gives an empty name rather than reading past the table.
    return (i >= 0 && i < NB_CTL) ? noms[i] : "";
}

void Controles::afficher(Indicateur i, const std::string& texte) {
    // Indexed by the Indicateur's value, so this order must match that enum's order.
    static const Ctl CONTROLES[NB_INDICATEURS] = {Ctl::TextJ,   Ctl::TextTh,  Ctl::TextOM,
                                                  Ctl::TextAlt, Ctl::TextVit, Ctl::TextVit2,
                                                  Ctl::TextMAP};
    // The run keeps the message line in French (its files and tables do not change with the
    // language); the box shows it in the language of the program.
    const bool message = i == Indicateur::Message;
    // Only the message line goes through the translation; the numeric readouts are shown as given.
    definirTexte(CONTROLES[static_cast<int>(i)],
                 message ? traduire("Messages", texte.c_str()) : texte);
}

}  // namespace kestrune
