#include "Informations.h"

#include "ControleVue.h"
#include "TextesInfo.h"

namespace kestrune {

namespace {

void montrer(Contexte& k, TexteInfo t) {
    const Message& m = texteInfo(t);
    k.ui->message(m.titre, m.texte);
}

using Boite = void (*)(Contexte&);

// The box of the active preset case, or nullptr when INFO names none.
Boite boiteDuCas(int info) {
    switch (info) {
        case 1:
            return Infogéost;
        case 11:
            return InfoMPSG;
        case 21:
            return Infogeosync1;
        case 31:
            return InfoSpothélio;
        case 4:
            return Infomissile;
        case 5:
            return InfoTirVertic;
        case 61:
            return InfoCirE;
        case 62:
            return InfoCirW;
        case 7:
            return InfoTour;
        default:
            return nullptr;
    }
}

}  // namespace

// The general presentation before any case (and after Raz) leaves the picture as it is; the
// message of a case clears the picture and the stored points once the box is closed.
void MenuComment_Click(Contexte& k) {
    if (k.e.INFO == 0) {
        Infogéné1(k);
        Infogéné2(k);
        return;
    }
    Boite boite = boiteDuCas(k.e.INFO);
    if (!boite) return;
    boite(k);
    Efface(k);
}

void Infogéné1(Contexte& k) { montrer(k, TexteInfo::Géné1); }
void Infogéné2(Contexte& k) { montrer(k, TexteInfo::Géné2); }
void Infogéost(Contexte& k) { montrer(k, TexteInfo::Géost); }
void InfoMPSG(Contexte& k) { montrer(k, TexteInfo::MPSG); }
void Infogeosync1(Contexte& k) { montrer(k, TexteInfo::Geosync1); }
void InfoSpothélio(Contexte& k) { montrer(k, TexteInfo::Spothélio); }
void Infomissile(Contexte& k) { montrer(k, TexteInfo::Missile); }
void InfoTirVertic(Contexte& k) { montrer(k, TexteInfo::TirVertic); }
void InfoCirE(Contexte& k) { montrer(k, TexteInfo::CirE); }
void InfoCirW(Contexte& k) { montrer(k, TexteInfo::CirW); }
void InfoTour(Contexte& k) { montrer(k, TexteInfo::Tour); }

}  // namespace kestrune
