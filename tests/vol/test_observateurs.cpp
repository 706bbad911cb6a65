// The observers of the runs: each is told once, in the order added, also when one of them
// leaves the list while it is being told (the list is read as it was when the call began).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Contexte.h"

namespace kestrune {
namespace {

struct Temoin : Observateur {
    std::vector<int>* journal = nullptr;
    int numero = 0;
    bool partir = false;  // leaves the list at its first step
    void apresPas(Modele& k, const Pas&) override {
        journal->push_back(numero);
        if (partir) k.retirerObservateur(this);
    }
};

class Observateurs : public ::testing::TestWithParam<int> {};

TEST_P(Observateurs, ChacunUneFoisDansLOrdreMemeSiUnPartEnCours) {
    int nombre = GetParam();
    Contexte k;
    std::vector<int> journal;
    std::vector<std::unique_ptr<Temoin>> temoins;
    for (int i = 0; i < nombre; ++i) {
        temoins.push_back(std::make_unique<Temoin>());
        temoins.back()->journal = &journal;
        temoins.back()->numero = i;
        temoins.back()->partir = i == 1;
        k.ajouterObservateur(temoins.back().get());
    }
    Pas p;
    k.notifier([&](Observateur& o) { o.apresPas(k, p); });
    std::vector<int> attendu;
    for (int i = 0; i < nombre; ++i) attendu.push_back(i);
    EXPECT_EQ(journal, attendu);  // the one that left was told, and so was every one after it

    journal.clear();
    k.notifier([&](Observateur& o) { o.apresPas(k, p); });
    attendu.erase(attendu.begin() + 1);
    EXPECT_EQ(journal, attendu);  // the next time, without it
}

// Few observers (the window's) and more than the copy kept on the stack.
INSTANTIATE_TEST_SUITE_P(Nombres, Observateurs, ::testing::Values(3, 16, 17, 40));

}  // namespace
}  // namespace kestrune
