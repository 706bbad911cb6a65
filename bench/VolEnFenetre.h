#pragma once
// The program's window (offscreen) ready to fly, for the benchmarks of the panels beside it: a
// circular orbit at the start-up altitude (15000 km, 4.32 km/s) in geocentric trace mode, never
// hidden behind the globe, so the animation never pauses. Each "Lance" flies `pas` steps; one
// flight has already warmed everything up.
#include <memory>

#include "ArretVol.h"
#include "Cas.h"
#include "Demarrage.h"
#include "Initialisations.h"
#include "Programme.h"

namespace kestrune::banc {

struct VolEnFenetre {
    Contexte k;
    std::unique_ptr<Fenetre> fenetre;
    std::unique_ptr<ArretVol> arret;

    explicit VolEnFenetre(long pas) {
        fenetre = construireFenetre(k);
        ouvrirFenetre(*fenetre, k);
        k.e.VALVAR[1] = 4.32;
        k.ui->definirValeur(Ctl::CheckTrajectoire, 1);
        Initialisations(k);
        arret = std::make_unique<ArretVol>(k, apresPas(pas));
        evenement(k, Ctl::Cmd_MA);
    }
};

}  // namespace kestrune::banc
