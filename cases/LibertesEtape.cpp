/*
 * Turns a step's command list into the hold on the conditions: the hold is always active, and each
 * listed command frees its slots (0 altitude up to 5 angle) or the time step. Commands not listed
 * leave their fields at LibertesLecon's defaults.
 */
#include "LibertesEtape.h"

namespace kestrune {

LibertesLecon libertesDe(const EtapeLecon& e) {
    LibertesLecon l;
    l.actif = true;
    for (CommandeLecon c : e.commandes) {
        switch (c) {
            case CommandeLecon::Altitude:
                l.emplacements[0] = true;
                break;
            case CommandeLecon::Vitesse:
                // One command frees two slots: both speeds.
                l.emplacements[1] = l.emplacements[2] = true;
                break;
            case CommandeLecon::Latitude:
                l.emplacements[3] = true;
                break;
            case CommandeLecon::Azimut:
                l.emplacements[4] = true;
                break;
            case CommandeLecon::Angle:
                l.emplacements[5] = true;
                break;
            case CommandeLecon::Pas:
                l.pas = true;
                break;
        }
    }
    return l;
}

}  // namespace kestrune
