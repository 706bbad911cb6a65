#pragma once
// kestrune-sim --lesson FILE: each step of a lesson flown as the window would fly it, its figure
// measured and the lesson's example prediction judged, so that a teacher checks a lesson before
// class. The table on standard output (international form):
//   step,figure,unit,measured,example,difference_pct,within
// then "lesson: OK" or the number of examples outside their tolerance.
#include <string>

namespace kestrune {

// The file named by --lesson (or --lesson=FILE) among the arguments, taken out of argv (argc
// returned); "" when none. Throws std::invalid_argument when it has no value.
int extraireLecon(int argc, char** argv, std::string& fichier);

// 0 every example within its tolerance (or none given); 1 an example outside its tolerance, or
// a figure the run does not have, or the output could not be written; 2 the lesson cannot be read.
int executerLecon(const std::string& fichier);

}  // namespace kestrune
