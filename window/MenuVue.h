#pragma once
// The menu "&Vue" of the window, after the designed menus: the zoom and the views that the keys of
// the drawing area give (+, -, Fin, Origine), each through the same view-control code as its key,
// so they work during a run as a drag does. Entries of later display options go into the same
// menu (menuVue).
#include <QString>

class QMenu;

namespace kestrune {

class Fenetre;
struct Contexte;

constexpr const char* NOM_MENU_VUE = "MnuVue";

// Builds the menu, once, while the window is built; it belongs to the window.
QMenu* installerMenuVue(Fenetre& fenetre, Contexte& k);
// The window's menu "&Vue" (fenetre.panneaux.vue), created after the others if not there yet.
QMenu* menuVue(Fenetre& fenetre);

}  // namespace kestrune
