#include "Informations.h"

#include "Cas.h"
#include "ControleVue.h"
#include "TextesInfo.h"
#include "Traduire.h"

namespace kestrune {

namespace {

void montrer(Contexte& k, TexteInfo t) {
    const Message& m = texteInfo(t);
    k.ui->message(traduire("Informations", m.titre.c_str()),
                  traduire("Informations", m.texte.c_str()));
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
    const CasNomme* cas = casDeInfo(k.e.INFO);  // the box of the active preset case
    if (!cas) return;
    montrer(k, cas->texte);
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
