#include "LecturesMesures.h"

#include <algorithm>
#include <cmath>

#include "FormeFrancaise.h"
#include "Nombres.h"
#include "Traduire.h"

namespace kestrune {

namespace {

const std::string RIEN = "—";

// Rounded to a multiple of `pas` (a power of ten) and written in the French form, then the unit.
std::string arrondi(double x, double pas, const char* unite) {
    int decimales = std::max(0, static_cast<int>(-std::floor(std::log10(pas) + 0.5)));
    return decimalesFrancaises(nearest(x / pas) * pas, decimales) + unite;
}

// Two significant digits: the relative change of the energy spans many decades ("3,8 × 10⁻⁵").
std::string deuxChiffres(double x, const char* unite) {
    if (!std::isfinite(x)) return RIEN;
    if (x == 0) return "0" + std::string(unite);
    return nombreFrancais(x, 2) + unite;
}

std::string altitude(double m) { return arrondi(m / 1000, 1, " km"); }
std::string energie(double jParKg) { return arrondi(jParKg / 1e6, 0.001, " MJ/kg"); }

// Four significant digits, enough to see it constant in free flight; its jump at the last speed
// change after it ("+5,1 %").
std::string areolaire(const Enregistreur& r) {
    std::string texte = nombreFrancais(r.vitesseAreolaire() / 1e6, 4) + " km²/s";
    if (auto saut = r.sautAreolaire()) {
        std::string pourcent = nombreFrancais(100 * *saut, 2);
        if (*saut >= 0) pourcent = "+" + pourcent;
        //: %1: the relative jump of the areal speed, signed ("+5,1").
        texte += remplir(traduire("Mesures", " (%1 % à la dernière manœuvre)"), {pourcent});
    }
    return texte;
}

}  // namespace

std::string texteDuree(double secondes) {
    double s = nearest(secondes);
    // The detail is rounded to the nearest minute, as the information texts write periods.
    double toutes = nearest(s / 60);
    double jours = std::floor(toutes / 1440), reste = toutes - jours * 1440;
    double heures = std::floor(reste / 60);
    double minutes = reste - heures * 60;
    //: Days, as the readouts of the elapsed time write them.
    std::string detail =
        jours > 0 ? decimalesFrancaises(jours, 0) + traduire("Mesures", " J ") : "";
    detail += decimalesFrancaises(heures, 0) + " h " + decimalesFrancaises(minutes, 0) + " min";
    return decimalesFrancaises(s, 0) + " s (" + detail + ")";
}

std::vector<Lecture> lecturesMesures(const Enregistreur& r) {
    std::vector<Lecture> l = {
        {traduire("Mesures", "Orbite"), RIEN},
        {traduire("Mesures", "Demi-grand axe"), RIEN},
        {traduire("Mesures", "Excentricité"), RIEN},
        {traduire("Mesures", "Altitude du périgée"), RIEN},
        {traduire("Mesures", "Altitude de l'apogée"), RIEN},
        {traduire("Mesures", "Période (loi de Kepler)"), RIEN},
        {traduire("Mesures", "Inclinaison"), RIEN},
        {traduire("Mesures", "Vitesse aréolaire |r × v| / 2"), RIEN},
        {traduire("Mesures", "Énergie cinétique"), RIEN},
        {traduire("Mesures", "Énergie potentielle"), RIEN},
        {traduire("Mesures", "Énergie totale"), RIEN},
        {traduire("Mesures", "Variation de l'énergie totale"), RIEN},
        {traduire("Mesures", "Altitude la plus basse"), RIEN},
        {traduire("Mesures", "Altitude la plus haute"), RIEN},
        {traduire("Mesures", "Période mesurée"), RIEN},
    };
    if (r.vide()) return l;
    Orbite o = r.orbiteActuelle();
    l[0].valeur = o.fermee ? traduire("Mesures", "fermée (ellipse)")
                           : traduire("Mesures", "ouverte : le mobile s'échappe");
    if (o.fermee) l[1].valeur = arrondi(o.a / 1000, 1, " km");
    l[2].valeur = arrondi(o.e, 0.0001, "");
    // The osculating ellipse of a body that falls back passes below the surface: said in words.
    l[3].valeur = o.perigee < 0
                      ? traduire("Mesures", "sous la surface : l'orbite rencontre la Terre")
                      : altitude(o.perigee);
    if (o.fermee) {
        l[4].valeur = altitude(o.apogee);
        l[5].valeur = texteDuree(o.periode);
    }
    if (o.plan) l[6].valeur = arrondi(o.inclinaison, 0.01, " °");
    l[7].valeur = areolaire(r);
    l[8].valeur = energie(o.energies.cinetique);
    l[9].valeur = energie(o.energies.potentielle);
    l[10].valeur = energie(o.energies.totale);
    // Since the last speed change when there was one: the burns change it, not the calculation.
    l[11].valeur = deuxChiffres(100 * r.derive(), " %");
    if (r.manoeuvres() > 0) l[11].valeur += traduire("Mesures", " depuis la dernière manœuvre");
    l[12].valeur = altitude(r.mesures().altitudeMin());
    l[13].valeur = altitude(r.mesures().altitudeMax());
    if (auto t = r.periodeMesuree())
        l[14].valeur = texteDuree(*t);
    else if (r.manoeuvres() > 0)
        l[14].valeur = RIEN + traduire("Mesures", " (mesurée un tour après la dernière manœuvre)");
    if (r.periodeJusquAuDepart())
        l[14].libelle = traduire("Mesures", "Période mesurée (retour au départ)");
    return l;
}

}  // namespace kestrune
