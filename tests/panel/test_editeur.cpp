// The initial-condition editor: grids of the scroll bar, typed values, the scroll-bar chain,
// the time step and the azimuth reversal.
#include <cmath>
#include <string>

#include "Editeur.h"
#include "Nombres.h"
#include "panel/Panneau.h"

namespace kestrune {
namespace {

using Editeur = Panneau;

struct CaseGrille {
    int slot;
    double min, max;
    int position;
    double attendu;
};

TEST(Grille, ValeursDesPositions) {
    const CaseGrille cas[] = {
        {0, 40, 40000, 0, 40},      {0, 40, 40000, 1, 42},      {0, 40, 40000, 2, 43},
        {0, 40, 40000, 30, 126},    {0, 40, 40000, 60, 400},    {0, 40, 40000, 90, 1265},
        {0, 40, 40000, 120, 4000},  {0, 40, 40000, 150, 12649}, {0, 40, 40000, 179, 38494},
        {0, 40, 40000, 180, 40000}, {1, 0, 15, 1, 0.1},         {1, 0, 15, 36, 3},
        {1, 0, 15, 37, 3.1},        {1, 0, 15, 89, 7.4},        {1, 0, 15, 90, 7.5},
        {4, -180, 180, 0, -180},    {4, -180, 180, 1, -178},    {4, -180, 180, 112, 44},
        {4, -180, 180, 113, 46},    {3, -90, 90, 0, -90},       {5, -90, 90, 90, 0},
        {5, -90, 90, 180, 90},
    };
    for (const CaseGrille& c : cas) {
        Etat e;
        e.NVAR = c.slot;
        e.XDMIN = c.min;
        e.XDMAX = c.max;
        EXPECT_DOUBLE_EQ(valeurGrille(e, c.position), c.attendu)
            << "slot " << c.slot << " position " << c.position;
    }
}

TEST(Grille, DixiemeCalculeEnVirguleFlottante) {
    Etat e;
    e.NVAR = 1;
    e.XDMIN = 0;
    e.XDMAX = 15;
    EXPECT_EQ(valeurGrille(e, 3), 0.30000000000000004);
}

// Where the bar is placed for a value; for the altitude (slot 0) on its logarithmic grid.
TEST(Grille, PositionsDesValeurs) {
    const CaseGrille cas[] = {
        {1, 0, 15, 89, 7.39},       {1, 0, 15, 96, 8},          {1, 0, 15, 56, 4.7},
        {2, 0, 15, 114, 9.5},       {4, -180, 180, 112, 45},    {4, -180, 180, 114, 47},
        {3, -90, 90, 0, -90},       {3, -90, 90, 180, 90},      {5, -90, 90, 90, 0},
        {0, 40, 40000, 0, 40},      {0, 40, 40000, 60, 400},    {0, 40, 40000, 150, 12500},
        {0, 40, 40000, 154, 15000}, {0, 40, 40000, 180, 40000},
    };
    for (const CaseGrille& c : cas) {
        Etat e;
        e.NVAR = c.slot;
        e.XDMIN = c.min;
        e.XDMAX = c.max;
        EXPECT_EQ(positionGrille(e, c.attendu), c.position) << "value " << c.attendu;
    }
}

TEST_F(Editeur, PasDeLaBarreSurLaVitesse) {
    ui.definirValeur(Ctl::HSU, 3);
    EXPECT_EQ(k.e.VALVAR[1], 0.30000000000000004);
    EXPECT_EQ(ui.texte(Ctl::TextSaisie), " .3");
    EXPECT_EQ(ui.texte(CmdVar(1)), "Vitesse Init./RG : 0.3 km/s");
    EXPECT_EQ(k.e.POSHSU[1], 3);
    EXPECT_DOUBLE_EQ(k.e.PCI[2], 0.30000000000000004);
    EXPECT_EQ(ivvDessins.size(), 1u);
    EXPECT_TRUE(ui.actif(CmdVar(4)));  // the recomputation saw a speed
}

TEST_F(Editeur, PasDeLaBarreSurLAltitude) {
    choisir(0);
    ui.definirValeur(Ctl::HSU, 60);
    EXPECT_EQ(k.e.VALVAR[0], 400);
    EXPECT_EQ(ui.texte(Ctl::TextSaisie), " 400");
    EXPECT_EQ(ui.texte(CmdVar(0)), "Altitude Initiale : 400 km");
    EXPECT_DOUBLE_EQ(k.e.XI, 6780000);
}

TEST_F(Editeur, ChoixDUnEmplacement) {
    struct Cas {
        int slot;
        double min, max;
        const char* vmin;
        const char* vmax;
        const char* commentaire;
    };
    const Cas cas[] = {
        {0, 40, 40000, "40", "40000", "Altitude Initiale de 40 \u00e0 40 000 km"},
        {1, 0, 15, "0", "15", "Vitesse Init./ R\u00e9f.G\u00e9oc. de 0 \u00e0 15 km/s"},
        {2, 0, 15, "0", "15", "Vitesse Init./ R\u00e9f. Ter. de 0 \u00e0 15 km/s"},
        {3, -90, 90, "-90", "90", "Latitude du pt. de lancement de -90 \u00e0 90\u00b0"},
        {4, -180, 180, "-180", "180", "Azimut du tir de -180 \u00e0 180\u00b0"},
        {5, -90, 90, "-90", "90", "Angle du tir de -90 \u00e0 90\u00b0"},
    };
    for (const Cas& c : cas) {
        choisir(c.slot);
        EXPECT_EQ(k.e.NVAR, c.slot);
        EXPECT_EQ(k.e.XDMIN, c.min);
        EXPECT_EQ(k.e.XDMAX, c.max);
        EXPECT_EQ(ui.texte(Ctl::TextVmin), c.vmin);
        EXPECT_EQ(ui.texte(Ctl::TextVmax), c.vmax);
        EXPECT_EQ(ui.texte(Ctl::TextComment), c.commentaire);
        EXPECT_EQ(ui.texte(Ctl::Form1), "     Kestrune");
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(ui.fond(CmdVar(i)), QBColor(i == c.slot ? 14 : 15)) << c.slot << i;
    }
}

// The entry box shows the selected condition's value as the captions write it, not its bound.
TEST_F(Editeur, LaSaisieMontreLaValeurDeLaCondition) {
    choisir(0);
    EXPECT_EQ(ui.texte(Ctl::TextSaisie), "15000");
    EXPECT_EQ(k.e.VALVAR[0], 15000);
    EXPECT_EQ(ui.valeur(Ctl::HSU), 154);  // where 15000 km lies on the logarithmic grid
    EXPECT_EQ(ui.texte(Ctl::TextVmin), "40");  // the bounds keep their own boxes
    EXPECT_EQ(ui.texte(Ctl::TextVmax), "40000");

    k.e.VALVAR[4] = -180.0;  // position 0, where the bar already stands
    choisir(4);
    EXPECT_EQ(ui.texte(Ctl::TextSaisie), "-180");
}

// Selecting a condition and clicking "Valid." without typing keeps its value exactly, whether it
// was typed, or set by a move of the scroll bar (a grid value that the box's text rounds).
TEST_F(Editeur, ValidSansFrappeGardeLaValeur) {
    struct Cas {
        int slot;
        const char* tape;  // typed and validated first, or nullptr
        int position;      // else this user's position of the scroll bar
    };
    const Cas cas[] = {
        {0, "12345.678", 0}, {1, "3.08", 0}, {2, "11.08", 0}, {3, "-41.25", 0},
        {4, "45", 0},        {5, "12.5", 0}, {0, nullptr, 61}, {1, nullptr, 3},
        {2, nullptr, 37},    {3, nullptr, 1}, {4, nullptr, 113}, {5, nullptr, 179},
    };
    for (const Cas& c : cas) {
        choisir(c.slot);
        if (c.tape) {
            taper(c.tape);
        } else {
            ui.definirValeur(Ctl::HSU, c.position);
        }
        const double valeur = k.e.VALVAR[c.slot];
        if (c.tape) {
            ASSERT_EQ(valeur, std::stod(c.tape)) << c.tape;
        }
        choisir(c.slot == 5 ? 0 : 5);
        choisir(c.slot);
        EXPECT_EQ(ui.texte(Ctl::TextSaisie), formePlain(valeur)) << c.slot;
        ui.cliquer(Ctl::CmdValidation);
        EXPECT_EQ(k.e.VALVAR[c.slot], valeur) << c.slot << " " << (c.tape ? c.tape : "grid");
    }
    choisir(1);
    ui.definirValeur(Ctl::HSU, 3);
    choisir(0);
    choisir(1);
    ui.cliquer(Ctl::CmdValidation);
    EXPECT_EQ(k.e.VALVAR[1], 0.30000000000000004);  // shown "0.3", kept to its last digit
}

// A text typed over the one the program wrote is read as typed, also when it is typed again
// after another value.
TEST_F(Editeur, UnTexteTapeSeLitCommeTape) {
    choisir(1);
    ui.definirValeur(Ctl::HSU, 3);  // 0.30000000000000004, shown " .3"
    taper("5");
    EXPECT_EQ(k.e.VALVAR[1], 5);
    taper(" .3");
    EXPECT_EQ(k.e.VALVAR[1], 0.3);
}

// Placing the bar for a condition never changes the condition; a user's step of the bar then
// gives the grid value next to it.
TEST_F(Editeur, LeChoixPlaceLaBarreSansChangerLaValeur) {
    k.e.VALVAR[4] = 45.0;
    double xi = k.e.XI;
    ivvDessins.clear();
    choisir(4);
    EXPECT_EQ(ui.valeur(Ctl::HSU), 112);
    EXPECT_EQ(k.e.VALVAR[4], 45);
    EXPECT_EQ(k.e.POSHSU[4], 0);
    EXPECT_EQ(ui.texte(Ctl::TextSaisie), "45");
    EXPECT_EQ(k.e.XI, xi);  // nothing recomputed, nothing drawn
    EXPECT_TRUE(ivvDessins.empty());
    ui.definirValeur(Ctl::HSU, 113);  // one step to the right
    EXPECT_EQ(k.e.VALVAR[4], 46);
    EXPECT_EQ(k.e.POSHSU[4], 113);
    EXPECT_EQ(ui.texte(Ctl::TextSaisie), " 46");
}

TEST_F(Editeur, ChoixDesVitessesEtMDVI) {
    choisir(2);
    EXPECT_EQ(k.e.MDVI, 1);
    choisir(1);
    EXPECT_EQ(k.e.MDVI, 0);
    EXPECT_EQ(ui.texte(CmdVar(2)), "Vit.Init./Ref.Ter. (km/s)");
}

TEST_F(Editeur, VitesseTerrestreSansValeurDansLaLegende) {
    choisir(2);  // the bar already stands at 0: nothing recomputed yet
    ui.cliquer(Ctl::CmdInvAzim);
    EXPECT_EQ(ui.texte(CmdVar(2)), "Vitesse Init./RT :  km/s");
    EXPECT_TRUE(k.e.VALVAR[2].vide);
    EXPECT_EQ(k.e.PCI[2], 0);
}

struct CaseSaisie {
    int slot;
    const char* texte;
    double attendu;
    const char* saisieApres;
};

TEST_F(Editeur, ValeursTapees) {
    const std::string hexLong = "&H" + std::string(400, 'F');
    const CaseSaisie cas[] = {
        {0, "123.456", 123.456, "123.456"},
        {0, "10", 40, ""},
        {0, "50000", 40000, ""},
        {0, "abc", 40, ""},
        {0, "1E400", 40000, ""},
        {0, hexLong.c_str(), 40000, ""},
        {1, "abc", 0, "abc"},
        {1, "-3", 0, ""},
        {1, "99", 15, ""},
        {1, " 7,9", 7.9, " 7,9"},  // the French decimal comma, as the captions write it
        {1, "7,39E0", 7.39, "7,39E0"},
        {1, "7\r9", 7, "7\r9"},  // a carriage return ends the number
        {0, "1000\r5", 1000, "1000\r5"},
        {0, "1 000\n5", 10005, "1 000\n5"},  // blanks and line feeds are ignored
        {1, "-1D999", 0, ""},
        {1, "1e-400", 0, "1e-400"},
        {4, "&O777777777777777777777777777777", 180, ""},
        {4, "-45.5", -45.5, "-45.5"},
    };
    for (const CaseSaisie& c : cas) {
        choisir(c.slot);
        int barre = ui.valeur(Ctl::HSU);
        int memoire = k.e.POSHSU[c.slot];
        taper(c.texte);
        double v = k.e.VALVAR[c.slot];
        EXPECT_TRUE(std::isfinite(v)) << c.texte;
        EXPECT_EQ(v, c.attendu) << c.texte;
        EXPECT_EQ(ui.texte(Ctl::TextSaisie), c.saisieApres) << c.texte;
        EXPECT_EQ(ui.valeur(Ctl::HSU), barre) << c.texte;
        EXPECT_EQ(k.e.POSHSU[c.slot], memoire) << c.texte;
    }
}

TEST_F(Editeur, ValidationSansRedessin) {
    choisir(0);
    ui.definirTexte(Ctl::TextMAP, "Missile");
    ui.activer(Ctl::CmdReprise, true);
    taper("123.456");
    EXPECT_EQ(ui.texte(CmdVar(0)), "Altitude Initiale : 123.456 km");
    EXPECT_EQ(k.e.PCI[1], 123.456);
    EXPECT_DOUBLE_EQ(k.e.XI, 6503456);  // recomputed
    EXPECT_EQ(ui.texte(Ctl::TextMAP), "");
    EXPECT_FALSE(ui.actif(Ctl::CmdReprise));
    EXPECT_TRUE(ivvDessins.empty());
}

// A typed value survives the selection of another condition and of its own again.
TEST_F(Editeur, UneValeurTapeeResteQuandOnRevientASaCondition) {
    choisir(0);
    ui.definirValeur(Ctl::HSU, 60);  // 400 km from the bar
    taper("12345");
    choisir(1);
    EXPECT_EQ(ui.valeur(Ctl::HSU), 0);
    choisir(0);
    EXPECT_EQ(k.e.VALVAR[0], 12345);
    EXPECT_EQ(ui.texte(CmdVar(0)), "Altitude Initiale : 12345 km");
    EXPECT_EQ(ui.valeur(Ctl::HSU), 149);  // where 12345 km lies on the logarithmic grid
}

TEST_F(Editeur, LaBarrePlaceeGardeLaValeurHorsGrille) {
    choisir(1);
    taper("7.39");
    for (int fois = 0; fois < 2; ++fois) {
        choisir(1);  // position 89 stands for 7.4 on the grid
        EXPECT_EQ(ui.valeur(Ctl::HSU), 89);
        EXPECT_EQ(k.e.VALVAR[1], 7.39);
    }
    ui.definirValeur(Ctl::HSU, 90);
    EXPECT_EQ(k.e.VALVAR[1], 7.5);
}

TEST_F(Editeur, PasDeTemps) {
    struct Cas {
        int position;
        const char* texte;
        double dt;
    };
    const Cas cas[] = {{15, "d t = 1.5 s", 1.5},
                       {10, "d t = 1 s", 1},
                       {100, "d t = 10 s", 10},
                       {1, "d t = .1 s", 0.1}};
    ui.definirTexte(Ctl::TextMAP, "Missile");
    double xi = k.e.XI;
    for (const Cas& c : cas) {
        ui.definirValeur(Ctl::HSDT, c.position);
        EXPECT_EQ(ui.texte(Ctl::TextDT5), c.texte);
        EXPECT_DOUBLE_EQ(k.e.DT, c.dt);
        EXPECT_DOUBLE_EQ(k.e.PCI[5], c.dt);
    }
    // Neither a recomputation (which would empty the message line) nor a drawing.
    EXPECT_EQ(ui.texte(Ctl::TextMAP), "Missile");
    EXPECT_EQ(k.e.XI, xi);
    EXPECT_TRUE(ivvDessins.empty());
}

TEST_F(Editeur, InversionDeLAzimut) {
    struct Cas {
        double avant, apres;
        const char* legende;
    };
    const Cas cas[] = {{90, -90, "Azimut du tir : -90 \u00b0"},
                       {-90, 90, "Azimut du tir : 90 \u00b0"},
                       {0, -180, "Azimut du tir : -180 \u00b0"},
                       {-180, 0, "Azimut du tir : 0 \u00b0"},
                       {180, 0, "Azimut du tir : 0 \u00b0"}};
    for (const Cas& c : cas) {
        k.e.VALVAR[4] = c.avant;
        ivvDessins.clear();
        ui.cliquer(Ctl::CmdInvAzim);
        EXPECT_EQ(k.e.VALVAR[4], c.apres) << c.avant;
        EXPECT_EQ(ui.texte(CmdVar(4)), c.legende);
        EXPECT_EQ(k.e.PCI[3], c.apres);
        EXPECT_EQ(ivvDessins, (std::vector<int>{1, 0}));  // old arrow erased, new one drawn
    }
    EXPECT_EQ(ui.valeur(Ctl::HSU), 0);
}

}  // namespace
}  // namespace kestrune
