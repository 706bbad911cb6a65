#pragma once
// Numbers of the CSV files in full precision: 17 significant digits, as printf's "%.17g" writes
// them in the C locale, with a point whatever the locale ("6580000", "0.0012",
// "42164171.956249483", "1.0000000000000001e-05").
#include <string>

namespace kestrune {

std::string nombreCsv(double x);
// The same appended to a text (no allocation once the text has room for it).
void ajouterNombreCsv(std::string& texte, double x);

}  // namespace kestrune
