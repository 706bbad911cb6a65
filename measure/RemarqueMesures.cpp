#include "RemarqueMesures.h"

#include <cmath>

#include "FormeFrancaise.h"
#include "Traduire.h"

namespace kestrune {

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
        //: %1: the gravity of the run, %2: the program's, in m/s².
        remarque =
            remplir(traduire("Mesures",
                             "Pesanteur de %1 m/s² au lieu de %2 (lancement vu dans le "
                             "référentiel terrestre) : voir Aide > Notes pour l'enseignant."),
                    {decimalesFrancaises(f.G0, 4), decimalesFrancaises(G0_PROGRAMME, 4)});
    if (std::fabs(f.derive) > DERIVE_VISIBLE) {
        if (!remarque.empty()) remarque += '\n';
        // Counted since the last manoeuvre: no burn explains it.
        remarque += f.depuisManoeuvre
                        ? traduire("Mesures",
                                   "Énergie totale changée de plus de 0,1 % depuis la dernière "
                                   "manœuvre : c'est la dérive du calcul pas à pas (un pas plus "
                                   "petit la réduit) ; voir Aide > Notes pour l'enseignant.")
                        : traduire("Mesures",
                                   "Énergie totale changée de plus de 0,1 % : c'est la dérive du "
                                   "calcul pas à pas (un pas plus petit la réduit) ; voir Aide > "
                                   "Notes pour l'enseignant.");
    }
    return remarque;
}

}  // namespace kestrune
