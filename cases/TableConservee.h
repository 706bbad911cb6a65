#pragma once
// The table "Résultats" kept between sessions: a small text file in the user's data folder,
// written again after every change and read at start-up, until "Vider". One row per line,
// fields separated by tabs, numbers with 17 significant digits so that every figure reads back
// exactly; the first line names the format and the next row number.
//   kestrune-resultats 1 <next number>
//   <numero> TAB <cas> TAB <altitude> ... (fixed order, empty for no value)
#include <string>
#include <string_view>
#include <vector>

#include "Resultats.h"

namespace kestrune {

// Rows kept at most: a lesson has tens; anything longer is not the program's file.
constexpr std::size_t LIGNES_CONSERVEES_MAX = 10000;

std::string texteTableConservee(const std::vector<LigneResultat>& lignes, int prochainNumero);

struct TableRelue {
    std::vector<LigneResultat> lignes;
    int prochainNumero = 1;
    bool reconnue = false;  // the first line names the format
    int lignesIgnorees = 0;  // lines that were not a row (left out, the others kept)
};
TableRelue lireTableConservee(std::string_view texte);

}  // namespace kestrune
