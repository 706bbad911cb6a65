/*
 * Finds the program's icon and gives the application its desktop identity. It looks in the hicolor
 * theme layout under the "share" folder beside the program's folder, keeps the files that exist,
 * and prefers the desktop theme's icon with those files as the fallback.
 */
#include "IconeProgramme.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace kestrune {

QString dossierPartage(const QString& dossierProgramme) {
    // cleanPath resolves the "..": "/usr/bin" gives "/usr/share".
    return QDir::cleanPath(dossierProgramme + "/../share");
}

QStringList fichiersIcone(const QString& dossierProgramme) {
    const QString theme = dossierPartage(dossierProgramme) + "/icons/hicolor/";
    const QString nom = QString("/apps/") + ID_BUREAU;
    const QStringList candidats = {
        theme + "scalable" + nom + ".svg", theme + "256x256" + nom + ".png",
        theme + "128x128" + nom + ".png", theme + "48x48" + nom + ".png"};
    QStringList presents;
    // Candidates keep their order: scalable, then 256, 128 and 48 pixels; missing ones are
    // dropped.
    for (const QString& f : candidats)
        if (QFileInfo::exists(f)) presents << f;
    return presents;
}

QIcon iconeProgramme(const QString& dossierProgramme) {
    QIcon fichiers;
    for (const QString& f : fichiersIcone(dossierProgramme)) fichiers.addFile(f);
    return QIcon::fromTheme(ID_BUREAU, fichiers);
}

void poserIdentite() {
    QGuiApplication::setDesktopFileName(ID_BUREAU);
    QGuiApplication::setWindowIcon(iconeProgramme(QCoreApplication::applicationDirPath()));
}

}  // namespace kestrune
