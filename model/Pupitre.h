#pragma once
// What a run needs of whatever shows it, and nothing of how it is shown: the event pass between
// two steps, the animation's short wait, and the live readouts and message line, told only when
// they change. The base shows nothing and lets no event in (a run with no one watching).
#include <array>
#include <string>

namespace kestrune {

// The live readouts of a run.
enum class Indicateur {
    Jours,             // whole days of run time
    Heures,            // hours after the days, 0 to 23
    Minutes,           // minutes after the hours, rounded, 0 to 59
    Altitude,          // km, a multiple of 20
    Vitesse,           // geocentric speed, km/s to 10 m/s
    VitesseTerrestre,  // speed relative to the Earth, km/s to 10 m/s
    Message,           // the message line (the positioning's phases, a case's name)
};
constexpr int NB_INDICATEURS = 7;

// What the readouts and the message line show, in the program's own forms ("1 J", " 5 h",
// " 32 min", "35780", "3.07"; "" for nothing): the run's values as a teacher reads them, kept by
// the flight model whoever shows them.
struct Tableau {
    std::array<std::string, NB_INDICATEURS> textes;
    // How many times each text was written anew: a follower of the run sees a change by a
    // number, without reading the text at every step.
    std::array<unsigned long, NB_INDICATEURS> ecritures{};
    const std::string& operator[](Indicateur i) const { return textes[static_cast<int>(i)]; }
    unsigned long ecrituresDe(Indicateur i) const { return ecritures[static_cast<int>(i)]; }
};

class Pupitre {
public:
    virtual ~Pupitre() = default;

    // Lets pending user events run once; false when the program has been closed.
    virtual bool passeEvenements() { return true; }
    // The short visible wait of the animation (about half a millisecond in the window).
    virtual void pause() {}
    // A readout or the message line shows a new text.
    virtual void afficher(Indicateur, const std::string&) {}

    // Grows each time a user's event was handled: tells the flight loop whether its event pass
    // did anything (a handler may have rewritten a readout).
    unsigned long evenements() const { return evenements_; }

protected:
    void compterEvenement() { ++evenements_; }

private:
    unsigned long evenements_ = 0;
};

// The pupitre of a run that nobody watches.
inline Pupitre& pupitreMuet() {
    static Pupitre muet;
    return muet;
}

}  // namespace kestrune
