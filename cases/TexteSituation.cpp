/*
 * Reads and writes the text of a situation file: "key=value" lines under "[Groupe]" headers, with
 * ';' or '#' comment lines, and each key held as a "Groupe/key" name. lireTexteSituation refuses a
 * text with a NUL byte or invalid UTF-8, then walks its lines and stops at the first bad one, with
 * a translated message that names its line. lireSituationDepuisTexte then refuses any name
 * cleDesSituations does not know before depuisCles builds the situation. ecrireTexteSituation
 * writes names back in the same form and quotes the values that reading would otherwise change.
 */
#include "TexteSituation.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Traduire.h"

namespace kestrune {

namespace {

// Only spaces and tabs count as blanks; line breaks are already cut out when the text is split
// into lines.
bool blanc(char c) { return c == ' ' || c == '\t'; }

std::string_view sansBlancs(std::string_view t) {
    while (!t.empty() && blanc(t.front())) t.remove_prefix(1);
    while (!t.empty() && blanc(t.back())) t.remove_suffix(1);
    return t;
}

// Both ends must be quotes and the value at least two bytes long, so a lone '"' is kept as it is.
bool entreGuillemets(std::string_view v) {
    return v.size() >= 2 && v.front() == '"' && v.back() == '"';
}

// A value that would not read back as itself unquoted.
bool aCiter(const std::string& v) {
    // Reading trims blanks at the ends of a value, then strips one pair of surrounding quotes. So
    // a value that begins with a space is written inside quotes, and the space survives reading.
    // Values holding ',', ';' or '=' are quoted too. An empty value is written bare and reads back
    // empty.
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
    // Lead bytes 0x80 to 0xC1 get length 0: continuation bytes cannot start a character, and 0xC0
    // and 0xC1 could only start overlong two-byte forms.
    std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    // A sequence cut off by the end of the text is refused here, before any byte past the end is
    // read.
    if (n == 0 || c > 0xF4 || i + n > t.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((o(i + k) & 0xC0) != 0x80) return 0;
    // Once the lead byte is known, the second byte alone tells the overlong forms, the surrogates
    // and code points above U+10FFFF apart from valid sequences.
    std::uint8_t d = o(i + 1);
    if (c == 0xE0 && d < 0xA0) return 0;  // overlong
    if (c == 0xED && d > 0x9F) return 0;  // surrogates
    if (c == 0xF0 && d < 0x90) return 0;  // overlong
    if (c == 0xF4 && d > 0x8F) return 0;  // above U+10FFFF
    return n;
}

// The first `n` characters of a (valid) UTF-8 text, "…" after them when it is longer.
std::string debutTexte(std::string_view t, std::size_t n) {
    std::size_t i = 0;
    // An invalid byte still moves the loop on by one, so it always ends. With n = 60 and a
    // 70-character text, the first 60 characters are kept and "…" follows them.
    for (std::size_t c = 0; i < t.size() && c < n; ++c) i += std::max<std::size_t>(1, sequenceUtf8(t, i));
    return std::string(t.substr(0, i)) + (i < t.size() ? "…" : "");
}

}  // namespace

// Counts characters, not bytes: "é" is two bytes and one character. The count is written only when
// the whole text is valid; an empty text is valid, with 0 characters.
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

// Returns an empty string when the comment is accepted. Otherwise it returns the translated reason
// of the first check that fails, in this order: encoding, line break or control character, length.
std::string refusCommentaire(const std::string& commentaire) {
    std::size_t caracteres = 0;
    if (!utf8Valide(commentaire, &caracteres))
        return traduire("Situations",
                        "le commentaire n'est pas un texte Unicode (UTF-8) : il contient "
                        "des octets qui ne forment pas de caractères.");
    // The line and paragraph separators (U+2028, U+2029) and the next-line control (U+0085)
    // break a line too.
    bool saut = commentaire.find("\xE2\x80\xA8") != std::string::npos ||
                commentaire.find("\xE2\x80\xA9") != std::string::npos ||
                commentaire.find("\xC2\x85") != std::string::npos;
    // Every byte below 0x20 is refused, tab included, and so is DEL.
    for (char c : commentaire)
        saut = saut || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    if (saut)
        return traduire("Situations",
                        "le commentaire doit tenir sur une ligne, sans saut de ligne ni "
                        "caractère de commande.");
    // The limit counts characters, not bytes: 300 two-byte characters count as 300.
    if (caracteres > COMMENTAIRE_MAX)
        return remplir(traduire("Situations",
                                "le commentaire a %1 caractères ; une situation en garde %2 "
                                "au plus."),
                       {std::to_string(caracteres), std::to_string(COMMENTAIRE_MAX)});
    return "";
}

TexteLu lireTexteSituation(std::string_view octets) {
    TexteLu lu;
    // A NUL byte marks the text as not a situation before any other check is made.
    if (octets.find('\0') != std::string_view::npos) {
        lu.erreur = traduire("Situations", "ce fichier n'est pas une situation Kestrune.");
        return lu;
    }
    if (!utf8Valide(octets)) {
        lu.erreur =
            traduire("Situations",
                     "ce fichier n'est pas une situation Kestrune (son texte n'est pas en UTF-8).");
        return lu;
    }
    // The byte order mark is removed only after the UTF-8 check, which it passes.
    if (octets.substr(0, 3) == "\xEF\xBB\xBF") octets.remove_prefix(3);  // byte order mark
    std::string groupe;
    int numero = 0;
    while (!octets.empty()) {
        std::size_t fin = octets.find_first_of("\r\n");
        // "\r\n" is one line break, a lone "\r" or "\n" another.
        std::size_t saut = fin != std::string_view::npos && octets[fin] == '\r' &&
                                   fin + 1 < octets.size() && octets[fin + 1] == '\n'
                               ? 2
                               : 1;
        // The line is trimmed first, so indented headers and comment lines are recognised. numero
        // counts every line, blank and comment lines included, so messages give the line number an
        // editor shows.
        std::string_view ligne = sansBlancs(octets.substr(0, fin));
        // When no break is left, the rest of the text is the last line, and the loop ends.
        octets.remove_prefix(fin == std::string_view::npos ? octets.size() : fin + saut);
        ++numero;
        if (ligne.empty() || ligne.front() == ';' || ligne.front() == '#') continue;
        std::size_t egal = ligne.find('=');
        // A line that starts with '[' is a header even when it holds an '='.
        if (ligne.front() == '[') {
            // "[Groupe]", a comment after it allowed.
            std::size_t ferme = ligne.find(']');
            // After ']' only nothing or a comment may follow: "[G] ; note" is accepted, while "[G]
            // x", or a '[' with no ']', is refused.
            std::string_view apres =
                ferme == std::string_view::npos ? ligne : sansBlancs(ligne.substr(ferme + 1));
            if (ferme == std::string_view::npos ||
                !(apres.empty() || apres.front() == ';' || apres.front() == '#')) {
                lu.erreur = remplir(traduire("Situations",
                                             "ligne %1 : l'en-tête « %2 » est illisible "
                                             "(attendu : [Groupe])."),
                                    {std::to_string(numero), debutTexte(ligne, 60)});
                return lu;
            }
            // The group name is trimmed. "[ ]" gives an empty group, so the keys after it are
            // named without a group, like keys before any header.
            groupe = std::string(sansBlancs(ligne.substr(1, ferme - 1)));
            continue;
        }
        // A line with no '=', or with nothing before it (as "=5"), is refused.
        std::string_view cle = egal == std::string_view::npos ? "" : sansBlancs(ligne.substr(0, egal));
        if (cle.empty()) {
            lu.erreur = remplir(traduire("Situations",
                                         "ligne %1 : ni un en-tête [Groupe] ni une ligne "
                                         "cle=valeur."),
                                {std::to_string(numero)});
            return lu;
        }
        std::string_view valeur = sansBlancs(ligne.substr(egal + 1));
        // Only one pair of surrounding quotes is removed, after trimming; quotes inside the value
        // stay.
        if (entreGuillemets(valeur)) valeur = valeur.substr(1, valeur.size() - 2);
        std::string nom = groupe.empty() ? std::string(cle) : groupe + '/' + std::string(cle);
        // A key given twice keeps its last value and the line of that last occurrence.
        lu.cles[nom] = std::string(valeur);
        lu.lignes[nom] = numero;
    }
    // lu is set only here, so every early return leaves it false with erreur filled.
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
        // A header is written whenever the group differs from the previous name's, with a blank
        // line before it unless nothing has been written yet. For example, {"a": "1", "G/b": "2"}
        // gives "a=1", a blank line, "[G]", then "b=2".
        if (premier || g != groupe) {
            if (!premier) texte += '\n';
            if (!g.empty()) texte += '[' + g + "]\n";
            groupe = g;
            premier = false;
        }
        // Only the part after the group is written; on reading, the header gives the group back.
        texte += nom.substr(barre == std::string::npos ? 0 : barre + 1) + '=';
        texte += aCiter(valeur) ? '"' + valeur + '"' : valeur;
        texte += '\n';
    }
    return texte;
}

LectureSituation lireSituationDepuisTexte(std::string_view octets) {
    TexteLu lu = lireTexteSituation(octets);
    if (!lu.lu) return {std::nullopt, lu.erreur};
    // A key the program does not write (a misspelt name, another case) would be dropped
    // silently and its value replaced: said, with its line.
    for (const auto& [nom, valeur] : lu.cles) {
        // Names are checked in the order lu.cles holds them, which need not be the file's order.
        // The first unknown name stops the reading, and its line comes from lu.lignes.
        if (cleDesSituations(nom)) continue;
        std::size_t barre = nom.find('/');
        std::string ou =
            barre == std::string::npos
                ? traduire("Situations", "hors de tout groupe")
                : remplir(traduire("Situations", "du groupe [%1]"), {nom.substr(0, barre)});
        std::string cle = barre == std::string::npos ? nom : nom.substr(barre + 1);
        //: %1: the line, %2: the key, %3: "hors de tout groupe" or "du groupe [G]".
        return {std::nullopt,
                remplir(traduire("Situations",
                                 "ligne %1 : la clé « %2 » %3 n'est pas une clé "
                                 "des situations Kestrune."),
                        {std::to_string(lu.lignes[nom]), debutTexte(cle, 60), debutTexte(ou, 80)})};
    }
    // Only a text whose every name is known reaches depuisCles.
    return depuisCles(lu.cles);
}

}  // namespace kestrune
