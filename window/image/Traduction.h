#pragma once
// The language of the program: its own translation (built in), Qt's translation of its own
// dialogs' buttons, and the translator of the Qt-free layers' texts, all switched together.
#include <QString>

#include "Langue.h"

class QCoreApplication;

namespace kestrune {

// Makes the program speak langue from now on: French, the texts as written; English, the built-in
// translation. Without an application (kestrune-sim before it needs one) only the program's own
// texts follow; with one, its translators too (tr(), Qt's dialogs: qtbase_fr from Qt's translations
// folder in French). Replaces an earlier call's. False when a translation could not be loaded; the
// texts concerned then stay as written.
bool installerLangue(QCoreApplication* application, Langue langue);

// Qt's French translations (qtbase_fr) alone; false when they are not installed.
bool traduireQtEnFrancais(QCoreApplication& application);

// This process's environment variables.
LireVariable lireEnvironnement();

// The language installed last (French before any call).
Langue langueInstallee();

// A text of the window in the language of the program (marked for lupdate as translate is).
QString traduireQt(const char* contexte, const char* texte);

}  // namespace kestrune
