// Every figure that the "Notes pour l'enseignant" quote, measured on the program without a
// window: its gravity, its frame-dependent rule, the automatic positioning, the sun-synchronous
// case, the drift of the integration, the speed relative to the Earth and the return to the
// departure point. Each test fails when the program no longer gives the figure the text quotes,
// or when the text no longer quotes it.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "Banc.h"
#include "Enregistreur.h"
#include "Initialisations.h"
#include "Nombres.h"
#include "NotesEnseignant.h"
#include "Simulation.h"

namespace kestrune {
namespace {

constexpr double PI_EXACT = 3.14159265358979323846;

// The Earth's figures (IERS, WGS 84): mu, equatorial radius, sidereal day.
constexpr double MU_TERRE = 3.986004418e14;  // m³/s²
constexpr double RT_TERRE = 6378137;         // m
constexpr double JOUR_SIDERAL = 86164.0905;  // s

// Altitude of the circular orbit of period T under the gravity mu, above the radius rt, km.
double altitudeCirculaire(double mu, double rt, double T) {
    return (std::cbrt(mu * T * T / (4 * PI_EXACT * PI_EXACT)) - rt) / 1000;
}

// The speed of the body relative to the turning Earth, m/s.
double vitesseRelative(const Pas& p, double ww) {
    return std::sqrt(std::pow(p.vx + ww * p.py, 2) + std::pow(p.vy - ww * p.px, 2) + p.vz * p.vz);
}

// Node of the orbit's plane in the geocentric frame, degrees: the direction where the body
// crosses the equator going north.
double noeud(const Pas& p) {
    double hx = p.py * p.vz - p.pz * p.vy, hy = p.pz * p.vx - p.px * p.vz;
    return std::atan2(hx, -hy) * 180 / PI_EXACT;
}

class NotesEnseignant : public Banc {
  protected:
    void SetUp() override {
        Banc::SetUp();
        k.ajouterObservateur(&enr);
    }
    void TearDown() override { k.retirerObservateur(&enr); }

    // Launches and stops the run once `arreter` says so after a step (or at its own end).
    void voler(std::function<bool(const Pas&)> arreter) {
        apresPas = [&](Contexte&, const Pas& p) {
            dernier = p;
            if (arreter(p)) ui.cliquer(Ctl::Cmdstop);
        };
        ui.cliquer(Ctl::Cmd_MA);
        apresPas = nullptr;
    }
    void volerJusqua(double t) {
        voler([t](const Pas& p) { return p.t >= t - 1e-6; });
    }
    // The osculating orbit of the launch state.
    Orbite orbiteDeLancement() const {
        const double p0[3] = {k.e.XI, k.e.YI, k.e.ZI}, v0[3] = {k.e.VXI, k.e.VYI, k.e.VZI};
        return orbite(constantes(k.e), p0, v0);
    }
    void poser(const Situation& s) { poserSituation(k, s); }
    Orbite orbiteDuPas(const Pas& p) const {
        const double r[3] = {p.px, p.py, p.pz}, v[3] = {p.vx, p.vy, p.vz};
        return orbite(constantes(k.e), r, v);
    }

    Enregistreur enr;
    Pas dernier;
};

// Every run of blanks (no-break spaces included) as one space.
std::string espaces(const std::string& texte) {
    std::string r;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        bool blanc = texte[i] == ' ' || texte[i] == '\n' || texte[i] == '\t';
        if (texte.compare(i, 2, "\u00a0") == 0) blanc = true, ++i;
        if (!blanc)
            r += texte[i];
        else if (!r.empty() && r.back() != ' ')
            r += ' ';
    }
    return r;
}

// The notes quote this text (a figure as they write it).
void citee(const std::string& texte) {
    EXPECT_NE(espaces(texteNotes()).find(texte), std::string::npos) << "not quoted: " << texte;
}

// ---------------------------------------------------------------------------------------------
// The Earth: a point mass with mu = G0 × RT².

TEST_F(NotesEnseignant, graviteDuProgramme) {
    EXPECT_EQ(k.e.G0, 9.8005);
    EXPECT_EQ(k.e.RT, 6380000);
    citee("G0 = 9,8005 m/s² et RT = 6380 km");
    double mu = constantes(k.e).mu;
    EXPECT_NEAR(100 * (mu / MU_TERRE - 1), 0.081, 0.0005);  // %
    citee("0,081 %");
    // The circular orbit of one sidereal day (the program's JSD), and the Earth's own.
    EXPECT_NEAR(altitudeCirculaire(mu, k.e.RT, k.e.JSD), 35796, 0.5);
    EXPECT_NEAR(altitudeCirculaire(MU_TERRE, RT_TERRE, JOUR_SIDERAL), 35786, 0.5);
    citee("35 796 km d'altitude, et non à 35 786 km");
    // The geostationary case: 3.08 km/s (3076.25 m/s) at 35 785 km.
    ui.cliquer(Ctl::MnuGeostat);
    EXPECT_NEAR(orbiteDeLancement().periode, 86163.2, 0.05);
    EXPECT_EQ(k.e.JSD, 86164);
    citee("86 163,2 s pour un jour sidéral de 86 164 s");
}

// ---------------------------------------------------------------------------------------------
// The same start, no speed relative to the Earth at 35 785 km, with either frame shown.

struct RegleDuReferentiel {
    Referentiel referentiel;
    double G0;
    double e, demiUnite;  // the eccentricity quoted, and half a unit of its last digit
    double periode;       // s, quoted to the tenth (terrestrial) or to the second (geocentric)
    const char* citation;
};

class GraviteDuReferentiel : public NotesEnseignant,
                             public ::testing::WithParamInterface<RegleDuReferentiel> {};

TEST_P(GraviteDuReferentiel, orbiteAuLancement) {
    const RegleDuReferentiel& r = GetParam();
    Situation s;
    s.altitude = 35785, s.vitesseRT = 0, s.latitude = 0, s.azimut = 90, s.angle = 0;
    s.referentiel = r.referentiel;
    poser(s);
    EXPECT_EQ(k.e.G0, r.G0);
    Orbite o = orbiteDeLancement();
    EXPECT_NEAR(o.e, r.e, r.demiUnite);
    bool terrestre = r.referentiel == Referentiel::Terrestre;
    EXPECT_NEAR(o.periode, r.periode, terrestre ? 0.05 : 0.5);
    citee(r.citation);
    citee("25 000 km");
    citee("G0 = 9,793 m/s²");
}

INSTANTIATE_TEST_SUITE_P(
    Notes, GraviteDuReferentiel,
    ::testing::Values(RegleDuReferentiel{Referentiel::Terrestre, 9.793, 1.6e-5, 0.05e-5, 86166.8,
                                         "e = 0,000016 et T = 86 166,8 s"},
                      RegleDuReferentiel{Referentiel::Geocentrique, 9.8005, 7.5e-4, 0.05e-4, 86035,
                                         "e = 0,00075 et T = 86 035 s"}),
    [](const auto& i) {
        return i.param.referentiel == Referentiel::Terrestre ? "terrestre" : "geocentrique";
    });

// ---------------------------------------------------------------------------------------------
// The automatic positioning: the first passage at the apogee moves the satellite (no new
// message), the last manoeuvre leaves it on an orbit close to the geostationary one. Four days:
// the whole sequence and a turn on the final orbit.

TEST_F(NotesEnseignant, miseAPoste) {
    ui.cliquer(Ctl::MnuMAPSGéo);
    bool transfert = false, corrige = false;
    Orbite avant, apres;
    std::string messageAvant, messageApres;
    voler([&](const Pas& p) {
        Orbite o = orbiteDuPas(p);
        std::string m = ui.texte(Ctl::TextMAP);
        // The first change of the energy after the transfer burn (more than 1 kJ/kg).
        if (transfert && !corrige && std::fabs(o.energies.totale - avant.energies.totale) > 1e3) {
            corrige = true;
            apres = o;
            messageApres = m;
        }
        if (!corrige) avant = o, messageAvant = m;
        if (m == "Orbite de transfert GTO") transfert = true;
        return p.t >= 4 * 86400;
    });
    ASSERT_TRUE(corrige);
    EXPECT_EQ(messageApres, messageAvant);  // still "Orbite de transfert GTO"
    EXPECT_NEAR(avant.perigee / 1000, 200, 0.5);
    EXPECT_NEAR(apres.perigee / 1000, 126, 0.5);
    EXPECT_NEAR((apres.energies.totale - avant.energies.totale) / 1e6, -0.05, 0.005);
    citee("passe de 200 à 126 km et l'énergie totale baisse de 0,05 MJ/kg");
    Orbite fin = orbiteDuPas(dernier);
    EXPECT_NEAR(fin.perigee / 1000, 35742, 0.5);
    EXPECT_NEAR(fin.apogee / 1000, 36055, 0.5);
    EXPECT_NEAR(fin.periode, 86480, 0.5);
    citee("35 742 × 36 055 km et de 86 480 s");
}

// The sun-synchronous case: its plane does not turn in a sidereal day (a real one turns by
// 0.9856 degrees a day); its track comes back every sidereal day.
TEST_F(NotesEnseignant, heliosynchrone) {
    ui.cliquer(Ctl::MnuSpothélio);
    Pas premier;
    voler([&](const Pas& p) {
        if (p.numero == 1) premier = p;
        return p.t >= k.e.JSD;
    });
    EXPECT_NEAR(noeud(dernier), noeud(premier), 1e-6);  // degrees
    Orbite o = orbiteDeLancement();
    EXPECT_NEAR(o.periode, 5745.1, 0.05);
    EXPECT_NEAR(o.inclinaison, 98, 0.5);
    citee("sa période (5745,1 s) et son inclinaison (98°)");
    EXPECT_NEAR(k.e.JSD / o.periode, 14.998, 0.0005);
    citee("14,998 révolutions");
}

// ---------------------------------------------------------------------------------------------
// The drift of the integration: the low orbit of the positioning case, 200 km and 7.79 km/s due
// east (apogee 212 km), flown for 30 days at two time steps, and for a year at the larger one.

class DeriveDuPas : public NotesEnseignant {
  protected:
    void orbiteBasse(double dt) {
        Situation s;
        s.altitude = 200, s.vitesseRG = 7.79, s.latitude = 0, s.azimut = 90, s.angle = 0;
        s.dt = dt;
        poser(s);
    }
};

TEST_F(DeriveDuPas, trenteJours) {
    struct Cas {
        double dt, derive, demiUnite;  // s; relative change of the total energy quoted
    };
    for (Cas c : {Cas{0.5, 2.4e-7, 0.05e-7}, Cas{10, 1.9e-3, 0.05e-3}}) {
        orbiteBasse(c.dt);
        volerJusqua(30 * 86400);
        EXPECT_NEAR(enr.derive(), c.derive, c.demiUnite) << "dt " << c.dt;
    }
    // As "Variation de l'énergie totale" writes them, in %.
    citee("varie de 0,000024 % au pas de 0,5 s, mais de 0,19 % au pas de 10 s");
}

TEST_F(DeriveDuPas, unAn) {
    orbiteBasse(10);
    EXPECT_NEAR(orbiteDeLancement().apogee / 1000, 212, 0.5);
    volerJusqua(365 * 86400);
    EXPECT_NEAR(orbiteDuPas(dernier).apogee / 1000, 357, 0.5);
    citee("son apogée monte de 212 à 357 km");
}

// ---------------------------------------------------------------------------------------------
// The speed relative to the Earth: the distance covered in the last step over the step, and the
// first trial step behind the figure on its button. The vertical shot at 8 km/s given in the
// geocentric frame, step 10 s, terrestrial frame shown (the readout is worked out there).

TEST_F(NotesEnseignant, vitesseRelative) {
    ui.cliquer(Ctl::MnuTirVertic);
    Situation s;
    s.vitesseRG = 8, s.dt = 10, s.referentiel = Referentiel::Terrestre;
    poser(s);
    double vraie = std::sqrt(std::pow(k.e.VXI, 2) + std::pow(k.e.VYI - k.e.WW * k.e.XI, 2) +
                             std::pow(k.e.VZI, 2));
    EXPECT_EQ(formePlain(nearest(vraie / 10) / 100, ','), "8,01");
    EXPECT_EQ(ui.texte(Ctl::CmdVar2), "Vitesse Init./RT : " + formePlain(7.92) + " km/s");
    citee("7,92 km/s au lieu de 8,01 km/s");
    double haut = 0, bas = 0;  // readout less the speed at the end of the step, m/s
    voler([&](const Pas& p) {
        if (p.numero > 1) {  // the first step of a run computes no speed
            double ecart = k.e.VIRT - vitesseRelative(p, k.e.WW);
            haut = std::max(haut, ecart), bas = std::min(bas, ecart);
        }
        return false;
    });
    ASSERT_EQ(k.fin, FinVol::Impact);
    EXPECT_NEAR(haut / 1000, 0.05, 0.005);
    EXPECT_NEAR(bas / 1000, -0.05, 0.005);
    citee("l'affiche jusqu'à 0,05 km/s trop haute en montant et trop basse en retombant");
}

// The return to the departure point seen on the screen: the geostationary satellite, zoomed out
// so that its departure point lies on the picture, as kestrune-sim and the README show it.
TEST_F(NotesEnseignant, retourAuDepart) {
    Situation s;
    s.cas = "geostationnaire", s.arretDepart = true, s.zoom = 1.5;
    s.duree = 2 * 86400;
    Bilan b = executer(s, nullptr, 1, nullptr, true);
    ASSERT_EQ(b.fin, FinVol::Depart);
    ASSERT_TRUE(b.mesures && b.mesures->periodeKepler);
    EXPECT_NEAR(*b.mesures->periodeKepler - b.temps, 17, 0.5);
    citee("environ 17 s avant sa période de Kepler");
    // The period measured is the physical return's, not the stop's.
    ASSERT_TRUE(b.mesures->periode);
    EXPECT_NEAR(*b.mesures->periode, *b.mesures->periodeKepler, 0.1);
    citee("elle ne dépend ni du zoom ni de l'écran");
}

// ---------------------------------------------------------------------------------------------
// The same notes in the README (section for teachers) and in the manual page kestrune(1).

std::string lire(const std::string& chemin) {
    std::ifstream f(std::string(KESTRUNE_SOURCE) + "/" + chemin);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The text of a manual page: no requests, the escapes of the notes' characters read.
std::string texteDuManuel(const std::string& page) {
    static const std::pair<const char*, const char*> ECHAPPEMENTS[] = {
        {"\\[Fo]", "«"}, {"\\[Fc]", "»"}, {"\\[de]", "°"}, {"\\[S2]", "²"},  {"\\[`A]", "À"},
        {"\\[mu]", "×"}, {"\\[`a]", "à"}, {"\\['e]", "é"}, {"\\[`e]", "è"},  {"\\[^e]", "ê"},
        {"\\[^o]", "ô"}, {"\\[*m]", "μ"}, {"\\[oe]", "œ"}, {"\\[dq]", "\""}, {"\\~", " "},
    };
    std::istringstream lignes(page);
    std::string texte, ligne;
    while (std::getline(lignes, ligne))
        if (ligne.empty() || ligne[0] != '.') texte += ligne + '\n';
    for (auto [echappement, caractere] : ECHAPPEMENTS)
        for (std::size_t i; (i = texte.find(echappement)) != std::string::npos;)
            texte.replace(i, std::string(echappement).size(), caractere);
    return espaces(texte);
}

TEST(NotesDansLesDocuments, readmeEtManuel) {
    std::string readme = espaces(lire("README.md"));
    std::string manuel = texteDuManuel(lire("man/kestrune.1"));
    ASSERT_FALSE(readme.empty());
    ASSERT_FALSE(manuel.empty());
    for (const std::string& p : paragraphesNotes()) {
        EXPECT_NE(readme.find(espaces(p)), std::string::npos) << "README.md: " << p;
        EXPECT_NE(manuel.find(espaces(p)), std::string::npos) << "man/kestrune.1: " << p;
    }
}

// No line of the window breaks inside a figure or between a figure and its unit.
TEST(NotesDansLesDocuments, espacesInsecables) {
    const std::string texte = texteNotes();
    for (const char* figure : {"35\u00a0796\u00a0km", "86\u00a0163,2\u00a0s", "0,081\u00a0%",
                               "«\u00a0Mesures\u00a0»", "9,793\u00a0m/s²"})
        EXPECT_NE(texte.find(figure), std::string::npos) << figure;
}

}  // namespace
}  // namespace kestrune
