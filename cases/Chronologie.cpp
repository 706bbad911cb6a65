#include "Chronologie.h"

#include <algorithm>

#include "ColonnesOrbite.h"

namespace kestrune {

std::string enteteChronologie() { return enteteCSV() + ',' + enteteOrbite(); }

std::string ligneChronologie(const Releve& r, bool avecMessage) { return ligneCSV(r, avecMessage); }

Chronologie::Chronologie(long lignesMax) : lignesMax_(std::max(1L, lignesMax)) {}

void Chronologie::debutVol(Contexte& k, bool reprise) {
    if (reprise && pas_ > 0) return;  // the timeline goes on
    lignes_.clear();
    pas_ = 0;
    dernierGarde_ = true;
    tous_ = 1;  // every step, until the rows fill the memory allowed (espacer)
    messagePrecedent_ = k.ui->texte(Ctl::TextMAP);
    contexte_ = &k;
}

void Chronologie::apresPas(Contexte& k, const Pas& p) {
    ++pas_;
    Ligne l{pas_, false, relever(k, p)};
    l.messageChange = l.releve.message != messagePrecedent_;
    messagePrecedent_ = l.releve.message;
    if (pas_ % tous_ == 0 || l.messageChange) {
        garder(std::move(l));
        dernierGarde_ = true;
    } else {
        dernier_ = std::move(l);
        dernierGarde_ = false;
    }
}

void Chronologie::garder(Ligne l) {
    lignes_.push_back(std::move(l));
    if (static_cast<long>(lignes_.size()) > lignesMax_) espacer();
}

// N doubles: the rows of the steps that are no longer multiples of N go, except the changes of
// the message.
void Chronologie::espacer() {
    tous_ *= 2;
    auto reste = std::remove_if(lignes_.begin(), lignes_.end(), [this](const Ligne& l) {
        return !l.messageChange && l.pas % tous_ != 0;
    });
    lignes_.erase(reste, lignes_.end());
}

std::string Chronologie::csv() const {
    std::string texte = enteteChronologie() + '\n';
    std::string message;  // of the row before
    // The orbit's columns are worked out from each row's position and velocity only now, so
    // that the run does not pay for them at every row it keeps.
    auto ecrire = [&](Releve r) {
        r.suite = colonnesOrbite(*contexte_, r.pas);
        texte += ligneChronologie(r, r.message != message) + '\n';
        message = r.message;
    };
    for (const Ligne& l : lignes_) ecrire(l.releve);
    if (!dernierGarde_) ecrire(dernier_.releve);
    return texte;
}

}  // namespace kestrune
