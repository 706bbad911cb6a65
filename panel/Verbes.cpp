/*
 * Links each run option to its check box and to the state field that holds it, then sets options
 * with their side effects. choisir always updates the box first and changes state only when the
 * value differs. The two ground-track options exclude each other through one nested call.
 */
#include "Verbes.h"

#include "Surface.h"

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
    // Only a value outside the enum's listed options gets past the switch.
    return Ctl::CheckTrajectoire;
}

}  // namespace

bool option(const Etat& e, Option o) {
    switch (o) {
        case Option::Trajectoire: return e.MODAF == 1;
        case Option::RotationTerre: return e.MDR == 0;  // 2: rotation not shown
        case Option::ArretDepart: return e.AR1T == 1;
        case Option::TraceSol: return e.ATR == 1;
        case Option::TraceSeule: return e.PST == 1;
    }
    return false;
}

void choisir(Contexte& k, Option o, bool actif) {
    Etat& e = k.e;
    const int v = actif ? 1 : 0;
    const bool change = option(e, o) != actif;
    // The box is updated even when nothing changes, so a box left out of step with the setting is
    // brought back in line.
    if (k.ui) k.ui->refleterValeur(caseDe(o), v);
    if (!change) return;
    switch (o) {
        case Option::Trajectoire:
            e.MODAF = v;
            if (actif && k.surface) k.surface->largeurPlume(1);
            break;
        // On gives MDR 0 and off gives 2, which is what option() tests.
        case Option::RotationTerre: e.MDR = 2 * (1 - v); break;
        case Option::ArretDepart: e.AR1T = v; break;
        case Option::TraceSol:
            e.ATR = v;
            // The nested call passes false, so it never turns this option off again. Turning an
            // option off leaves the other one as it is.
            if (actif) choisir(k, Option::TraceSeule, false);
            break;
        case Option::TraceSeule:
            e.PST = v;
            if (actif) choisir(k, Option::TraceSol, false);
            break;
    }
}

}  // namespace kestrune
