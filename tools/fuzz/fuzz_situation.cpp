// libFuzzer target for the reading of situation files: whatever the bytes, the reader returns a
// situation or a message, never hangs or crashes; a situation it accepts is written back as a
// text that reads back as the same keys and the same situation.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "TexteSituation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    using namespace kestrune;
    std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    LectureSituation lue = lireSituationDepuisTexte(octets);
    if (!lue.situation) {
        if (lue.erreur.empty()) std::abort();
        return 0;
    }
    ClesSituation cles = versCles(*lue.situation);
    std::string texte = ecrireTexteSituation(cles);
    TexteLu relu = lireTexteSituation(texte);
    if (!relu.lu || relu.cles != cles) std::abort();
    LectureSituation encore = depuisCles(relu.cles);
    if (!encore.situation || versCles(*encore.situation) != cles) std::abort();
    return 0;
}
