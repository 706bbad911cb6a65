// libFuzzer target for the reading of the kept table "Résultats": whatever the bytes, the reader
// returns rows or nothing, never hangs or crashes; the rows it accepts, written again, read back
// as the same text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "TableConservee.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    using namespace kestrune;
    std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    TableRelue lue = lireTableConservee(octets);
    if (!lue.reconnue) {
        if (!lue.lignes.empty()) std::abort();
        return 0;
    }
    if (lue.lignes.size() > LIGNES_CONSERVEES_MAX) std::abort();
    std::string texte = texteTableConservee(lue.lignes, lue.prochainNumero);
    TableRelue relue = lireTableConservee(texte);
    if (!relue.reconnue || relue.lignesIgnorees != 0 ||
        texteTableConservee(relue.lignes, relue.prochainNumero) != texte)
        std::abort();
    return 0;
}
