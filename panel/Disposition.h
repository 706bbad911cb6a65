#pragma once
// The layout of the window Form1 as designed: every control with its kind, caption, place and
// size (twips), colours, font, alignment and tooltip; the menu bar; the tab order.
#include <vector>

#include "Controles.h"

namespace kestrune {

enum class Genre { Bouton, Case, Texte, Etiquette, Defilement };
enum class Alignement { Gauche, Centre, Droite };

struct Police {
    double points = 9.75;
    bool gras = true;
    bool etroite = false;  // "Arial Narrow" instead of "MS Sans Serif"
};

// The window font: "MS Sans Serif" 9.75 pt bold.
constexpr Police POLICE_FENETRE{9.75, true, false};

// Background and text colours as designed; sansCouleur: the system's button colour.
struct Teintes {
    Couleur fond = 0;
    Couleur encre = 0;
    bool sansCouleur = false;
};

struct DescriptionControle {
    Ctl ctl;
    Genre genre;
    const char* legende;  // caption or starting text
    Geometrie place;
    Teintes teintes;
    Police police;
    Alignement alignement;
    bool bordure;       // text boxes: a sunken border
    const char* bulle;  // tooltip, or nullptr
    const char* role;   // what a text box shows, for its accessible name (nullptr: the caption)
};

struct DescriptionDefilement {
    Ctl ctl;
    int minimum, maximum, position;
};

// A menu entry; parent is Ctl::Form1 for an entry of the menu bar itself.
struct DescriptionMenu {
    Ctl ctl;
    const char* legende;
    Ctl parent;
    bool sousMenu;  // opens a submenu rather than running a handler
};

const std::vector<DescriptionControle>& controlesDessines();
const std::vector<DescriptionDefilement>& defilementsDessines();
const std::vector<DescriptionMenu>& menusDessines();
// The controls in the order the tab key moves the focus.
const std::vector<Ctl>& ordreTabulation();

// The window: caption, place and client size (twips), background and drawing colours.
constexpr const char* TITRE_FENETRE = "Kestrune";
constexpr Geometrie PLACE_FENETRE{150, 720, 15810, 12120};
constexpr Couleur FOND_FENETRE = RGB(0, 0, 64);

}  // namespace kestrune
