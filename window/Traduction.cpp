/*
 * Loads qtbase_fr from Qt's translations path into a translator owned by the application and
 * installs it, deleting the translator when it cannot be loaded.
 */
#include "Traduction.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kestrune {

bool traduireQtEnFrancais(QCoreApplication& application) {
    auto* traduction = new QTranslator(&application);
    if (!traduction->load(QStringLiteral("qtbase_fr"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduction;
        return false;
    }
    return QCoreApplication::installTranslator(traduction);
}

}  // namespace kestrune
