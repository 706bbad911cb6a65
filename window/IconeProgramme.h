#pragma once
// The program's icon and desktop identity. Its data lie in the folder "share" beside the
// program's folder: <prefix>/share for <prefix>/bin/kestrune once installed, build/share for
// build/app/kestrune in a build tree (the build renders the icons there with the same layout).
#include <QIcon>
#include <QString>
#include <QStringList>

namespace kestrune {

// Id of the desktop entry, of the icon and of the software-centre description.
inline constexpr const char* ID_BUREAU = "fr.kestrune.Kestrune";

// The folder "share" beside dossierProgramme (the folder that holds the program).
QString dossierPartage(const QString& dossierProgramme);

// The icon files of the program under dossierPartage that exist, the scalable one first.
QStringList fichiersIcone(const QString& dossierProgramme);

// The icon from the desktop's icon theme, else from the files beside the program.
QIcon iconeProgramme(const QString& dossierProgramme);

// Gives the running application its desktop entry and its window icon; call it before the
// window is built.
void poserIdentite();

}  // namespace kestrune
