#include "EtiquettesMarques.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "Traduire.h"

namespace kestrune {

namespace {

constexpr std::size_t CARACTERES_LIBELLE = 20;  // characters of a marker's first words

// Characters (code points) of a UTF-8 text.
std::size_t caracteres(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::vector<std::string> mots(const std::string& s) {
    std::vector<std::string> m;
    std::string mot;
    for (char c : s) {
        if (c == ' ') {
            if (!mot.empty()) m.push_back(mot);
            mot.clear();
        } else {
            mot += c;
        }
    }
    if (!mot.empty()) m.push_back(mot);
    return m;
}

// A word that cannot end a shortened label: a colon, or a word of one or two letters.
bool finFaible(const std::string& mot) { return mot == ":" || caracteres(mot) <= 2; }

// The first `n` code points of a word.
std::string debutMot(const std::string& mot, std::size_t n) {
    std::size_t pris = 0, i = 0;
    for (; i < mot.size(); ++i) {
        bool debutCaractere = (static_cast<unsigned char>(mot[i]) & 0xC0) != 0x80;
        if (debutCaractere && pris++ == n) break;
    }
    return mot.substr(0, i);
}

// Lays the texts in rows, first row with room; false when one found none.
bool ranger(std::vector<EtiquetteMarque>& etiquettes, const std::vector<double>& x,
            const PlaceMarques& place) {
    std::vector<double> finRangee(static_cast<std::size_t>(std::max(1, place.rangees)),
                                  -std::numeric_limits<double>::infinity());
    bool toutes = true;
    for (std::size_t i = 0; i < etiquettes.size(); ++i) {
        double largeur = place.largeurCaractere * static_cast<double>(caracteres(etiquettes[i].texte));
        etiquettes[i].ecrite = false;
        for (std::size_t r = 0; r < finRangee.size(); ++r) {
            if (x[i] < finRangee[r] + place.ecart) continue;
            finRangee[r] = x[i] + largeur;
            etiquettes[i].rangee = static_cast<int>(r);
            etiquettes[i].ecrite = true;
            break;
        }
        toutes = toutes && etiquettes[i].ecrite;
    }
    return toutes;
}

}  // namespace

std::string debutLibelle(const std::string& libelle, std::size_t n) {
    std::vector<std::string> m = mots(libelle);
    if (caracteres(libelle) <= n || m.empty()) return libelle;
    std::vector<std::string> pris;
    std::size_t longueur = 0;
    for (const std::string& mot : m) {
        std::size_t ajout = caracteres(mot) + (pris.empty() ? 0 : 1);
        if (longueur + ajout + 1 > n) break;  // room kept for "…"
        pris.push_back(mot);
        longueur += ajout;
    }
    while (pris.size() > 1 && finFaible(pris.back())) pris.pop_back();
    if (pris.empty()) return debutMot(m.front(), n > 1 ? n - 1 : 1) + "…";
    std::string texte;
    for (const std::string& mot : pris) texte += (texte.empty() ? "" : " ") + mot;
    return texte + "…";
}

std::vector<EtiquetteMarque> etiquettesMarques(const std::vector<double>& x,
                                               const std::vector<std::string>& libelles,
                                               const PlaceMarques& place) {
    std::size_t n = std::min(x.size(), libelles.size());
    // The run records its events in French, as its message line: shown in the program's language.
    std::vector<std::string> traduits(n);
    for (std::size_t i = 0; i < n; ++i) traduits[i] = traduire("Messages", libelles[i].c_str());
    std::vector<EtiquetteMarque> etiquettes(n);
    for (std::size_t i = 0; i < n; ++i) {
        etiquettes[i].texte = debutLibelle(traduits[i], CARACTERES_LIBELLE);
        etiquettes[i].bulle = traduits[i];
    }
    if (ranger(etiquettes, x, place)) return etiquettes;
    // Crowded: every marker by its number, the number before its text for the pointer.
    for (std::size_t i = 0; i < n; ++i) {
        etiquettes[i].texte = std::to_string(i + 1);
        etiquettes[i].bulle = std::to_string(i + 1) + ". " + traduits[i];
    }
    ranger(etiquettes, x, place);
    return etiquettes;
}

}  // namespace kestrune
