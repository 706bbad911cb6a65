/*
 * Builds graph axes with ticks at round steps and labels written the French way. axeDesValeurs and
 * axeDuTemps first make the range usable, then pick a step: pasRond for values, or a unit's own
 * list through pasDeLaListe for time. graduer then places ticks at whole multiples of that step,
 * and texteGraduation writes each label with the decimals decimalesDuPas gives.
 */
#include "Graduation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Traduire.h"

namespace kestrune {

namespace {

const char* const ESPACE_FINE = "\u202f";  // narrow no-break space, between thousands
const char* const MOINS = "\u2212";

// Ticks k × pas from bas to haut (whole multiples, so that no rounding piles up).
Axe graduer(double bas, double haut, double pas) {
    Axe a;
    a.pas = pas;
    // The 1e-9 margins keep a bound that already sits on a tick from being pushed out one step by
    // rounding: 0 to 35000 with step 10000 gives ticks 0 to 40000.
    long premier = std::lround(std::floor(bas / pas + 1e-9));
    long dernier = std::lround(std::ceil(haut / pas - 1e-9));
    // When both bounds fall on the same tick, one more tick is added so the axis keeps a nonzero
    // range.
    if (dernier <= premier) dernier = premier + 1;
    a.bas = premier * pas;
    a.haut = dernier * pas;
    for (long k = premier; k <= dernier; ++k) a.graduations.push_back({k * pas, texteGraduation(k * pas, pas)});
    return a;
}

// The smallest step of `pas` (in the unit, ascending) that gives at most `intervalles` steps
// over `etendue`; the last one beyond.
double pasDeLaListe(double etendue, int intervalles, const std::vector<double>& pas) {
    for (double p : pas)
        if (etendue / p <= intervalles + 1e-9) return p;
    // Past the list's largest step, a plain 1, 2 or 5 step is used instead.
    return pasRond(etendue / intervalles);
}

}  // namespace

double pasRond(double brut) {
    if (!(brut > 0) || !std::isfinite(brut)) return 1;
    double puissance = std::pow(10.0, std::floor(std::log10(brut)));
    for (double facteur : {1.0, 2.0, 5.0, 10.0})
        if (facteur * puissance >= brut * (1 - 1e-12)) return facteur * puissance;
    return 10 * puissance;
}

int decimalesDuPas(double pas) {
    // For pas 0.05, ceil(1.30) is 2 decimals; for pas 20, ceil(−1.30) is −1, clamped to 0.
    return std::clamp(static_cast<int>(std::ceil(-std::log10(pas) - 1e-9)), 0, 12);
}

std::string texteGraduation(double x, double pas) {
    int decimales = decimalesDuPas(pas);
    double arrondi = std::round(x * std::pow(10.0, decimales)) / std::pow(10.0, decimales);
    if (arrondi == 0) arrondi = 0;  // no "−0"
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.*f", decimales, std::fabs(arrondi));
    std::string chiffres(tampon);
    std::size_t point = chiffres.find('.');
    std::string entier = chiffres.substr(0, point);
    std::string texte = arrondi < 0 ? MOINS : "";
    for (std::size_t i = 0; i < entier.size(); ++i) {
        // Groups of three only from four digits on: "1000" becomes "1 000", and "999" is left as
        // it is.
        if (i > 0 && entier.size() >= 4 && (entier.size() - i) % 3 == 0) texte += ESPACE_FINE;
        texte += entier[i];
    }
    if (point != std::string::npos) texte += "," + chiffres.substr(point + 1);
    return texte;
}

Axe axeDesValeurs(double bas, double haut, bool avecZero, int intervalles) {
    if (!std::isfinite(bas) || !std::isfinite(haut) || bas > haut) bas = 0, haut = 1;
    if (avecZero) bas = std::min(bas, 0.0), haut = std::max(haut, 0.0);
    double etendue = haut - bas;
    // A single value gets a span as wide as itself: bas = haut = 7 gives 3.5 to 10.5 before the
    // step is chosen.
    if (etendue <= 0) etendue = bas == 0 ? 1 : std::fabs(bas);
    if (haut == bas) bas -= etendue / 2, haut += etendue / 2;
    return graduer(bas, haut, pasRond((haut - bas) / intervalles));
}

AxeTemps axeDuTemps(double fin, int intervalles) {
    if (!(fin > 0) || !std::isfinite(fin)) fin = 1;
    struct Unite {
        double jusqua;  // the run's length up to which this unit is used, s
        double secondes;
        const char* titre;
        std::vector<double> pas;  // round steps in this unit
    };
    static const Unite unites[] = {
        {300, 1, QT_TRANSLATE_NOOP("Graphiques", "Temps (s)"), {}},
        {5 * 3600,
         60,
         QT_TRANSLATE_NOOP("Graphiques", "Temps (min)"),
         {1, 2, 5, 10, 15, 20, 30, 60}},
        {3 * 86400, 3600, QT_TRANSLATE_NOOP("Graphiques", "Temps (h)"), {1, 2, 3, 6, 12, 24}},
        {INFINITY, 86400, QT_TRANSLATE_NOOP("Graphiques", "Temps (J)"), {1, 2, 5, 10, 20, 50, 100}},
    };
    const Unite* u = &unites[0];
    while (fin > u->jusqua) ++u;
    double etendue = fin / u->secondes;
    double pas = u->pas.empty() ? pasRond(etendue / intervalles)
                                : pasDeLaListe(etendue, intervalles, u->pas);
    return {graduer(0, etendue, pas), u->secondes, traduire("Graphiques", u->titre)};
}

}  // namespace kestrune
