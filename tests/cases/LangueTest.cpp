// The language the program speaks when the user left "Automatique", from the locale variables.
#include <gtest/gtest.h>

#include <map>

#include "Langue.h"
#include "Traduire.h"

namespace kestrune {
namespace {

// Builds a variable reader over a fixed map. The lambda captures the map by value, so the reader
// stays usable after the argument is gone. An absent name gives nullopt; a present one gives its
// value even when empty, which the LC_ALL="" row relies on.
LireVariable environnement(std::map<std::string, std::string> variables) {
    return [variables](const char* nom) -> std::optional<std::string> {
        auto v = variables.find(nom);
        if (v == variables.end()) return std::nullopt;
        return v->second;
    };
}

struct CasLocale {
    std::map<std::string, std::string> variables;
    Langue attendue;
};

TEST(Langue, AutomatiqueSuitLesVariablesCommeGettext) {
    const CasLocale cas[] = {
        {{}, Langue::Francais},
        {{{"LANG", "C"}}, Langue::Francais},
        {{{"LANG", "C.UTF-8"}}, Langue::Francais},
        {{{"LANG", "POSIX"}}, Langue::Francais},
        {{{"LANG", "fr_FR.UTF-8"}}, Langue::Francais},
        {{{"LANG", "en_GB.UTF-8"}}, Langue::Anglais},
        {{{"LANG", "en"}}, Langue::Anglais},
        {{{"LANG", "de_DE.UTF-8"}}, Langue::Francais},
        {{{"LANG", "english"}}, Langue::Francais},
        // LC_ALL before LC_MESSAGES before LANG; an empty one does not count.
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, Langue::Anglais},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "fr_CA.UTF-8"}}, Langue::Francais},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", ""}}, Langue::Anglais},
        // LANGUAGE: the first entry the program speaks; ignored under the C locale.
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "de:en_GB:fr"}}, Langue::Anglais},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr"}}, Langue::Francais},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de:it"}}, Langue::Anglais},
        {{{"LANG", "C"}, {"LANGUAGE", "en"}}, Langue::Francais},
        {{{"LANGUAGE", "en"}}, Langue::Francais},
    };
    // Each row's variables are printed into vu, so a failure shows the whole environment; std::map
    // keeps them in name order: LANG, LANGUAGE, LC_ALL, LC_MESSAGES.
    for (const auto& c : cas) {
        std::string vu;
        for (const auto& [nom, valeur] : c.variables) vu += nom + "=" + valeur + " ";
        EXPECT_EQ(langueDuSysteme(environnement(c.variables)), c.attendue) << vu;
    }
}

TEST(Langue, UnChoixExpliciteLEmporteSurLeSysteme) {
    const auto anglais = environnement({{"LANG", "en_GB.UTF-8"}});
    // An explicit choice wins even against an English environment or an empty one; only
    // Automatique asks the environment.
    EXPECT_EQ(langueChoisie(ChoixLangue::Francais, anglais), Langue::Francais);
    EXPECT_EQ(langueChoisie(ChoixLangue::Anglais, environnement({})), Langue::Anglais);
    EXPECT_EQ(langueChoisie(ChoixLangue::Automatique, anglais), Langue::Anglais);
}

TEST(Langue, LesCodesVontEtReviennent) {
    // Each choice's code must map back to that same choice.
    for (auto choix : {ChoixLangue::Automatique, ChoixLangue::Francais, ChoixLangue::Anglais})
        EXPECT_EQ(choixDuCode(codeChoix(choix)), choix);
    // Codes are compared exactly: "EN" is rejected, and so is the empty code.
    EXPECT_EQ(choixDuCode("EN"), std::nullopt);
    EXPECT_EQ(choixDuCode(""), std::nullopt);
    EXPECT_STREQ(codeLangue(Langue::Anglais), "en");
}

TEST(Traduire, RemplirRemplaceChaqueMarqueUneFois) {
    EXPECT_EQ(remplir("Période : %1 s", {"5 400"}), "Période : 5 400 s");
    // Marks are numbered from 1, and their order in the template decides nothing: %2 takes the
    // second value wherever it appears.
    EXPECT_EQ(remplir("%2 puis %1", {"a", "b"}), "b puis a");
    // A value holding a mark is not read again; marks without a value and "%%" stay.
    EXPECT_EQ(remplir("%1 et %2", {"%2", "x"}), "%2 et x");
    EXPECT_EQ(remplir("%1 %3 100 %", {"a"}), "a %3 100 %");
    EXPECT_EQ(remplir("50 %% %", {}), "50 %% %");
}

// A translator that ignores its context and prefixes the text, so the output shows whether
// traduire went through it.
std::string enMajuscules(const char*, const char* texte) { return std::string("EN:") + texte; }

TEST(Traduire, SansTraducteurLeTexteResteTelQuel) {
    EXPECT_EQ(traduire("Ctx", "Lance"), "Lance");
    installerTraducteur(&enMajuscules);
    EXPECT_EQ(traduire("Ctx", "Lance"), "EN:Lance");
    // The translator is global, so it is removed again here, leaving later tests in the same
    // process with untranslated text.
    installerTraducteur(nullptr);
    EXPECT_EQ(traduire("Ctx", "Lance"), "Lance");
}

}  // namespace
}  // namespace kestrune
