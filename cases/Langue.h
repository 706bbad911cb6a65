#pragma once
// The language the program speaks: French (the texts as written) or English. The choice is
// "Automatique" unless the user picked one; automatic follows the system's locale variables as
// gettext reads them.
#include <functional>
#include <optional>
#include <string>

namespace kestrune {

enum class Langue { Francais, Anglais };
enum class ChoixLangue { Automatique, Francais, Anglais };

// What a variable of the environment holds, or nullopt when it is not set.
using LireVariable = std::function<std::optional<std::string>(const char* nom)>;

// The automatic choice: the first of LANGUAGE's entries (a list separated by ':') that names
// French or English, then the first set and non-empty of LC_ALL, LC_MESSAGES, LANG. English when
// that names English ("en", "en_GB.UTF-8"…); French when it names French, C, POSIX or a language
// the program does not speak. As gettext does, LANGUAGE is ignored when the locale is C or POSIX.
Langue langueDuSysteme(const LireVariable& lire);

Langue langueChoisie(ChoixLangue choix, const LireVariable& lire);

// The code of a language ("fr", "en") and back; the settings and "--lang" use these codes, and
// "auto" for the automatic choice. nullopt: not a code the program knows.
const char* codeLangue(Langue langue);
const char* codeChoix(ChoixLangue choix);
std::optional<ChoixLangue> choixDuCode(const std::string& code);

}  // namespace kestrune
