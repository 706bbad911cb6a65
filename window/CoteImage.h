#pragma once
// The lesson's panel as the big picture's side. On a screen with no room for a panel beside the
// picture (1024 × 768 and smaller), a panel docked there would shrink the designed window below
// legibility, and one floating over the picture is a window of its own that the main window's
// moves leave behind. The lesson's panel becomes instead a part of the main window over the right
// of the drawing area, below the designed controls: the globe, in the middle, stays whole; the
// big picture (map, graphs) takes the rest of the area. It keeps its title bar and its closing
// button; once the window has room beside the picture again, it docks there as the others.
class QDockWidget;

namespace kestrune {

class Fenetre;

// Makes `panneau` (a panel of `fenetre`) the big picture's side whenever it is shown, or the
// window resized, without room beside the picture; a panel the user has floated stays floating.
// The panel's showing and hiding during these moves are not signalled (its view action, its
// visibility), so what it holds while open is not let go.
void faireCoteDeLImage(Fenetre& fenetre, QDockWidget* panneau);

// Whether `panneau` is now the big picture's side.
bool estCoteDeLImage(const Fenetre& fenetre, const QDockWidget* panneau);

}  // namespace kestrune
