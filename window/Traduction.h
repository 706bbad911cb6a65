#pragma once
// Qt's own texts (the buttons of the input box, of the message boxes) in French, as every other
// text of the window.
class QCoreApplication;

namespace kestrune {

// Loads Qt's French translations (qtbase_fr, from Qt's translations folder) into the
// application; false when they are not installed (Qt's texts then stay in English).
bool traduireQtEnFrancais(QCoreApplication& application);

}  // namespace kestrune
