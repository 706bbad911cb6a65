// A new initial state (a preset case, "Raz", a situation opened) clears the readouts of the last
// run, as a fresh start-up shows them; VL and Vc show what the recomputation writes.
#include <cmath>
#include <functional>
#include <string>

#include "Banc.h"
#include "Nombres.h"
#include "SituationProgramme.h"

namespace kestrune {
namespace {

using LecturesNeuves = Banc;

const Ctl LECTURES_DU_VOL[] = {Ctl::TextJ, Ctl::TextTh, Ctl::TextOM, Ctl::TextAlt,
                               Ctl::TextVit2};

TEST_F(LecturesNeuves, UnNouvelEtatInitialEffaceLesLecturesDuVol) {
    const Situation depart = capturerSituation(k);
    struct Cas {
        const char* nom;
        std::function<void()> changer;
    };
    const Cas cas[] = {
        {"cas particulier", [&] { ui.cliquer(Ctl::MnuGeostat); }},
        {"Raz", [&] { ui.cliquer(Ctl::mnuRaz); }},
        {"situation ouverte", [&] { ASSERT_TRUE(appliquerSituation(k, depart)); }},
    };
    for (const Cas& c : cas) {
        // A vertical shot at 11.08 km/s seen in the terrestrial frame, stopped after a day and
        // an hour, far out.
        ui.cliquer(Ctl::MnuTirVertic);
        ui.definirTexte(Ctl::TextSaisie, "11.08");
        ui.cliquer(Ctl::CmdValidation);
        ui.definirValeur(Ctl::HSDT, 100);  // 10 s
        apresPas = [](Contexte& x, const Pas& p) {
            if (p.t >= 90000) x.e.STP = 1;
        };
        ui.cliquer(Ctl::Cmd_MA);
        apresPas = nullptr;
        for (Ctl l : LECTURES_DU_VOL) ASSERT_NE(ui.texte(l), "") << c.nom << nomControle(l);

        c.changer();
        for (Ctl l : LECTURES_DU_VOL) EXPECT_EQ(ui.texte(l), "") << c.nom << nomControle(l);
        EXPECT_EQ(ui.texte(Ctl::TextVit), formePlain(std::floor(k.e.VIRG + 0.5) * 0.001))
            << c.nom;
        EXPECT_EQ(ui.texte(Ctl::TextVlib).rfind("VL: ", 0), 0u) << c.nom;
        EXPECT_EQ(ui.texte(Ctl::TextVcir).rfind("Vc: ", 0), 0u) << c.nom;
    }
}

}  // namespace
}  // namespace kestrune
