#pragma once
// The panels docked beside the picture ("Mesures", "Résultats", "Carte") share one tab area
// unless the user drags one elsewhere, and none makes the window taller or wider than the screen:
// below its own smallest size a panel's content scrolls.
class QDockWidget;
class QWidget;

namespace kestrune {

class Fenetre;

// Puts a new panel, when first shown, in the tabs of a panel shown in its area (the first of
// "Mesures", "Résultats", "Carte", in the menus' order).
void rangerEnOnglets(Fenetre& fenetre, QDockWidget* panneau);

// `contenu` inside a frameless scroll area that follows the panel's size; for QDockWidget::setWidget.
QWidget* defilable(QWidget* contenu);

}  // namespace kestrune
