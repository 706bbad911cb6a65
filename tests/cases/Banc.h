#pragma once
// The program without a window: state record, controls in memory, a surface that draws nothing,
// the window's start-up done and the preset cases installed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SuiviPas.h"
#include "Cas.h"
#include "ControlesMemoire.h"
#include "Programme.h"
#include "SansFenetre.h"
#include "Surface.h"

namespace kestrune {

// Controls in memory that also let a test look at the program while a message box is open.
class ControlesTemoin : public ControlesMemoire {
  public:
    void message(const std::string& titre, const std::string& texte) override {
        ControlesMemoire::message(titre, texte);
        if (pendantMessage) pendantMessage();
    }
    std::function<void()> pendantMessage;
};

class Banc : public ::testing::Test {
  protected:
    void SetUp() override {
        preparerSansFenetre(k, ui, s);
        Form_Load(k);
    }

    Contexte k;
    ControlesTemoin ui;
    SurfaceNulle s;
    test::SuiviPas apresPas{k};  // every step of the runs, for the test that sets it
};

}  // namespace kestrune
