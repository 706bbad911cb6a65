#pragma once
// The program without a window: the record, in-memory controls laid out as the window is, a
// drawing surface of the caller's choice, every handler wired and the start-up sequence run.
// A flight run here goes through exactly the same procedures as in the window.
#include <memory>

#include "ControlesMemoire.h"
#include "Contexte.h"
#include "Surface.h"

namespace kestrune {

// The controls as the window lays them out before start-up: captions, places, colours, scroll
// bar positions, menu captions. No handler runs meanwhile.
void disposerCommeLaFenetre(ControlesMemoire& ui);

class SansFenetre {
public:
    // surface: where the scene and the flight are drawn (nullptr: a surface that draws nothing).
    explicit SansFenetre(Surface* surface = nullptr);
    SansFenetre(const SansFenetre&) = delete;
    SansFenetre& operator=(const SansFenetre&) = delete;

    // Wires the handlers (brancher) without running the start-up sequence, for callers that
    // register more handlers first; demarrer() then runs Form_Load.
    void demarrer();

    Contexte k;
    ControlesMemoire ui;

private:
    std::unique_ptr<SurfaceNulle> nulle_;
};

}  // namespace kestrune
