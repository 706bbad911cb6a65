/*
 * Builds the window with its menus and panels, then opens it; construireFenetre comes before
 * ouvrirFenetre, which shows the window and runs start-up.
 */
#include "Demarrage.h"

#include "AccesClavier.h"
#include "DockCarte.h"
#include "DockLecon.h"
#include "DockResultats.h"
#include "ImagePrincipale.h"
#include "MenuFichier.h"
#include "MenuFigures.h"
#include "MenuLangue.h"
#include "MenuVue.h"
#include "Mesures.h"
#include "ModeProjecteur.h"
#include "Programme.h"
#include "SansFenetre.h"

namespace kestrune {

std::unique_ptr<Fenetre> construireFenetre(Contexte& k) {
    auto fenetre = std::make_unique<Fenetre>(k);
    // Wires the handlers and preset cases before any menu or panel is added.
    brancherProgramme(k);
    // The menus and windows beyond the designed window, in the order of their menus.
    installerMenuFichier(*fenetre, k);
    installerMesures(*fenetre, k);
    installerResultats(*fenetre, k);
    installerMenuVue(*fenetre, k);
    installerCarte(*fenetre, k);
    installerLecon(*fenetre, k);
    installerModeProjecteur(*fenetre, k);
    installerImagePrincipale(*fenetre, k);
    installerFigures(*fenetre, k);
    installerMenuLangue(*fenetre);
    installerAccesClavier(*fenetre, k);
    return fenetre;
}

void ouvrirFenetre(Fenetre& fenetre, Contexte& k) {
    fenetre.showMaximized();
    Form_Load(k);
    // The focus goes to "Lance" only when the window has that control.
    if (QWidget* lance = fenetre.widget(Ctl::Cmd_MA)) lance->setFocus(Qt::OtherFocusReason);
}

}  // namespace kestrune
