#include "LigneAnnonce.h"

#include "Traduction.h"

namespace kestrune {

LigneAnnonce::LigneAnnonce(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("annonceVol"));
    setAccessibleDescription(traduireQt("LigneAnnonce", "Annonce de la fin du vol"));
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LigneAnnonce::annoncer(const QString& texte) {
    if (texte.isEmpty()) return;
    // Setting the name sends the screen reader one name change, even for the same text.
    setAccessibleName(texte);
    ++annonces_;
}

}  // namespace kestrune
