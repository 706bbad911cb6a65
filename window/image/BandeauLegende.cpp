/*
 * Builds a copy of the picture with a white band below it that holds the caption. The lines are
 * joined with newlines and measured word-wrapped at the picture's logical width less the margins.
 * They are then drawn with the same font and flags, so the band is as tall as the wrapped text.
 */
#include "BandeauLegende.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace kestrune {

QImage avecLegende(const QImage& image, const std::vector<std::string>& lignes) {
    // A null picture or an empty list of lines gives back the picture as it is.
    if (image.isNull() || lignes.empty()) return image;
    double ratio = image.devicePixelRatio();
    int largeur = static_cast<int>(image.width() / ratio);  // logical pixels
    QFont police(QStringLiteral("DejaVu Sans"));
    // About 100 characters across the picture, between 8 and 14 pixels high.
    police.setPixelSize(std::clamp(largeur / 60, 8, 14));
    QString texte;
    for (const std::string& l : lignes) texte += QString::fromStdString(l) + '\n';
    texte.chop(1);
    QFontMetrics mesure(police);
    int marge = police.pixelSize() / 2 + 2;
    QRect cadre = mesure.boundingRect(QRect(0, 0, largeur - 2 * marge, 100000),
                                      Qt::TextWordWrap | Qt::AlignLeft, texte);
    int bande = cadre.height() + 2 * marge;
    // Sizes here are logical pixels and the new image counts device pixels, so at ratio 2 a
    // 40-pixel band adds 80 rows.
    QImage resultat(image.width(), image.height() + static_cast<int>(bande * ratio),
                    QImage::Format_RGB32);
    resultat.setDevicePixelRatio(ratio);
    resultat.fill(Qt::white);
    QPainter peintre(&resultat);
    peintre.drawImage(QPointF(0, 0), image);
    peintre.setPen(Qt::black);
    peintre.setFont(police);
    double haut = image.height() / ratio;
    peintre.drawLine(QPointF(0, haut), QPointF(largeur, haut));
    peintre.drawText(QRect(marge, static_cast<int>(haut) + marge, largeur - 2 * marge, bande),
                     Qt::TextWordWrap | Qt::AlignLeft, texte);
    return resultat;
}

}  // namespace kestrune
