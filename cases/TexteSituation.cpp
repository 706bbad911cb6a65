#include "TexteSituation.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace kestrune {

namespace {

const std::string PAS_UNE_SITUATION = "ce fichier n'est pas une situation Kestrune.";

bool blanc(char c) { return c == ' ' || c == '\t'; }

std::string_view sansBlancs(std::string_view t) {
    while (!t.empty() && blanc(t.front())) t.remove_prefix(1);
    while (!t.empty() && blanc(t.back())) t.remove_suffix(1);
    return t;
}

bool entreGuillemets(std::string_view v) {
    return v.size() >= 2 && v.front() == '"' && v.back() == '"';
}

// A value that would not read back as itself unquoted.
bool aCiter(const std::string& v) {
    if (v.empty()) return false;
    return blanc(v.front()) || blanc(v.back()) || v.front() == '"' || v.back() == '"' ||
           v.find_first_of(",;=") != std::string::npos;
}

// Length in bytes of the UTF-8 sequence starting at t[i], 0 when it is not well formed
// (overlong forms, surrogates and code points above U+10FFFF included).
std::size_t sequenceUtf8(std::string_view t, std::size_t i) {
    auto o = [&](std::size_t k) { return static_cast<std::uint8_t>(t[k]); };
    std::uint8_t c = o(i);
    if (c < 0x80) return 1;
    std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (n == 0 || c > 0xF4 || i + n > t.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((o(i + k) & 0xC0) != 0x80) return 0;
    std::uint8_t d = o(i + 1);
    if (c == 0xE0 && d < 0xA0) return 0;  // overlong
    if (c == 0xED && d > 0x9F) return 0;  // surrogates
    if (c == 0xF0 && d < 0x90) return 0;  // overlong
    if (c == 0xF4 && d > 0x8F) return 0;  // above U+10FFFF
    return n;
}

}  // namespace

bool utf8Valide(std::string_view octets, std::size_t* caracteres) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < octets.size(); ++n) {
        std::size_t l = sequenceUtf8(octets, i);
        if (l == 0) return false;
        i += l;
    }
    if (caracteres) *caracteres = n;
    return true;
}

std::string refusCommentaire(const std::string& commentaire) {
    std::size_t caracteres = 0;
    if (!utf8Valide(commentaire, &caracteres))
        return "le commentaire n'est pas un texte Unicode (UTF-8) : il contient des octets qui ne "
               "forment pas de caractères.";
    for (char c : commentaire)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "le commentaire doit tenir sur une ligne, sans saut de ligne ni caractère de "
                   "commande.";
    if (caracteres > COMMENTAIRE_MAX)
        return "le commentaire a " + std::to_string(caracteres) +
               " caractères ; une situation en garde " + std::to_string(COMMENTAIRE_MAX) +
               " au plus.";
    return "";
}

TexteLu lireTexteSituation(std::string_view octets) {
    TexteLu lu;
    if (octets.find('\0') != std::string_view::npos) {
        lu.erreur = PAS_UNE_SITUATION;
        return lu;
    }
    if (!utf8Valide(octets)) {
        lu.erreur = "ce fichier n'est pas une situation Kestrune (son texte n'est pas en UTF-8).";
        return lu;
    }
    if (octets.substr(0, 3) == "\xEF\xBB\xBF") octets.remove_prefix(3);  // byte order mark
    std::string groupe;
    while (!octets.empty()) {
        std::size_t fin = octets.find_first_of("\r\n");
        std::string_view ligne = sansBlancs(octets.substr(0, fin));
        octets.remove_prefix(fin == std::string_view::npos ? octets.size() : fin + 1);
        if (ligne.empty() || ligne.front() == ';' || ligne.front() == '#') continue;
        if (ligne.front() == '[' && ligne.back() == ']') {
            groupe = std::string(sansBlancs(ligne.substr(1, ligne.size() - 2)));
            continue;
        }
        std::size_t egal = ligne.find('=');
        if (egal == std::string_view::npos) continue;
        std::string_view cle = sansBlancs(ligne.substr(0, egal));
        std::string_view valeur = sansBlancs(ligne.substr(egal + 1));
        if (cle.empty()) continue;
        if (entreGuillemets(valeur)) valeur = valeur.substr(1, valeur.size() - 2);
        lu.cles[groupe.empty() ? std::string(cle) : groupe + '/' + std::string(cle)] =
            std::string(valeur);
    }
    lu.lu = true;
    return lu;
}

std::string ecrireTexteSituation(const ClesSituation& cles) {
    // Keys outside any group first: after a header they would belong to its group.
    std::vector<std::pair<std::string, std::string>> ordre;
    for (const auto& c : cles)
        if (c.first.find('/') == std::string::npos) ordre.push_back(c);
    for (const auto& c : cles)
        if (c.first.find('/') != std::string::npos) ordre.push_back(c);
    std::string texte, groupe;
    bool premier = true;
    for (const auto& [nom, valeur] : ordre) {
        std::size_t barre = nom.find('/');
        std::string g = barre == std::string::npos ? "" : nom.substr(0, barre);
        if (premier || g != groupe) {
            if (!premier) texte += '\n';
            if (!g.empty()) texte += '[' + g + "]\n";
            groupe = g;
            premier = false;
        }
        texte += nom.substr(barre == std::string::npos ? 0 : barre + 1) + '=';
        texte += aCiter(valeur) ? '"' + valeur + '"' : valeur;
        texte += '\n';
    }
    return texte;
}

LectureSituation lireSituationDepuisTexte(std::string_view octets) {
    TexteLu lu = lireTexteSituation(octets);
    if (!lu.lu) return {std::nullopt, lu.erreur};
    return depuisCles(lu.cles);
}

}  // namespace kestrune
