#pragma once
// The run controls: launch, stop, resume, clear, speed changes, run options, reset, quit.
#include "Contexte.h"

namespace kestrune {

void Cmd_MA_Click(Contexte& k);
void Cmdstop_Click(Contexte& k);
void CmdReprise_Click(Contexte& k);
void CmdEfface_Click(Contexte& k);
void CommandVplus_Click(Contexte& k);
void CommandVmoins_Click(Contexte& k);
void MnuCMVAct_Click(Contexte& k);
void MnuCMVinact_Click(Contexte& k);
void CMVI(Contexte& k);
void CheckAPD_Click(Contexte& k);
void CheckRot_Terre_Click(Contexte& k);
void mnuRaz_Click(Contexte& k);
void Raz(Contexte& k);

}  // namespace kestrune
