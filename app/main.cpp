// Kestrune: the window of the simulator, opened maximised; the program ends with it.
#include <QApplication>

#include "Cas.h"
#include "Demarrage.h"
#include "Traduction.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    kestrune::traduireQtEnFrancais(application);
    kestrune::Contexte k;
    auto fenetre = kestrune::construireFenetre(k);
    kestrune::installerCas(k);
    kestrune::ouvrirFenetre(*fenetre, k);
    return application.exec();
}
