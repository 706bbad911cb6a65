#pragma once
// The time step's grid: whole tenths of a second, from 0.1 s to 10 s (the scroll bar's
// positions 1 to 100). One place for the rule, used by the editor, the situation files, the
// sweeps and the command line.
#include <algorithm>
#include <cmath>

namespace kestrune {

constexpr int DIXIEMES_PAS_MIN = 1;    // 0.1 s
constexpr int DIXIEMES_PAS_MAX = 100;  // 10 s
constexpr int DIXIEMES_PAS_DEPART = 5; // 0.5 s at start-up

// The step the flight integrates with for n tenths, s: 0.1 × n, as the program has always worked
// it out (0.30000000000000004 for n = 3).
inline double pasDuCalcul(int dixiemes) { return 0.1 * dixiemes; }

// The step's decimal value for n tenths, s, as texts and files write it (0.3 for n = 3).
inline double pasEcrit(int dixiemes) { return dixiemes / 10.0; }

// The nearest tenths to a step in seconds, held on the grid (1 to 100).
inline int dixiemesDuPas(double s) {
    double n = std::round(s * 10);
    if (!(n >= DIXIEMES_PAS_MIN)) return DIXIEMES_PAS_MIN;  // NaN too
    return static_cast<int>(std::min(n, double(DIXIEMES_PAS_MAX)));
}

// True when s is a step of the grid (a whole number of tenths from 0.1 to 10 s).
inline bool surLaGrilleDuPas(double s) {
    double n = std::round(s * 10);
    return std::abs(s * 10 - n) < 1e-9 && n >= DIXIEMES_PAS_MIN && n <= DIXIEMES_PAS_MAX;
}

}  // namespace kestrune
