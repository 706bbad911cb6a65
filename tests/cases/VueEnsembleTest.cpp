// "Vue d'ensemble": the whole orbit of the initial state, or the trajectory drawn after a run,
// inside the drawing window, the view angles unchanged.
#include <algorithm>
#include <cmath>
#include <functional>

#include "Banc.h"
#include "ClavierVue.h"
#include "ControleVue.h"
#include "Projection.h"
#include "VueEnsemble.h"

namespace kestrune {
namespace {

using VueEnsemble = Banc;

struct Cadre {
    int points = 0;      // stored points
    int dehors = 0;      // of which outside the drawing window
    double largeur = 0;  // share of the window's width and height that the points span
    double hauteur = 0;
};

// Where the stored points (cells 1 to 1000, as the scene draws them) land.
Cadre cadrer(const Etat& e) {
    Cadre c;
    double xmin = e.XXM, xmax = e.XX0, ymin = e.YYM, ymax = e.YY0;
    for (int i = 1; i < NB_POINTS; ++i) {
        if (e.TABX[i] == 0 && e.TABY[i] == 0 && e.TABZ[i] == 0) continue;
        ++c.points;
        PointEcran p = projeter(e, e.TABX[i], e.TABY[i], e.TABZ[i], 0).ecran;
        if (p.x < e.XX0 || p.x > e.XXM || p.y < e.YY0 || p.y > e.YYM) ++c.dehors;
        xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
    c.largeur = (xmax - xmin) / (e.XXM - e.XX0);
    c.hauteur = (ymax - ymin) / (e.YYM - e.YY0);
    return c;
}

TEST_F(VueEnsemble, LaLeconEntiereDansLaFenetreDeDessin) {
    struct Cas {
        const char* nom;
        std::function<void(Contexte&, ControlesTemoin&)> preparer;
        double volAvant;  // s of flight before the overview (0: the overview before the run)
        double volApres;  // s of flight after the overview (0: none; -1: until the run ends)
        bool lointaine;   // the far view (smallest zoom)
        bool remplit;     // the points span 40 % of the window's width or height at least
    };
    auto vitesseVerticale = [](Contexte&, ControlesTemoin& ui) {
        ui.cliquer(Ctl::MnuTirVertic);
        ui.definirTexte(Ctl::TextSaisie, "11.08");
        ui.cliquer(Ctl::CmdValidation);
    };
    const Cas cas[] = {
        {"géostationnaire", [](Contexte&, ControlesTemoin& ui) { ui.cliquer(Ctl::MnuGeostat); },
         0, 86400, false, true},
        {"mise à poste, trois jours",
         [](Contexte&, ControlesTemoin& ui) { ui.cliquer(Ctl::MnuMAPSGéo); }, 3 * 86400, 0,
         false, true},
        {"tir vertical 11.08 km/s", vitesseVerticale, 0, 4 * 3600, true, false},
        {"tir vertical 11.08 km/s, après le vol", vitesseVerticale, 4 * 3600, 0, false, true},
        {"démarrage", [](Contexte&, ControlesTemoin&) {}, 0, -1, false, false},
    };
    for (const Cas& c : cas) {
        ui.cliquer(Ctl::mnuRaz);
        tournerVue(k, -15, 30);
        zoomerVue(k, 500);
        c.preparer(k, ui);
        auto voler = [&](double duree) {
            apresPas = [duree](Contexte& x, const Pas& p) {
                if (duree > 0 && p.t >= duree) x.e.STP = 1;
            };
            ui.cliquer(Ctl::Cmd_MA);
            apresPas = nullptr;
        };
        if (c.volAvant > 0) voler(c.volAvant);
        const Etat avant = k.e;
        vueEnsemble(k);
        EXPECT_EQ(k.e.AR, avant.AR) << c.nom;  // the angles in use stay
        EXPECT_EQ(k.e.AR2, avant.AR2) << c.nom;
        EXPECT_EQ(k.e.HSF == 50, c.lointaine) << c.nom << " HSF " << k.e.HSF;
        EXPECT_DOUBLE_EQ(k.e.F, k.e.HSF / 200) << c.nom;
        if (c.volApres != 0) voler(c.volApres);

        Cadre cadre = cadrer(k.e);
        EXPECT_GT(cadre.points, 10) << c.nom;
        EXPECT_EQ(cadre.dehors, 0) << c.nom << " HSF " << k.e.HSF;
        if (c.remplit) {  // the lesson fills the picture
            EXPECT_GT(std::max(cadre.largeur, cadre.hauteur), 0.4)
                << c.nom << " " << cadre.largeur << " x " << cadre.hauteur;
        }
    }
}

// The keys, the menu and the overview zoom through the mouse's right-button move: the overview
// played again from where it leads changes nothing.
TEST_F(VueEnsemble, CommeLaSourisEtStable) {
    ui.cliquer(Ctl::MnuGeostat);
    vueEnsemble(k);
    double hsf = k.e.HSF;
    EXPECT_NEAR(hsf, zoomEnsemble(k.e), 1e-9);
    EXPECT_LT(hsf, 500);  // the start-up zoom left the orbit out of the picture
    vueEnsemble(k);
    EXPECT_NEAR(k.e.HSF, hsf, 1e-9);
    EXPECT_EQ(k.e.ADH, 0);
}

// The part of a run flown off the picture is stored as the rest: after the overview, the
// orbit flown at zoom 5 is drawn whole, its far side included.
TEST_F(VueEnsemble, LePassageHorsDeLImageEstGarde) {
    ui.cliquer(Ctl::MnuGeostat);
    zoomerVue(k, 1000);
    ui.cliquer(Ctl::Checktrace);
    apresPas = [](Contexte& x, const Pas& p) {
        if (p.t >= 86400) x.e.STP = 1;
    };
    ui.cliquer(Ctl::Cmd_MA);
    apresPas = nullptr;
    Cadre aZoom5 = cadrer(k.e);
    EXPECT_GT(aZoom5.dehors, 10);  // stored while off the picture
    vueEnsemble(k);
    Cadre ensemble = cadrer(k.e);
    EXPECT_EQ(ensemble.dehors, 0);
    // The whole circle: as wide as high on the picture to within the view's tilt.
    EXPECT_GT(ensemble.largeur, 0.4);
    EXPECT_GT(ensemble.hauteur, 0.1);
}

// A body that escapes far off the picture keeps the ring's near part: the path near the Earth,
// flown on the picture, is still stored after a long flight away.
TEST_F(VueEnsemble, UneLongueFuiteGardeLeDebut) {
    ui.cliquer(Ctl::MnuTirVertic);
    ui.definirTexte(Ctl::TextSaisie, "11.5");
    ui.cliquer(Ctl::CmdValidation);
    zoomerVue(k, 1000);
    ui.cliquer(Ctl::Checktrace);
    apresPas = [](Contexte& x, const Pas& p) {
        if (p.t >= 20 * 86400) x.e.STP = 1;
    };
    ui.cliquer(Ctl::Cmd_MA);
    apresPas = nullptr;
    int pres = 0;  // stored points within 2 Earth radii of the centre
    for (int i = 1; i < NB_POINTS; ++i) {
        double r = std::sqrt(k.e.TABX[i] * k.e.TABX[i] + k.e.TABY[i] * k.e.TABY[i] +
                             k.e.TABZ[i] * k.e.TABZ[i]);
        if (r > 0 && r < 2 * k.e.RT) ++pres;
    }
    EXPECT_GT(pres, 3);
}

}  // namespace
}  // namespace kestrune
