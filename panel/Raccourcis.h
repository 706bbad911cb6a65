#pragma once
// Everything the window offers without the mouse: the keys of the run controls, the keys of the
// view, the help text that lists them, the announcement of the end of a run.
#include <string>
#include <vector>

#include "Contexte.h"
#include "Traduire.h"

namespace kestrune {

// A key that clicks a run-control button (only while the button is enabled).
struct Raccourci {
    const char* sequence;  // for the toolkit: "F5", "Esc", "Ctrl++" ...
    const char* touches;   // as the help text names them, in French
    Ctl bouton;
};

const std::vector<Raccourci>& raccourcisDesCommandes();

// The text of the entry "Raccourcis clavier" (lines broken with carriage returns, as the
// information texts), the captions read from the buttons.
std::string texteRaccourcis(const Controles& ui);

// What the drawing area tells a screen reader: its name and how to use it.
constexpr const char* NOM_ZONE_DESSIN =
    QT_TRANSLATE_NOOP("Raccourcis", "Vue du globe et de la trajectoire");
constexpr const char* AIDE_ZONE_DESSIN = QT_TRANSLATE_NOOP(
    "Raccourcis",
    "Flèches : tourner la vue, Maj + flèche : grand pas. Plus, moins, Page précédente, "
    "Page suivante : zoom. Origine : vue de départ. Fin : vue d'ensemble.");

// The sentence that announces how the last run ended, with the elapsed time of the readouts;
// empty when it ended with the window.
std::string annonceFinVol(const Contexte& k);

// Runs the entry "Raccourcis clavier": the list in a message box.
void MnuRaccourcis_Click(Contexte& k);

}  // namespace kestrune
