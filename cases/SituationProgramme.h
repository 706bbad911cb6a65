#pragma once
// A situation taken from the program as it stands, and set on it again: what a lesson file keeps.
#include "Simulation.h"

namespace kestrune {

// The runner's name of the preset case in force (INFO), "" when none.
std::string nomDuCas(int info);

// Everything a run starts from, as the program shows it now: the case, the six conditions with
// every digit, the speed's frame, the time step, the display options and the view in use.
Situation capturerSituation(const Contexte& k);

// Brings the program back to its start-up situation through its handlers ("Raz", then the time
// step, the display mode, the rotation, the view and the centring that "Raz" leaves), so that
// a situation set afterwards gives what it gives on a program just started.
void remettreAuDepart(Contexte& k);

// Sets a whole situation (remettreAuDepart, then poserSituation). Refused during a run, as the
// preset cases are: false, and nothing changed.
bool appliquerSituation(Contexte& k, const Situation& s);

// The whole situation that s describes (the case's values, the start-up's for the rest), read
// from a program started without a window on which s was set; its comment is s's.
Situation situationComplete(const Situation& s);

}  // namespace kestrune
