#include "Fleches.h"

#include <array>
#include <cmath>

#include "FormeFrancaise.h"
#include "Projection.h"
#include "Traduire.h"

namespace kestrune {

namespace {

using namespace couleurs_calque;

constexpr int POINTS_FUT = 24;          // samples along a shaft, for the parts hidden by the globe
constexpr double TETE_LONGUEUR = 150;   // twips
constexpr double TETE_DEMI_LARGEUR = 65;
constexpr double ECART_ETIQUETTE = 90;  // twips beyond the tip
// Twips on the picture that one unit should take, about.
constexpr double TWIPS_PAR_KMS = 450;   // 1 km/s
constexpr double TWIPS_PAR_MS2 = 150;   // 1 m/s²

// The round value 1, 2 or 5 × 10ⁿ nearest to x (x > 0) on a logarithmic scale.
double valeurRonde(double x) {
    double puissance = std::pow(10.0, std::floor(std::log10(x)));
    double m = x / puissance;
    double rond = m < std::sqrt(2.0) ? 1 : m < std::sqrt(10.0) ? 2 : m < std::sqrt(50.0) ? 5 : 10;
    return rond * puissance;
}

struct Fleche {
    Vecteur base;      // display frame, m
    Vecteur vecteur;   // display axes, the vector's own unit
    double echelle;    // m per unit
    Couleur couleur;
    std::string etiquette;
};

// The shaft in visible pieces, the head where the tip is seen, the label beyond the tip.
void dessinerFleche(Calque& c, const EtatVue& e, const Fleche& f) {
    TraitCalque fut{{}, f.couleur, 2};
    bool suite = false;
    Projection avant, bout;
    bool boutVu = false;
    for (int i = 0; i <= POINTS_FUT; ++i) {
        double s = f.echelle * i / POINTS_FUT;
        Projection p = projeter(e, f.base[0] + s * f.vecteur[0], f.base[1] + s * f.vecteur[1],
                                f.base[2] + s * f.vecteur[2], 0);
        bool vu = projetable(p) && !p.cache;
        if (vu && !suite) fut.chemins.commencer();
        if (vu) fut.chemins.ajouter(p.ecran.x, p.ecran.y);
        if (i == POINTS_FUT) boutVu = vu && suite, bout = p;
        if (vu) avant = i < POINTS_FUT ? p : avant;
        suite = vu;
    }
    if (fut.chemins.nombre() == 0) return;
    if (!boutVu) {
        // The tip behind the globe (gravity from a body near its edge): the value where the
        // seen part of the shaft ends.
        std::size_t dernier = fut.chemins.x.size() - 1;
        double dx = fut.chemins.x[dernier] - fut.chemins.x[0];
        c.textes.push_back({fut.chemins.x[dernier], fut.chemins.y[dernier], f.etiquette, f.couleur,
                            dx >= 0 ? Ancrage::Gauche : Ancrage::Droite});
        c.traits.push_back(std::move(fut));
        return;
    }
    double dx = bout.ecran.x - avant.ecran.x, dy = bout.ecran.y - avant.ecran.y;
    double l = std::hypot(dx, dy);
    if (!(l * POINTS_FUT > ECART_ETIQUETTE / 3)) {
        // Too short to be seen as an arrow (a body at rest relative to the Earth): its value
        // beside the body.
        c.textes.push_back({bout.ecran.x + ECART_ETIQUETTE, bout.ecran.y, f.etiquette, f.couleur, Ancrage::Gauche});
        return;
    }
    c.traits.push_back(std::move(fut));
    double ux = dx / l, uy = dy / l;
    AplatCalque tete{{}, f.couleur, 255};
    tete.polygones.commencer();
    tete.polygones.ajouter(bout.ecran.x + 0.3 * TETE_LONGUEUR * ux, bout.ecran.y + 0.3 * TETE_LONGUEUR * uy);
    tete.polygones.ajouter(bout.ecran.x - TETE_LONGUEUR * ux + TETE_DEMI_LARGEUR * uy,
                           bout.ecran.y - TETE_LONGUEUR * uy - TETE_DEMI_LARGEUR * ux);
    tete.polygones.ajouter(bout.ecran.x - TETE_LONGUEUR * ux - TETE_DEMI_LARGEUR * uy,
                           bout.ecran.y - TETE_LONGUEUR * uy + TETE_DEMI_LARGEUR * ux);
    c.aplats.push_back(std::move(tete));
    c.textes.push_back({bout.ecran.x + ECART_ETIQUETTE * ux, bout.ecran.y + ECART_ETIQUETTE * uy,
                        f.etiquette, f.couleur, ux >= 0 ? Ancrage::Gauche : Ancrage::Droite});
}

std::string kms(const std::string& nom, const Vecteur& v) {
    return nom + " " + decimalesFrancaises(norme(v) / 1000, 2) + " km/s";
}

std::string legendeEchelle(const std::string& debut, double metres) {
    return debut + decimalesFrancaises(metres / 1000, 3) + " km";
}

}  // namespace

double twipsParMetre(const EtatVue& e) {
    if (!(e.RR > 0) || e.XM == e.X0) return 0;
    return e.F / e.RR * (e.XXM - e.XX0) / (e.XM - e.X0);
}

EchellesFleches echellesFleches(const EtatVue& e) {
    double tpm = twipsParMetre(e);
    if (!(tpm > 0) || !std::isfinite(tpm)) return {};
    return {valeurRonde(TWIPS_PAR_KMS / tpm) / 1000, valeurRonde(TWIPS_PAR_MS2 / tpm)};
}

void ajouterFleches(Calque& c, const Etat& e, const EtatCorps& corps) {
    if ((e.VECT & VECTEURS_TOUS) == 0) return;
    const std::size_t premiere = c.textes.size();  // those before are the sectors'
    EchellesFleches echelles = echellesFleches(e);
    if (!(echelles.vitesse > 0)) return;
    // Display axes: geocentric as they are; terrestrial turned with the Earth since time 0.
    const bool terrestre = e.REF == 1;
    // The body is drawn turned by the angle of its step's start (the position after the step,
    // the clock before it): the arrows stand where it is drawn.
    const double angle = terrestre ? e.WW * std::max(0.0, corps.t - e.DT) : 0;
    auto affiche = [&](const Vecteur& v) { return terrestre ? versAxesTerrestres(v, angle) : v; };
    const Vecteur position = affiche({corps.p[0], corps.p[1], corps.p[2]});
    const Vecteur vg = {corps.v[0], corps.v[1], corps.v[2]};
    const Vecteur vr = vitesseRelative(e.WW, corps.p, corps.v);
    const bool rg = !terrestre && (e.VECT & VECTEUR_VITESSE_RG);
    const bool rt = (e.VECT & VECTEUR_VITESSE_RT) != 0;
    if (rt || rg)
        c.legende.push_back(
            {0, 0,
             legendeEchelle(traduire("Vecteurs", "Vitesses : 1 km/s = "), echelles.vitesse * 1000),
             LEGENDE});
    if (e.VECT & VECTEUR_PESANTEUR) {
        double mu = e.G0 * e.R2;
        Vecteur g = affiche(pesanteur(mu, corps.p));
        dessinerFleche(c, e, {position, g, echelles.pesanteur, PESANTEUR,
                              "g " + nombreFrancais(norme(g), 3) + " m/s²"});
        c.legende.push_back(
            {0, 0,
             legendeEchelle(traduire("Vecteurs", "Pesanteur : 1 m/s² = "), echelles.pesanteur),
             LEGENDE});
    }
    // ω × r first, from the tip of v(RT): v(RG) over it where they coincide (a body at rest
    // relative to the Earth).
    if (rg && rt) {
        Vecteur w = vitesseEntrainement(e.WW, corps.p);
        Vecteur pointe = {position[0] + echelles.vitesse * vr[0], position[1] + echelles.vitesse * vr[1],
                          position[2] + echelles.vitesse * vr[2]};
        dessinerFleche(c, e, {pointe, w, echelles.vitesse, ENTRAINEMENT, kms("ω × r", w)});
    }
    if (rt)
        dessinerFleche(c, e,
                       {position, affiche(vr), echelles.vitesse, VITESSE_RT,
                        kms(traduire("Vecteurs", "v (RT)"), vr)});
    if (rg)
        dessinerFleche(
            c, e,
            {position, vg, echelles.vitesse, VITESSE_RG, kms(traduire("Vecteurs", "v (RG)"), vg)});
    espacerEtiquettes(c, premiere);
}

namespace {

// A label's box in twips, as the window paints it (its letters are about 180 twips high at every
// scale, 1.3 times that on a projector: the larger is assumed).
constexpr double HAUTEUR_ETIQUETTE = 300, LARGEUR_CARACTERE = 128;

std::array<double, 4> boite(const TexteCalque& t) {
    double largeur = LARGEUR_CARACTERE * static_cast<double>(t.texte.size());
    double gauche = t.ancrage == Ancrage::Gauche  ? t.x
                    : t.ancrage == Ancrage::Centre ? t.x - largeur / 2
                                                   : t.x - largeur;
    return {gauche, t.y - HAUTEUR_ETIQUETTE / 2, gauche + largeur, t.y + HAUTEUR_ETIQUETTE / 2};
}

}  // namespace

bool etiquettesSeCouvrent(const TexteCalque& a, const TexteCalque& b) {
    std::array<double, 4> p = boite(a), q = boite(b);
    return p[0] < q[2] && q[0] < p[2] && p[1] < q[3] && q[1] < p[3];
}

void espacerEtiquettes(Calque& c, std::size_t debut) {
    for (std::size_t i = std::max<std::size_t>(debut, 1); i < c.textes.size(); ++i) {
        for (int essai = 0; essai < 8; ++essai) {
            bool libre = true;
            for (std::size_t j = 0; j < i && libre; ++j) libre = !etiquettesSeCouvrent(c.textes[i], c.textes[j]);
            if (libre) break;
            c.textes[i].y += HAUTEUR_ETIQUETTE;
        }
    }
}

}  // namespace kestrune
