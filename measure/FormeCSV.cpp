/*
 * Chooses the document's start by comparing only the separator with the spreadsheet form's.
 */
#include "FormeCSV.h"

namespace kestrune {

std::string debutCSV(FormeCSV f) {
    return f.separateur == CSV_TABLEUR.separateur ? "\xEF\xBB\xBF" : "";
}

}  // namespace kestrune
