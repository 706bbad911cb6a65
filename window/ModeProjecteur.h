#pragma once
// Projector mode, for a class watching from the back of a room: menu "Vue" → "Mode projecteur"
// (ticked when on). The picture's pens widen and its colours suit a projector (Allure), the
// readouts' and panels' text grows where it fits, the graphs' curves widen, the map's lines too.
// Off by default; the choice is kept in situation files and, once retained, from one session to
// the next.
class QAction;

namespace kestrune {

struct Contexte;
class Fenetre;

// The menu entry and the panels' follow-up of the look.
QAction* installerModeProjecteur(Fenetre& fenetre, Contexte& k);

// Sets the mode kept from the last session, and keeps every later choice (the program, not the
// tests, calls it).
void retenirModeProjecteur(Fenetre& fenetre, Contexte& k);

}  // namespace kestrune
