#include "FormeCSV.h"

#include "Nombres.h"

namespace kestrune {

std::string champCSV(const std::string& texte, FormeCSV f) {
    if (texte.find_first_of(std::string{f.separateur, '"', '\n', '\r'}) == std::string::npos)
        return texte;
    std::string r = "\"";
    for (char c : texte) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + '"';
}

std::string nombreCSV(double x, FormeCSV f) { return formePlain(x, f.decimale); }

}  // namespace kestrune
