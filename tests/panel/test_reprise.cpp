// Stop and Reprise leave no mark on a run: after any number of them the run time, the positions
// and the readouts of every step are those of the same run flown without interruption.
#include <set>

#include "Cas.h"
#include "Panneau.h"

namespace kestrune {
namespace {

// What one step leaves: its run time and position, and the six readouts as the window shows them.
struct Releve {
    double t, x, y, z;
    std::string jours, heures, minutes, altitude, vitesse, vitesseRT;
    bool operator==(const Releve& o) const {
        return t == o.t && x == o.x && y == o.y && z == o.z && jours == o.jours &&
               heures == o.heures && minutes == o.minutes && altitude == o.altitude &&
               vitesse == o.vitesse && vitesseRT == o.vitesseRT;
    }
};

void PrintTo(const Releve& r, std::ostream* os) {
    *os << "t=" << r.t << " x=" << r.x << " [" << r.jours << "|" << r.heures << "|" << r.minutes
        << "|" << r.altitude << "|" << r.vitesse << "|" << r.vitesseRT << "]";
}

class Reprise : public Panneau {
  protected:
    // `total` steps, "Stop" clicked after each step whose number (counted over the whole flight)
    // is in `arrets`, then "Reprise" until all the steps are flown.
    std::vector<Releve> voler(long total, const std::set<long>& arrets) {
        std::vector<Releve> releves;
        ui.cliquer(Ctl::CmdEfface);  // each flight starts from the same picture and readouts
        apresPas = [&](Contexte& c, const Pas& p) {
            releves.push_back({p.t, p.px, p.py, p.pz, ui.texte(Ctl::TextJ), ui.texte(Ctl::TextTh),
                               ui.texte(Ctl::TextOM), ui.texte(Ctl::TextAlt),
                               ui.texte(Ctl::TextVit), ui.texte(Ctl::TextVit2)});
            long n = static_cast<long>(releves.size());
            if (n == total) c.e.STP = 1;
            if (arrets.count(n)) ui.cliquer(Ctl::Cmdstop);
        };
        ui.cliquer(Ctl::Cmd_MA);
        while (static_cast<long>(releves.size()) < total && ui.actif(Ctl::CmdReprise))
            ui.cliquer(Ctl::CmdReprise);
        apresPas = nullptr;
        return releves;
    }

    void comparer(const std::set<long>& arrets) {
        const long total = 120;
        std::vector<Releve> suivi = voler(total, {});
        std::vector<Releve> interrompu = voler(total, arrets);
        ASSERT_EQ(interrompu.size(), suivi.size());
        for (std::size_t i = 0; i < suivi.size(); ++i)
            ASSERT_EQ(interrompu[i], suivi[i]) << "step " << i + 1;
    }
};

// The geostationary satellite seen from the turning Earth: its speed there stays 0 after a resume.
TEST_F(Reprise, GeostationnaireDansLeReferentielTerrestre) {
    ui.cliquer(Ctl::MnuGeostat);
    ui.cliquer(Ctl::CommandRef);
    ASSERT_EQ(k.e.REF, 1);
    comparer({1, 2, 30, 31, 32, 90});
    EXPECT_EQ(ui.texte(Ctl::TextVit2), "0");
}

// An elliptic orbit in the geocentric frame, with the minutes' readout crossing its changes.
TEST_F(Reprise, OrbiteElliptiqueDansLeReferentielGeocentrique) {
    choisir(0);
    taper("400");
    choisir(1);
    taper("9");
    ui.definirValeur(Ctl::HSDT, 100);  // 10 s steps
    comparer({5, 6, 59, 60, 61, 100});
}

}  // namespace
}  // namespace kestrune
