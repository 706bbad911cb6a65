// After a preset case, "Valid." without typing keeps the case's values: straight away (the entry
// box shows the case's value of the selected condition) and after selecting each condition.
#include <array>

#include "Banc.h"
#include "Nombres.h"

namespace kestrune {
namespace {

using SaisieCas = Banc;

TEST_F(SaisieCas, ValidSansFrappeGardeLesValeursDuCas) {
    const Ctl CAS[] = {Ctl::MnuGeostat,    Ctl::MnuMAPSGéo,   Ctl::MenuGéosynchrone,
                       Ctl::MnuSpothélio,  Ctl::MnuTirVertic, Ctl::MenuOrbCircE,
                       Ctl::MenuOrbCircW,  Ctl::MenuMissile,  Ctl::Menu7pétales};
    for (Ctl c : CAS) {
        ui.cliquer(Ctl::mnuRaz);
        evenement(k, CmdVar(2));  // a value of another condition left in the entry box
        ui.definirTexte(Ctl::TextSaisie, "11,08");
        ui.cliquer(Ctl::CmdValidation);
        ui.cliquer(c);
        std::array<double, 6> valeurs;
        for (int i = 0; i < 6; ++i) valeurs[i] = k.e.VALVAR[i];
        EXPECT_EQ(ui.texte(Ctl::TextSaisie), formePlain(k.e.VALVAR[k.e.NVAR])) << nomControle(c);
        ui.cliquer(Ctl::CmdValidation);
        for (int slot = 0; slot < 6; ++slot) {
            evenement(k, CmdVar(slot));
            ui.cliquer(Ctl::CmdValidation);
        }
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(double(k.e.VALVAR[i]), valeurs[i]) << nomControle(c) << " slot " << i;
    }
}

}  // namespace
}  // namespace kestrune
