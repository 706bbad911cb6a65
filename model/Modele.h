#pragma once
// What the flight model works on: the state record, the run's observers, whatever shows the run
// (its pupitre, its drawing surface), and the drawing procedures of the view, reached from below.
// It knows nothing of the controls: the program's context (panel/) wraps it.
#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Etat.h"
#include "Pupitre.h"
#include "RetourDepart.h"

namespace kestrune {

class Surface;  // the drawing surface in twips (view/Surface.h)

// Plotting state of one run (created afresh at every launch and resume).
struct EtatTrace {
    int indice = 0;         // ring cell of the next stored point
    int cachePrec = 0;      // 1: the last plotted point was hidden behind the globe
    int cacheAnt = 0;       // the same for the point before it
    double xxCache = 0;     // screen place of the last point stored by the hidden branch, twips
    double yyCache = 0;
};

// What one step of the loop leaves, for the observers of the run.
struct Pas {
    long numero = 0;           // 1 for the first step of the run
    double t = 0;              // run time after the step, s
    double px = 0, py = 0, pz = 0;  // geocentric position after the step, m
    double vx = 0, vy = 0, vz = 0;  // geocentric velocity after the step, m/s
};

// Something that happened during a run, for the graphs' markers and the measured period.
struct Evenement {
    bool vitesseChangee = false;  // the orbit changed: a measured period starts afresh
    std::string libelle;          // "V + (+5 %)", or the new message
};

// How the last run ended.
enum class FinVol { Aucune, Arret, Impact, Depart, Fermeture };

struct Modele;

// Follows the runs: recorders (series, timelines) and the command-line runner listen here.
// Every call comes from the flight loop or a handler, on the one thread of the program.
class Observateur {
  public:
    virtual ~Observateur() = default;
    // A run starts ("Lance", reprise = false) or goes on ("Reprise", reprise = true), before its
    // first step.
    virtual void debutVol(Modele&, bool /*reprise*/) {}
    // After every completed step, once the readouts are written.
    virtual void apresPas(Modele&, const Pas&) {}
    // After the end-of-run sequence (not when the window was closed during the run).
    virtual void finVol(Modele&) {}
    // The drawing was cleared (Efface): the picture only; what was recorded of the runs stays.
    virtual void effacement(Modele&) {}
    // A new initial state (a condition edited, a case, a situation, Raz): what was recorded of
    // the runs before goes.
    virtual void nouvelEtatInitial(Modele&) {}
    // During a run, between two steps or within one: the body's speed was changed ("V +",
    // "V -", a burn of the automatic positioning) and/or the message line took a new text.
    // `libelle` says what happened, in French.
    virtual void evenement(Modele&, const Evenement&) {}
};

struct Modele {
    Modele() = default;
    virtual ~Modele() = default;  // the program's context wraps it (panel/)
    Modele(const Modele&) = delete;
    Modele& operator=(const Modele&) = delete;

    Etat e;
    Pupitre* pupitre = &pupitreMuet();  // never null
    Tableau tableau;                    // what the readouts and the message line show
    Surface* surface = nullptr;

    // Procedures of the view, reached from below.
    std::function<void(Modele&)> dessinScene;  // the scene's drawing, once the view is plugged in
    // Called at every step of a run: a plain function, the view's own.
    void (*tracerPoint)(Modele&, EtatTrace&, double z, double R, double T, int sol) = nullptr;
    // Observers of the runs (recorders, the timeline, the command-line runner, tests), called in
    // the order they were added.
    std::vector<Observateur*> observateurs;

    void ajouterObservateur(Observateur* o) { observateurs.push_back(o); }
    void retirerObservateur(Observateur* o) {
        observateurs.erase(std::remove(observateurs.begin(), observateurs.end(), o),
                           observateurs.end());
    }
    template <class Appel>
    void notifier(Appel appel) {
        // A copy, since an observer may remove itself while it is called; on the stack, since
        // this runs at every step of a run.
        constexpr std::size_t PLACES = 16;
        if (observateurs.size() > PLACES) {
            std::vector<Observateur*> liste = observateurs;
            for (Observateur* o : liste) appel(*o);
            return;
        }
        std::array<Observateur*, PLACES> liste;  // only its first n places are filled and read
        std::size_t n = observateurs.size();
        for (std::size_t i = 0; i < n; ++i) liste[i] = observateurs[i];  // mostly one or two
        for (std::size_t i = 0; i < n; ++i) appel(*liste[i]);
    }

    bool volEnCours = false;  // a run is in progress (there is never more than one)
    FinVol fin = FinVol::Aucune;
    // The body's returns to the departure point the picture captured (geocentric frame), and,
    // for a run ended there, the time of its revolution from the departure to the physical
    // return, s (none when no return could be found).
    SuiviRetour retours;
    std::optional<double> tourAuDepart;
};

// Tells the observers of a run what just happened in it (nothing outside a run).
inline void signaler(Modele& k, bool vitesseChangee, const std::string& libelle) {
    if (!k.volEnCours) return;
    Evenement ev{vitesseChangee, libelle};
    k.notifier([&](Observateur& o) { o.evenement(k, ev); });
}

// A readout or the message line shows `texte` (kept in the tableau, told to the pupitre).
inline void afficher(Modele& k, Indicateur i, const std::string& texte) {
    k.tableau.textes[static_cast<int>(i)] = texte;
    ++k.tableau.ecritures[static_cast<int>(i)];
    k.pupitre->afficher(i, texte);
}

// Draws the scene when the view is plugged in; the flight model alone draws nothing.
inline void dessiner(Modele& k) {
    if (k.dessinScene) k.dessinScene(k);
}

}  // namespace kestrune
