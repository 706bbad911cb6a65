#pragma once
// A number the teacher or the class types into a box: blanks (and the no-break spaces of French
// numbers) ignored, a decimal comma or point.
#include <QString>
#include <optional>

namespace kestrune {

// Nothing when the text is not a number.
std::optional<double> nombreSaisi(QString texte);

}  // namespace kestrune
