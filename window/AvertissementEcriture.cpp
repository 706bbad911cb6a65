/*
 * Shows a save's failure message in a modal warning box, and shows nothing once the write
 * succeeded.
 */
#include "AvertissementEcriture.h"

#include <QMessageBox>

namespace kestrune {

void avertirEchecEcriture(QWidget* parent, const QString& titre, const QString& message) {
    if (message.isEmpty()) return;
    QMessageBox boite(QMessageBox::Warning, titre, message, QMessageBox::Ok, parent);
    boite.setTextFormat(Qt::PlainText);
    boite.exec();
}

}  // namespace kestrune
