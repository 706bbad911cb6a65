#include "RemarqueMesures.h"

#include <cmath>

#include "Nombres.h"

namespace kestrune {

namespace {

constexpr const char* VOIR_NOTES = "voir Aide > Notes pour l'enseignant.";

}  // namespace

FiguresRemarque figuresRemarque(const Enregistreur& r) {
    if (r.vide()) return {};
    const Constantes& c = r.constantes();
    return {false, r.derive(), c.mu / (c.RT * c.RT)};
}

std::string remarqueMesures(const FiguresRemarque& f) {
    if (f.vide) return "";
    std::string remarque;
    // mu / RT² gives G0 back to within a rounding of the last digit.
    if (std::fabs(f.G0 - G0_PROGRAMME) > 1e-9)
        remarque = "Pesanteur de " + formePlain(nearest(f.G0 * 1e4) / 1e4) + " m/s² au lieu de " +
                   formePlain(G0_PROGRAMME) +
                   " (lancement vu dans le référentiel terrestre) : " + VOIR_NOTES;
    if (std::fabs(f.derive) > DERIVE_VISIBLE) {
        if (!remarque.empty()) remarque += '\n';
        // Also a manoeuvre ("V +", "V -", the positioning case): the teacher knows of those.
        remarque += std::string("Énergie totale changée de plus de 0,1 % : sans manœuvre, c'est ") +
                    "la dérive du calcul pas à pas (un pas plus petit la réduit) ; " + VOIR_NOTES;
    }
    return remarque;
}

}  // namespace kestrune
