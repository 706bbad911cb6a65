#pragma once
// The program's context: the flight model, the controls that show it, and the handlers of those
// controls. The run's effects on the controls (the editor locked, the run buttons' states and
// colours) follow the run's events here, so the flight model never names a control.
#include <array>
#include <functional>
#include <optional>
#include <string>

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

// What a guided lesson's step leaves to the class: the editor's slots and the time step it may
// change. The rest of the step's conditions hold: their controls are disabled and their handlers
// refuse, as do "Raz", the cases and a situation set whole, which would replace them all.
struct LibertesLecon {
    bool actif = false;                  // false: no lesson step, everything free
    std::array<bool, 6> emplacements{};  // the editor's slots, in the order of its six buttons
    bool pas = false;                    // the time step's scroll bar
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

    // The lesson step's hold on the conditions (inactive outside a lesson).
    LibertesLecon lecon;
    // The class's prediction for the run about to start, in the unit of the figure the lesson's
    // step asks for; the table of results keeps it in the run's row.
    std::optional<double> prevision;
    // False when the lesson's step keeps control c from the class (the editor's entry box and
    // bar follow the slot being edited; "Raz" and the cases' entries are held by any step).
    bool libre(Ctl c) const;
    // A step of a lesson holds the conditions: nothing may set a whole new situation.
    bool conditionsTenues() const { return lecon.actif; }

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

// Sets the lesson step's hold (an inactive one lifts it). Out of a run the controls follow at
// once, and the editor moves to a slot the class may change when it was on one it may not.
void poserLibertes(Contexte& k, const LibertesLecon& l);
// The editor's scroll bar and "Valid." enabled as the slot being edited allows (out of a run).
void montrerEditionLibre(Contexte& k);
// The azimuth's and the angle's buttons enabled when there is a speed, and the lesson leaves them.
void activerSelonVitesse(Contexte& k);

// The program's context whose run an observer hears of; nullptr for a flight model that no program
// wraps. The observers of the program's layers keep it at the start of a run.
inline Contexte* contexteDu(Modele& m) { return dynamic_cast<Contexte*>(&m); }
inline const Contexte* contexteDu(const Modele& m) { return dynamic_cast<const Contexte*>(&m); }

}  // namespace kestrune
