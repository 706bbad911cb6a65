#pragma once
// The flight model's bench with the view plugged in and a recording surface.
#include "ControleVue.h"
#include "Dessin.h"
#include "Projection.h"
#include "SurfaceEnregistree.h"
#include "Banc.h"

namespace kestrune::test {

struct BancVue : Banc {
    SurfaceEnregistree surface;

    BancVue() {
        k.surface = &surface;
        ui.fondFenetre = [this](Couleur c) { surface.fond(c); };
        brancherVue(k);
        e.CLT = QBColor(12);
        calculTrigo(e);
        surface.ops.clear();
    }
    // "Lance" without its button colours: the scene drawn (which sets the departure point at the
    // launch point), the colour pair of a first launch.
    void lancerVol() {
        Dessin(k);
        e.CCL1 = RGB(250, 0, 150);
        e.CCL2 = RGB(255, 210, 100);
        e.CCL = e.CCL1;
        lancer();
    }
};

}  // namespace kestrune::test
