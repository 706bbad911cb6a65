// libFuzzer target for the series of kestrune-sim --sweep: whatever text is given, it is either
// refused (std::invalid_argument) or gives COUNT finite values between FROM and TO, within the
// bounds of the condition swept.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "Balayage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    if (taille < 1) return 0;
    std::string texte(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
    bool geometrique = donnees[0] & 1;
    kestrune::Serie s;
    try {
        s = kestrune::lireSerie(texte, geometrique);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    if (s.nombre < 1 || s.nombre > kestrune::NOMBRE_MAX) std::abort();
    if (s.nombre > 1000) return 0;  // the values of long series cost time, not coverage
    std::vector<double> v = kestrune::valeurs(s);
    if (static_cast<int>(v.size()) != s.nombre) std::abort();
    double bas = std::min(s.de, s.a), haut = std::max(s.de, s.a);
    double marge = s.parametre == kestrune::Parametre::Dt ? 0.05 : 1e-9 * (std::abs(haut) + 1);
    for (double x : v)
        if (!std::isfinite(x) || x < bas - marge || x > haut + marge) std::abort();
    return 0;
}
