// What is drawn over the picture for the class, checked against physics on the program's own
// runs: Kepler's second law on the swept sectors, v ⊥ r at perigee and apogee, the areal speed
// constant in free flight and jumping at "V +", the arrows pointing along the projected
// vectors, hidden behind the globe, on a scale that keeps them legible; the settings in the
// situation files.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Banc.h"
#include "Cinematique.h"
#include "ControleVue.h"
#include "Figures.h"
#include "Fleches.h"
#include "FormatSituation.h"
#include "FormeFrancaise.h"
#include "Orbite.h"
#include "Projection.h"
#include "Simulation.h"
#include "SituationProgramme.h"
#include "Verbes.h"

namespace kestrune {
namespace {

constexpr double PI_EXACT = 3.14159265358979323846;

class Figures : public Banc {
  protected:
    // An ellipse from 300 km, about 6 000 to 12 300 km from the centre, period about 2 h 33.
    void ellipse(double dt = 0.5) {
        Situation s;
        s.altitude = 300, s.vitesseRG = 8.8, s.latitude = 20, s.azimut = 70, s.angle = 0;
        s.dt = dt;
        s.referentiel = Referentiel::Geocentrique;
        poserSituation(k, s);
    }
    // Flies until `arreter` says so after a step; every step is kept.
    void voler(std::function<bool(const Pas&)> arreter) {
        pas.clear();
        apresPas = [&](Contexte&, const Pas& p) {
            pas.push_back(p);
            if (arreter(p)) ui.cliquer(Ctl::Cmdstop);
        };
        ui.cliquer(Ctl::Cmd_MA);
        apresPas = nullptr;
    }
    double periode() {
        const double p[3] = {k.e.XI, k.e.YI, k.e.ZI}, v[3] = {k.e.VXI, k.e.VYI, k.e.VZI};
        return orbite(constantes(k.e), p, v).periode;
    }
    std::vector<Pas> pas;
};

// Kepler's second law: the sectors of one period over N have equal areas, and together the
// ellipse's area π a b.
TEST_F(Figures, SecteursDAiresEgalesEtEllipseEntiere) {
    ellipse();
    secteursAires(k, 8, 0);
    ASSERT_TRUE(montrerAires(k, 1));
    double T = periode();
    voler([T](const Pas& p) { return p.t > 1.02 * T; });
    std::vector<const Secteur*> s = k.aires.secteurs();
    ASSERT_EQ(s.size(), 8u);
    std::vector<double> aires;
    for (const Secteur* x : s)
        if (x->complet) aires.push_back(x->surface());
    ASSERT_EQ(aires.size(), 7u);  // the 8th done, the 9th being swept where the 1st was
    EXPECT_NEAR(k.aires.dureeSecteur(), T / 8, 1e-9 * T);
    auto [min, max] = std::minmax_element(aires.begin(), aires.end());
    EXPECT_LT((*max - *min) / *max, 1e-6);
    const double p[3] = {k.e.XI, k.e.YI, k.e.ZI}, v[3] = {k.e.VXI, k.e.VYI, k.e.VZI};
    Orbite o = orbite(constantes(k.e), p, v);
    double ellipseEntiere = PI_EXACT * o.a * o.a * std::sqrt(1 - o.e * o.e);
    EXPECT_NEAR(8 * aires[0], ellipseEntiere, 1e-5 * ellipseEntiere);
    // A sector ends exactly at its time, whatever the step: cut within a step.
    for (const Secteur* x : s) {
        if (x->complet) EXPECT_NEAR(x->fin - x->debut, T / 8, 1e-6);
    }
}

// At perigee and apogee (r · v changes sign between two steps) the velocity is perpendicular to
// the radius.
TEST_F(Figures, VitessePerpendiculaireAuRayonAuPerigeeEtALApogee) {
    ellipse(0.1);
    double T = periode();
    voler([T](const Pas& p) { return p.t > 1.1 * T; });
    int trouves = 0;
    for (std::size_t i = 1; i < pas.size(); ++i) {
        auto radial = [](const Pas& q) { return q.px * q.vx + q.py * q.vy + q.pz * q.vz; };
        double a = radial(pas[i - 1]), b = radial(pas[i]);
        if ((a < 0) == (b < 0)) continue;
        double f = a / (a - b);  // the extremum between the steps, linearly
        auto mix = [f](double x, double y) { return x + f * (y - x); };
        const Pas &u = pas[i - 1], &w = pas[i];
        Vecteur r = {mix(u.px, w.px), mix(u.py, w.py), mix(u.pz, w.pz)};
        Vecteur v = {mix(u.vx, w.vx), mix(u.vy, w.vy), mix(u.vz, w.vz)};
        double c = (r[0] * v[0] + r[1] * v[1] + r[2] * v[2]) / (norme(r) * norme(v));
        EXPECT_LT(std::fabs(std::asin(c)), 1e-6) << "t = " << u.t;
        ++trouves;
    }
    EXPECT_EQ(trouves, 2);  // the apogee, then the perigee
}

// The areal speed in free flight changes only by the second-order step's error (a circular orbit
// keeps it to 1e-9); "V +" makes it jump by its 5 %.
TEST_F(Figures, VitesseAreolaireConstanteEnVolLibreEtSautAVPlus) {
    Situation s;
    const double r = k.e.RT + 500000, mu = k.e.G0 * k.e.R2;
    s.altitude = 500, s.vitesseRG = std::sqrt(mu / r) / 1000, s.latitude = 0, s.azimut = 90;
    s.angle = 0, s.dt = 1;
    poserSituation(k, s);
    std::vector<double> h;
    bool accelere = false;
    voler([&](const Pas& p) {
        const double q[3] = {p.px, p.py, p.pz}, v[3] = {p.vx, p.vy, p.vz};
        h.push_back(vitesseAreolaire(q, v));
        if (p.t >= 3000 && !accelere) {
            accelere = true;
            accelerer(k);
        }
        return p.t >= 4000;
    });
    ASSERT_GT(h.size(), 3500u);
    auto [min, max] = std::minmax_element(h.begin(), h.begin() + 2999);
    EXPECT_LT((*max - *min) / *max, 1e-9);
    EXPECT_NEAR(h[3001] / h[2998], 1.05, 1e-6);
}

struct CasFleche {
    const char* nom;
    double ad, ae;  // view angles, degrees
    int referentiel;
    Couleur couleur;
};

const CasFleche FLECHES[] = {
    {"vitesse RG, vue de départ", -15, 30, 0, couleurs_calque::VITESSE_RG},
    {"vitesse RT, vue de face", 0, 0, 0, couleurs_calque::VITESSE_RT},
    {"pesanteur, vue de dessus", 40, 80, 0, couleurs_calque::PESANTEUR},
    {"ω × r, vue de biais", 20, 40, 0, couleurs_calque::ENTRAINEMENT},
    {"vitesse RT, référentiel terrestre", -15, 30, 1, couleurs_calque::VITESSE_RT},
    {"pesanteur, référentiel terrestre", 30, 10, 1, couleurs_calque::PESANTEUR},
};

// Each arrow's shaft runs, on the picture, from the body's projection along the projection of
// body + scale × vector, the vectors computed from physics in the frame shown.
TEST_F(Figures, FlechesLeLongDesVecteursProjetes) {
    for (const CasFleche& c : FLECHES) {
        SCOPED_TRACE(c.nom);
        ellipse();
        if (k.e.REF != c.referentiel) changerReferentiel(k);
        tournerVue(k, c.ad, c.ae);
        montrerVecteurs(k, VECTEURS_TOUS);
        voler([](const Pas& p) { return p.t >= 1200; });
        EtatCorps corps = k.suiviCorps.corps(k.e);
        ASSERT_NEAR(corps.t, pas.back().t, 1e-9);
        // The body is drawn in the Earth's axes of its step's start.
        double angle = c.referentiel == 1 ? k.e.WW * (corps.t - k.e.DT) : 0;
        const double mu = k.e.G0 * k.e.R2;
        Vecteur base = versAxesTerrestres({corps.p[0], corps.p[1], corps.p[2]}, angle);
        Vecteur vecteur = {}, depart = base;
        EchellesFleches ech = echellesFleches(k.e);
        double echelle = ech.vitesse;
        if (c.couleur == couleurs_calque::VITESSE_RG) vecteur = {corps.v[0], corps.v[1], corps.v[2]};
        if (c.couleur == couleurs_calque::VITESSE_RT)
            vecteur = versAxesTerrestres(vitesseRelative(k.e.WW, corps.p, corps.v), angle);
        if (c.couleur == couleurs_calque::PESANTEUR)
            vecteur = versAxesTerrestres(pesanteur(mu, corps.p), angle), echelle = ech.pesanteur;
        if (c.couleur == couleurs_calque::ENTRAINEMENT) {
            vecteur = vitesseEntrainement(k.e.WW, corps.p);
            Vecteur vr = vitesseRelative(k.e.WW, corps.p, corps.v);
            for (int i = 0; i < 3; ++i) depart[i] += echelle * vr[i];
        }
        Calque calque = calqueDuProgramme(k);
        auto trait = std::find_if(calque.traits.begin(), calque.traits.end(),
                                  [&](const TraitCalque& t) { return t.couleur == c.couleur; });
        ASSERT_NE(trait, calque.traits.end());
        const Chemins& ch = trait->chemins;
        ASSERT_EQ(ch.nombre(), 1u);  // wholly seen
        Projection a = projeter(k.e, depart[0], depart[1], depart[2], 0);
        Projection b = projeter(k.e, depart[0] + echelle * vecteur[0], depart[1] + echelle * vecteur[1],
                                depart[2] + echelle * vecteur[2], 0);
        EXPECT_NEAR(ch.x.front(), a.ecran.x, 1e-6);
        EXPECT_NEAR(ch.y.front(), a.ecran.y, 1e-6);
        double attendu = std::atan2(b.ecran.y - a.ecran.y, b.ecran.x - a.ecran.x);
        double trace = std::atan2(ch.y.back() - ch.y.front(), ch.x.back() - ch.x.front());
        EXPECT_NEAR(std::remainder(trace - attendu, 2 * PI_EXACT), 0, 1e-9);
        EXPECT_GT(std::hypot(ch.x.back() - ch.x.front(), ch.y.back() - ch.y.front()), 50);
        montrerVecteurs(k, 0);
    }
}

// Seen from the front, an eastward velocity at the equator in front of the globe points right;
// in any view, gravity points on the picture from the body to the Earth's centre.
TEST_F(Figures, SensDesFlechesSurLImage) {
    Situation s;
    s.altitude = 3000, s.vitesseRG = 7, s.latitude = 0, s.azimut = 90, s.angle = 0;
    s.referentiel = Referentiel::Geocentrique;
    s.azimutVue = 0, s.elevationVue = 0;
    s.vecteurs = VECTEUR_VITESSE_RG | VECTEUR_PESANTEUR;  // a situation carries them
    poserSituation(k, s);
    auto trait = [](const Calque& c, Couleur couleur) {
        for (const TraitCalque& t : c.traits)
            if (t.couleur == couleur) return t.chemins;
        return Chemins();
    };
    Chemins v = trait(calqueDuProgramme(k), couleurs_calque::VITESSE_RG);
    ASSERT_EQ(v.nombre(), 1u);
    double vx = v.x.back() - v.x.front(), vy = v.y.back() - v.y.front();
    EXPECT_GT(vx, 500);
    EXPECT_LT(std::fabs(vy), 0.01 * vx);
    for (double ae : {-60.0, 10.0, 45.0}) {
        tournerVue(k, 35, ae);
        Chemins g = trait(calqueDuProgramme(k), couleurs_calque::PESANTEUR);
        ASSERT_EQ(g.nombre(), 1u) << ae;
        Projection centre = projeter(k.e, 0, 0, 0, 0);
        double versCentre = std::atan2(centre.ecran.y - g.y.front(), centre.ecran.x - g.x.front());
        double fleche = std::atan2(g.y.back() - g.y.front(), g.x.back() - g.x.front());
        EXPECT_NEAR(std::remainder(fleche - versCentre, 2 * PI_EXACT), 0, 1e-9) << ae;
    }
}

// A body behind the globe hides its arrows as the trajectory is hidden; one in front shows them.
TEST_F(Figures, FlechesCacheesDerriereLeGlobe) {
    Situation s;
    s.altitude = 300, s.vitesseRG = 7.7, s.latitude = 0, s.azimut = 90, s.angle = 0;
    s.azimutVue = 0, s.elevationVue = 0;  // the observer above longitude 0, as the launch point
    s.referentiel = Referentiel::Geocentrique;
    poserSituation(k, s);
    montrerVecteurs(k, VECTEUR_VITESSE_RG);
    Calque devant = calqueDuProgramme(k);
    EXPECT_EQ(devant.traits.size(), 1u);
    EXPECT_EQ(devant.textes.size(), 1u);
    // The same body at longitude 180, on the far side: of its arrow only what leaves the globe's
    // disc is seen (the arrow is longer than the Earth's radius), from outside the disc on.
    k.e.XI = -k.e.XI, k.e.YI = -k.e.YI, k.e.VXI = -k.e.VXI, k.e.VYI = -k.e.VYI;
    Calque derriere = calqueDuProgramme(k);
    ASSERT_EQ(derriere.traits.size(), 1u);
    const Chemins& vu = derriere.traits[0].chemins;
    const double rayonDisque = versEcran(k.e, k.e.F / 100, 0).x - k.e.XXI;
    for (std::size_t i = 0; i < vu.x.size(); ++i)
        EXPECT_GT(std::hypot(vu.x[i] - k.e.XXI, vu.y[i] - k.e.YYI), 0.97 * rayonDisque);
    Projection corps = projeter(k.e, k.e.XI, k.e.YI, k.e.ZI, 0);
    EXPECT_TRUE(corps.cache);
    EXPECT_GT(std::hypot(vu.x[0] - corps.ecran.x, vu.y[0] - corps.ecran.y), 0.5 * rayonDisque);
    EXPECT_FALSE(derriere.legende.empty());  // the scale is still told
}

// From the start-up zoom to the overview, an arrow of 7.7 km/s keeps between about 0.5 and
// 2.5 times its length on the picture, and the legend says the scale in use.
TEST_F(Figures, EchelleLisibleDuDepartALaVueDEnsemble) {
    montrerVecteurs(k, VECTEUR_VITESSE_RG);
    for (double hsf : {500.0, 200.0, 80.0, 50.0, 1000.0}) {
        zoomerVue(k, hsf);
        EchellesFleches e = echellesFleches(k.e);
        double twips = 7700 * e.vitesse * twipsParMetre(k.e);
        EXPECT_GT(twips, 0.5 * 7.7 * 450) << hsf;
        EXPECT_LT(twips, 2.5 * 7.7 * 450) << hsf;
        Calque c = calqueDuProgramme(k);
        ASSERT_FALSE(c.legende.empty());
        EXPECT_EQ(c.legende[0].texte, "Vitesses : 1 km/s = " + decimalesFrancaises(e.vitesse, 3) + " km");
    }
}

// The areas are the geocentric frame's: refused in the terrestrial frame by the verb itself, and
// dropped on the way there, as the stop at the departure point is.
TEST_F(Figures, AiresRefuseesEnReferentielTerrestre) {
    changerReferentiel(k);
    ASSERT_EQ(k.e.REF, 1);
    EXPECT_FALSE(montrerAires(k, 1));
    EXPECT_EQ(k.e.AIRES, 0);
    changerReferentiel(k);
    EXPECT_TRUE(montrerAires(k, 1));
    EXPECT_EQ(k.e.AIRES, 1);
    changerReferentiel(k);
    EXPECT_EQ(k.e.AIRES, 0);
    EXPECT_TRUE(std::find(k.observateurs.begin(), k.observateurs.end(), &k.aires) == k.observateurs.end());
}

// At a large step the arcs still follow the orbit (no chord over a fifth of a sector), and
// "Efface" takes the sectors away with the picture.
TEST_F(Figures, ArcsSuivisAuGrandPasEtEffacesAvecLImage) {
    Situation s;
    s.altitude = 300, s.vitesseRG = 7.73, s.latitude = 0, s.azimut = 90, s.angle = 0, s.dt = 10;
    s.referentiel = Referentiel::Geocentrique;
    poserSituation(k, s);
    secteursAires(k, 8, 0);
    ASSERT_TRUE(montrerAires(k, 1));
    voler([](const Pas& p) { return p.t >= 3000; });
    int complets = 0;
    for (const Secteur* x : k.aires.secteurs()) {
        if (!x->complet) continue;
        ++complets;
        auto angle = [](const Vecteur& a, const Vecteur& b) {
            double c = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (norme(a) * norme(b));
            return std::acos(std::clamp(c, -1.0, 1.0));
        };
        double total = angle(x->arc.front(), x->arc.back()), plusGrand = 0;
        for (std::size_t i = 1; i < x->arc.size(); ++i)
            plusGrand = std::max(plusGrand, angle(x->arc[i - 1], x->arc[i]));
        EXPECT_LT(plusGrand, total / 5);
    }
    EXPECT_GE(complets, 3);
    Efface(k);
    EXPECT_TRUE(k.aires.secteurs().empty());
}

// Vectors and areas in a situation file: written when shown, read back the same; a list with an
// unknown word refuses the file.
TEST_F(Figures, DansLesFichiersDeSituation) {
    montrerVecteurs(k, VECTEUR_VITESSE_RT | VECTEUR_PESANTEUR);
    ASSERT_TRUE(montrerAires(k, 1));
    secteursAires(k, 12, 0);
    ClesSituation c = versCles(capturerSituation(k));
    EXPECT_EQ(c["Affichage/vecteurs"], "vitesse-rt,pesanteur");
    EXPECT_EQ(c["Affichage/aires"], "1");
    EXPECT_EQ(c["Affichage/aires_secteurs"], "12");
    EXPECT_EQ(c.count("Affichage/aires_duree_s"), 0u);
    LectureSituation l = depuisCles(c);
    ASSERT_TRUE(l.situation) << l.erreur;
    EXPECT_EQ(l.situation->vecteurs, VECTEUR_VITESSE_RT | VECTEUR_PESANTEUR);
    EXPECT_TRUE(l.situation->aires);
    EXPECT_EQ(l.situation->secteurs, 12);
    montrerVecteurs(k, 0);
    montrerAires(k, 0);
    poserSituation(k, *l.situation);
    EXPECT_EQ(k.e.VECT, VECTEUR_VITESSE_RT | VECTEUR_PESANTEUR);
    EXPECT_EQ(k.e.AIRES, 1);
    EXPECT_EQ(k.e.NSECT, 12);

    for (const char* mauvais : {"vitesse", "pesanteur,", "aucun,pesanteur", "", "VITESSE-RG"}) {
        c["Affichage/vecteurs"] = mauvais;
        LectureSituation m = depuisCles(c);
        EXPECT_FALSE(m.situation) << mauvais;
        EXPECT_NE(m.erreur.find("Affichage/vecteurs"), std::string::npos) << mauvais;
    }
    c["Affichage/vecteurs"] = " vitesse-rg , vitesse-rt,pesanteur ";
    EXPECT_EQ(depuisCles(c).situation->vecteurs, VECTEURS_TOUS);
    c["Affichage/vecteurs"] = "aucun";
    EXPECT_EQ(depuisCles(c).situation->vecteurs, 0);
    c["Affichage/aires_secteurs"] = "40";
    EXPECT_EQ(depuisCles(c).situation->secteurs, 12);  // brought back to its bound
}

}  // namespace
}  // namespace kestrune
