// The table "Résultats" kept between sessions: every row read back as it was written, figures to
// the last bit; lines that are not rows left out, a foreign file not taken for the table.
#include <gtest/gtest.h>

#include <cmath>

#include "LieuFrancais.h"
#include "TableConservee.h"

namespace kestrune {
namespace {

// Builds a closed-orbit row that ends at the departure point, with every figure filled. Several
// figures carry many significant digits (vitesseRT, orbite.a, orbite.e, orbite.periode), so a
// write and read that rounded any of them would fail the exact comparison in memes.
LigneResultat ligne(int numero, const char* cas) {
    LigneResultat l;
    l.numero = numero;
    l.cas = cas;
    l.altitude = 300, l.vitesseRG = 7.7278, l.vitesseRT = 7.2633112987654321;
    l.latitude = 45.5, l.azimut = 90, l.angle = 0.1;
    l.dt = 0.5, l.fin = FinVol::Depart, l.duree = 5431.5;
    l.orbite.fermee = true, l.orbite.a = 6.6781234567e6, l.orbite.e = 3.1786273836e-6;
    l.orbite.perigee = 299998.7, l.orbite.apogee = 300041.2, l.orbite.periode = 5431.2230119;
    l.orbite.plan = true, l.orbite.inclinaison = 45.5;
    l.periodeMesuree = 5431.25;
    return l;
}

// Compares two rows field by field with exact equality, doubles included. It also compares the
// optional fields (periodeMesuree, portee, prevision) and what champsAffiches derives from each
// row, so a difference in any of them is reported.
void memes(const LigneResultat& a, const LigneResultat& b) {
    EXPECT_EQ(a.numero, b.numero);
    EXPECT_EQ(a.cas, b.cas);
    for (auto [x, y] : {std::pair{a.altitude, b.altitude}, {a.vitesseRG, b.vitesseRG},
                        {a.vitesseRT, b.vitesseRT}, {a.latitude, b.latitude}, {a.azimut, b.azimut},
                        {a.angle, b.angle}, {a.dt, b.dt}, {a.duree, b.duree},
                        {a.orbite.a, b.orbite.a}, {a.orbite.e, b.orbite.e},
                        {a.orbite.perigee, b.orbite.perigee}, {a.orbite.apogee, b.orbite.apogee},
                        {a.orbite.periode, b.orbite.periode},
                        {a.orbite.inclinaison, b.orbite.inclinaison}})
        EXPECT_EQ(x, y);  // to the last bit
    EXPECT_EQ(a.vitesseTerrestre, b.vitesseTerrestre);
    EXPECT_EQ(a.fin, b.fin);
    EXPECT_EQ(a.finParDuree, b.finParDuree);
    EXPECT_EQ(a.orbite.fermee, b.orbite.fermee);
    EXPECT_EQ(a.orbite.plan, b.orbite.plan);
    EXPECT_EQ(a.periodeMesuree, b.periodeMesuree);
    EXPECT_EQ(a.portee, b.portee);
    EXPECT_EQ(a.prevision, b.prevision);
    EXPECT_EQ(champsAffiches(a), champsAffiches(b));
}

TEST(TableConservee, RelueCommeEcrite) {
    LigneResultat missile = ligne(4, "Missile Balistique (modifié)");
    // The row ends as Arret, the later of the two assignments. It has no measured period, has a
    // range and an open orbit, and sets vitesseTerrestre and finParDuree, so its flags and
    // optionals differ from the first row's.
    missile.fin = FinVol::Impact, missile.portee = 9876.54321, missile.periodeMesuree.reset();
    missile.orbite.fermee = false, missile.vitesseTerrestre = true, missile.finParDuree = true;
    missile.fin = FinVol::Arret;
    missile.prevision = 12000.5;  // a lesson's step
    std::vector<LigneResultat> lignes{ligne(2, "Orbite circulaire à 300 km"), missile};
    // The next number 5 given to the writer comes back as prochainNumero. Both rows are read with
    // no line ignored.
    TableRelue r = lireTableConservee(texteTableConservee(lignes, 5));
    ASSERT_TRUE(r.reconnue);
    EXPECT_EQ(r.lignesIgnorees, 0);
    EXPECT_EQ(r.prochainNumero, 5);
    ASSERT_EQ(r.lignes.size(), 2u);
    memes(r.lignes[0], lignes[0]);
    memes(r.lignes[1], lignes[1]);
    // A name with a tab or a line break stays on its field.
    lignes[0].cas = "a\tb\nc";
    r = lireTableConservee(texteTableConservee(lignes, 5));
    ASSERT_EQ(r.lignes.size(), 2u);
    EXPECT_EQ(r.lignes[0].cas, "a b c");
}

// Written under a French locale, read under another: the same figures (a point in the file).
TEST(TableConservee, LeLieuNeChangeRien) {
    std::string texte;
    {
        // The French locale holds only inside this block, so the text is written under it and read
        // after it is gone. The test expects no comma anywhere in the written text.
        LieuFrancais lieu;
        if (!lieu.pret()) GTEST_SKIP() << LieuFrancais::ABSENT;
        texte = texteTableConservee({ligne(1, "Géostationnaire")}, 2);
    }
    EXPECT_EQ(texte.find(','), std::string::npos);
    TableRelue r = lireTableConservee(texte);
    ASSERT_EQ(r.lignes.size(), 1u);
    memes(r.lignes[0], ligne(1, "Géostationnaire"));
}

TEST(TableConservee, LignesEtrangeresLaissees) {
    std::string bon = texteTableConservee({ligne(1, "Géostationnaire")}, 2);
    struct Cas {
        const char* nom;
        std::string texte;
        bool reconnue;
        std::size_t lignes;
        int ignorees;
    };
    // rangee is the written text after its header line: the single row with its trailing newline,
    // used to build each case.
    std::string rangee = bon.substr(bon.find('\n') + 1);
    // A bad header (empty, another file, another format, unreadable next number) leaves the whole
    // text unrecognized with nothing read. A bad row (truncated, infinite figure, unknown end,
    // empty line) is counted in lignesIgnorees while the good rows are kept. A missing final
    // newline still yields the row.
    const Cas cas[] = {
        {"vide", "", false, 0, 0},
        {"autre fichier", "[Kestrune]\nversion=1\n", false, 0, 0},
        {"autre version", "kestrune-resultats 2 3\n" + rangee, false, 0, 0},
        {"numéro illisible", "kestrune-resultats 1 x\n" + rangee, false, 0, 0},
        {"rangée tronquée", bon + rangee.substr(0, 30) + "\n", true, 1, 1},
        {"nombre infini", bon + std::string(rangee).replace(rangee.find("300"), 3, "inf"), true, 1, 1},
        {"fin inconnue", "kestrune-resultats 1 2\n" +
                             std::string(rangee).replace(rangee.find("\t3\t"), 3, "\t9\t"),
         true, 0, 1},
        {"sans fin de ligne", bon.substr(0, bon.size() - 1), true, 1, 0},
        {"ligne vide", bon + "\n", true, 1, 1},
    };
    for (const Cas& c : cas) {
        TableRelue r = lireTableConservee(c.texte);
        EXPECT_EQ(r.reconnue, c.reconnue) << c.nom;
        EXPECT_EQ(r.lignes.size(), c.lignes) << c.nom;
        EXPECT_EQ(r.lignesIgnorees, c.ignorees) << c.nom;
    }
    // A row kept before the lessons' predictions (one field fewer) reads as without one.
    ASSERT_EQ(rangee.substr(rangee.size() - 2), "\t\n");  // the empty prediction
    // Dropping the final tab gives the older, shorter row; it is read, not ignored, with prevision
    // empty.
    TableRelue ancienne =
        lireTableConservee("kestrune-resultats 1 2\n" + rangee.substr(0, rangee.size() - 2) + "\n");
    ASSERT_EQ(ancienne.lignes.size(), 1u);
    EXPECT_EQ(ancienne.lignesIgnorees, 0);
    EXPECT_FALSE(ancienne.lignes[0].prevision);
    // The numbering goes on after the highest row kept.
    TableRelue r = lireTableConservee("kestrune-resultats 1 1\n" + rangee);
    EXPECT_EQ(r.prochainNumero, 2);
}

TEST(TableConservee, ReprisePuisNumerotation) {
    TableResultats t;
    // Given row 7 and next number 3, the table continues at 8; vider then starts the numbering
    // again at 1.
    t.reprendre({ligne(7, "Géostationnaire")}, 3);
    EXPECT_EQ(t.prochainNumero(), 8);
    ASSERT_EQ(t.lignes().size(), 1u);
    t.vider();
    EXPECT_EQ(t.prochainNumero(), 1);
}

}  // namespace
}  // namespace kestrune
