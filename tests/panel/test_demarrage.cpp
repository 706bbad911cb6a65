// The window right after start-up: texts, availability, colours, layout and record.
#include <cmath>

#include "panel/Panneau.h"

namespace kestrune {
namespace {

using Demarrage = Panneau;

// Captions and boxes exactly as Form_Load writes them. nomControle names the failing control in
// each message.
TEST_F(Demarrage, TextesDuPanneau) {
    struct Cas {
        Ctl c;
        const char* attendu;
    };
    const Cas cas[] = {
        {Ctl::TextVcir, "Vc: 4.32"},
        {Ctl::TextVlib, "VL: 6.11"},
        {Ctl::TextDT5, "d t = .5 s"},
        {Ctl::TextVit, "0"},
        {CmdVar(0), "Altitude Initiale : 15000 km"},
        {CmdVar(1), "Vitesse Init./RG : 0 km/s"},
        {CmdVar(2), "Vitesse Init./RT : 1.56 km/s"},
        {CmdVar(3), "Lat.du pt.de lanct.: 0 \u00b0"},
        {CmdVar(4), "Azimut du tir : 90 \u00b0"},
        {CmdVar(5), "Angle du tir : 0 \u00b0"},
        {Ctl::TextSaisie, "0"},
        {Ctl::TextVmin, "0"},
        {Ctl::TextVmax, "15"},
        {Ctl::TextComment, "Vitesse Init./ R\u00e9f.G\u00e9oc. de 0 \u00e0 15 km/s"},
        {Ctl::TextMAP, ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(ui.texte(c.c), c.attendu) << nomControle(c.c);
}

TEST_F(Demarrage, ControlesDisponibles) {
    // CmdVar(4) and CmdVar(5) start disabled, along with the run, speed and ground-track controls.
    const Ctl inactifs[] = {CmdVar(4),           CmdVar(5),         Ctl::Cmdstop,
                            Ctl::CmdReprise,     Ctl::CommandVplus, Ctl::CommandVmoins,
                            Ctl::MnuCmVinact,    Ctl::Checktrace,   Ctl::ChecktraceSeule};
    for (Ctl c : inactifs) EXPECT_FALSE(ui.actif(c)) << nomControle(c);
    const Ctl actifs[] = {Ctl::Cmd_MA,    CmdVar(0), CmdVar(1),      CmdVar(2),
                          CmdVar(3),      Ctl::HSU,  Ctl::HSDT,      Ctl::MnuCMVAct,
                          Ctl::CmdEfface, Ctl::CheckAPD, Ctl::CheckRot_Terre};
    for (Ctl c : actifs) EXPECT_TRUE(ui.actif(c)) << nomControle(c);
}

TEST_F(Demarrage, Couleurs) {
    EXPECT_EQ(ui.fond(Ctl::TextMAP), QBColor(0));
    EXPECT_EQ(ui.fond(Ctl::Form1), QBColor(0));
    EXPECT_EQ(ui.fond(CmdVar(1)), QBColor(14));
    EXPECT_EQ(ui.fond(Ctl::CommandVplus), RGB(200, 200, 200));
    EXPECT_EQ(ui.fond(Ctl::CommandVmoins), RGB(200, 200, 200));
    EXPECT_EQ(k.e.CLT, QBColor(12));
}

// The bound row shares the top at 120. TextVmax starts at 4800 + 3200 = 8000, right where the HSU
// bar ends.
TEST_F(Demarrage, RangeeDesBornes) {
    Geometrie hsu = ui.geometrie(Ctl::HSU);
    EXPECT_DOUBLE_EQ(hsu.gauche, 4800);
    EXPECT_DOUBLE_EQ(hsu.haut, 120);
    EXPECT_DOUBLE_EQ(hsu.largeur, 3200);
    EXPECT_DOUBLE_EQ(hsu.hauteur, 300);
    Geometrie vmax = ui.geometrie(Ctl::TextVmax);
    EXPECT_DOUBLE_EQ(vmax.gauche, 8000);
    EXPECT_DOUBLE_EQ(vmax.haut, 120);
    EXPECT_DOUBLE_EQ(vmax.largeur, 600);
    EXPECT_EQ(ui.valeur(Ctl::HSU), 0);
    // HSDT counts tenths of a second: position 5 matches DT 0.5 and the caption "d t = .5 s".
    EXPECT_EQ(ui.valeur(Ctl::HSDT), 5);
}

TEST_F(Demarrage, Enregistrement) {
    const Etat& e = k.e;
    EXPECT_EQ(e.PI, 3.141592);
    EXPECT_EQ(e.NVAR, 1);
    EXPECT_EQ(e.XDMIN, 0);
    EXPECT_EQ(e.XDMAX, 15);
    EXPECT_EQ(e.MDVI, 0);
    EXPECT_EQ(e.REF, 0);
    EXPECT_EQ(e.MDR, 2);
    EXPECT_DOUBLE_EQ(e.DT, 0.5);
    EXPECT_DOUBLE_EQ(e.RP, 0.025);
    EXPECT_DOUBLE_EQ(e.XXI, 7250);
    EXPECT_DOUBLE_EQ(e.YYI, 6000);
    EXPECT_EQ(e.INFO, 0);
    EXPECT_TRUE(e.VALVAR[2].vide);
    EXPECT_FALSE(e.VALVAR[0].vide);
    EXPECT_EQ(e.VALVAR[4], 90);
    EXPECT_EQ(e.HSF, 0);
    EXPECT_EQ(e.DX, 10);
    // RA2 is (RT + 35000)²: 6380000 + 35000 = 6415000 m.
    EXPECT_DOUBLE_EQ(e.RA2, 6415000.0 * 6415000.0);
    // The rotation rate follows the program's PI, not the full-precision one.
    EXPECT_NEAR(e.WW, 7.292122e-5, 5e-12);
    // The gap from 2π/86164 exceeds 1e-12, which shows the truncated PI is used.
    EXPECT_GT(std::abs(e.WW - 2 * M_PI / 86164), 1e-12);
    EXPECT_DOUBLE_EQ(e.XI, 21380000);
    EXPECT_DOUBLE_EQ(e.SN, std::sin(15 * 3.141592 / 180));
    EXPECT_DOUBLE_EQ(e.CS2, std::cos(30 * 3.141592 / 180));
}

// The first drawing comes last but one: after the view trigonometry, before the offset DX.
TEST(DemarrageOrdre, PremierDessinSansDecalage) {
    // Wired by hand instead of through Panneau so the counting hook is in place before Form_Load
    // and sees the only drawing.
    Contexte k;
    ControlesMemoire ui;
    SurfaceNulle s;
    k.installerControles(&ui);
    k.surface = &s;
    disposerCommeLaFenetre(ui);
    brancher(k);
    int dessins = 0;
    Etat vu;
    bool traceInactif = false;
    k.dessinScene = [&](Modele& c) {
        ++dessins;
        vu = c.e;
        traceInactif = !ui.actif(Ctl::Checktrace);
    };
    Form_Load(k);
    EXPECT_EQ(dessins, 1);
    // DX is 0 at the first drawing, while Enregistrement finds 10 afterwards. The offset is
    // applied only after the scene is drawn.
    EXPECT_EQ(vu.DX, 0);
    EXPECT_EQ(vu.CLT, QBColor(12));
    EXPECT_NE(vu.CS2, 0);
    EXPECT_DOUBLE_EQ(vu.XI, 21380000);
    // Checktrace is already disabled when the scene is first drawn.
    EXPECT_TRUE(traceInactif);
}

}  // namespace
}  // namespace kestrune
