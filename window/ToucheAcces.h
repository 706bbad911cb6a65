#pragma once
// The access keys of the designed menu bar's titles (Alt + the underlined letter). Qt marks the
// letter with '&' in the title it shows; the program's own caption stays as designed.
#include <QString>

#include "Controles.h"

namespace kestrune {

// Place of the access letter in the designed caption, or -1 (a title that already marks its own,
// as "&Quitter", or an entry of a submenu).
inline int placeToucheAcces(Ctl c) {
    switch (c) {
        case Ctl::MenuComment:    // Informations
        case Ctl::MnuCaspart:     // Cas Particuliers
        case Ctl::MnuMVT:         // Modif.de vit.sur trajectoire
        case Ctl::mnuRaz:         // Raz
            return 0;
        case Ctl::MnuAdaptEcran:  // Adaptation à l'écran: "d", the "A" being the menu "Aide"'s
            return 1;
        default:
            return -1;
    }
}

// The caption as Qt shows it, the access letter marked.
inline QString avecToucheAcces(Ctl c, const QString& legende) {
    int i = placeToucheAcces(c);
    if (i < 0 || i >= legende.size()) return legende;
    return legende.left(i) + QLatin1Char('&') + legende.mid(i);
}

// The program's caption of what Qt shows.
inline QString sansToucheAcces(Ctl c, const QString& affiche) {
    int i = placeToucheAcces(c);
    if (i < 0 || i >= affiche.size() || affiche.at(i) != QLatin1Char('&')) return affiche;
    return affiche.left(i) + affiche.mid(i + 1);
}

}  // namespace kestrune
