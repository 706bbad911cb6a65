#pragma once
// The display frame, the speed relative to the Earth, the ground point, the live readouts and the
// departure point.
#include "Modele.h"

namespace kestrune {

// Display point and terrestrial position of one run.
struct EtatReferentiel {
    double z = 0;                         // third coordinate of the display point, m
    double xt = 0, yt = 0, zt = 0;        // terrestrial position, m
    bool vit2Ecrite = false;              // the pupitre shows vit2 (told by this run)
    double vit2 = 0;                      // km/s
    // XTA, YTA, ZTA hold this run's terrestrial position of the step before: false at the start
    // of a run and after every step shown in the geocentric frame.
    bool precedentTerrestre = false;
};

// The text of a readout's value: "1 J" (nothing for 0 days), " 5 h", " 32 min", and the altitude
// and speeds in the plain form ("35780", "3.07").
std::string texteLecture(Indicateur i, double v);

// A readout shows the value v in its own form (unit: see Indicateur; not the message line).
void afficherLecture(Modele& k, Indicateur i, double v);

// Polar angle of (x, y) with the program's PI: PI·sign(y)/2 when x = 0, else atan(y/x) (+PI for x < 0).
double anglePolaire(double pi, double x, double y);

// Sets X, Y and r.z from the geocentric position p at run time t; in the terrestrial frame also
// the speed relative to the Earth (VIRT, VIRTAF, told to the pupitre) and XTA, YTA, ZTA.
void conversionAffichage(Modele& k, EtatReferentiel& r, const double p[3], double t);

// The display point becomes the ground point below the body (r: the step distance, m).
void pointAuSol(Modele& k, EtatReferentiel& r, double distance);

// The readouts of time, altitude and speed, told to the pupitre, from run time t (s), step
// distance (m) and speed (m/s).
void lectures(Modele& k, double t, double distance, double vitesse);

// Values of a quantity between two bounds (both left out): where a readout keeps its value.
struct Plage {
    double min = 0, max = 0;  // empty until set
    bool contient(double x) const { return x > min && x < max; }
};

// The same readouts as last told by a run, so that a readout is told only when its value
// changes (the time readouts change once a minute of run time, not at every step),
// and the ranges of the run time (s), distance (m) and speed (m/s) within which those values
// cannot change: inside them nothing is worked out again.
struct DernieresLectures {
    bool valides = false;
    double jours = 0, heures = 0, minutes = 0, altitude = 0, vitesse = 0;
    Plage temps, distance, vitesseMs;
};
void lectures(Modele& k, DernieresLectures& d, double t, double distance, double vitesse);

// After the run time has been advanced: the first geocentric point becomes the departure point.
void captureDepart(Modele& k);

// For a visible body point on screen (XX, YY just computed). True when it requested a stop.
bool testPointDepart(Modele& k);

}  // namespace kestrune
