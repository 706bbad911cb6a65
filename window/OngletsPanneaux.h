#pragma once
// The panels docked beside the picture ("Mesures", "Résultats", "Carte") share one tab area
// unless the user drags one elsewhere, and none makes the window taller or wider than the screen:
// below its own smallest size a panel's content scrolls.
class QDockWidget;
class QMainWindow;
class QWidget;

namespace kestrune {

// Puts a new panel, when first shown, in the tabs of a panel shown in its area.
void rangerEnOnglets(QMainWindow& fenetre, QDockWidget* panneau);

// `contenu` inside a frameless scroll area that follows the panel's size; for QDockWidget::setWidget.
QWidget* defilable(QWidget* contenu);

}  // namespace kestrune
