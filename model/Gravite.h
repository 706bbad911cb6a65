#pragma once
// The factor r⁻³ of the force of gravity, G0·RT²·r⁻³·r: the same double as the system's
// std::pow(r², -1.5), bit for bit, faster where the processor has FMA.

namespace kestrune {

// std::pow(d2, -1.5) exactly, d2 = r² in m².
double puissanceMoinsTroisDemis(double d2);

// The fast path alone, for the tests: true with the correctly rounded d2^(-3/2) in `y` when it
// could be proved to be the system's pow's; false (y untouched) when the value lies too near a
// rounding boundary, out of the range the proof covers, or the processor has no FMA.
bool moinsTroisDemisRapide(double d2, double& y);

// Whether the processor has FMA (the fast path needs it; without, pow always).
bool processeurAvecFma();

}  // namespace kestrune
