// The preset cases: what each one leaves in the record and on the panel, and how the selected
// condition passes through the scroll bar HSU.
#include <array>
#include <ostream>
#include <regex>
#include <set>
#include <string>

#include "Banc.h"
#include "Legende.h"
#include "Disposition.h"

namespace kestrune {
namespace {

// What a case (or Raz, for comparison) leaves after a user who had been working in the
// terrestrial frame, on the latitude slot, with a time step of 3 s, the Earth's rotation shown,
// and speeds 2.5 km/s (geocentric) and 3.5 km/s (terrestrial) in the two speed slots.
struct Issue {
    const char* nom;
    Ctl menu;
    std::array<double, 6> valvar;
    int mdvi, ref, info, mpsg, nvar;
    double dt;
    int hsu;                             // position of the scroll bar
    int trajectoire, trace, traceSeule;  // check boxes
    int mdr;
    double ae, ad, hsf;  // stored, not applied
    const char* textMAP;
};

void PrintTo(const Issue& c, std::ostream* os) { *os << c.nom; }

const Issue ISSUES[] = {
    {"geostationnaire",
     Ctl::MnuGeostat,
     {35785, 3.08, 3.5, 0, 90, 0},
     0,
     0,
     1,
     0,
     3,
     2,
     90,
     0,
     0,
     0,
     0,
     25,
     -30,
     0,
     "Satellite Géostationnaire"},
    {"mise_a_poste",
     Ctl::MnuMAPSGéo,
     {200, 7.79, 3.5, 0, 90, 0},
     0,
     1,
     11,
     1,
     3,
     1.5,
     90,
     0,
     0,
     0,
     0,
     90,
     -30,
     600,
     ""},
    {"geosynchrone",
     Ctl::MenuGéosynchrone,
     {35785, 3.08, 3.5, 0, 45, 0},
     0,
     0,
     21,
     0,
     4,
     2,
     112,
     0,
     0,
     0,
     0,
     18,
     -5,
     220,
     "Satellite Géosynchrone"},
    {"heliosynchrone",
     Ctl::MnuSpothélio,
     {735, 7.39, 3.5, 0, -8, 0},
     0,
     0,
     31,
     0,
     1,
     0.5,
     89,
     0,
     0,
     0,
     0,
     5,
     5,
     720,
     "Orbite héliosynchrone"},
    {"tir_vertical",
     Ctl::MnuTirVertic,
     {40, 2.5, 8, 0, 0, 90},
     1,
     1,
     5,
     0,
     2,
     3,
     96,
     0,
     0,
     0,
     0,
     25,
     30,
     600,
     "Tir vertical"},
    {"circulaire_est",
     Ctl::MenuOrbCircE,
     {6035, 2.5, 4.7, 0, 90, 0},
     1,
     1,
     61,
     0,
     2,
     3,
     56,
     1,
     0,
     0,
     0,
     90,
     -30,
     600,
     ""},
    {"circulaire_ouest",
     Ctl::MenuOrbCircW,
     {6035, 2.5, 4.7, 0, -90, 0},
     1,
     1,
     62,
     0,
     2,
     3,
     56,
     1,
     0,
     0,
     0,
     90,
     -30,
     600,
     ""},
    {"missile",
     Ctl::MenuMissile,
     {40, 2.5, 9.5, -40, 75, 45},
     1,
     1,
     4,
     0,
     2,
     3,
     114,
     0,
     1,
     0,
     0,
     -10,
     -40,
     750,
     "Missile"},
    {"hypertour",
     Ctl::Menu7pétales,
     {12500, 2.5, 0, 0, 0, 0},
     1,
     1,
     7,
     0,
     0,
     3,
     150,  // where 12500 km lies on the altitude's logarithmic grid
     1,
     1,
     0,
     0,
     30,
     -15,
     300,
     "Saut depuis une hypertour"},
    {"raz",
     Ctl::mnuRaz,
     {15000, 0, 3.5, 0, 90, 0},
     0,
     0,
     0,
     0,
     1,
     3,
     0,
     0,
     0,
     0,
     2,
     30,
     -15,
     500,
     ""},
};

class CasParticulier : public Banc, public ::testing::WithParamInterface<Issue> {
  protected:
    void travailEnCours() {
        k.e.VALVAR[1] = 2.5;
        k.e.VALVAR[2] = 3.5;
        ui.cliquer(Ctl::CheckRot_Terre);
        ui.cliquer(Ctl::CommandRef);
        ui.cliquer(Ctl::CmdVar3);
        ui.definirValeur(Ctl::HSDT, 30);
        ui.definirTexte(Ctl::TextMAP, "ancien message");
        ASSERT_EQ(k.e.REF, 1);
        ASSERT_EQ(k.e.NVAR, 3);
        ASSERT_EQ(ui.valeur(Ctl::HSU), 90);
        ASSERT_EQ(k.e.MDR, 0);
        ASSERT_DOUBLE_EQ(k.e.DT, 3);
    }
};

TEST_P(CasParticulier, laisseLaSituationDuCas) {
    const Issue& a = GetParam();
    travailEnCours();
    double f = k.e.F, sn = k.e.SN, cs2 = k.e.CS2;

    ui.cliquer(a.menu);

    for (int i = 0; i < 6; ++i) EXPECT_NEAR(k.e.VALVAR[i], a.valvar[i], 1e-12) << "slot " << i;
    EXPECT_EQ(k.e.MDVI, a.mdvi);
    EXPECT_EQ(k.e.REF, a.ref);
    EXPECT_EQ(k.e.INFO, a.info);
    EXPECT_EQ(k.e.MPSG, a.mpsg);
    EXPECT_EQ(k.e.NVAR, a.nvar);
    EXPECT_DOUBLE_EQ(k.e.DT, a.dt);
    EXPECT_EQ(ui.valeur(Ctl::HSU), a.hsu);
    EXPECT_EQ(ui.valeur(Ctl::CheckTrajectoire), a.trajectoire);
    EXPECT_EQ(ui.valeur(Ctl::Checktrace), a.trace);
    EXPECT_EQ(ui.valeur(Ctl::ChecktraceSeule), a.traceSeule);
    EXPECT_EQ(k.e.MODAF, a.trajectoire);
    EXPECT_EQ(k.e.ATR, a.trace);
    EXPECT_EQ(k.e.PST, a.traceSeule);
    EXPECT_EQ(ui.valeur(Ctl::CheckRot_Terre), 1);
    EXPECT_EQ(k.e.MDR, a.mdr);
    EXPECT_EQ(ui.texte(Ctl::TextMAP), a.textMAP);
    // The initial state is that of the case's conditions.
    EXPECT_DOUBLE_EQ(k.e.PCI[1], a.valvar[0]);
    EXPECT_DOUBLE_EQ(k.e.PCI[2], a.valvar[a.mdvi == 0 ? 1 : 2]);
    // The view angles and zoom are stored but the picture keeps the view in use.
    EXPECT_DOUBLE_EQ(k.e.AE, a.ae);
    EXPECT_DOUBLE_EQ(k.e.AD, a.ad);
    EXPECT_DOUBLE_EQ(k.e.HSF, a.hsf);
    EXPECT_DOUBLE_EQ(k.e.F, f);
    EXPECT_DOUBLE_EQ(k.e.SN, sn);
    EXPECT_DOUBLE_EQ(k.e.CS2, cs2);
}

INSTANTIATE_TEST_SUITE_P(Menu, CasParticulier, ::testing::ValuesIn(ISSUES),
                         [](const ::testing::TestParamInfo<Issue>& i) { return i.param.nom; });

// The selected speed or azimuth: the scroll bar is placed where the case's value lies, and the
// slot keeps the exact value of the case's table, at the first choice as at the second.
struct Passage {
    const char* nom;
    Ctl menu;
    int slot;
    double valeur;
    int position;
    Ctl bouton;
    const char* legende;
};

void PrintTo(const Passage& c, std::ostream* os) { *os << c.nom; }

const Passage PASSAGES[] = {
    {"heliosynchrone", Ctl::MnuSpothélio, 1, 7.39, 89, Ctl::CmdVar1,
     "Vitesse Init./RG : 7.39 km/s"},
    {"geosynchrone", Ctl::MenuGéosynchrone, 4, 45, 112, Ctl::CmdVar4, "Azimut du tir : 45 °"},
};

class PassageParHSU : public Banc, public ::testing::WithParamInterface<Passage> {};

TEST_P(PassageParHSU, gardeLaValeurExacteDesLePremierChoix) {
    const Passage& p = GetParam();
    for (int choix = 1; choix <= 2; ++choix) {
        ui.cliquer(p.menu);
        EXPECT_EQ(double(k.e.VALVAR[p.slot]), p.valeur) << "choice " << choix;
        EXPECT_EQ(ui.texte(p.bouton), p.legende) << "choice " << choix;
        EXPECT_EQ(ui.valeur(Ctl::HSU), p.position) << "choice " << choix;
    }
}

INSTANTIATE_TEST_SUITE_P(Menu, PassageParHSU, ::testing::ValuesIn(PASSAGES),
                         [](const ::testing::TestParamInfo<Passage>& i) { return i.param.nom; });

// The tower selects the altitude: the scroll bar goes where 12500 km lies on its logarithmic
// grid (position 150 stands for 12649 km), the altitude stays exact.
TEST_F(Banc, laTourGardeSaHauteurExacte) {
    ui.cliquer(Ctl::MnuSpothélio);
    ASSERT_EQ(ui.valeur(Ctl::HSU), 89);

    ui.cliquer(Ctl::Menu7pétales);

    EXPECT_EQ(double(k.e.VALVAR[0]), 12500.0);
    EXPECT_EQ(ui.valeur(Ctl::HSU), 150);
    EXPECT_EQ(k.e.POSHSU[0], 0);
    EXPECT_EQ(ui.texte(Ctl::CmdVar0), "Altitude Initiale : 12500 km");
    EXPECT_EQ(ui.texte(Ctl::TextSaisie), "12500");
    EXPECT_EQ(ui.texte(Ctl::TextComment), "Altitude Initiale de 40 à 40 000 km");
}

// Positioning keeps the frame in use, whichever it is, and prepares the case again when chosen
// during the terrestrial display.
TEST_F(Banc, laMiseAPosteGardeLeReferentielAffiche) {
    ui.cliquer(Ctl::MenuMissile);
    ASSERT_EQ(k.e.REF, 1);

    ui.cliquer(Ctl::MnuMAPSGéo);

    EXPECT_EQ(k.e.REF, 1);
    EXPECT_EQ(ui.texte(Ctl::CommandRef), "Ref.Terr.");
    EXPECT_EQ(k.e.MPSG, 1);
    EXPECT_EQ(k.e.MDVI, 0);
    EXPECT_DOUBLE_EQ(k.e.PCI[2], 7.79);
}

// "Reprise" and "Efface" of the positioning case go back to the start of the case through the
// hook that installerCas sets.
TEST_F(Banc, leCrochetMAPSGRemetLeCasEnPlace) {
    ASSERT_TRUE(k.MAPSG);
    ui.cliquer(Ctl::MnuGeostat);
    ui.definirValeur(Ctl::HSDT, 40);

    k.MAPSG(k);

    EXPECT_EQ(k.e.MPSG, 1);
    EXPECT_EQ(k.e.INFO, 11);
    EXPECT_EQ(double(k.e.VALVAR[0]), 200.0);
    EXPECT_DOUBLE_EQ(k.e.DT, 1.5);
}

// A case shot from the geocentric frame keeps "Arrêt au Pt. de Départ" as the user set it; the
// vertical shot and the other cases of the terrestrial frame clear it.
TEST_F(Banc, arretAuDepartSelonLeCas) {
    ui.cliquer(Ctl::CheckAPD);
    ASSERT_EQ(k.e.AR1T, 1);
    ui.cliquer(Ctl::MenuGéosynchrone);
    EXPECT_EQ(ui.valeur(Ctl::CheckAPD), 1);
    EXPECT_EQ(k.e.AR1T, 1);

    ui.cliquer(Ctl::MnuTirVertic);
    EXPECT_EQ(ui.valeur(Ctl::CheckAPD), 0);
    EXPECT_EQ(k.e.AR1T, 0);
    EXPECT_FALSE(ui.actif(Ctl::CheckAPD));
}

}  // namespace
}  // namespace kestrune

namespace kestrune {
namespace {

// The table of the cases is the one place a case lives: each row is reached from its menu entry,
// from its name and from its INFO, and no two rows share any of the three.
TEST(TableDesCas, ChaqueCasJointParSesTroisCles) {
    std::set<std::string> noms;
    std::set<int> infos;
    std::set<Ctl> menus;
    for (const CasNomme& c : casNommes()) {
        EXPECT_TRUE(noms.insert(c.nom).second) << c.nom;
        EXPECT_TRUE(infos.insert(c.info).second) << c.nom;
        EXPECT_TRUE(menus.insert(c.menu).second) << c.nom;
        EXPECT_EQ(trouverCas(c.nom), &c);
        EXPECT_EQ(casDuMenu(c.menu), &c);
        EXPECT_EQ(casDeInfo(c.info), &c);
        bool entree = false;  // an entry of "Cas Particuliers" or of its submenu
        for (const DescriptionMenu& d : menusDessines())
            entree = entree || (d.ctl == c.menu && (d.parent == Ctl::MnuCaspart ||
                                                    d.parent == Ctl::MenuOrbCirc));
        EXPECT_TRUE(entree) << c.nom;
    }
    EXPECT_EQ(casNommes().size(), 9u);
    EXPECT_EQ(casDeInfo(0), nullptr);
}

// What a run is called in the captions and "Résultats": the case while its conditions stay the
// case's, «(modifié)» once one was changed, the circular orbit by its altitude, conditions typed
// by hand and "Raz" as «Conditions choisies».
TEST_F(Banc, leNomDuVolDitCeQuIlEst) {
    EXPECT_EQ(nomAfficheDuCas(k), "Conditions choisies");
    ui.cliquer(Ctl::MnuTirVertic);
    EXPECT_EQ(nomAfficheDuCas(k), "Tir à la verticale");
    ui.cliquer(Ctl::CmdVar5);  // the firing angle, from 90° to a horizontal shot
    ui.definirTexte(Ctl::TextSaisie, "0");
    ui.cliquer(Ctl::CmdValidation);
    EXPECT_EQ(nomAfficheDuCas(k), "Tir à la verticale (modifié)");
    ui.cliquer(Ctl::CmdVar0);
    ui.definirTexte(Ctl::TextSaisie, "1000");
    ui.cliquer(Ctl::CmdValidation);
    ui.cliquer(Ctl::MenuOrbCircAlt);
    EXPECT_EQ(nomAfficheDuCas(k), "Orbite circulaire à 1000 km");
    std::vector<std::string> legende = legendeDuVol(k);
    EXPECT_EQ(legende.front(), "Orbite circulaire à 1000 km");
    // Its figures in the French form: the circular speed 7,35 km/s, the step 0,5 s.
    EXPECT_NE(legende[1].find("7,35"), std::string::npos) << legende[1];
    EXPECT_EQ(legende[3].rfind("Pas de temps : 0,5 s ; ", 0), 0u) << legende[3];
    const std::regex pointDecimal("[0-9][.][0-9]");  // "Init./RG" keeps its point
    for (const std::string& ligne : legende)
        EXPECT_FALSE(std::regex_search(ligne, pointDecimal)) << ligne;
    ui.cliquer(Ctl::mnuRaz);
    EXPECT_EQ(nomAfficheDuCas(k), "Conditions choisies");
}

}  // namespace
}  // namespace kestrune
