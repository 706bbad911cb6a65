#include "Verbes.h"

namespace kestrune {

namespace {

// The check box that shows an option; its handler carries the option's effects.
Ctl caseDe(Option o) {
    switch (o) {
        case Option::Trajectoire: return Ctl::CheckTrajectoire;
        case Option::RotationTerre: return Ctl::CheckRot_Terre;
        case Option::ArretDepart: return Ctl::CheckAPD;
        case Option::TraceSol: return Ctl::Checktrace;
        case Option::TraceSeule: return Ctl::ChecktraceSeule;
    }
    return Ctl::CheckTrajectoire;
}

}  // namespace

void choisir(Contexte& k, Option o, bool actif) { k.ui->definirValeur(caseDe(o), actif ? 1 : 0); }

}  // namespace kestrune
