#pragma once
// The two forms of the CSV files the program writes: the one a French spreadsheet reads
// (semicolon between fields, decimal comma) and the international one (comma, decimal point),
// which kestrune-sim writes by default.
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

// A text field: as it is, or between double quotes (doubled inside) when it holds the
// separator, a quote or a line break.
std::string champCSV(const std::string& texte, FormeCSV f);
// A number in full precision with the form's decimal separator.
std::string nombreCSV(double x, FormeCSV f);

// One line written in the international form, in the French spreadsheet's: the fields that are
// numbers get a decimal comma, the texts are kept, quoted where the semicolon needs it.
std::string ligneAuTableur(const std::string& ligne);

}  // namespace kestrune
