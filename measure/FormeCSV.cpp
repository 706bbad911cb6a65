#include "FormeCSV.h"

#include <vector>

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

std::string debutCSV(FormeCSV f) {
    return f.separateur == CSV_TABLEUR.separateur ? "\xEF\xBB\xBF" : "";
}

std::string nombreCSV(double x, FormeCSV f) { return formePlain(x, f.decimale); }

namespace {

// "-1.5e-07", "86163.2": only what the program writes as a number.
bool estUnNombre(const std::string& champ) {
    bool chiffre = false;
    for (char c : champ) {
        if (c >= '0' && c <= '9')
            chiffre = true;
        else if (std::string("+-.eE").find(c) == std::string::npos)
            return false;
    }
    return chiffre;
}

// The fields of a line in the international form, quotes taken off.
std::vector<std::string> champs(const std::string& ligne) {
    std::vector<std::string> resultat(1);
    bool cite = false;
    for (std::size_t i = 0; i < ligne.size(); ++i) {
        char c = ligne[i];
        if (cite && c == '"' && i + 1 < ligne.size() && ligne[i + 1] == '"') {
            resultat.back() += '"';
            ++i;
        } else if (c == '"') {
            cite = !cite;
        } else if (c == ',' && !cite) {
            resultat.emplace_back();
        } else {
            resultat.back() += c;
        }
    }
    return resultat;
}

}  // namespace

std::string ligneAuTableur(const std::string& ligne) {
    std::string resultat;
    bool premier = true;
    for (std::string& champ : champs(ligne)) {
        if (!premier) resultat += CSV_TABLEUR.separateur;
        premier = false;
        if (estUnNombre(champ)) {
            for (char& c : champ)
                if (c == '.') c = CSV_TABLEUR.decimale;
            resultat += champ;
        } else {
            resultat += champCSV(champ, CSV_TABLEUR);
        }
    }
    return resultat;
}

}  // namespace kestrune
