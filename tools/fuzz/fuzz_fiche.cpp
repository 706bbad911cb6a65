// libFuzzer target for the worksheet's choice read from the user's settings: whatever the values
// (the input split into key=value lines), the reader returns a choice within its bounds, which
// written and read again is the same choice.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "FicheTravail.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    using namespace kestrune;
    std::string texte(reinterpret_cast<const char*>(donnees), taille);
    std::map<std::string, std::string> valeurs;
    std::string::size_type debut = 0;
    while (debut <= texte.size()) {
        std::string::size_type fin = texte.find('\n', debut);
        if (fin == std::string::npos) fin = texte.size();
        std::string ligne = texte.substr(debut, fin - debut);
        std::string::size_type egal = ligne.find('=');
        if (egal != std::string::npos) valeurs[ligne.substr(0, egal)] = ligne.substr(egal + 1);
        debut = fin + 1;
    }
    auto lire = [](const std::map<std::string, std::string>& v) {
        return lireChoixFiche([&v](const std::string& cle) -> std::optional<std::string> {
            auto i = v.find(cle);
            if (i == v.end()) return std::nullopt;
            return i->second;
        });
    };
    ChoixFiche c = lire(valeurs);
    if (c.lignesResultats < 1 || c.lignesResultats > LIGNES_RESULTATS_MAX) std::abort();
    for (std::size_t i = 0; i < c.lectures.size(); ++i)
        if (c.lectures[i] < 0 || (i > 0 && c.lectures[i] <= c.lectures[i - 1])) std::abort();
    auto ecrits = reglagesFiche(c);
    if (!(lire(std::map<std::string, std::string>(ecrits.begin(), ecrits.end())) == c))
        std::abort();
    return 0;
}
