#pragma once
// The notes for the teacher (menu "Aide", entry "Notes pour l'enseignant"): the simplifications of
// the model that a class may find in the figures of "Mesures", one paragraph each, with what the
// class sees, why, and how to show the true value or avoid the effect. The figures are those the
// program gives (tests/cases/NotesEnseignantTest.cpp measures every one of them).
#include <string>
#include <vector>

#include "Traduire.h"

namespace kestrune {

constexpr const char* TITRE_NOTES = QT_TRANSLATE_NOOP("Notes", "Notes pour l'enseignant");

// The paragraphs, in order: the introduction, then one per simplification; no-break spaces
// (U+00A0) keep each figure and its unit on one line.
std::vector<std::string> paragraphesNotes();

// The whole text: the paragraphs separated by an empty line (line feeds).
std::string texteNotes();

}  // namespace kestrune
