#pragma once
// The text of a situation file, as bytes: an INI text of "[Groupe]" headers and "cle=valeur"
// lines, read into the keys of FormatSituation and written from them. Every value is kept as
// text: nothing is decoded (no escapes, no typed values), so "@Variant(...)" or "\x34" are texts
// that no number key accepts. Blank lines and lines starting with ';' or '#' are ignored, so is
// a comment after a header ("[Conditions] ; CM2"); an unclosed header, or a line that is neither
// a header nor a key, makes the text unreadable (its line named). Names are matched as written
// (case and accents included); lireSituationDepuisTexte refuses a key the program does not write,
// naming its line. Blanks around a key and its value are not part of
// them; a value between double quotes is the text inside them (the writer quotes a value whose
// ends are blanks or quotes, or that holds ',', ';' or '='), so every comment reads back as it
// was written.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "FormatSituation.h"

namespace kestrune {

// The comment for the class: one line of UTF-8 text of at most COMMENTAIRE_MAX characters
// (Unicode code points), the same rule when a file is read, when the comment is typed and when
// it is saved.
constexpr std::size_t COMMENTAIRE_MAX = 4000;

// "" when the comment may be kept, else why not (a French sentence for the user).
std::string refusCommentaire(const std::string& commentaire);

// Whether the bytes are well-formed UTF-8; the number of characters in *caracteres if so.
bool utf8Valide(std::string_view octets, std::size_t* caracteres = nullptr);

struct TexteLu {
    bool lu = false;     // the bytes are the text of an INI file
    ClesSituation cles;  // "Groupe/cle" -> value, the last one of a key repeated
    std::map<std::string, int> lignes;  // "Groupe/cle" -> the number of its (last) line
    std::string erreur;  // when not lu: why, in French
};
TexteLu lireTexteSituation(std::string_view octets);

// The groups in the order of the keys, a blank line between two; one "cle=valeur" line a key.
std::string ecrireTexteSituation(const ClesSituation& cles);

// The bytes of a file all the way to a situation (lireTexteSituation, then depuisCles).
LectureSituation lireSituationDepuisTexte(std::string_view octets);

}  // namespace kestrune
