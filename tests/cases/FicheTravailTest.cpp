// The worksheet's choice kept as settings (and a settings file edited by hand), and its texts
// from a run: the conditions as the buttons show them, the readouts ticked, the last rows of the
// table, the answers of the run, the file named at the foot.
#include <algorithm>
#include <map>
#include <string>

#include "Banc.h"
#include "FicheTravail.h"
#include "Simulation.h"

namespace kestrune {
namespace {

using Reglages = std::map<std::string, std::string>;

// Looks each key up in the map and returns nullopt when it is absent, so a key missing from the
// map reads as unset; reading an empty map gives the default choice.
ChoixFiche relire(const Reglages& r) {
    return lireChoixFiche([&r](const std::string& cle) -> std::optional<std::string> {
        auto i = r.find(cle);
        if (i == r.end()) return std::nullopt;
        return i->second;
    });
}

// Round trip: reglagesFiche writes the choice as key and value pairs, which are put into a map and
// must read back equal to the choice, every field changed from its default.
TEST(ChoixFiche, RelueTelleQuEcrite) {
    EXPECT_EQ(relire({}), ChoixFiche{});
    ChoixFiche c;
    c.question = c.image = c.graphiques = false;
    c.source = SourceFigures::Resultats;
    c.lectures = {0, 7, 14};
    c.lignesResultats = LIGNES_RESULTATS_MAX;
    c.corrige = c.paysage = true;
    c.papier = Papier::Letter;
    const auto ecrits = reglagesFiche(c);
    EXPECT_EQ(relire(Reglages(ecrits.begin(), ecrits.end())), c);
    c.lectures.clear();  // no readout ticked is a choice too
    const auto vides = reglagesFiche(c);
    EXPECT_EQ(relire(Reglages(vides.begin(), vides.end())), c);
}

// A value the program did not write leaves its default, and only it.
TEST(ChoixFiche, UneValeurIncompriseGardeSonDefaut) {
    // Each pair is a value the reader must refuse: a boolean other than the written form, a list
    // with an empty item, a space, a sign or a number out of range or too large for an int, a row
    // count outside its bounds or not a plain integer, an unknown paper or source.
    const std::pair<std::string, std::string> hostiles[] = {{"question", "oui"},
                                                            {"question", ""},
                                                            {"paysage", "2"},
                                                            {"lectures", "1,,2"},
                                                            {"lectures", "1,"},
                                                            {"lectures", ",1"},
                                                            {"lectures", "-1"},
                                                            {"lectures", "15"},
                                                            {"lectures", "1 ,2"},
                                                            {"lectures", "99999999999999999999"},
                                                            {"lignes_resultats", "0"},
                                                            {"lignes_resultats", "13"},
                                                            {"lignes_resultats", "5.5"},
                                                            {"lignes_resultats", "+3"},
                                                            {"papier", "A3"},
                                                            {"papier", "A4"},
                                                            {"source", "graphiques"}};
    for (const auto& [cle, valeur] : hostiles) {
        SCOPED_TRACE(cle + "=" + valeur);
        // The good key "corrige" is read beside the bad one, so the whole choice must equal a
        // default with only corrige set. The check on lectures alone comes first so that a failure
        // points at the list.
        EXPECT_EQ(relire({{cle, valeur}, {"corrige", "1"}}).lectures, ChoixFiche{}.lectures);
        ChoixFiche attendu;
        attendu.corrige = true;
        EXPECT_EQ(relire({{cle, valeur}, {"corrige", "1"}}), attendu);
    }
    // Readouts come back sorted with duplicates dropped: "14,2,2,0" reads as {0, 2, 14}.
    EXPECT_EQ(relire({{"lectures", "14,2,2,0"}}).lectures, (std::vector<int>{0, 2, 14}));
}

// The recorder and the results table observe the context from SetUp on, so every flight in a test
// fills both. TearDown removes them so that k keeps no pointers to these members once the fixture
// is destroyed.
class Fiche : public Banc {
  protected:
    void SetUp() override {
        Banc::SetUp();
        k.ajouterObservateur(&record);
        k.ajouterObservateur(&table);
    }
    void TearDown() override {
        k.retirerObservateur(&table);
        k.retirerObservateur(&record);
    }
    // Sets the missile situation, then runs it until the impact. Each call adds one row to the
    // results table, so three calls give rows numbered 1 to 3.
    void missile() {
        Situation s;
        s.cas = "missile";
        poserSituation(k, s);
        ui.cliquer(Ctl::Cmd_MA);  // until the impact
    }
    // Builds contenuFiche's input from the context, the recorder, the table's rows, the file name
    // and a fixed question and date. An empty file name gives the footer of an unsaved situation.
    ContenuFiche contenu(const ChoixFiche& c, const std::string& fichier = "") {
        return contenuFiche({k, record, table.lignes(), fichier, "Quelle portée ?", "14/12/2026"},
                            c);
    }
    // Returns "absent" when no line has the label, so a line left off the sheet is told apart from
    // an empty value.
    static std::string valeurDe(const std::vector<LigneFiche>& lignes, const std::string& libelle) {
        for (const LigneFiche& l : lignes)
            if (l.libelle == libelle) return l.valeur;
        return "absent";
    }

    Enregistreur record;
    TableResultats table;
};

TEST_F(Fiche, LesTextesDUnMissile) {
    missile();
    ChoixFiche c;
    c.corrige = true;
    const ContenuFiche f = contenu(c);
    EXPECT_EQ(f.titre, "Missile Balistique");
    EXPECT_EQ(f.date, "14/12/2026");
    EXPECT_EQ(f.question, "Quelle portée ?");
    const std::pair<const char*, const char*> conditions[] = {{"Altitude Initiale", "40 km"},
                                                              {"Angle du tir", "45 °"},
                                                              {"Azimut du tir", "75 °"},
                                                              {"Pas de temps", "0,5 s"},
                                                              {"Référentiel", "terrestre"}};
    // Eight conditions in all; five are checked by value, in the French form the buttons show
    // ("0,5 s").
    ASSERT_EQ(f.conditions.size(), 8u);
    for (const auto& [libelle, valeur] : conditions)
        EXPECT_EQ(valeurDe(f.conditions, libelle), valeur);
    ASSERT_EQ(f.figures.size(), 6u);  // the readouts ticked by default, in the panel's order
    EXPECT_EQ(f.figures[0].libelle, "Demi-grand axe");
    EXPECT_EQ(f.figures[5].libelle, "Période mesurée");
    EXPECT_TRUE(f.colonnes.empty());
    // The answers: the range after the impact, no measured period (Kepler's then).
    EXPECT_EQ(f.titreCorrige, "Corrigé");
    EXPECT_NE(valeurDe(f.corrige, "Portée (km)"), "absent");
    EXPECT_NE(valeurDe(f.corrige, "Période Kepler (s)"), "absent");
    // A missile's flight measures no period, so that answer is left out while Kepler's period is
    // still given.
    EXPECT_EQ(valeurDe(f.corrige, "Période mesurée (s)"), "absent");
    EXPECT_EQ(f.pied, "Situation non enregistrée (Fichier → Enregistrer la situation…)");
    EXPECT_EQ(contenu(c, "tir.kestrune").pied,
              "Situation : tir.kestrune (Kestrune, Fichier → Ouvrir une situation…)");
}

TEST_F(Fiche, CeQuiNEstPasChoisiNEstPasSurLaFiche) {
    ChoixFiche c;
    c.question = c.conditions = c.figures = false;
    ContenuFiche f = contenu(c);
    EXPECT_EQ(f.question, "");
    EXPECT_TRUE(f.conditions.empty() && f.figures.empty() && f.colonnes.empty());
    EXPECT_TRUE(f.corrige.empty());
    c.corrige = true;  // asked before any run: nothing measured to give
    EXPECT_TRUE(contenu(c).corrige.empty());
    // With no flight yet, the sheet gives this message in place of the answers.
    EXPECT_EQ(contenu(c).aucunVol, "Aucun vol n'a encore été lancé.");
}

TEST_F(Fiche, LesDernieresLignesDesResultats) {
    ChoixFiche c;
    c.source = SourceFigures::Resultats;
    c.lignesResultats = 2;
    EXPECT_TRUE(contenu(c).lignes.empty());  // no run yet: the columns alone
    // Three runs make three rows; with lignesResultats at 2 only the last two are kept, numbered 2
    // and 3 in the N° column.
    for (int i = 0; i < 3; ++i) missile();
    const ContenuFiche f = contenu(c);
    EXPECT_EQ(f.titreFigures, "Résultats");
    // The figures a lesson compares come first, within the nine columns of a portrait page.
    ASSERT_GE(f.colonnes.size(), 9u);
    EXPECT_EQ(f.colonnes[0], "N°");
    // The first nine columns, those a portrait page holds, must contain each figure listed below.
    const std::vector<std::string> neuf(f.colonnes.begin(), f.colonnes.begin() + 9);
    for (const char* c :
         {"Altitude (km)", "Angle (°)", "Période mesurée (s)", "T²/a³ (s²/km³)", "Portée (km)"})
        EXPECT_NE(std::find(neuf.begin(), neuf.end(), c), neuf.end()) << c;
    ASSERT_EQ(f.lignes.size(), 2u);
    EXPECT_EQ(f.lignes[0][0], "2");
    EXPECT_EQ(f.lignes[1][0], "3");
    EXPECT_TRUE(f.figures.empty());
}

}  // namespace
}  // namespace kestrune
