#pragma once
// The access keys of the designed menus (Alt + the underlined letter on the bar, the letter alone
// in an open menu). Qt marks the letter with '&' in the text it shows; the program's own caption
// stays as designed. The letters of one menu are all different.
#include <QString>

#include "Controles.h"

namespace kestrune {

// Place of the access letter in the designed caption (in UTF-16 units, as QString counts), or
// -1 (a caption that already marks its own, as "&Quitter").
inline int placeToucheAcces(Ctl c) {
    switch (c) {
        case Ctl::MenuComment:     // Informations
        case Ctl::MnuCaspart:      // Cas Particuliers
        case Ctl::MnuMVT:          // Modif.de vit.sur trajectoire
        case Ctl::mnuRaz:          // Raz
        case Ctl::MnuGeostat:      // Satellite Géostationnaire
        case Ctl::MnuMAPSGéo:      // Mise à poste d'un Sat.Géost.
        case Ctl::MnuTirVertic:    // Tir à la verticale
        case Ctl::MenuOrbCirc:     // Orbite circulaire
        case Ctl::Menu7pétales:    // Exple de chute d'une  hypertour
        case Ctl::MnuAjustHoriz:   // Centrage de l'imagel
            return 0;
        case Ctl::MnuAdaptEcran:   // Adaptation à l'écran: "d", the "A" being the menu "Aide"'s
            return 1;
        case Ctl::MenuMissile:     // Missile Balistique: "B", the "M" being the positioning's
            return 8;
        case Ctl::MenuGéosynchrone:  // Satellite Géosynchrone: "G"
        case Ctl::MnuSpothélio:      // Satellite Héliosynchrone: "H"
        case Ctl::MnuCMVAct:         // Commandes Actives: "A"
        case Ctl::MnuCmVinact:       // Commandes Inactives: "I"
            return 10;
        case Ctl::MenuOrbCircE:    // Tir vers l' Est: "E"
        case Ctl::MenuOrbCircW:    // Tir vers l' Ouest: "O"
            return 12;
        case Ctl::MenuOrbCircAlt:  // Orbite circulaire à cette altitude: "a" of "altitude"
            return 26;
        default:
            return -1;
    }
}

// The caption as Qt shows it, the access letter marked; a caption that marks its own (a
// translation chooses its letter) is shown as it is.
inline QString avecToucheAcces(Ctl c, const QString& legende) {
    int i = placeToucheAcces(c);
    if (i < 0 || i >= legende.size() || legende.contains(QLatin1Char('&'))) return legende;
    return legende.left(i) + QLatin1Char('&') + legende.mid(i);
}

// The program's caption of what Qt shows: the designed letter's mark taken off, or else the mark
// a translation placed elsewhere.
inline QString sansToucheAcces(Ctl c, const QString& affiche) {
    int i = placeToucheAcces(c);
    if (i < 0) return affiche;
    if (i < affiche.size() && affiche.at(i) == QLatin1Char('&'))
        return affiche.left(i) + affiche.mid(i + 1);
    const int ailleurs = affiche.indexOf(QLatin1Char('&'));
    return ailleurs < 0 ? affiche : affiche.left(ailleurs) + affiche.mid(ailleurs + 1);
}

}  // namespace kestrune
