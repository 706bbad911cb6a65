// The view from the keyboard: each key does exactly what the matching mouse move does.
#include <gtest/gtest.h>

#include "BancVue.h"
#include "ClavierVue.h"

using namespace kestrune;
using namespace kestrune::test;

namespace {

// A view away from the start-up one: AD = 10°, AE = -8°, zoom setting 600 (F = 3).
void vueDeTravail(Contexte& k) {
    Form_MouseMove(k, 1, 0, k.e.XXI + 300, k.e.YYI - 200);
    Form_MouseMove(k, 2, 0, k.e.XXI + 1000, k.e.YYI);
}

void memeVue(const Etat& a, const Etat& b) {
    EXPECT_NEAR(a.AD, b.AD, 1e-9);
    EXPECT_NEAR(a.AE, b.AE, 1e-9);
    EXPECT_NEAR(a.SN, b.SN, 1e-12);
    EXPECT_NEAR(a.CS, b.CS, 1e-12);
    EXPECT_NEAR(a.SN2, b.SN2, 1e-12);
    EXPECT_NEAR(a.CS2, b.CS2, 1e-12);
    EXPECT_NEAR(a.HSF, b.HSF, 1e-9);
    EXPECT_NEAR(a.F, b.F, 1e-12);
    EXPECT_NEAR(a.RP, b.RP, 1e-14);
    EXPECT_EQ(a.ADH, b.ADH);
}

struct CasTouche {
    const char* nom;
    ToucheVue touche;
    bool grandPas;
    int bouton;     // the mouse button of the matching drag
    double dx, dy;  // the pointer's move from where the last drag of that button left it, twips
};

// From the working view: the left button was left at (+300, -200), the right one at +1000.
const CasTouche CAS[] = {
    {"droite", ToucheVue::Droite, false, 1, 150, 0},  // 5° of AD = 150 twips
    {"gauche", ToucheVue::Gauche, false, 1, -150, 0},
    {"droite Maj", ToucheVue::Droite, true, 1, 450, 0},  // 15°
    {"gauche Maj", ToucheVue::Gauche, true, 1, -450, 0},
    {"bas", ToucheVue::Bas, false, 1, 0, 125},  // 5° of AE = 125 twips
    {"haut", ToucheVue::Haut, false, 1, 0, -125},
    {"bas Maj", ToucheVue::Bas, true, 1, 0, 375},
    {"haut Maj", ToucheVue::Haut, true, 1, 0, -375},
    {"plus", ToucheVue::Plus, false, 2, 500, 0},  // 50 units of HSF = 500 twips
    {"moins", ToucheVue::Moins, false, 2, -500, 0},
};

}  // namespace

TEST(ClavierVue, ChaqueToucheFaitCeQueFaitLaSouris) {
    for (const CasTouche& c : CAS) {
        SCOPED_TRACE(c.nom);
        BancVue clavier, souris;
        vueDeTravail(clavier.k);
        vueDeTravail(souris.k);
        clavier.e.ADH = souris.e.ADH = 0.7;  // a turned globe: a zoom puts it back, a turn not
        clavier.surface.ops.clear();
        souris.surface.ops.clear();

        toucheVue(clavier.k, c.touche, c.grandPas);
        double x = souris.e.XXI + (c.bouton == 1 ? 300 : 1000) + c.dx;
        double y = souris.e.YYI + (c.bouton == 1 ? -200 : 0) + c.dy;
        Form_MouseMove(souris.k, c.bouton, 0, x, y);

        memeVue(clavier.e, souris.e);
        // The same redraw: the surface cleared, then the same scene.
        ASSERT_EQ(clavier.surface.ops.size(), souris.surface.ops.size());
        ASSERT_FALSE(clavier.surface.ops.empty());
        EXPECT_EQ(clavier.surface.ops.front().genre, Operation::Effacement);
    }
}

// The same bounds as the mouse: ±90° for the angles, 50 to 1000 for the zoom setting.
TEST(ClavierVue, BornesDeLaSouris) {
    BancVue b;
    for (int i = 0; i < 40; ++i) toucheVue(b.k, ToucheVue::Droite, true);
    EXPECT_NEAR(b.e.AD, 90, 1e-9);
    for (int i = 0; i < 40; ++i) toucheVue(b.k, ToucheVue::Plus, false);
    EXPECT_NEAR(b.e.HSF, 1000, 1e-9);
    EXPECT_NEAR(b.e.F, 5, 1e-12);
    for (int i = 0; i < 40; ++i) toucheVue(b.k, ToucheVue::Moins, false);
    EXPECT_NEAR(b.e.HSF, 50, 1e-9);
    EXPECT_NEAR(b.e.F, 0.25, 1e-12);
    for (int i = 0; i < 40; ++i) toucheVue(b.k, ToucheVue::Gauche, true);
    EXPECT_NEAR(b.e.AD, -90, 1e-9);
}

// Beyond the 3500-twip circle the mouse turns nothing: neither does the key.
TEST(ClavierVue, HorsDuCercleRienNeTourne) {
    BancVue b;
    Form_MouseMove(b.k, 1, 0, b.e.XXI + 2700, b.e.YYI + 2125);  // AD 90°, AE 85°: 3436 twips
    b.surface.ops.clear();
    toucheVue(b.k, ToucheVue::Bas, false);  // AE 90° would be 3514 twips from the centre
    EXPECT_NEAR(b.e.AE, 85, 1e-9);
    EXPECT_TRUE(b.surface.ops.empty());
}

// The reset and the preset cases write AD, AE and HSF without applying them: the keys start
// from the view on the screen.
TEST(ClavierVue, PartDeLaVueAffichee) {
    BancVue b;
    vueDeTravail(b.k);
    b.e.AD = -15, b.e.AE = 30, b.e.HSF = 500;  // recorded, not applied
    toucheVue(b.k, ToucheVue::Droite, false);
    EXPECT_NEAR(b.e.AD, 15, 1e-9);
    EXPECT_NEAR(b.e.AE, -8, 1e-9);
    b.e.HSF = 500;
    toucheVue(b.k, ToucheVue::Plus, false);
    EXPECT_NEAR(b.e.HSF, 650, 1e-9);
}

// Home gives back the view of the start-up sequence, angles and zoom.
TEST(ClavierVue, OrigineRendLaVueDeDepart) {
    BancVue depart, b;
    vueDeTravail(b.k);
    toucheVue(b.k, ToucheVue::Depart, false);
    depart.e.HSF = 500;  // the start-up sequence sets F = 2.5 directly
    memeVue(b.e, depart.e);
}

// During a run the keys turn the view and the run goes on to its end.
TEST(ClavierVue, PendantUnVol) {
    BancVue b;
    b.conditions(400, 7.7);
    int passes = 0;
    b.ui.pendantPasse = [&] {
        ++passes;
        if (passes == 50) toucheVue(b.k, ToucheVue::Droite, true);
        if (passes == 60) toucheVue(b.k, ToucheVue::Plus, false);
        if (passes == 200) b.e.STP = 1;
        return true;
    };
    b.lancerVol();
    EXPECT_GE(passes, 200);
    EXPECT_EQ(b.k.fin, FinVol::Arret);
    EXPECT_NEAR(b.e.AD, 0, 1e-9);  // -15° + 15°
    EXPECT_NEAR(b.e.HSF, 550, 1e-9);
    EXPECT_GT(b.e.TS, 0);
}
