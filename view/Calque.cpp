/*
 * Compares two layers piece by piece and gives the paper inks of the layer's own colours. Equality
 * needs the same number of fills, lines, labels and legend lines in the same order, with every
 * coordinate and value exactly equal.
 */
#include "Calque.h"

namespace kestrune {

namespace {

// The start indices count too, so the same points split into pieces differently make two different
// sets of paths.
bool memesChemins(const Chemins& a, const Chemins& b) {
    return a.x == b.x && a.y == b.y && a.debuts == b.debuts;
}

}  // namespace

bool Calque::operator==(const Calque& autre) const {
    auto traitsEgaux = [](const TraitCalque& a, const TraitCalque& b) {
        return a.couleur == b.couleur && a.largeur == b.largeur && memesChemins(a.chemins, b.chemins);
    };
    auto aplatsEgaux = [](const AplatCalque& a, const AplatCalque& b) {
        return a.couleur == b.couleur && a.opacite == b.opacite && memesChemins(a.polygones, b.polygones);
    };
    auto textesEgaux = [](const TexteCalque& a, const TexteCalque& b) {
        return a.x == b.x && a.y == b.y && a.texte == b.texte && a.couleur == b.couleur &&
               a.ancrage == b.ancrage;
    };
    // Sizes first, then element by element with the given predicate, so the same items in another
    // order are unequal.
    auto egales = [](const auto& a, const auto& b, auto egal) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!egal(a[i], b[i])) return false;
        return true;
    };
    return egales(aplats, autre.aplats, aplatsEgaux) && egales(traits, autre.traits, traitsEgaux) &&
           egales(textes, autre.textes, textesEgaux) && egales(legende, autre.legende, textesEgaux);
}

// Only Encre changes anything; for example VITESSE_RG, RGB(255, 72, 72), is printed as RGB(200, 0,
// 0).
Couleur couleurCalque(Allure a, Couleur c) {
    if (a != Allure::Encre) return c;
    using namespace couleurs_calque;
    switch (c) {
        case VITESSE_RG: return RGB(200, 0, 0);
        case VITESSE_RT: return RGB(0, 80, 200);
        case ENTRAINEMENT: return RGB(120, 50, 190);
        case PESANTEUR: return RGB(60, 130, 0);
        case SECTEUR_PAIR: return RGB(165, 115, 0);
        case SECTEUR_IMPAIR: return RGB(0, 140, 200);
        case LEGENDE: return RGB(0, 0, 0);
        // Colours that are not the layer's own pass through unchanged.
        default: return c;
    }
}

}  // namespace kestrune
