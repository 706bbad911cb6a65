/*
 * Finds the language of the program's messages from environment variables, read through the
 * caller's function so that tests can give their own. A choice of French or English wins, and only
 * "automatic" looks at the system. There, the locale comes from LC_ALL, LC_MESSAGES, then LANG,
 * and LANGUAGE's list is looked at first unless the locale is C. Anything unknown falls back to
 * French. The codes "auto", "fr" and "en" write the choice as text and read it back.
 */
#include "Langue.h"

#include <sstream>

namespace kestrune {

namespace {

// The language a locale name gives ("en_GB.UTF-8" → en), nullopt for one the program does not
// speak. C and POSIX are the untranslated program: French.
std::optional<Langue> langueDuNom(const std::string& nom) {
    // The name is cut at the first "_", "." or "@": "en_GB.UTF-8" gives "en". A name with none of
    // them, such as "C", stays whole.
    const std::string code = nom.substr(0, nom.find_first_of("_.@"));
    if (code == "en") return Langue::Anglais;
    if (code == "fr" || code == "C" || code == "POSIX") return Langue::Francais;
    return std::nullopt;
}

std::optional<std::string> variableNonVide(const LireVariable& lire, const char* nom) {
    auto valeur = lire(nom);
    // A variable set to an empty text counts as unset, so an empty LC_ALL passes on to
    // LC_MESSAGES.
    if (!valeur || valeur->empty()) return std::nullopt;
    return valeur;
}

// The locale of the messages: LC_ALL, LC_MESSAGES, then LANG; "C" when none is set.
std::string localeDesMessages(const LireVariable& lire) {
    for (const char* nom : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (auto valeur = variableNonVide(lire, nom)) return *valeur;
    return "C";
}

}  // namespace

Langue langueDuSysteme(const LireVariable& lire) {
    const std::string locale = localeDesMessages(lire);
    // rfind at 0 tests the prefix, so "C.UTF-8" counts as the C locale too.
    const bool localeC = locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0;
    if (!localeC) {
        // The first entry of LANGUAGE the program speaks wins. With LANG=de_DE and
        // LANGUAGE="de:en", "de" is skipped and English is used.
        if (auto liste = variableNonVide(lire, "LANGUAGE")) {
            std::istringstream entrees(*liste);
            std::string entree;
            while (std::getline(entrees, entree, ':'))
                if (auto langue = langueDuNom(entree)) return *langue;
        }
    }
    // A locale the program does not speak, "de_DE" for one, gives French.
    return langueDuNom(locale).value_or(Langue::Francais);
}

Langue langueChoisie(ChoixLangue choix, const LireVariable& lire) {
    switch (choix) {
        case ChoixLangue::Francais:
            return Langue::Francais;
        case ChoixLangue::Anglais:
            return Langue::Anglais;
        case ChoixLangue::Automatique:
            break;
    }
    return langueDuSysteme(lire);
}

// Any language but English gives "fr".
const char* codeLangue(Langue langue) { return langue == Langue::Anglais ? "en" : "fr"; }

const char* codeChoix(ChoixLangue choix) {
    switch (choix) {
        case ChoixLangue::Francais:
            return "fr";
        case ChoixLangue::Anglais:
            return "en";
        case ChoixLangue::Automatique:
            break;
    }
    return "auto";
}

// This reads back codeChoix's codes. The match is exact, so "EN" or " fr" gives none.
std::optional<ChoixLangue> choixDuCode(const std::string& code) {
    if (code == "auto") return ChoixLangue::Automatique;
    if (code == "fr") return ChoixLangue::Francais;
    if (code == "en") return ChoixLangue::Anglais;
    return std::nullopt;
}

}  // namespace kestrune
