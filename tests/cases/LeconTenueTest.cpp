// A lesson's step holds the conditions it does not leave to the class: their controls disabled
// and, reached all the same (keyboard, screen reader, a test), their handlers refuse; "Raz", the
// cases and a whole situation are refused; the controls the step leaves work, before and after a
// run; lifting the hold gives everything back.
#include <array>

#include "Banc.h"
#include "Commandes.h"
#include "Editeur.h"
#include "LibertesEtape.h"
#include "PasDeTemps.h"
#include "SituationProgramme.h"
#include "Verbes.h"

namespace kestrune {
namespace {

class LeconTenue : public Banc {
  protected:
    std::array<double, 6> conditions() const {
        std::array<double, 6> v;
        for (int i = 0; i < 6; ++i) v[i] = k.e.VALVAR[i];
        return v;
    }
    // The step of the missile lesson that leaves only the angle to the class.
    void tenirAngleSeul() {
        ui.cliquer(Ctl::MenuMissile);
        EtapeLecon e;
        e.commandes = {CommandeLecon::Angle};
        poserLibertes(k, libertesDe(e));
    }
    void taperDans(int slot, const char* texte) {
        evenement(k, CmdVar(slot));
        ui.definirTexte(Ctl::TextSaisie, texte);
        evenement(k, Ctl::CmdValidation);
    }
};

TEST_F(LeconTenue, LesCommandesTenuesSontInactivesEtLeursGestionnairesRefusent) {
    tenirAngleSeul();
    const auto avant = conditions();
    const double pas = k.e.PCI[5];
    EXPECT_EQ(k.e.NVAR, 5) << "the editor on the one slot the class may change";
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(ui.actif(CmdVar(i))) << i;
    EXPECT_TRUE(ui.actif(CmdVar(5)));
    for (Ctl c : {Ctl::CmdInvAzim, Ctl::HSDT, Ctl::mnuRaz, Ctl::MnuCaspart, Ctl::MnuGeostat,
                  Ctl::MenuOrbCircAlt})
        EXPECT_FALSE(ui.actif(c)) << nomControle(c);

    // Each refusal reached through the handlers, the controls' states ignored.
    for (int i = 0; i < 5; ++i) evenement(k, CmdVar(i));
    EXPECT_EQ(k.e.NVAR, 5);
    evenement(k, Ctl::CmdInvAzim);
    ui.refleterValeur(Ctl::HSDT, 50);
    evenement(k, Ctl::HSDT);
    EXPECT_EQ(ui.valeur(Ctl::HSDT), dixiemesDuPas(pas)) << "the bar goes back";
    choisirPas(k, 30);
    for (Ctl c : {Ctl::mnuRaz, Ctl::MnuGeostat, Ctl::MenuOrbCircAlt, Ctl::Menu7pétales})
        evenement(k, c);
    Situation autre;
    autre.altitude = 300;
    EXPECT_FALSE(appliquerSituation(k, autre));
    EXPECT_EQ(conditions(), avant);
    EXPECT_EQ(k.e.PCI[5], pas);
}

TEST_F(LeconTenue, UnEmplacementTenuRefuseSaBarreEtSaValidation) {
    tenirAngleSeul();
    const auto avant = conditions();
    k.e.NVAR = 0;  // the editor left on a held slot (as a file may leave it)
    ChoixVar(k);
    EXPECT_FALSE(ui.actif(Ctl::HSU));
    EXPECT_FALSE(ui.actif(Ctl::CmdValidation));
    const int position = ui.valeur(Ctl::HSU);
    ui.refleterValeur(Ctl::HSU, position + 40);
    evenement(k, Ctl::HSU);
    EXPECT_EQ(ui.valeur(Ctl::HSU), position);
    ui.definirTexte(Ctl::TextSaisie, "1000");
    evenement(k, Ctl::CmdValidation);
    EXPECT_EQ(conditions(), avant);
}

TEST_F(LeconTenue, LaCommandeLaisseeMarcheAvantEtApresUnVol) {
    tenirAngleSeul();
    taperDans(5, "30");
    EXPECT_EQ(double(k.e.VALVAR[5]), 30);
    lancer(k);  // the missile falls back within the loop
    ASSERT_FALSE(k.volEnCours);
    EXPECT_TRUE(ui.actif(CmdVar(5)));
    EXPECT_TRUE(ui.actif(Ctl::CmdValidation));
    EXPECT_FALSE(ui.actif(CmdVar(0))) << "the end of a run keeps the step's hold";
    EXPECT_FALSE(ui.actif(Ctl::HSDT));
    EXPECT_FALSE(ui.actif(Ctl::mnuRaz));
    taperDans(5, "60");
    EXPECT_EQ(double(k.e.VALVAR[5]), 60);
}

TEST_F(LeconTenue, SansLeconToutRevient) {
    tenirAngleSeul();
    poserLibertes(k, LibertesLecon{});
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(ui.actif(CmdVar(i))) << i;
    for (Ctl c :
         {Ctl::CmdInvAzim, Ctl::HSDT, Ctl::HSU, Ctl::CmdValidation, Ctl::mnuRaz, Ctl::MnuGeostat})
        EXPECT_TRUE(ui.actif(c)) << nomControle(c);
    taperDans(0, "1000");
    EXPECT_EQ(double(k.e.VALVAR[0]), 1000);
    choisirPas(k, 30);
    EXPECT_EQ(k.e.PCI[5], pasDuCalcul(30));
    ui.cliquer(Ctl::mnuRaz);
    EXPECT_EQ(double(k.e.VALVAR[0]), 15000);
}

// The positioning case's "Reprise" and "Efface" prepare its run again from its beginning, a
// step's hold or not: the lesson set that case, so it is not a case set over the step.
TEST_F(LeconTenue, LaMiseAPosteSePrepareEncoreSousUneEtape) {
    ui.cliquer(Ctl::MnuMAPSGéo);
    ASSERT_EQ(k.e.MPSG, 1);
    const auto preparee = conditions();
    poserLibertes(k, libertesDe(EtapeLecon{}));
    for (Ctl bouton : {Ctl::CmdReprise, Ctl::CmdEfface}) {
        k.e.VALVAR[0].v = 1234;  // as a run's end leaves the positioning's conditions
        evenement(k, bouton);
        EXPECT_EQ(conditions(), preparee) << nomControle(bouton);
        EXPECT_TRUE(k.conditionsTenues()) << nomControle(bouton);
    }
}

// A speed given relative to the ground stays so when the editor moves to the speeds.
TEST_F(LeconTenue, LEditeurVaSurLaVitesseDonnee) {
    taperDans(2, "3");
    evenement(k, CmdVar(0));
    ASSERT_EQ(k.e.MDVI, 1);
    EtapeLecon e;
    e.commandes = {CommandeLecon::Vitesse};
    poserLibertes(k, libertesDe(e));
    EXPECT_EQ(k.e.NVAR, 2);
    EXPECT_EQ(k.e.MDVI, 1);
}

TEST_F(LeconTenue, VitesseLibereLesDeuxVitessesEtPasLeTemps) {
    EtapeLecon e;
    e.commandes = {CommandeLecon::Vitesse, CommandeLecon::Pas};
    const LibertesLecon l = libertesDe(e);
    EXPECT_TRUE(l.actif);
    EXPECT_EQ(l.emplacements, (std::array<bool, 6>{false, true, true, false, false, false}));
    EXPECT_TRUE(l.pas);
    EXPECT_FALSE(libertesDe(EtapeLecon{}).pas);
    EXPECT_TRUE(libertesDe(EtapeLecon{}).actif) << "a step without controls holds them all";
}

}  // namespace
}  // namespace kestrune
