#include "Lettrage.h"

#include <cstring>

namespace kestrune {

namespace {

// Strokes of a character on a grid 4 wide and 6 high (y downwards): points of two digits "xy",
// '|' lifts the pen; 'o' is the degree sign.
const char* traits(char c) {
    switch (c) {
        case '0': return "103041453616050110";
        case '1': return "112026";
        case '2': return "004043030646";
        case '3': return "00404606|0343";
        case '4': return "000343|4046";
        case '5': return "400003434606";
        case '6': return "400006464303";
        case '7': return "004046";
        case '8': return "0040460600|0343";
        case '9': return "430300404606";
        case 'o': return "0020220200";
        case 'N': return "06004640";
        case 'S': return "413010010213334445361605";
        case 'E': return "40000646|0333";
        case 'W': return "0016223640";
        case 'O': return "103042443616040210";  // rounder than the zero: ouest
        case '-': return "1333";
        default: return nullptr;
    }
}

// Grid units from one character to the next: the degree sign is narrow.
double avance(char c) { return c == 'o' ? 3.5 : 6; }

// The characters of a UTF-8 label, the degree sign (U+00B0) as 'o'.
std::string glyphes(const std::string& texte) {
    std::string g;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte.compare(i, 2, "\xC2\xB0") == 0) {
            g += 'o';
            ++i;
        } else {
            g += texte[i];
        }
    }
    return g;
}

}  // namespace

bool lettrable(const std::string& texte) {
    for (char c : glyphes(texte))
        if (!traits(c)) return false;
    return true;
}

double largeurTexte(const std::string& texte, double h) {
    double unites = 0;
    for (char c : glyphes(texte)) unites += avance(c);
    return unites == 0 ? 0 : (unites - 2) * h / 6;
}

void ecrireTexte(Surface& s, double x, double y, double h, const std::string& utf8, Couleur c,
                 Ancrage ancrage) {
    const std::string texte = glyphes(utf8);
    double l = largeurTexte(texte, h);
    double gauche = ancrage == Ancrage::Gauche ? x : ancrage == Ancrage::Centre ? x - l / 2 : x - l;
    const double u = h / 6;  // twips per grid unit
    Chemins chemins;
    double x0 = gauche;
    for (std::size_t i = 0; i < texte.size(); x0 += avance(texte[i]) * u, ++i) {
        const char* t = traits(texte[i]);
        if (!t) continue;
        chemins.commencer();
        for (; t[0] && t[1]; t += 2) {
            if (t[0] == '|') {
                chemins.commencer();
                --t;  // one character, not two
                continue;
            }
            chemins.ajouter(x0 + (t[0] - '0') * u, y + (t[1] - '0') * u);
        }
    }
    s.tracer(chemins, c);
}

}  // namespace kestrune
