#pragma once
// The window without the mouse: the view from the keyboard when the drawing area has the focus,
// the keys of the run controls, the menu "&Aide", and the end of a run told to screen readers.
#include "Contexte.h"

namespace kestrune {

class Fenetre;

// Installs all of it in the window (once, while it is built); it lives as long as the window.
void installerAccesClavier(Fenetre& fenetre, Contexte& k);

}  // namespace kestrune
