#pragma once
// The information messages of the menu "Informations".
#include <string>

#include "Contexte.h"

namespace kestrune {

struct Message {
    std::string titre;
    std::string texte;  // lines joined by carriage returns (char 13)
};

void MenuComment_Click(Contexte& k);

void Infogéné1(Contexte& k);
void Infogéné2(Contexte& k);
void Infogéost(Contexte& k);
void InfoMPSG(Contexte& k);
void Infogeosync1(Contexte& k);
void InfoSpothélio(Contexte& k);
void Infomissile(Contexte& k);
void InfoTirVertic(Contexte& k);
void InfoCirE(Contexte& k);
void InfoCirW(Contexte& k);
void InfoTour(Contexte& k);

}  // namespace kestrune
