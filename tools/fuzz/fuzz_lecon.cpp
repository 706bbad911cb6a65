// libFuzzer target for the reader of guided lessons: whatever the bytes, the reader returns a
// lesson or a message, never hangs or crashes; a lesson it accepts, written again, reads back as
// the same text. A step's situation "beside" the lesson is one fixed situation.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Lecon.h"
#include "TexteSituation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    using namespace kestrune;
    std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    auto voisine = [](const std::string& nom) -> LectureSituation {
        if (nom == "geo.kestrune")
            return lireSituationDepuisTexte(
                "[Kestrune]\nversion=1\n[Conditions]\ncas=geostationnaire\n");
        return {std::nullopt, "absent"};
    };
    LectureLecon lue = lireLecon(octets, voisine);
    if (!lue.lecon) {
        if (lue.erreur.empty()) std::abort();
        return 0;
    }
    if (lue.lecon->etapes.empty() || lue.lecon->etapes.size() > ETAPES_MAX) std::abort();
    std::string texte = ecrireLecon(*lue.lecon);
    LectureLecon relue = lireLecon(texte, voisine);
    if (!relue.lecon || ecrireLecon(*relue.lecon) != texte) std::abort();
    return 0;
}
