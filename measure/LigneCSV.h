#pragma once
// Every table the program writes (the timeline, kestrune-sim's rows and orbit columns, the
// graphs' data, the results, the sweeps) is built here, field by field, each field said for what
// it is: a number, a number already written, a readout as the window shows it, a text, nothing.
// The form chosen decides the separators, the decimal sign and the quoting; nothing is read back
// to guess what a field was.
#include <string>
#include <string_view>
#include <vector>

#include "FormeCSV.h"

namespace kestrune {

// A column: its key in the international form's header (kestrune-sim's machine names) and its
// title with the unit in the French spreadsheet's.
struct Colonne {
    std::string_view cle;
    std::string_view titre;
};

// One row, written as it is built into memory kept from row to row.
class LigneCSV {
  public:
    explicit LigneCSV(FormeCSV forme = CSV_POINT) : forme_(forme) {}

    FormeCSV forme() const { return forme_; }
    // The French spreadsheet's form, read by people (headers with units, texts translated);
    // else the machine form (keys, the program's own words).
    bool pourLeTableur() const;
    // An empty row (the memory kept).
    LigneCSV& commencer() {
        ligne_.clear();
        premier_ = true;
        return *this;
    }
    // A number in full precision (17 significant digits, reads back to the last bit).
    LigneCSV& nombre(double x);
    // A number already written, with a point as its decimal sign ("86163.2", "-2.5e-07").
    LigneCSV& nombreEcrit(std::string_view ecrit);
    // A readout as the window shows it, written with `decimale` as its decimal sign ("3,08"
    // under a French locale); a text such as «—» stays a text.
    LigneCSV& lecture(std::string_view affichee, char decimale);
    // A text, quoted when it holds the separator, a quote or a line break.
    LigneCSV& texte(std::string_view t);
    LigneCSV& vide() { return separer(); }
    // The header of `colonnes`: their keys in the international form, their titles in the
    // French spreadsheet's.
    LigneCSV& entete(const std::vector<Colonne>& colonnes);
    // Their titles in either form (tables whose header is for a reader).
    LigneCSV& titres(const std::vector<Colonne>& colonnes);

    const std::string& str() const { return ligne_; }

  private:
    LigneCSV& separer();
    // Appends t with its decimal sign `de` (a char, or SANS_DECIMALE for a text) turned into
    // the form's, quoted when needed.
    static constexpr int SANS_DECIMALE = -1000;
    void ajouter(std::string_view t, int de);

    FormeCSV forme_;
    std::string ligne_;
    bool premier_ = true;
};

}  // namespace kestrune
