#include "RemarqueMesures.h"

#include <cmath>

#include "FormeFrancaise.h"

namespace kestrune {

namespace {

constexpr const char* VOIR_NOTES = "voir Aide > Notes pour l'enseignant.";

}  // namespace

FiguresRemarque figuresRemarque(const Enregistreur& r) {
    if (r.vide()) return {};
    const Constantes& c = r.constantes();
    return {false, r.derive(), c.mu / (c.RT * c.RT), r.manoeuvres() > 0};
}

std::string remarqueMesures(const FiguresRemarque& f) {
    if (f.vide) return "";
    std::string remarque;
    // mu / RT² gives G0 back to within a rounding of the last digit.
    if (std::fabs(f.G0 - G0_PROGRAMME) > 1e-9)
        remarque = "Pesanteur de " + decimalesFrancaises(f.G0, 4) + " m/s² au lieu de " +
                   decimalesFrancaises(G0_PROGRAMME, 4) +
                   " (lancement vu dans le référentiel terrestre) : " + VOIR_NOTES;
    if (std::fabs(f.derive) > DERIVE_VISIBLE) {
        if (!remarque.empty()) remarque += '\n';
        // Counted since the last manoeuvre: no burn explains it.
        remarque += std::string("Énergie totale changée de plus de 0,1 %") +
                    (f.depuisManoeuvre ? " depuis la dernière manœuvre" : "") +
                    " : c'est la dérive du calcul pas à pas (un pas plus petit la réduit) ; " +
                    VOIR_NOTES;
    }
    return remarque;
}

}  // namespace kestrune
