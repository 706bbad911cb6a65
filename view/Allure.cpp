/*
 * Gives each colour the program asks for the colour a look draws instead, using one fixed
 * replacement table per look, with colours missing from a table kept as asked. versEncre runs a
 * look backwards: it searches the program's own colours for the one the look draws as the given
 * colour, then gives that one's ink. Pen widths change only on the projector.
 */
#include "Allure.h"

#include "Carte.h"
#include "Dessin.h"

namespace kestrune {

namespace {

// One entry of a look's table: the colour asked for and the colour drawn in its place.
struct Remplacement {
    Couleur demandee;
    Couleur dessinee;
};

// On a dark background seen through a projector: nothing darker than mid-grey, no pure blue.
constexpr Remplacement PROJECTEUR[] = {
    {QBColor(2), RGB(0, 220, 0)},       {QBColor(3), RGB(0, 220, 220)},
    {QBColor(4), RGB(235, 130, 80)},     {QBColor(5), RGB(235, 110, 235)},
    {QBColor(6), RGB(230, 230, 0)},     {QBColor(7), RGB(235, 235, 235)},
    {QBColor(8), RGB(210, 210, 210)},   {QBColor(9), RGB(110, 170, 255)},
    {QBColor(12), RGB(255, 96, 96)},    {couleurs_carte::GRILLE, RGB(120, 140, 170)},
    {couleurs_carte::TRACE_ANCIENNE, RGB(205, 110, 100)},
};

// On white paper: backgrounds white, white black, light colours darkened.
constexpr Remplacement ENCRE[] = {
    {QBColor(0), RGB(255, 255, 255)},   {QBColor(1), RGB(255, 255, 255)},
    {QBColor(15), RGB(0, 0, 0)},        {QBColor(14), RGB(165, 120, 0)},
    {QBColor(11), RGB(0, 115, 155)},    {QBColor(10), RGB(0, 140, 0)},
    {QBColor(13), RGB(170, 0, 170)},    {QBColor(12), RGB(205, 0, 0)},
    {QBColor(9), RGB(0, 0, 205)},       {QBColor(8), RGB(110, 110, 110)},
    {QBColor(7), RGB(80, 80, 80)},      {COULEUR_CONTINENTS, RGB(140, 95, 30)},
    {ORANGE_CLAIR, RGB(205, 110, 0)},
};

// Linear search where the first matching entry wins, so a colour listed twice takes its earlier
// replacement and an absent colour comes back unchanged.
template <std::size_t N>
Couleur remplacer(const Remplacement (&table)[N], Couleur c) {
    for (const Remplacement& r : table) {
        if (r.demandee == c) return r.dessinee;
    }
    return c;
}

}  // namespace

Couleur couleurAllure(Allure a, Couleur c) {
    switch (a) {
        case Allure::Document: return c;
        case Allure::Projecteur: return remplacer(PROJECTEUR, c);
        case Allure::Encre: return remplacer(ENCRE, c);
    }
    // Reached only for a value that is none of the three enumerators, such as an out-of-range
    // cast; the colour is kept.
    return c;
}

Couleur versEncre(Allure montree, Couleur dessinee) {
    // Every colour the program draws: the palette, the coastlines', the trajectories', the map's.
    static const Couleur PROGRAMME[] = {
        QBColor(0),  QBColor(1),  QBColor(2),  QBColor(3),  QBColor(4),  QBColor(5),
        QBColor(6),  QBColor(7),  QBColor(8),  QBColor(9),  QBColor(10), QBColor(11),
        QBColor(12), QBColor(13), QBColor(14), QBColor(15), COULEUR_CONTINENTS, MAGENTA_VIF,
        ORANGE_CLAIR, couleurs_carte::MER, couleurs_carte::TERRE, couleurs_carte::COTE,
        couleurs_carte::GRILLE, couleurs_carte::GRILLE_FORTE, couleurs_carte::ETIQUETTE,
        couleurs_carte::TRACE, couleurs_carte::TRACE_ANCIENNE, couleurs_carte::LANCEMENT,
        couleurs_carte::ACTUEL};
    // With Document each colour draws as itself, so the match is direct; if two program colours
    // draw alike in `montree`, the earlier one in the list decides the ink.
    for (Couleur c : PROGRAMME) {
        if (couleurAllure(montree, c) == dessinee) return couleurAllure(Allure::Encre, c);
    }
    // Not drawn by the program, such as caption text: kept as it is.
    return dessinee;
}

// For example, width 3 is drawn 6 wide on the projector and 3 in the other looks.
int plumeAllure(Allure a, int largeur) {
    if (a != Allure::Projecteur) return largeur;
    return 2 * largeur;
}

}  // namespace kestrune
