/*
 * Holds the installed translator and the decimal-point choice in file-level state, sends each text
 * through that translator when one is set, and fills %1 to %9 markers in a single left-to-right
 * pass.
 */
#include "Traduire.h"

#include <vector>

namespace kestrune {

namespace {
Traducteur traducteurInstalle = nullptr;
bool avecPointDecimal = false;
}  // namespace

void choisirPointDecimal(bool point) { avecPointDecimal = point; }
bool pointDecimal() { return avecPointDecimal; }

void installerTraducteur(Traducteur traducteur) { traducteurInstalle = traducteur; }

// A null text gives an empty string; with no translator the text comes back unchanged.
std::string traduire(const char* contexte, const char* texte) {
    if (texte == nullptr) return {};
    if (traducteurInstalle == nullptr) return texte;
    return traducteurInstalle(contexte, texte);
}

std::string remplir(const std::string& modele, std::initializer_list<std::string> valeurs) {
    const std::vector<std::string> v(valeurs);
    std::string resultat;
    resultat.reserve(modele.size() + 16);
    for (std::size_t i = 0; i < modele.size(); ++i) {
        const bool marque = modele[i] == '%' && i + 1 < modele.size() && modele[i + 1] >= '1' &&
                            modele[i + 1] <= '9';
        // A non-marker gets n = v.size(), so it is copied as is; "%3" with two values copies '%',
        // then '3'.
        const std::size_t n = marque ? std::size_t(modele[i + 1] - '1') : v.size();
        if (n < v.size()) {
            resultat += v[n];
            ++i;
        } else {
            resultat += modele[i];
        }
    }
    return resultat;
}

}  // namespace kestrune
