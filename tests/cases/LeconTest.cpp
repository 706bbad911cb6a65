// The lesson file: a lesson written and read back is the same lesson; steps with a situation
// beside the file or written inline; every hostile text refused with one message naming its step.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Lecon.h"
#include "TexteSituation.h"

namespace kestrune {
namespace {

// The smallest header a lesson accepts: the format marker at version 1, then a titled lesson
// section. The hostile cases drop or change one part of it at a time.
const std::string ENTETE = "[Kestrune]\nversion=1\n[Lecon]\ntitre=Kepler\n";
// These conditions are written inline for step 1, so that step needs no situation file beside the
// lesson.
const std::string CONDITIONS_1 = "[Etape 1 Conditions]\ncas=orbite-est\naltitude_km=1000\n";
const std::string ETAPE_1 =
    "[Etape 1]\nquestion=Prévoyez la période à 1000 km.\nfigure=periode\nexemple=6300\n" +
    CONDITIONS_1;
// The first step with more keys of its own.
std::string etape1Avec(const std::string& cles) {
    // The extra keys go between the question and the conditions section, so each one is read as a
    // key of step 1 itself. This helper gives no figure or example.
    return ENTETE + "[Etape 1]\nquestion=Prévoyez la période à 1000 km.\n" + cles + CONDITIONS_1;
}

// A situation beside the lesson: "geo.kestrune" is the geostationary case, others are missing.
LectureSituation voisine(const std::string& nom) {
    // Only this name finds a situation. Every other name gets the missing-file reply, which the
    // "n'existe pas" case relies on.
    if (nom == "geo.kestrune")
        return lireSituationDepuisTexte(
            "[Kestrune]\nversion=1\n[Conditions]\ncas=geostationnaire\n");
    // No situation, just the message that the reader is expected to pass up.
    return {std::nullopt, "le fichier n'existe pas."};
}

// Every test reads through `voisine`, so steps that name a file find their situation without
// touching the disk.
LectureLecon lire(const std::string& texte) { return lireLecon(texte, voisine); }

TEST(Lecon, UneLeconLueEcriteEtRelue) {
    const std::string texte =
        ENTETE + "introduction=\"Trois orbites, une loi.\"\n" + ETAPE_1 +
        "[Etape 2]\nsituation=geo.kestrune\nquestion=Et à 35 786 km ?\n"
        "figure=kepler\ntolerance_pct=2.5\ncommandes=altitude, vitesse,altitude\n"
        "indice=Pensez à T²/a³.\nnote=Le géostationnaire.\nduree_s=90000\n";
    // The test stops here if reading fails, and the reader's message is printed with the failure.
    LectureLecon lue = lire(texte);
    ASSERT_TRUE(lue.lecon) << lue.erreur;
    const Lecon& l = *lue.lecon;
    EXPECT_EQ(l.titre, "Kepler");
    EXPECT_EQ(l.introduction, "Trois orbites, une loi.");
    ASSERT_EQ(l.etapes.size(), 2u);
    EXPECT_EQ(l.etapes[0].situation.cas, "orbite-est");
    EXPECT_EQ(l.etapes[0].situation.altitude, 1000);
    EXPECT_EQ(l.etapes[0].figure, FigureLecon::Periode);
    EXPECT_EQ(l.etapes[0].exemple, 6300);
    // Step 1 has no `tolerance_pct` key, so 5 is the tolerance a step gets without one.
    EXPECT_EQ(l.etapes[0].tolerancePct, 5);
    EXPECT_TRUE(l.etapes[0].commandes.empty());
    EXPECT_EQ(l.etapes[1].fichierSituation, "geo.kestrune");
    EXPECT_EQ(l.etapes[1].situation.cas, "geostationnaire");
    // "altitude, vitesse,altitude" reads as two commands. Spaces after a comma are ignored and the
    // repeated altitude is kept only once, in first-seen order.
    EXPECT_EQ(l.etapes[1].commandes,
              (std::vector<CommandeLecon>{CommandeLecon::Altitude, CommandeLecon::Vitesse}));
    EXPECT_EQ(l.etapes[1].duree, 90000);
    // Written and read again: the same lesson, the same text.
    const std::string ecrit = ecrireLecon(l);
    LectureLecon relue = lire(ecrit);
    ASSERT_TRUE(relue.lecon) << relue.erreur << "\n" << ecrit;
    // The rewritten text is compared with the first written text, not with the input. So writing
    // must be stable, while input forms such as the quoted introduction need not survive.
    EXPECT_EQ(ecrireLecon(*relue.lecon), ecrit);
    EXPECT_EQ(versCles(relue.lecon->etapes[0].situation), versCles(l.etapes[0].situation));
    // A step read from a file keeps its file name through writing and reading again.
    EXPECT_EQ(relue.lecon->etapes[1].fichierSituation, "geo.kestrune");
    // `rfind` at position 0 only tests a prefix: the written text must open with the version-1
    // header.
    EXPECT_EQ(ecrit.rfind("[Kestrune]\nversion=1\n", 0), 0u) << ecrit;
}

// Each refused whole, with a message that says where.
TEST(Lecon, LesTextesHostilesSontRefuses) {
    // Each pair holds a text and a fragment the error message must contain. Two cases are worth
    // noting. "[Etape 3]" after step 1 must be reported as a missing step 2. The last text is
    // built with an explicit length of 22, so its trailing NUL byte stays in the string.
    const std::pair<std::string, const char*> hostiles[] = {
        {"", "pas une leçon"},
        {"[Lecon]\ntitre=K\n" + ETAPE_1, "pas une leçon"},
        {"[Kestrune]\nversion=2\n[Lecon]\ntitre=K\n" + ETAPE_1, "version plus récente"},
        {"[Kestrune]\nversion=x\n[Lecon]\ntitre=K\n" + ETAPE_1, "pas une leçon"},
        {"[Kestrune]\nversion=1\n[Lecon]\n" + ETAPE_1, "pas de titre"},
        {ENTETE, "aucune étape"},
        {ENTETE + ETAPE_1 + "[Etape 3]\nquestion=?\nsituation=geo.kestrune\n", "étape 2"},
        {ENTETE + "[Etape 1]\nfigure=periode\nsituation=geo.kestrune\n",
         "étape 1 : elle n'a pas de question"},
        {ENTETE + "[Etape 1]\nquestion=?\n", "ni fichier de situation"},
        {ENTETE + "[Etape 1]\nquestion=?\nsituation=absent.kestrune\n", "n'existe pas"},
        {ENTETE + "[Etape 1]\nquestion=?\nsituation=../geo.kestrune\n", "sans « / »"},
        {ENTETE + "[Etape 1]\nquestion=?\nsituation=/etc/passwd\n", "sans « / »"},
        {etape1Avec("figure=vitesse\n"), "n'est pas l'une de"},
        {etape1Avec("tolerance_pct=0\n"), "tolérance"},
        {etape1Avec("tolerance_pct=nan\n"), "pas un nombre"},
        {etape1Avec("exemple=1e999\n"), "pas un nombre"},
        {etape1Avec("exemple=6,3\n"), "pas un nombre"},
        {etape1Avec("duree_s=-1\n"), "durée"},
        {etape1Avec("commandes=altitude,zoom\n"), "commande"},
        {etape1Avec("inconnue=1\n"), "n'est pas une clé des leçons"},
        {ENTETE + ETAPE_1 + "[Etape 1 Conditions]\naltitude_km=haut\n", "pas un nombre"},
        {ENTETE + ETAPE_1 + "[Etape 1 Conditions]\nzoom=2\n", "n'est pas une clé des leçons"},
        {ENTETE + ETAPE_1 + "[Etape 01]\nquestion=?\n", "n'est pas une clé des leçons"},
        {ENTETE + ETAPE_1 + "[Etape 31]\nquestion=?\n", "n'est pas une clé des leçons"},
        {etape1Avec("indice=" + std::string(4001, 'a') + "\n"), "4000"},
        {ENTETE + "[Etape 1]\nquestion=a\x01b\nsituation=geo.kestrune\n", "étape 1"},
        {ENTETE + ETAPE_1 + "[Etape 1\n", "ligne"},
        {std::string("[Kestrune]\nversion=1\n\0", 22), "pas une situation"},
    };
    for (const auto& [texte, raison] : hostiles) {
        // Only the first 200 characters of the failing text are shown, which keeps the
        // 4001-character case readable.
        SCOPED_TRACE(texte.substr(0, 200));
        LectureLecon l = lire(texte);
        // A refused text gives no lesson at all, not a partial one.
        EXPECT_FALSE(l.lecon);
        EXPECT_NE(l.erreur.find(raison), std::string::npos) << l.erreur;
    }
}

TEST(Lecon, LesMotsDesFigures) {
    // Each of these figures must survive the trip to its word and back.
    for (FigureLecon f :
         {FigureLecon::Periode, FigureLecon::DemiGrandAxe, FigureLecon::Excentricite,
          FigureLecon::Perigee, FigureLecon::Apogee, FigureLecon::Portee, FigureLecon::Kepler,
          FigureLecon::AltitudeMax, FigureLecon::Duree})
        EXPECT_EQ(figureDuMot(motDeLaFigure(f)), f);
    // Words are matched as written, so the capitalised form is not a figure.
    EXPECT_FALSE(figureDuMot("Periode"));
}

}  // namespace
}  // namespace kestrune
