/*
 * Reports each end-of-flight text through a one-pixel label the mouse passes through: annoncer
 * puts the text in its accessible name and signals the change.
 */
#include "LigneAnnonce.h"

#include <QAccessible>

namespace kestrune {

LigneAnnonce::LigneAnnonce(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("annonceVol"));
    setAccessibleDescription(QStringLiteral("Annonce de la fin du vol"));
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LigneAnnonce::annoncer(const QString& texte) {
    // Empty text: no event, count unchanged.
    if (texte.isEmpty()) return;
    setAccessibleName(texte);
    QAccessibleEvent changement(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changement);
    ++annonces_;
}

}  // namespace kestrune
