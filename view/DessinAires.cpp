#include "DessinAires.h"

#include <cmath>

#include "Fleches.h"
#include "FormeFrancaise.h"
#include "Nombres.h"
#include "Projection.h"
#include "Traduire.h"

namespace kestrune {

namespace {

using namespace couleurs_calque;

constexpr int OPACITE_SECTEUR = 80;  // of 255: the globe and the trajectory show through
constexpr double PLACE_ETIQUETTE = 0.6;  // along the sector's middle radius, from the centre

// The sector as a fan from the centre; false when a point of it cannot be projected.
bool polygone(const EtatVue& e, const Secteur& s, Chemins& fan, Chemins& arc) {
    Projection centre = projeter(e, 0, 0, 0, 0);
    fan.commencer();
    fan.ajouter(centre.ecran.x, centre.ecran.y);
    bool suite = false;
    auto point = [&](const Vecteur& v) {
        Projection p = projeter(e, v[0], v[1], v[2], 0);
        if (!projetable(p)) return false;
        fan.ajouter(p.ecran.x, p.ecran.y);
        if (!p.cache && !suite) arc.commencer();
        if (!p.cache) arc.ajouter(p.ecran.x, p.ecran.y);
        suite = !p.cache;
        return true;
    };
    for (const Vecteur& v : s.arc)
        if (!point(v)) return false;
    if (s.bout != s.arc.back() && !point(s.bout)) return false;
    return true;
}

}  // namespace

std::string texteDureeSecteur(double secondes) {
    long s = static_cast<long>(nearest(secondes));
    long h = s / 3600, min = s % 3600 / 60, sec = s % 60;
    std::string t;
    if (h > 0) t += std::to_string(h) + " h";
    if (min > 0) t += (t.empty() ? "" : " ") + std::to_string(min) + " min";
    if (sec > 0 && h == 0) t += (t.empty() ? "" : " ") + std::to_string(sec) + " s";
    return t.empty() ? "0 s" : t;
}

void ajouterAires(Calque& c, const Etat& e, const AiresBalayees& aires) {
    if (e.AIRES != 1 || e.REF != 0) return;
    std::vector<const Secteur*> secteurs = aires.secteurs();
    if (secteurs.empty()) return;
    for (const Secteur* s : secteurs) {
        Couleur couleur = s->numero % 2 == 0 ? SECTEUR_PAIR : SECTEUR_IMPAIR;
        AplatCalque aplat{{}, couleur, OPACITE_SECTEUR};
        TraitCalque bord{{}, couleur, 1};
        if (!polygone(e, *s, aplat.polygones, bord.chemins)) continue;
        c.aplats.push_back(std::move(aplat));
        if (bord.chemins.nombre() > 0) c.traits.push_back(std::move(bord));
        if (!s->complet) continue;
        const Vecteur& milieu = s->arc[s->arc.size() / 2];
        Projection p = projeter(e, PLACE_ETIQUETTE * milieu[0], PLACE_ETIQUETTE * milieu[1],
                                PLACE_ETIQUETTE * milieu[2], 0);
        if (!projetable(p)) continue;
        TexteCalque aire{p.ecran.x, p.ecran.y, puissanceFrancaise(s->surface() / 1e6, 4) + " km²",
                         couleur, Ancrage::Centre};
        // Seen edge on, the sectors' labels would pile up: the first ones only.
        bool couvre = false;
        for (const TexteCalque& t : c.textes) couvre = couvre || etiquettesSeCouvrent(aire, t);
        if (!couvre) c.textes.push_back(std::move(aire));
    }
    double duree = aires.dureeSecteur();
    //: The legend of the swept areas: %1 the duration of a sector ("20 min 28 s").
    std::string legende =
        remplir(traduire("Vecteurs", "Aires balayées en %1"), {texteDureeSecteur(duree)});
    //: %1: the number of sectors a period.
    if (aires.parPeriode())
        legende += remplir(traduire("Vecteurs", " (période / %1)"),
                           {std::to_string(aires.secteursParPeriode())});
    c.legende.push_back({0, 0, legende, LEGENDE});
}

}  // namespace kestrune
