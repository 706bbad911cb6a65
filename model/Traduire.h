#pragma once
// The program's texts are written in French, its source language. A front end that shows another
// language installs a translator; without one, every text stays exactly as written.
//
// Texts are marked for Qt's extraction tool (lupdate, told that traduire is a translate function):
// - traduire("Contexte", "texte") where the text is used: translated when it runs;
// - QT_TRANSLATE_NOOP("Contexte", "texte") in a table: the entry is translated where it is shown,
//   by traduire("Contexte", entry) with the same context.
// A "//:" comment just before either is the translator's note (a length limit, what %1 holds).
// Names of files' keys, machine headers and option names are never marked.
#include <initializer_list>
#include <string>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(contexte, texte) texte
#endif

namespace kestrune {

// Returns the translation of texte (UTF-8) in contexte, or texte itself when it has none.
using Traducteur = std::string (*)(const char* contexte, const char* texte);

// The translator the program's texts go through from now on; nullptr: none (French).
void installerTraducteur(Traducteur traducteur);

std::string traduire(const char* contexte, const char* texte);

// Whether the numbers of the panels, pictures and exports are written with a decimal point
// (English) rather than a comma (French, the default). The designed window's captions keep their
// own forms whatever the language.
void choisirPointDecimal(bool point);
bool pointDecimal();

// The model with %1 … %9 replaced by the values, in one pass (a value that holds "%2" stays as it
// is); a %n without a value, or "%%", is kept.
std::string remplir(const std::string& modele, std::initializer_list<std::string> valeurs);

}  // namespace kestrune
