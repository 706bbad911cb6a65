#pragma once
// The program's context: the flight model, the controls that show it, and the handlers of those
// controls. The run's effects on the controls (the editor locked, the run buttons' states and
// colours) follow the run's events here, so the flight model never names a control.
#include <array>
#include <string>
#include <functional>

#include "AiresBalayees.h"
#include "Controles.h"
#include "Modele.h"
#include "SuiviCorps.h"

namespace kestrune {

struct Contexte;
using Gestionnaire = std::function<void(Contexte&)>;

// The run buttons, the editor and the cases' entries through a run: the first observer of every
// run, so that the controls are set before anyone else hears of its start or end.
class SuiviCommandes : public Observateur {
public:
    explicit SuiviCommandes(Contexte& k) : k_(k) {}
    void debutVol(Modele&, bool reprise) override;
    void finVol(Modele&) override;
    void nouvelEtatInitial(Modele&) override;

private:
    Contexte& k_;
};

// The name of the conditions a case or a menu entry set, with the conditions it set: the run is
// named by it while its conditions stay those, «(modifié)» after.
struct ConditionsNommees {
    std::string nom;  // "" for none: «Conditions choisies»
    std::array<Emplacement, 6> valeurs{};
    int mdvi = 0;
};

struct Contexte : Modele {
    Contexte() { ajouterObservateur(&commandes_); }

    ConditionsNommees nommees;
    // The conditions now set get `nom` ("" forgets the name).
    void nommerConditions(const std::string& nom) {
        nommees.nom = nom;
        for (int i = 0; i < 6; ++i) nommees.valeurs[i] = e.VALVAR[i];
        nommees.mdvi = e.MDVI;
    }

    // The controls that show the program (nullptr: none yet); they are the runs' pupitre.
    Controles* ui = nullptr;
    void installerControles(Controles* c) {
        ui = c;
        pupitre = c ? static_cast<Pupitre*>(c) : &pupitreMuet();
    }

    // Handlers that the preset cases and the information menu add, by control.
    std::array<Gestionnaire, NB_CTL> gestionnaires{};
    // Prepares the automatic positioning again ("Reprise" and "Efface" in that case).
    Gestionnaire MAPSG;

    // A run moved the body since the last initial state.
    bool corpsParti = false;
    // What follows the body for the layer over the picture: observers of the runs while the
    // vectors, or the swept areas, are shown (the verbs add and remove them).
    SuiviCorps suiviCorps;
    AiresBalayees aires;

private:
    SuiviCommandes commandes_{*this};
};

// The program's context whose run an observer hears of; nullptr for a flight model that no program
// wraps. The observers of the program's layers keep it at the start of a run.
inline Contexte* contexteDu(Modele& m) { return dynamic_cast<Contexte*>(&m); }
inline const Contexte* contexteDu(const Modele& m) { return dynamic_cast<const Contexte*>(&m); }

}  // namespace kestrune
