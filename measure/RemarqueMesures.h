#pragma once
// The short remark the window "Mesures" shows under its readouts when a figure there comes from
// one of the model's simplifications, pointing to the notes for the teacher (menu "Aide").
#include <string>

#include "Enregistreur.h"

namespace kestrune {

// The figures the remark depends on.
struct FiguresRemarque {
    bool vide = true;   // nothing recorded yet
    double derive = 0;  // relative change of the total energy since the launch, (E - E0) / |E0|,
                        // or since the last manoeuvre
    double G0 = 0;      // gravity at the surface during the run, m/s²
    bool depuisManoeuvre = false;  // the change is counted since a manoeuvre
};
FiguresRemarque figuresRemarque(const Enregistreur& r);

// Past this relative change of the total energy (0.1 %), the drift of the integration shows.
constexpr double DERIVE_VISIBLE = 1e-3;
// The surface gravity of every run but one: the program's Earth, m/s².
constexpr double G0_PROGRAMME = 9.8005;

// The remark, one line per simplification at work, or "" when there is none: the gravity
// changed with the frame shown (G0 other than 9.8005), a total energy that moved by more than
// 0.1 % without a manoeuvre to explain it (counted since the last one).
std::string remarqueMesures(const FiguresRemarque& f);

}  // namespace kestrune
