// The text of a situation file read from bytes: every value kept as text (no Qt type, no escape
// decoded), so hostile values are refused as non-numbers or kept literally in the comment; the
// comment's one rule; what is written reads back as the same keys.
#include <gtest/gtest.h>

#include "TexteSituation.h"

namespace kestrune {
namespace {

const std::string V1 = "[Kestrune]\nversion=1\n";

struct Hostile {
    const char* nom;
    std::string texte;
    const char* raison;  // part of the message
};

void PrintTo(const Hostile& h, std::ostream* os) { *os << h.nom; }

const Hostile REFUSES[] = {
    {"variant", V1 + "[Conditions]\naltitude_km=@Variant(\\0\\0\\0\\x41\\0\\0\\0\\0)\n",
     "« @Variant(\\0\\0\\0\\x41\\0\\0\\0\\0) » de « Conditions/altitude_km » n'est pas un nombre."},
    {"rect", V1 + "[Vue]\nzoom=@Rect(0 0 100000 100000)\n", "n'est pas un nombre"},
    {"invalid", V1 + "[Conditions]\npas_s=@Invalid()\n", "« @Invalid() »"},
    {"bytearray", V1 + "[Conditions]\nlatitude_deg=@ByteArray(45)\n", "n'est pas un nombre"},
    {"echappements", V1 + "[Conditions]\nlatitude_deg=\\x34\\x35\n", "« \\x34\\x35 »"},
    {"echappement_octal", V1 + "[Conditions]\nangle_deg=\\061\n", "n'est pas un nombre"},
    {"balise_valeur", V1 + "[Affichage]\nreferentiel=<img src=\"/dev/zero\">\n",
     "« <img src=\"/dev/zero\"> » de « Affichage/referentiel » n'est pas reconnue"},
    {"balise_nombre", V1 + "[Conditions]\naltitude_km=<h1>400</h1>\n", "« <h1>400</h1> »"},
    {"deux_cents_chiffres", V1 + "[Conditions]\naltitude_km=" + std::string(200, '9') + "x\n",
     "99… » de « Conditions/altitude_km » n'est pas un nombre."},
    {"version_immense", "[Kestrune]\nversion=" + std::string(300, '9') + "\n",
     "version plus récente de Kestrune (format 1e+300) ; ce programme lit le format 1."},
    {"nul", V1 + "commentaire=a" + std::string(1, '\0') + "b\n",
     "n'est pas une situation Kestrune"},
    {"latin1", V1 + "[Kestrune]\ncommentaire=le\xe7on\n", "n'est pas en UTF-8"},
    {"surrogat", V1 + "[Kestrune]\ncommentaire=\xed\xa0\x80\n", "n'est pas en UTF-8"},
    {"commentaire_trop_long",
     V1 + "[Kestrune]\ncommentaire=" + std::string(COMMENTAIRE_MAX + 1, 'a') + "\n",
     "le commentaire a 4001 caractères ; une situation en garde 4000 au plus."},
    {"commentaire_commande", V1 + "[Kestrune]\ncommentaire=a\x1b[31mrouge\n", "sur une ligne"},
};

class TexteRefuse : public ::testing::TestWithParam<Hostile> {};

TEST_P(TexteRefuse, UnMessageEntier) {
    LectureSituation lu = lireSituationDepuisTexte(GetParam().texte);
    ASSERT_FALSE(lu.situation);
    EXPECT_NE(lu.erreur.find(GetParam().raison), std::string::npos) << lu.erreur;
}

INSTANTIATE_TEST_SUITE_P(Table, TexteRefuse, ::testing::ValuesIn(REFUSES),
                         [](const auto& p) { return std::string(p.param.nom); });

// The comment is text: markup, escapes and typed values in it are kept as they are.
TEST(TexteAccepte, CommentaireLitteral) {
    const std::pair<std::string, std::string> CAS[] = {
        {"<img src=\"/dev/zero\"><h1>Titre</h1><a href=\"x\">lien</a>",
         "<img src=\"/dev/zero\"><h1>Titre</h1><a href=\"x\">lien</a>"},
        {"@Variant(\\0\\0\\0\\x41)", "@Variant(\\0\\0\\0\\x41)"},
        {"\\x34\\x35 \\n \\\\", "\\x34\\x35 \\n \\\\"},
        {"\"Tir vertical, 2nde B\"", "Tir vertical, 2nde B"},  // quoted as the writer quotes
        {"  entre blancs  ", "entre blancs"},
        {std::string(COMMENTAIRE_MAX, 'e'), std::string(COMMENTAIRE_MAX, 'e')},
        {"Première « leçon » ; α = 1", "Première « leçon » ; α = 1"},
    };
    for (const auto& [ecrit, lu] : CAS) {
        LectureSituation l = lireSituationDepuisTexte(V1 + "commentaire=" + ecrit + "\n");
        ASSERT_TRUE(l.situation) << ecrit << ": " << l.erreur;
        EXPECT_EQ(l.situation->commentaire, lu);
    }
}

TEST(TexteAccepte, LignesEtGroupes) {
    TexteLu lu = lireTexteSituation(
        "\xEF\xBB\xBF; a comment\r\n[Kestrune]\r\nversion = 1 \r\n# another\n[ Vue ]\nzoom=2\n"
        "[Vue] ; again\nzoom=3\n");
    ASSERT_TRUE(lu.lu);
    EXPECT_EQ(lu.cles, (ClesSituation{{"Kestrune/version", "1"}, {"Vue/zoom", "3"}}));
    EXPECT_EQ(lu.lignes.at("Vue/zoom"), 8);  // "\r\n" is one line break
}

// A lesson file's headers and keys as a teacher may mistype them: a comment after a header is
// a comment; a name in another case, an unclosed header, a line that is no key, a time step off
// the grid are refused with the line or the value named, never dropped for a start-up value.
TEST(TexteAccepte, VariantesDEnTetesEtDeCles) {
    struct Cas {
        const char* nom;
        const char* conditions;  // the lines after "[Kestrune]\nversion=1\n"
        const char* refus;       // the start of the message, "" when accepted
    };
    const Cas cas[] = {
        {"commentaire après l'en-tête", "[Conditions] ; CM2\naltitude_km=500\n", ""},
        {"commentaire # après l'en-tête", "[Conditions]   # 2nde\naltitude_km=500\n", ""},
        {"groupe en minuscules", "[conditions]\naltitude_km=500\n",
         "ligne 4 : la clé « altitude_km » du groupe [conditions] n'est pas une clé"},
        {"clé en majuscule", "[Conditions]\nAltitude_km=500\n",
         "ligne 4 : la clé « Altitude_km » du groupe [Conditions] n'est pas une clé"},
        {"en-tête non fermé", "[Conditions\naltitude_km=500\n",
         "ligne 3 : l'en-tête « [Conditions » est illisible"},
        {"texte après l'en-tête", "[Conditions] CM2\naltitude_km=500\n",
         "ligne 3 : l'en-tête « [Conditions] CM2 » est illisible"},
        {"ligne sans égal", "[Conditions]\naltitude_km 500\n",
         "ligne 4 : ni un en-tête [Groupe] ni une ligne cle=valeur."},
        {"clé vide", "[Conditions]\n=500\n", "ligne 4 : ni un en-tête"},
        {"pas hors de la grille", "[Conditions]\naltitude_km=500\npas_s=0.15\n",
         "la valeur « 0.15 » de « Conditions/pas_s » n'est pas un pas de temps de 0,1 à 10 s"},
        {"pas près de la grille", "[Conditions]\naltitude_km=500\npas_s=0.12\n",
         "la valeur « 0.12 » de « Conditions/pas_s »"},
        {"pas au-delà de 10 s", "[Conditions]\naltitude_km=500\npas_s=20\n",
         "la valeur « 20 » de « Conditions/pas_s »"},
        {"pas sur la grille", "[Conditions]\naltitude_km=500\npas_s=0.2\n", ""},
    };
    for (const Cas& c : cas) {
        LectureSituation l =
            lireSituationDepuisTexte(std::string("[Kestrune]\nversion=1\n") + c.conditions);
        if (*c.refus == 0) {
            ASSERT_TRUE(l.situation) << c.nom << ": " << l.erreur;
            EXPECT_EQ(l.situation->altitude, 500) << c.nom;
        } else {
            EXPECT_FALSE(l.situation) << c.nom;
            EXPECT_EQ(l.erreur.rfind(c.refus, 0), 0u) << c.nom << ": " << l.erreur;
        }
    }
}

// Whatever the comment the rule accepts, the written text reads back as the same keys.
TEST(TexteEcrit, RelitLesMemesCles) {
    const std::string COMMENTAIRES[] = {"",
                                        "simple",
                                        "a, b; c = d",
                                        "\"entre guillemets\"",
                                        "\"",
                                        "\"\"",
                                        " blanc devant",
                                        "blanc derrière\t",
                                        "#pas un commentaire",
                                        "[pas un groupe]",
                                        "@Variant(x)",
                                        "\\x41"};
    for (const std::string& c : COMMENTAIRES) {
        Situation s;
        s.altitude = 400;
        s.zoom = 1.5;
        s.commentaire = c;
        ClesSituation cles = versCles(s);
        TexteLu lu = lireTexteSituation(ecrireTexteSituation(cles));
        ASSERT_TRUE(lu.lu);
        EXPECT_EQ(lu.cles, cles) << c;
    }
}

TEST(TexteEcrit, FormeDuFichier) {
    ClesSituation cles = {{"Kestrune/version", "1"},
                          {"Kestrune/commentaire", "Tir vertical, 2nde B"},
                          {"Vue/zoom", "1.5"}};
    EXPECT_EQ(ecrireTexteSituation(cles),
              "[Kestrune]\ncommentaire=\"Tir vertical, 2nde B\"\nversion=1\n\n[Vue]\nzoom=1.5\n");
}

TEST(Commentaire, UneRegle) {
    EXPECT_EQ(refusCommentaire("Cours 3 : « orbites »"), "");
    EXPECT_EQ(refusCommentaire(std::string(COMMENTAIRE_MAX, 'a')), "");
    std::string e4000;  // 4000 characters of two bytes: within the rule
    for (std::size_t i = 0; i < COMMENTAIRE_MAX; ++i) e4000 += "é";
    EXPECT_EQ(refusCommentaire(e4000), "");
    EXPECT_NE(refusCommentaire(e4000 + "é").find("4001 caractères"), std::string::npos);
    EXPECT_NE(refusCommentaire("le\xe7on").find("UTF-8"), std::string::npos);
    // Every line break, the Unicode ones too (U+2028, U+2029, U+0085).
    for (const char* saut : {"\n", "\r", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xC2\x85"})
        EXPECT_NE(refusCommentaire(std::string("deux") + saut + "lignes").find("une ligne"),
                  std::string::npos)
            << saut;
}

}  // namespace
}  // namespace kestrune
