#include "DialogueCSV.h"

#include <QFileDialog>
#include <QFileInfo>

namespace kestrune {

const QString FILTRE_CSV_TABLEUR =
    QStringLiteral("Tableur français (point-virgule, virgule décimale) (*.csv)");
const QString FILTRE_CSV_POINT = QStringLiteral("Virgule, point décimal (*.csv)");

std::optional<FichierCSV> demanderFichierCSV(QWidget* parent, const QString& titre,
                                             const QString& propose) {
    QString filtre = FILTRE_CSV_TABLEUR;
    QString chemin = QFileDialog::getSaveFileName(
        parent, titre, propose, FILTRE_CSV_TABLEUR + QStringLiteral(";;") + FILTRE_CSV_POINT,
        &filtre);
    if (chemin.isEmpty()) return std::nullopt;
    if (QFileInfo(chemin).suffix().isEmpty()) chemin += QStringLiteral(".csv");
    return FichierCSV{chemin, filtre == FILTRE_CSV_POINT ? CSV_POINT : CSV_TABLEUR};
}

}  // namespace kestrune
