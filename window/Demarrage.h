#pragma once
// Building and opening the window, the same way for the program and for its window tests.
#include <memory>

#include "Fenetre.h"

namespace kestrune {

// The window over k (k.ui and k.surface point into it), wired as the program without a window is
// (brancherProgramme: every control's handler, the preset cases), with its menus and panels.
std::unique_ptr<Fenetre> construireFenetre(Contexte& k);

// Shows the window maximised, runs the start-up sequence Form_Load and puts the focus on "Lance".
void ouvrirFenetre(Fenetre& fenetre, Contexte& k);

}  // namespace kestrune
