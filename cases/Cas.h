#pragma once
// The nine preset teaching cases.
#include "Contexte.h"

namespace kestrune {

void MnuGeostat_Click(Contexte& k);
void MnuMAPSGéo_Click(Contexte& k);
void MAPSG(Contexte& k);
void MenuGéosynchrone_Click(Contexte& k);
void MnuSpothélio_Click(Contexte& k);
void MnuTirVertic_Click(Contexte& k);
void MenuOrbCircE_Click(Contexte& k);
void MenuOrbCircW_Click(Contexte& k);
void MenuMissile_Click(Contexte& k);
void Menu7pétales_Click(Contexte& k);

// Registers the cases' and the information menu's handlers, and the MAPSG hook.
void installerCas(Contexte& k);

}  // namespace kestrune
