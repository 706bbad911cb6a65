#pragma once
// The two forms of the CSV files the program writes: the one a French spreadsheet reads
// (semicolon between fields, decimal comma) and the international one (comma, decimal point),
// which kestrune-sim writes by default. Rows are written in either by LigneCSV.
#include <string>

namespace kestrune {

struct FormeCSV {
    char separateur;  // between two fields
    char decimale;    // decimal separator of the numbers
};

constexpr FormeCSV CSV_POINT{',', '.'};
constexpr FormeCSV CSV_TABLEUR{';', ','};

// What a whole document of the form starts with: the UTF-8 mark for the French spreadsheet, so
// that it reads the accented headers as UTF-8; nothing for the international form.
std::string debutCSV(FormeCSV f);

}  // namespace kestrune
