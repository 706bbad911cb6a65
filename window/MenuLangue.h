#pragma once
// Menu "Langue": "Automatique" (the system's locale), "Français", "English", each language named
// in itself. The choice is remembered in the program's settings; the program speaks it from its
// next start, which it offers to do at once.
#include "Langue.h"

class QWidget;

namespace kestrune {

class Fenetre;

void installerMenuLangue(Fenetre& fenetre);

// The choice remembered ("Automatique" when none, or when the setting holds no known code).
ChoixLangue choixLangueRetenu();
void retenirChoixLangue(ChoixLangue choix);

// Asks whether to restart now in the language just chosen; true when the user accepted.
bool proposerRedemarrage(QWidget* parent);

}  // namespace kestrune
