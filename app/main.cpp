// Kestrune: the window of the simulator, opened maximised; the program ends with it.
// "kestrune FILE.kestrune" opens on the situation of the file (a bad file: its message, then the
// start-up situation).
#include <QApplication>

#include "Cas.h"
#include "Demarrage.h"
#include "DockResultats.h"
#include "FichierSituation.h"
#include "IconeProgramme.h"
#include "MenuFichier.h"
#include "MenuLangue.h"
#include "Mesures.h"
#include "ModeProjecteur.h"
#include "Traduction.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    kestrune::installerLangue(&application, kestrune::langueChoisie(kestrune::choixLangueRetenu(),
                                                                    kestrune::lireEnvironnement()));
    kestrune::poserIdentite();
    kestrune::Contexte k;
    auto fenetre = kestrune::construireFenetre(k);
    kestrune::ouvrirFenetre(*fenetre, k);
    kestrune::retenirMesures(*fenetre);
    kestrune::retenirModeProjecteur(*fenetre, k);
    kestrune::conserverResultats(*fenetre);
    // The name's bytes as given (Qt has taken its own options out of argv), even when not UTF-8.
    if (argc > 1) kestrune::ouvrirAuLancement(*fenetre, kestrune::CheminFichier(argv[1]));
    return application.exec();
}
