#pragma once
// How a control looks: its style sheet (colours, border) and its font.
//
// Fonts: "MS Sans Serif" is not available here; the nearest is "Liberation Sans" (the metrics of
// Arial) at the same size and weight. Its letters are a little wider than those of the bitmap
// font the window was designed with, so a text that would not fit its control at that size is
// shown in "Liberation Sans Narrow" at the same size and weight instead. "Arial Narrow" is shown
// in "Liberation Sans Narrow".
#include <QFont>
#include <QString>

#include "Disposition.h"

class QWidget;

namespace kestrune {

struct Apparence {
    Genre genre = Genre::Bouton;
    Teintes teintes;
    Police police;
    bool bordure = true;
};

// The font at the client area's scale (facteur 1: the designed size in points).
QFont policeQt(const Police& police, bool etroite, double facteur = 1);

// Gives the widget its colours and border: a style sheet for buttons, text boxes and labels; the
// palette for check boxes, whose square the style then draws as usual. systeme: the button
// colour of the system, for a button not coloured yet.
void habiller(QWidget& widget, const Apparence& apparence, Couleur systeme);

// Gives the widget the regular face of its font (at the scale facteur) when the text fits its
// width, the narrow face otherwise. agrandi > 1 (projector mode): text boxes and labels first try
// their font that much larger, regular then narrow, kept if the text fits the box's width and
// its line the box's height. Returns whether the enlarged font was given.
bool ajusterPolice(QWidget& widget, const Apparence& apparence, const QString& texte,
                   double facteur = 1, double agrandi = 1);

// The widget's font (and so its children's, unless they have their own) at `facteur` times the
// size it had the first time it was enlarged: 1 gives it back.
void agrandirTexte(QWidget& widget, double facteur);

}  // namespace kestrune
