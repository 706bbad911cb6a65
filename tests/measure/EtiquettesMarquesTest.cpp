// The markers' labels on the graphs: first words that read, numbers when they crowd, never two
// written over each other.
#include <gtest/gtest.h>

#include "EtiquettesMarques.h"

namespace kestrune {
namespace {

TEST(EtiquettesMarques, DebutDuLibelle) {
    struct Cas {
        const char* libelle;
        const char* debut;
    };
    const Cas cas[] = {
        {"V + (+5 %)", "V + (+5 %)"},  // short enough: whole
        {"Mise à poste du satellite (correction)", "Mise à poste…"},
        {"Orbite basse : Altitude 200 km", "Orbite basse…"},
        {"Orbite de transfert GTO", "Orbite de transfert…"},
        {"Anticonstitutionnellement_écrit_sans_blanc", "Anticonstitutionnel…"},
        {"", ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(debutLibelle(c.libelle, 20), c.debut) << c.libelle;
}

TEST(EtiquettesMarques, EcritesSansSeChevaucher) {
    PlaceMarques place;  // 7 px a character, 6 px apart, 3 rows
    // Far apart: the first words, all in the top row, the full text for the pointer.
    auto loin = etiquettesMarques({10, 300}, {"Orbite basse : Altitude 200 km", "V + (+5 %)"});
    ASSERT_EQ(loin.size(), 2u);
    EXPECT_EQ(loin[0].texte, "Orbite basse…");
    EXPECT_EQ(loin[0].bulle, "Orbite basse : Altitude 200 km");
    EXPECT_TRUE(loin[0].ecrite && loin[1].ecrite);
    EXPECT_EQ(loin[1].rangee, 0);
    // Close: the second goes one row down.
    auto proches = etiquettesMarques({10, 40}, {"V + (+5 %)", "V + (+5 %)"});
    EXPECT_EQ(proches[0].rangee, 0);
    EXPECT_EQ(proches[1].rangee, 1);
    // Too many for three rows of words: numbers, the number before the full text.
    std::vector<double> x;
    std::vector<std::string> l;
    for (int i = 0; i < 12; ++i) x.push_back(10 + 20.0 * i), l.push_back("V - (-5 %)");
    auto nombres = etiquettesMarques(x, l, place);
    EXPECT_EQ(nombres[0].texte, "1");
    EXPECT_EQ(nombres[11].texte, "12");
    EXPECT_EQ(nombres[11].bulle, "12. V - (-5 %)");
    // Whatever is written never overlaps what is written in its row.
    for (std::size_t i = 0; i < nombres.size(); ++i)
        for (std::size_t j = i + 1; j < nombres.size(); ++j) {
            if (!nombres[i].ecrite || !nombres[j].ecrite || nombres[i].rangee != nombres[j].rangee)
                continue;
            double finI = x[i] + place.largeurCaractere * nombres[i].texte.size();
            EXPECT_GE(x[j], finI + place.ecart) << i << " " << j;
        }
    // All at one time: the first in each row written, the rest for the pointer only.
    auto ensemble = etiquettesMarques({50, 50, 50, 50, 50}, {"a", "b", "c", "d", "e"}, place);
    EXPECT_TRUE(ensemble[2].ecrite);
    EXPECT_FALSE(ensemble[3].ecrite);
    EXPECT_EQ(ensemble[4].bulle, "5. e");
}

}  // namespace
}  // namespace kestrune
