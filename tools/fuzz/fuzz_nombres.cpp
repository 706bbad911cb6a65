// libFuzzer target for the reading and writing of numbers: whatever the user types, the reader
// returns a finite number and the two text forms of it read back to the same value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Nombres.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    std::string texte(reinterpret_cast<const char*>(donnees), taille);
    double v = kestrune::lireNombre(texte);
    if (!std::isfinite(v)) std::abort();
    std::string str = kestrune::formeStr(v);
    std::string plain = kestrune::formePlain(v, '.');
    if (str.empty() || plain.empty()) std::abort();
    // 15 significant digits: the text reads back within a relative 1e-14.
    double relu = kestrune::lireNombre(plain);
    if (std::abs(relu - v) > 1e-14 * std::abs(v) + 1e-300) std::abort();
    if (kestrune::lireNombre(str) != relu) std::abort();
    // Typed with the French decimal comma, the plain form reads back the same.
    if (kestrune::lireSaisie(kestrune::formePlain(v, ',')) != relu) std::abort();
    return 0;
}
