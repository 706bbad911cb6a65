#pragma once
// What every front end asks of the program: the window's handlers, kestrune-sim and its sweeps,
// the tests and the benchmarks all call these, never a control's click. Each one refuses by
// itself what must not happen during a run (a second launch, a reset behind a run), whatever
// reached it. The cases' verbs (appliquerCas, poserSituation) live with the cases.
#include "Commandes.h"
#include "Contexte.h"
#include "ControleVue.h"
#include "Editeur.h"

namespace kestrune {

// The run options of the check boxes.
enum class Option {
    Trajectoire,    // the trajectory drawn as a line (else the body as a marker)
    RotationTerre,  // the Earth's rotation shown on the globe
    ArretDepart,    // stop at the departure point (geocentric frame)
    TraceSol,       // ground track with the trajectory (terrestrial frame)
    TraceSeule,     // ground track alone (terrestrial frame)
};

// The run, from the current initial state ("Lance"), ended by "Stop", resumed by "Reprise".
inline void lancer(Contexte& k) { Cmd_MA_Click(k); }
inline void arreter(Contexte& k) { Cmdstop_Click(k); }
inline void reprendre(Contexte& k) { CmdReprise_Click(k); }
// The picture cleared ("Efface"; the positioning case prepared again).
inline void effacer(Contexte& k) { CmdEfface_Click(k); }
// The speed changed by +5 % or -5 % during a run ("V +", "V -").
inline void accelerer(Contexte& k) { CommandVplus_Click(k); }
inline void ralentir(Contexte& k) { CommandVmoins_Click(k); }
// The other frame of reference, geocentric or terrestrial ("Ref.Géoc." / "Ref.Terr."); also
// during a run, whose next points are shown in the new frame.
inline void changerReferentiel(Contexte& k) { CommandRef_Click(k); }
// The time step of n tenths of a second, its bar and caption with it.
inline void choisirPas(Contexte& k, int dixiemes) { poserPas(k, dixiemes); }
// The program's default situation ("Raz"), refused during a run.
inline void remettreAZero(Contexte& k) { mnuRaz_Click(k); }

// An option turned on or off in the settings, with its effects, and its check box showing it.
// The two ground-track options exclude each other.
void choisir(Contexte& k, Option o, bool actif);
// Whether an option is on in the settings.
bool option(const Etat& e, Option o);

}  // namespace kestrune
