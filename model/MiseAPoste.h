#pragma once
// The automatic positioning of a geostationary satellite, one step of the loop (MPSG = 1).
#include "Modele.h"

namespace kestrune {

struct EtatMiseAPoste {
    double rayonGeo = 0;     // RT + 35 785 km, m
    double yPrecedent = 0;   // second coordinate of the run position at the previous step, m
    int apogees = 0;         // descending crossings since the transfer burn (0 to 6)
    int transfert = 0;       // 1 once the transfer burn has been made
    double vitesseCible = 0; // m/s
};

void debutMiseAPoste(const Etat& e, EtatMiseAPoste& m);

// p: run position (m), may be changed; v: run speed (m/s); distance: step distance (m).
void etapeMiseAPoste(Modele& k, EtatMiseAPoste& m, double p[3], double v, double distance);

// The step's part of every run: the positioning's work when it runs, else only the crossing
// watch (the position's second coordinate, kept from step to step).
inline void suiviMiseAPoste(Modele& k, EtatMiseAPoste& m, double p[3], double v,
                            double distance) {
    if (k.e.MPSG == 1)
        etapeMiseAPoste(k, m, p, v, distance);
    else
        m.yPrecedent = p[1];
}

}  // namespace kestrune
