#pragma once
// The save dialog of every CSV export of the window: the file and one of the two forms, the
// French spreadsheet's or the international one.
#include <QString>
#include <QWidget>
#include <optional>

#include "FormeCSV.h"

namespace kestrune {

struct FichierCSV {
    QString chemin;
    FormeCSV forme = CSV_TABLEUR;
};

QString FILTRE_CSV_TABLEUR();  // "Tableur français (point-virgule, virgule décimale)"
QString FILTRE_CSV_POINT();    // "Virgule, point décimal"

// Asks for the file (".csv" added when the name has no suffix) and its form; none if cancelled.
std::optional<FichierCSV> demanderFichierCSV(QWidget* parent, const QString& titre,
                                             const QString& propose);

}  // namespace kestrune
