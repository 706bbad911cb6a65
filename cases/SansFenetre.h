#pragma once
// The program without a window: the record, in-memory controls laid out as the window is, a
// drawing surface of the caller's choice, every handler and the preset cases wired, then the
// start-up sequence. A flight run here goes through exactly the same procedures as in the window.
#include <memory>

#include "ControlesMemoire.h"
#include "Contexte.h"
#include "Surface.h"

namespace kestrune {

// The controls as the window lays them out before start-up: captions, places, colours, scroll
// bar positions, menu captions. No handler runs meanwhile.
void disposerCommeLaFenetre(ControlesMemoire& ui);

// Wires a program whose controls and surface are installed: the view's procedures, every
// control's handler, the preset cases and the menu "Informations". The window and the program
// without a window are wired by it alike.
void brancherProgramme(Contexte& k);

// A program on in-memory controls drawing on `surface`: the controls installed and laid out as
// the window's, the window's background following the surface, everything wired
// (brancherProgramme). The start-up sequence is left to the caller (Form_Load).
void preparerSansFenetre(Contexte& k, ControlesMemoire& ui, Surface& surface);

class SansFenetre {
public:
    // surface: where the scene and the flight are drawn (nullptr: a surface that draws nothing).
    explicit SansFenetre(Surface* surface = nullptr);
    SansFenetre(const SansFenetre&) = delete;
    SansFenetre& operator=(const SansFenetre&) = delete;

    // Runs the start-up sequence (Form_Load), for callers that register more handlers first.
    void demarrer();

    Contexte k;
    ControlesMemoire ui;

private:
    std::unique_ptr<SurfaceNulle> nulle_;
};

}  // namespace kestrune
