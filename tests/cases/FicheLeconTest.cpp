// The lesson's sheet: a block per step with its question, hint and the blank for a prediction in
// the figure's unit (none for a step to observe); the answers page with each step's figure as a
// headless flight of the step measures it, and what a run without its figure says.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "FicheLecon.h"
#include "JugementLecon.h"

namespace kestrune {
namespace {

Lecon leconFournie(const std::string& nom) {
    std::ifstream f(std::string(KESTRUNE_SOURCE) + "/data/lecons/" + nom);
    std::stringstream texte;
    texte << f.rdbuf();
    LectureLecon lue = lireLecon(texte.str(), [](const std::string&) {
        return LectureSituation{std::nullopt, "aucune"};
    });
    EXPECT_TRUE(lue.lecon) << lue.erreur;
    return lue.lecon.value_or(Lecon{});
}

TEST(FicheLecon, UnBlocParEtapeAvecSaPrevision) {
    const Lecon l = leconFournie("geostationnaire.kestrune-lecon");
    const ContenuFicheLecon f = contenuFicheLecon(l, "geo.kestrune-lecon", "14/12/2026", nullptr);
    EXPECT_EQ(f.titre, "Le satellite géostationnaire");
    EXPECT_EQ(f.introduction, l.introduction);
    ASSERT_EQ(f.etapes.size(), 3u);
    EXPECT_EQ(f.etapes[0].titre, "Étape 1 sur 3");
    EXPECT_EQ(f.etapes[0].question, l.etapes[0].question);
    EXPECT_EQ(f.etapes[0].indice, "Indice : " + l.etapes[0].indice);
    EXPECT_EQ(f.etapes[0].prevision, "Votre prévision (Période) : …………………… s");
    EXPECT_EQ(f.etapes[1].prevision, "") << "a step to observe";
    EXPECT_EQ(f.etapes[1].indice, "");
    EXPECT_TRUE(f.reponses.empty()) << "no answers page unless asked";
    EXPECT_EQ(f.pied, "Leçon : geo.kestrune-lecon (Fichier → Ouvrir une leçon…)");
    EXPECT_EQ(contenuFicheLecon(l, "", "", nullptr).pied, "");
}

TEST(FicheLecon, LeCorrigeMesureChaqueEtape) {
    Lecon l = leconFournie("missile.kestrune-lecon");
    l.etapes[2].duree = 100;  // the missile still in flight: no range
    std::vector<std::optional<double>> mesures;
    for (const EtapeLecon& e : l.etapes) mesures.push_back(mesurerEtape(e));
    ASSERT_TRUE(mesures[0] && mesures[1]);
    EXPECT_NEAR(*mesures[0], 12156.4, 0.1);
    EXPECT_NEAR(*mesures[1], 16873.5, 0.1);
    EXPECT_FALSE(mesures[2]);
    const ContenuFicheLecon f = contenuFicheLecon(l, "", "", &mesures);
    EXPECT_EQ(f.titreCorrige, "Corrigé");
    ASSERT_EQ(f.reponses.size(), 3u);
    EXPECT_EQ(f.reponses[0].titre, "Étape 1");
    EXPECT_EQ(f.reponses[0].texte,
              "Portée : " + texteFigure(FigureLecon::Portee, *mesures[0]) + " (à 5 % près)");
    EXPECT_EQ(f.reponses[0].note, l.etapes[0].note);
    EXPECT_EQ(f.reponses[2].texte, "ce vol ne donne pas : Portée.");
    // Measures that do not match the steps give no answers page rather than wrong ones.
    mesures.pop_back();
    EXPECT_TRUE(contenuFicheLecon(l, "", "", &mesures).reponses.empty());
}

TEST(FicheLecon, UneEtapeAObserverAuCorrige) {
    const Lecon l = leconFournie("geostationnaire.kestrune-lecon");
    std::vector<std::optional<double>> mesures(3);
    mesures[1] = mesurerEtape(l.etapes[1]);
    EXPECT_FALSE(mesures[1]) << "a step without a figure is not flown for one";
    const ContenuFicheLecon f = contenuFicheLecon(l, "", "", &mesures);
    EXPECT_EQ(f.reponses[1].texte, "une étape pour observer.");
}

}  // namespace
}  // namespace kestrune
