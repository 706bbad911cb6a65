// The texts of the keyboard help and of the end-of-run announcement, without a window.
#include <gtest/gtest.h>

#include "Raccourcis.h"
#include "SansFenetre.h"

using namespace kestrune;

TEST(Raccourcis, AnnonceSelonLaFinDuVol) {
    struct Cas {
        FinVol fin;
        const char* attendu;
    };
    const Cas cas[] = {
        {FinVol::Impact,
         "Fin du vol : le mobile est descendu à 35 km d'altitude, après 1 J 2 h 7 min."},
        {FinVol::Depart, "Fin du vol : retour au point de départ, après 1 J 2 h 7 min."},
        {FinVol::Arret, "Vol arrêté, après 1 J 2 h 7 min."},
        {FinVol::Fermeture, ""},
        {FinVol::Aucune, ""},
    };
    SansFenetre p;
    p.demarrer();
    p.ui.definirTexte(Ctl::TextJ, "1 J");
    p.ui.definirTexte(Ctl::TextTh, " 2 h");
    p.ui.definirTexte(Ctl::TextOM, " 7 min");
    for (const Cas& c : cas) {
        p.k.fin = c.fin;
        EXPECT_EQ(annonceFinVol(p.k), c.attendu);
    }
    // Less than a day: the empty day readout is left out.
    p.ui.definirTexte(Ctl::TextJ, "");
    p.k.fin = FinVol::Arret;
    EXPECT_EQ(annonceFinVol(p.k), "Vol arrêté, après 2 h 7 min.");
}

// The help lists every key with the caption its button shows, in a message box.
TEST(Raccourcis, AideListeLesTouchesEtLesLegendes) {
    SansFenetre p;
    p.demarrer();
    MnuRaccourcis_Click(p.k);
    ASSERT_EQ(p.ui.messages.size(), 1u);
    EXPECT_EQ(p.ui.messages[0].first, "Raccourcis clavier");
    const std::string& t = p.ui.messages[0].second;
    for (const Raccourci& r : raccourcisDesCommandes())
        EXPECT_NE(t.find(std::string(r.touches) + " : " + p.ui.texte(r.bouton) + "\r"),
                  std::string::npos)
            << r.touches;
    EXPECT_NE(t.find("F5 : Lance\r"), std::string::npos);
    EXPECT_NE(t.find("Origine : vue de départ"), std::string::npos);
}
