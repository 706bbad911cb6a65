#pragma once
// The window's logic: start-up and the routing of every control's event to its handler.
#include <array>

#include "Contexte.h"

namespace kestrune {

// Start-up sequence of the window (the window is already shown and maximised).
void Form_Load(Contexte& k);

// Handlers that the preset cases and the information menu add (menu entries under their control),
// kept by the context k.
void enregistrer(Contexte& k, Ctl c, Gestionnaire g);

// Runs the handler of control c (click, change). Quitting is the window's own business.
void evenement(Contexte& k, Ctl c);

// Wires the context: view hooks, control handlers to evenement().
void brancher(Contexte& k);

}  // namespace kestrune
