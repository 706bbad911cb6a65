#include "Chronologie.h"

#include <algorithm>
#include <limits>

#include "ColonnesOrbite.h"
#include "LigneCSV.h"
#include "Nombres.h"

namespace kestrune {

Chronologie::Chronologie(long lignesMax) : lignesMax_(std::max(1L, lignesMax)) {}

void Chronologie::debutVol(Modele& k, bool reprise) {
    if (reprise && pas_ > 0) return;  // the timeline goes on
    lignes_.clear();
    pas_ = 0;
    dernierGarde_ = true;
    tous_ = 1;  // every step, until the rows fill the memory allowed (espacer)
    contexte_ = &k;
    messagePrecedent_ = messageAffiche();
    ecrituresMessage_ = k.tableau.ecrituresDe(Indicateur::Message);
}

std::string Chronologie::messageAffiche() const {
    return contexte_ ? contexte_->tableau[Indicateur::Message] : std::string();
}

void Chronologie::apresPas(Modele&, const Pas& p) {
    if (!contexte_) return;  // not a run of the program
    ++pas_;
    // The text compared only when it was written again since the step before.
    bool change = false;
    unsigned long ecritures = contexte_->tableau.ecrituresDe(Indicateur::Message);
    if (ecritures != ecrituresMessage_) {
        ecrituresMessage_ = ecritures;
        const std::string& message = contexte_->tableau[Indicateur::Message];
        change = message != messagePrecedent_;
        if (change) messagePrecedent_ = message;
    }
    if (pas_ % tous_ == 0 || change) {
        garder({pas_, change, relever(*contexte_, p)});
        dernierGarde_ = true;
    } else {
        dernier_.pas = pas_;
        dernier_.messageChange = false;
        dernier_.releve.pas = p;
        dernierGarde_ = false;
        dernierLu_ = false;
    }
}

// The readouts of the last step are still on screen when the run ends.
void Chronologie::finVol(Modele&) {
    if (dernierGarde_ || dernierLu_ || !contexte_) return;
    dernier_.releve = relever(*contexte_, dernier_.releve.pas);
    dernierLu_ = true;
}

void Chronologie::garder(Ligne l) {
    lignes_.push_back(std::move(l));
    if (static_cast<long>(lignes_.size()) > lignesMax_) espacer();
}

// Until the rows fit: while the rows of steps kN are the most, N doubles and the rows of the
// steps that are no longer multiples of N go, except the changes of the message line; while the
// changes are the most (a message changing at many steps), every second change goes (still a row
// if its step is a multiple of N). N doubles only while more than lignesMax / 2 of its multiples
// have been flown, so it never comes near overflowing; a last guard drops the oldest rows.
void Chronologie::espacer() {
    constexpr long TOUS_MAX = std::numeric_limits<long>::max() / 2;
    auto horsRythme = [this](const Ligne& l) { return !l.messageChange && l.pas % tous_ != 0; };
    while (static_cast<long>(lignes_.size()) > lignesMax_) {
        std::size_t avant = lignes_.size();
        long changements = std::count_if(lignes_.begin(), lignes_.end(),
                                         [](const Ligne& l) { return l.messageChange; });
        if (static_cast<long>(avant) - changements > lignesMax_ / 2 && tous_ <= TOUS_MAX) {
            tous_ *= 2;
        } else {
            bool garde = true;
            for (Ligne& l : lignes_) {
                if (!l.messageChange) continue;
                l.messageChange = garde;
                garde = !garde;
            }
        }
        lignes_.erase(std::remove_if(lignes_.begin(), lignes_.end(), horsRythme), lignes_.end());
        if (lignes_.size() == avant) lignes_.erase(lignes_.begin(), lignes_.end() - lignesMax_);
    }
}

std::string Chronologie::csv(FormeCSV forme) const {
    LigneCSV ligne(forme);
    ecrireEnteteVol(ligne, true);
    std::string texte = debutCSV(forme) + ligne.str() + '\n';
    if (!contexte_) return texte;
    const Constantes c = constantes(contexte_->e);
    const char decimale = separateurLocal();  // of the readouts as the window showed them
    std::string message;  // of the row before
    // The orbit's columns are worked out from each row's position and velocity only now, so
    // that the run does not pay for them at every row it keeps.
    auto ecrire = [&](const Releve& r) {
        ecrireLigneCSV(ligne, r, r.message != message, decimale);
        ajouterColonnesOrbite(ligne, c, r.pas);
        texte += ligne.str() + '\n';
        message = r.message;
    };
    for (const Ligne& l : lignes_) ecrire(l.releve);
    if (!dernierGarde_)
        ecrire(dernierLu_ ? dernier_.releve : relever(*contexte_, dernier_.releve.pas));
    return texte;
}

}  // namespace kestrune
