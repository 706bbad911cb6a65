#pragma once
// The panels docked beside the picture ("Mesures", "Résultats", "Carte") share one tab area
// unless the user drags one elsewhere, and none makes the window taller or wider than the screen:
// below its own smallest size a panel's content scrolls.
#include <QSettings>

class QDockWidget;
class QEvent;
class QWidget;

namespace kestrune {

class Fenetre;

// The designed window's readable scale: a panel docked beside the picture never takes it below
// this, nor below the scale the window has alone on a screen too small for this one.
constexpr double FACTEUR_LISIBLE = 0.8;
// Pixels: a panel narrower than this is of no use beside the picture.
constexpr int LARGEUR_PANNEAU_MIN = 320;
// What a panel shown over the picture says.
extern const char* const AIDE_SUR_IMAGE;

// The width, pixels, that panels docked beside the picture may take in all without the designed
// window going below FACTEUR_LISIBLE (or its scale alone, when that is lower).
int placePourPanneaux(Fenetre& fenetre);

// Places a panel when first shown: where a panel fits beside the picture, docked at the width its
// content asks for as far as that room allows, in the tabs of a panel shown in its area (the first
// of "Mesures", "Résultats", "Carte", in the menus' order); where none fits (1024 × 768 and
// smaller), floating over the right part of the picture, below the designed controls, and saying
// how to get the whole picture back. Later showings keep it where the user put it.
void rangerEnOnglets(Fenetre& fenetre, QDockWidget* panneau);

// Échap is the main window's shortcut for "Stop". A panel (or the big picture) that closes on
// Échap takes the key before the shortcut does: true, and the event accepted, for a plain Échap's
// ShortcutOverride; call from the widget's event(). A second Échap, back in the main window,
// stops the run.
bool prendreEchap(QEvent* evenement);

// The user's settings of the program (the panels' places, the projector mode).
inline QSettings reglagesDuProgramme() {
    return QSettings(QStringLiteral("Kestrune"), QStringLiteral("kestrune"));
}

// `contenu` inside a frameless scroll area that follows the panel's size; for QDockWidget::setWidget.
QWidget* defilable(QWidget* contenu);

}  // namespace kestrune
