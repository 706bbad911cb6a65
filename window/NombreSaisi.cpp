/*
 * Drops plain, no-break and narrow no-break spaces and turns a comma into a point before
 * lireDecimal parses.
 */
#include "NombreSaisi.h"

#include "Nombres.h"

namespace kestrune {

std::optional<double> nombreSaisi(QString texte) {
    texte.remove(QChar(' ')).remove(QChar(0x00A0)).remove(QChar(0x202F));
    texte.replace(QChar(','), QChar('.'));
    double x = 0;
    if (!lireDecimal(texte.toStdString(), x)) return std::nullopt;
    return x;
}

}  // namespace kestrune
