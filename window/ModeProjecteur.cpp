/*
 * Adds the checkable "Mode projecteur" entry to the menu "Vue" and passes each change of the
 * controls' look on to the panels. A click calls modeProjecteur, then ticks the entry from PROJ.
 * The settings are written only once retenirModeProjecteur has marked the entry, which it finds by
 * object name, so it must run after installerModeProjecteur.
 */
#include "ModeProjecteur.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QSettings>

#include "Apparence.h"
#include "ControleVue.h"
#include "DockCarte.h"
#include "DockLecon.h"
#include "DockResultats.h"
#include "Fenetre.h"
#include "FenetreMesures.h"
#include "MenuVue.h"
#include "Mesures.h"
#include "OngletsPanneaux.h"
#include "Traduction.h"

namespace kestrune {

namespace {

const QString CLE = QStringLiteral("Affichage/projecteur");
// Property set on the entry by retenirModeProjecteur; while it is unset, a click changes the mode
// without touching the settings.
const char* const RETENU = "kestruneRetenu";

// The panels follow the look of the controls.
void suivreAllure(Fenetre& fenetre, Allure a) {
    // Allure::Projecteur enlarges the panels' text by AGRANDISSEMENT_PROJECTEUR; any other look
    // puts it back to factor 1.
    const double facteur = a == Allure::Projecteur ? AGRANDISSEMENT_PROJECTEUR : 1;
    Panneaux& p = fenetre.panneaux;
    if (p.mesuresVol) p.mesuresVol->allure(a);
    if (p.resultats) agrandirTexte(*p.resultats, facteur);
    if (p.lecon) agrandirTexte(*p.lecon, facteur);
    if (p.carte) {
        agrandirTexte(*p.carte, facteur);
        p.carte->allure(a);
    }
}

}  // namespace

QAction* installerModeProjecteur(Fenetre& fenetre, Contexte& k) {
    QMenu* menu = menuVue(fenetre);
    menu->addSeparator();
    QAction* entree = menu->addAction(traduireQt("ModeProjecteur", "Mode &projecteur"));
    entree->setObjectName(QStringLiteral("MnuProjecteur"));
    entree->setCheckable(true);
    Fenetre* f = &fenetre;
    Contexte* c = &k;
    QObject::connect(entree, &QAction::triggered, &fenetre, [c, entree](bool coche) {
        modeProjecteur(*c, coche ? 1 : 0);
        // The tick follows PROJ after the call rather than the click, so the entry shows the mode
        // actually in force.
        entree->setChecked(c->e.PROJ == 1);
        if (entree->property(RETENU).toBool()) reglagesDuProgramme().setValue(CLE, c->e.PROJ == 1);
    });
    // A situation file may have changed it: the tick follows PROJ when the menu opens.
    QObject::connect(menu, &QMenu::aboutToShow, entree,
                     [c, entree] { entree->setChecked(c->e.PROJ == 1); });
    // Assigning replaces any earlier follower of the look.
    fenetre.controles().allureChangee = [f](Allure a) { suivreAllure(*f, a); };
    return entree;
}

void retenirModeProjecteur(Fenetre& fenetre, Contexte& k) {
    QAction* entree = fenetre.findChild<QAction*>(QStringLiteral("MnuProjecteur"));
    if (!entree) return;
    entree->setProperty(RETENU, true);
    if (reglagesDuProgramme().value(CLE, false).toBool()) modeProjecteur(k, 1);
}

}  // namespace kestrune
