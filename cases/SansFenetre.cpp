/*
 * Sets up the program on in-memory controls. The controls and the drawing surface go into the
 * Contexte, the window's layout is applied with the handler detached, and then every procedure,
 * handler and preset case is wired. SansFenetre bundles these steps; its demarrer runs Form_Load
 * separately, so callers can add handlers in between.
 */
#include "SansFenetre.h"

#include "Cas.h"
#include "Disposition.h"
#include "Programme.h"
#include "Traduire.h"

namespace kestrune {

void brancherProgramme(Contexte& k) {
    brancher(k);
    installerCas(k);
}

void preparerSansFenetre(Contexte& k, ControlesMemoire& ui, Surface& surface) {
    k.installerControles(&ui);
    k.surface = &surface;
    ui.fondFenetre = [&surface](Couleur c) { surface.fond(c); };
    disposerCommeLaFenetre(ui);
    brancherProgramme(k);
}

SansFenetre::SansFenetre(Surface* surface) {
    // Without a surface, an owned SurfaceNulle is drawn on instead; nulle_ keeps it alive as long
    // as the object.
    if (!surface) {
        nulle_ = std::make_unique<SurfaceNulle>();
        surface = nulle_.get();
    }
    preparerSansFenetre(k, ui, *surface);
}

void disposerCommeLaFenetre(ControlesMemoire& ui) {
    // The handler is taken out and put back at the end, so placing, captioning and colouring the
    // controls and setting the scroll bars fires nothing.
    auto gestionnaire = std::move(ui.gestionnaire);
    ui.gestionnaire = nullptr;  // no handler runs while the layout is set
    for (const DescriptionControle& d : controlesDessines()) {
        ui.placer(d.ctl, d.place);
        ui.definirTexte(d.ctl, traduire("Disposition", d.legende));
        ui.definirFond(d.ctl, d.teintes.fond);
    }
    ui.definirFond(Ctl::Form1, RGB(0, 0, 64));
    for (const DescriptionDefilement& d : defilementsDessines()) ui.definirValeur(d.ctl, d.position);
    for (const DescriptionMenu& d : menusDessines())
        ui.definirTexte(d.ctl, traduire("Disposition", d.legende));
    ui.definirTexte(Ctl::Form1, "Kestrune");
    ui.gestionnaire = std::move(gestionnaire);
}

void SansFenetre::demarrer() { Form_Load(k); }

}  // namespace kestrune
