#pragma once
// The entry "Notes pour l'enseignant" of the menu "Aide": the notes as plain text in a window
// that scrolls, not modal, so that a run goes on while it is read.
class QWidget;

namespace kestrune {

// Shows the notes (one window at a time: a second call brings it to the front).
void montrerNotesEnseignant(QWidget* parent);

}  // namespace kestrune
