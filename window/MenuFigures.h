#pragma once
// What a class compares at the body, over the picture: menu "Vue" → "Vecteurs" (the velocity in
// the geocentric frame, the velocity relative to the Earth, gravity), and menu "Mesures" →
// "Aires balayées (2e loi de Kepler)" with the sectors' duration ("Secteurs des aires"). The
// ticks follow the settings when a menu opens; a timer brings the layer over the picture up to
// date a few times a second, also during a run.
#include <QtGlobal>

class QAction;

namespace kestrune {

struct Contexte;
class Fenetre;

void installerFigures(Fenetre& fenetre, Contexte& k);

// The text of the swept areas' entry: it says why the entry is disabled in the terrestrial frame.
constexpr const char* TEXTE_AIRES =
    QT_TRANSLATE_NOOP("MenuFigures", "&Aires balayées (2e loi de Kepler)");
constexpr const char* TEXTE_AIRES_TERRESTRE = QT_TRANSLATE_NOOP(
    "MenuFigures", "&Aires balayées (2e loi de Kepler) : en référentiel géocentrique seulement");
// The same for the velocity in the geocentric frame, not drawn in the terrestrial frame's view.
constexpr const char* TEXTE_VITESSE_RG_TERRESTRE = QT_TRANSLATE_NOOP(
    "MenuFigures", "&Vitesse dans le référentiel géocentrique : en vue géocentrique seulement");

}  // namespace kestrune
