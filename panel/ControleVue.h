#pragma once
// The user's control of the view: turning and zooming with the mouse, centring, clearing, the
// frame switch and the display check boxes.
#include "Contexte.h"
#include "Dessin.h"

namespace kestrune {

// boutons: 1 left + 2 right; x, y in twips of the drawing surface.
void Form_MouseMove(Contexte& k, int boutons, int shift, double x, double y);
// The view turned to the control angles ad, ae (degrees, each held within -90 to 90), as a left
// drag does; the zoom setting hsf (held within 50 to 1000, F = hsf / 200), as a right drag does.
void tournerVue(Contexte& k, double ad, double ae);
void zoomerVue(Contexte& k, double hsf);
void MnuAjustHoriz_Click(Contexte& k);
// The drawing window scaled by the centring coefficient (held within 0.8 to 1.5), then Efface.
void centrerImage(Contexte& k, double coefficient);
void Efface(Contexte& k);
void CommandRef_Click(Contexte& k);
void RefTerre(Contexte& k);
void RefGeoc(Contexte& k);
void Checktrace_Click(Contexte& k);
void ChecktraceSeule_Click(Contexte& k);
void CheckTrajectoire_Click(Contexte& k);
// "Continents sur le globe" ticked (1) or not (0): CONT, then the scene cleared and drawn again
// when it changed, also during a run (as a turn of the view).
void continentsSurGlobe(Contexte& k, int coche);
// Projector mode on (1) or off (0): PROJ, the surface's and the controls' look, then the scene
// cleared and drawn again when it changed, also during a run (as a turn of the view).
void modeProjecteur(Contexte& k, int coche);
// The big picture below the controls: 0 the globe, 1 the map, 2 the graphs (other values are
// brought within 0 to 2). Also during a run: the globe goes on being drawn underneath.
void choisirImagePrincipale(Contexte& k, int image);
// The next one, in that order (the key F7).
void imagePrincipaleSuivante(Contexte& k);
// The look the settings ask for.
Allure allureDe(const Reglages& r);

}  // namespace kestrune
