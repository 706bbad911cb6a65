#include "Controles.h"

#include "Nombres.h"

namespace kestrune {

const char* nomControle(Ctl c) {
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
    return (i >= 0 && i < NB_CTL) ? noms[i] : "";
}

void Controles::lecture(Indicateur l, double v) {
    switch (l) {
        case Indicateur::Jours: definirTexte(Ctl::TextJ, v > 0 ? formePlain(v) + " J" : ""); return;
        case Indicateur::Heures: definirTexte(Ctl::TextTh, formeStr(v) + " h"); return;
        case Indicateur::Minutes: definirTexte(Ctl::TextOM, formeStr(v) + " min"); return;
        case Indicateur::Altitude: definirTexte(Ctl::TextAlt, formePlain(v)); return;
        case Indicateur::Vitesse: definirTexte(Ctl::TextVit, formePlain(v)); return;
        case Indicateur::VitesseTerrestre: definirTexte(Ctl::TextVit2, formePlain(v)); return;
    }
}

}  // namespace kestrune
