// The one writer of the program's tables: each field written by what it is, in either form.
#include <gtest/gtest.h>

#include "LigneCSV.h"

namespace kestrune {
namespace {

// A row of kestrune-sim: a time, a readout shown with a comma under a French locale, a text
// holding both separators, nothing, a case name.
std::string ligneType(FormeCSV forme) {
    LigneCSV l(forme);
    l.nombre(10).nombre(4980272.28).nombre(-2.5e-07).lecture("357,85", ',');
    return l.texte("Orbite basse, 200 km; est").vide().texte("Missile").str();
}

TEST(LigneCSV, ChaqueChampSelonSaNatureDansLesDeuxFormes) {
    EXPECT_EQ(ligneType(CSV_POINT),
              "10,4980272.2800000003,-2.4999999999999999e-07,357.85,"
              "\"Orbite basse, 200 km; est\",,Missile");
    EXPECT_EQ(ligneType(CSV_TABLEUR),
              "10;4980272,2800000003;-2,4999999999999999e-07;357,85;"
              "\"Orbite basse, 200 km; est\";;Missile");
}

// A text is never taken for a number, whatever it looks like; quotes are doubled; a line break
// keeps its field whole.
TEST(LigneCSV, UnTexteResteUnTexte) {
    struct Cas {
        const char* texte;
        const char* point;
        const char* tableur;
    };
    const Cas cas[] = {
        {"3.5", "3.5", "3.5"},
        {"V + (+5 %)", "V + (+5 %)", "V + (+5 %)"},
        {"a;b", "a;b", "\"a;b\""},
        {"dit \"oui\", non", "\"dit \"\"oui\"\", non\"", "\"dit \"\"oui\"\", non\""},
        {"deux\nlignes", "\"deux\nlignes\"", "\"deux\nlignes\""},
        {"", "", ""},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(LigneCSV(CSV_POINT).texte(c.texte).str(), c.point) << c.texte;
        EXPECT_EQ(LigneCSV(CSV_TABLEUR).texte(c.texte).str(), c.tableur) << c.texte;
    }
}

// Numbers already written (15 digits, the results') and readouts change only their decimal
// sign; a readout that is not a number («—») stays as it is.
TEST(LigneCSV, NombresEcritsEtLectures) {
    EXPECT_EQ(LigneCSV(CSV_TABLEUR).nombreEcrit("-0.645").nombreEcrit("").str(), "-0,645;");
    EXPECT_EQ(LigneCSV(CSV_POINT).nombreEcrit("86163.25").str(), "86163.25");
    EXPECT_EQ(LigneCSV(CSV_POINT).lecture("3.08", '.').lecture("—", ',').str(), "3.08,—");
    EXPECT_EQ(LigneCSV(CSV_TABLEUR).lecture("3.08", '.').lecture("3,08", ',').str(), "3,08;3,08");
}

// A row begun again keeps nothing of the one before; headers by key or by title.
TEST(LigneCSV, NouvelleLigneEtEntetes) {
    const std::vector<Colonne> colonnes = {{"t_s", "t (s)"}, {"apogee_km", "Altitude de l'apogée (km)"}};
    LigneCSV l(CSV_TABLEUR);
    l.texte("avant").nombre(1);
    EXPECT_EQ(l.commencer().entete(colonnes).str(), "t (s);Altitude de l'apogée (km)");
    EXPECT_EQ(LigneCSV(CSV_POINT).entete(colonnes).str(), "t_s,apogee_km");
    EXPECT_EQ(LigneCSV(CSV_POINT).titres(colonnes).str(), "t (s),Altitude de l'apogée (km)");
}

}  // namespace
}  // namespace kestrune
