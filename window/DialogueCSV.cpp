/*
 * Asks for a CSV export's file in the platform save dialog. The form is read back from the filter
 * the user picked, compared by its translated text.
 */
#include "DialogueCSV.h"

#include <QFileDialog>
#include <QFileInfo>

#include "Traduction.h"
#include "Traduire.h"

namespace kestrune {

QString FILTRE_CSV_TABLEUR() {
    return traduireQt("DialogueCSV", "Tableur français (point-virgule, virgule décimale) (*.csv)");
}
QString FILTRE_CSV_POINT() { return traduireQt("DialogueCSV", "Virgule, point décimal (*.csv)"); }

std::optional<FichierCSV> demanderFichierCSV(QWidget* parent, const QString& titre,
                                             const QString& propose) {
    // The form a class of this language's spreadsheets reads first.
    QString filtre = pointDecimal() ? FILTRE_CSV_POINT() : FILTRE_CSV_TABLEUR();
    QString chemin = QFileDialog::getSaveFileName(
        parent, titre, propose, FILTRE_CSV_TABLEUR() + QStringLiteral(";;") + FILTRE_CSV_POINT(),
        &filtre);
    if (chemin.isEmpty()) return std::nullopt;
    if (QFileInfo(chemin).suffix().isEmpty()) chemin += QStringLiteral(".csv");
    // Any chosen filter text other than the decimal-point one, an empty one included, gives the
    // spreadsheet form.
    return FichierCSV{chemin, filtre == FILTRE_CSV_POINT() ? CSV_POINT : CSV_TABLEUR};
}

}  // namespace kestrune
