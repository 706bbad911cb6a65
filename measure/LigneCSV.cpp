/*
 * Builds one CSV row in ligne_: each field method calls separer, then writes its text through
 * ajouter or the number writer with the form's separator, decimal sign and quoting. commencer must
 * come between rows, or the next field lands after the previous row's last one, behind a
 * separator.
 */
#include "LigneCSV.h"

#include "NombreCsv.h"
#include "Traduire.h"

namespace kestrune {

LigneCSV& LigneCSV::separer() {
    if (!premier_) ligne_ += forme_.separateur;
    premier_ = false;
    return *this;
}

void LigneCSV::ajouter(std::string_view t, int de) {
    // Quoting is judged on each character after its decimal sign is mapped, so a sign turned into
    // the separator gets the field quoted.
    auto sortie = [this, de](char c) { return c == de ? forme_.decimale : c; };
    auto speciale = [this](char c) {
        return c == forme_.separateur || c == '"' || c == '\n' || c == '\r';
    };
    bool citer = false, change = false;
    for (char c : t) {
        citer = citer || speciale(sortie(c));
        // With SANS_DECIMALE no char equals de, so a text never counts as changed.
        change = change || (c == de && de != forme_.decimale);
    }
    if (!citer && !change) {
        ligne_ += t;  // the usual case, copied whole
        return;
    }
    if (citer) ligne_ += '"';
    for (char c : t) {
        if (c == '"') ligne_ += '"';
        ligne_ += sortie(c);
    }
    if (citer) ligne_ += '"';
}

LigneCSV& LigneCSV::nombre(double x) {
    separer();
    std::size_t debut = ligne_.size();
    ajouterNombreCsv(ligne_, x);
    // Only from debut, so points in earlier fields stay: "0.0012" becomes "0,0012".
    if (forme_.decimale != '.')
        for (std::size_t i = debut; i < ligne_.size(); ++i)
            if (ligne_[i] == '.') ligne_[i] = forme_.decimale;
    return *this;
}

LigneCSV& LigneCSV::nombreEcrit(std::string_view ecrit) {
    separer();
    ajouter(ecrit, '.');
    return *this;
}

LigneCSV& LigneCSV::lecture(std::string_view affichee, char decimale) {
    separer();
    ajouter(affichee, decimale);
    return *this;
}

LigneCSV& LigneCSV::texte(std::string_view t) {
    separer();
    ajouter(t, SANS_DECIMALE);
    return *this;
}

namespace {

// A column's title in the language of the program (the tables' titles are literals).
std::string titreTraduit(const Colonne& c) {
    return traduire("Colonnes", std::string(c.titre).c_str());
}

}  // namespace

bool LigneCSV::pourLeTableur() const { return forme_.separateur != CSV_POINT.separateur; }

LigneCSV& LigneCSV::entete(const std::vector<Colonne>& colonnes) {
    // Keys in the machine form, translated titles in any other.
    for (const Colonne& c : colonnes) pourLeTableur() ? texte(titreTraduit(c)) : texte(c.cle);
    return *this;
}

LigneCSV& LigneCSV::titres(const std::vector<Colonne>& colonnes) {
    for (const Colonne& c : colonnes) texte(titreTraduit(c));
    return *this;
}

}  // namespace kestrune
