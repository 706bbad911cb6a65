#pragma once
// The initial-condition editor and the time step.
#include <string>

#include "Contexte.h"

namespace kestrune {

void CmdVar_Click(Contexte& k, int index);
void ChoixVar(Contexte& k);
void HSU_Change(Contexte& k);
void CmdValidation_Click(Contexte& k);
void HSDT_Change(Contexte& k);
// The time step of n tenths of a second (1 to 100) in force: PCI[5] and DT (from the next step on
// during a run) and its caption. poserPas also puts the bar there, as a case or a situation does.
void appliquerPas(Contexte& k, int dixiemes);
void poserPas(Contexte& k, int dixiemes);
// The caption of the time step: "d t = .5 s".
std::string texteDuPas(double pas);
void CmdInvAzim_Click(Contexte& k);

// Value that a position of HSU stands for in the slot being edited (PAR).
double valeurGrille(const Etat& e, int position);
// Position of HSU for the value of the slot being edited (nearest, ties to even; on the
// logarithmic grid for the altitude).
int positionGrille(const Etat& e, double valeur);
// The entry box shows a value in the text given; "Valid." without typing then gives back
// exactly that value (also a grid value that the text rounds).
void montrerDansSaisie(Contexte& k, const std::string& texte, double valeur);
// The entry box shows the selected slot's value, after a change made elsewhere than in the entry
// box (a preset case, "+/-", a situation), so that "Valid." without typing keeps it.
void montrerValeurChoisie(Contexte& k);
// Places HSU at a position without changing the slot's value: only a user's move of the scroll
// bar (arrow, trough, thumb) gives the slot a grid value.
void placerBarre(Contexte& k, int position);

}  // namespace kestrune
