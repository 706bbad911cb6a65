/*
 * Keeps the table of runs and turns its rows into text. TableResultats observes every run, passing
 * each notification on to its Enregistreur. At the launch it captures the situation from the
 * editor; at the end it fills in the end, duration, orbit, measured period and range, then appends
 * a numbered row or completes the last one when the run resumes it. champsTypes turns a row into
 * its fields with a number form the caller picks: French figures for the panel, plain numbers for
 * tabbed text, or point decimals for CSV, where texts and numbers stay apart. COLONNES_RESULTATS
 * gives the column names in the same order as the fields, and ordreAffichage reorders them for the
 * panel.
 */
#include "Resultats.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "FormeFrancaise.h"
#include "Legende.h"
#include "LigneCSV.h"
#include "Nombres.h"
#include "Traduire.h"

namespace kestrune {

namespace {

// The situation of a run at its launch: the editor's slots, the speed in the frame not given
// as the program worked it out.
LigneResultat situationDuVol(const Contexte& k) {
    const Etat& e = k.e;
    LigneResultat l;
    l.cas = nomAfficheDuCas(k);
    l.altitude = e.VALVAR[0];
    l.vitesseTerrestre = e.MDVI == 1;
    // With MDVI = 1 the Earth-relative speed is the typed slot VALVAR[2], and the geocentric one
    // is the program's VIRG converted from m/s. Otherwise VALVAR[1] is the typed geocentric speed
    // and VIRTAF the computed Earth-relative one.
    l.vitesseRG = l.vitesseTerrestre ? e.VIRG / 1000 : double(e.VALVAR[1]);  // VIRG in m/s
    l.vitesseRT = l.vitesseTerrestre ? double(e.VALVAR[2]) : e.VIRTAF;       // VIRTAF in km/s
    l.latitude = e.VALVAR[3];
    l.azimut = e.VALVAR[4];
    l.angle = e.VALVAR[5];
    l.dt = e.DT;
    l.prevision = k.prevision;
    return l;
}

// Angle at the Earth's centre between the launch point and the point reached at run time t,
// the latter turned back by the Earth's rotation since the launch, rad.
double angleAuSol(const double depart[3], const double p[3], double t, double ww) {
    // Rotating p about z by −ww·t undoes the Earth's turn since the launch. This puts the point
    // reached in the frame where the launch point, taken at t = 0, still is.
    double c = std::cos(-ww * t), s = std::sin(-ww * t);
    double q[3] = {c * p[0] - s * p[1], s * p[0] + c * p[1], p[2]};  // terrestrial frame
    double cx = depart[1] * q[2] - depart[2] * q[1];
    double cy = depart[2] * q[0] - depart[0] * q[2];
    double cz = depart[0] * q[1] - depart[1] * q[0];
    double scalaire = depart[0] * q[0] + depart[1] * q[1] + depart[2] * q[2];
    // atan2(|a×b|, a·b) gives the angle in [0, π] without normalising either vector, because their
    // lengths cancel. It also keeps precision near 0 and π, where an arccosine loses it.
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), scalaire);
}

// No separator goes before the first field, and an empty list gives an empty string.
std::string joindre(const std::vector<std::string>& champs, char separateur) {
    std::string r;
    for (std::size_t i = 0; i < champs.size(); ++i) {
        if (i) r += separateur;
        r += champs[i];
    }
    return r;
}

}  // namespace

// Example: a = 7 000 000 m and T = 5828 s give 5828² / 7000³ = 33 965 584 / 3.43e11 ≈ 9.90e-5
// s²/km³. The result is none when the orbit is not closed or a is not positive.
std::optional<double> rapportKepler(const LigneResultat& l) {
    if (!l.orbite.fermee || l.orbite.a <= 0) return std::nullopt;
    double t = l.periodeMesuree ? *l.periodeMesuree : l.orbite.periode;  // s
    double aKm = l.orbite.a / 1000;
    return t * t / (aKm * aKm * aKm);
}

namespace {
// There are 21 names, in exactly the order champsTypes builds its fields, and ordreAffichage
// indexes into this order. The names are only marked for translation here and are translated when
// colonnesResultats is called.
const char* const COLONNES_RESULTATS[] = {QT_TRANSLATE_NOOP("Resultats", "N°"),
                                          QT_TRANSLATE_NOOP("Resultats", "Cas"),
                                          QT_TRANSLATE_NOOP("Resultats", "Altitude (km)"),
                                          QT_TRANSLATE_NOOP("Resultats", "Vit./RG (km/s)"),
                                          QT_TRANSLATE_NOOP("Resultats", "Vit./RT (km/s)"),
                                          QT_TRANSLATE_NOOP("Resultats", "Latitude (°)"),
                                          QT_TRANSLATE_NOOP("Resultats", "Azimut (°)"),
                                          QT_TRANSLATE_NOOP("Resultats", "Angle (°)"),
                                          QT_TRANSLATE_NOOP("Resultats", "Vitesse donnée"),
                                          QT_TRANSLATE_NOOP("Resultats", "dt (s)"),
                                          QT_TRANSLATE_NOOP("Resultats", "Fin"),
                                          QT_TRANSLATE_NOOP("Resultats", "Durée (s)"),
                                          QT_TRANSLATE_NOOP("Resultats", "a (km)"),
                                          QT_TRANSLATE_NOOP("Resultats", "e"),
                                          QT_TRANSLATE_NOOP("Resultats", "Périgée (km)"),
                                          QT_TRANSLATE_NOOP("Resultats", "Apogée (km)"),
                                          QT_TRANSLATE_NOOP("Resultats", "Période Kepler (s)"),
                                          QT_TRANSLATE_NOOP("Resultats", "Période mesurée (s)"),
                                          QT_TRANSLATE_NOOP("Resultats", "T²/a³ (s²/km³)"),
                                          QT_TRANSLATE_NOOP("Resultats", "Portée (km)"),
                                          QT_TRANSLATE_NOOP("Resultats", "Prévision")};
}  // namespace

int nombreColonnesResultats() { return static_cast<int>(std::size(COLONNES_RESULTATS)); }

std::vector<std::string> colonnesResultats() {
    std::vector<std::string> colonnes;
    // Each call translates again, so the names follow the language in force at that call.
    for (const char* c : COLONNES_RESULTATS) colonnes.push_back(traduire("Resultats", c));
    return colonnes;
}

// An Arret with parDuree gives "Durée". Any other Arret, and every end not listed here, falls to
// "Stop".
std::string texteFin(FinVol fin, bool parDuree) {
    if (fin == FinVol::Arret && parDuree) return traduire("Resultats", "Durée");
    switch (fin) {
        case FinVol::Impact:
            return traduire("Resultats", "Impact");
        case FinVol::Depart:
            return traduire("Resultats", "Point de départ");
        default:
            return traduire("Resultats", "Stop");
    }
}

namespace {

// A number of a row written with `chiffres` significant digits (when the form rounds).
using FormeNombre = std::function<std::string(double x, int chiffres)>;

constexpr int CHIFFRES = 6;         // the figures of a run: six significant digits
constexpr int CHIFFRES_PETITS = 4;  // e and T²/a³, written with a power of ten

// A field of a row: a number as `forme` wrote it, or a text.
struct ChampResultat {
    std::string ecrit;
    bool texte = false;
};

// Returns 21 fields, one per column. e and the perigee are always written. a, the apogee and
// Kepler's period stay empty for an open orbit, and the optional figures stay empty when absent.
// The number N° goes through std::to_string, so it never takes a decimal separator.
std::vector<ChampResultat> champsTypes(const LigneResultat& l, const FormeNombre& forme) {
    const Orbite& o = l.orbite;
    auto nombre = [&](double x) { return ChampResultat{forme(x, CHIFFRES)}; };
    auto texte = [](std::string t) { return ChampResultat{std::move(t), true}; };
    auto fermee = [&](double x) { return o.fermee ? nombre(x) : ChampResultat{}; };
    auto optionnel = [&](const std::optional<double>& x, int chiffres) {
        return x ? ChampResultat{forme(*x, chiffres)} : ChampResultat{};
    };
    return {{std::to_string(l.numero)},
            texte(l.cas),
            nombre(l.altitude),
            nombre(l.vitesseRG),
            nombre(l.vitesseRT),
            nombre(l.latitude),
            nombre(l.azimut),
            nombre(l.angle),
            texte(l.vitesseTerrestre ? traduire("Resultats", "Réf.Ter.")
                                     : traduire("Resultats", "Réf.Géoc.")),
            nombre(l.dt),
            texte(texteFin(l.fin, l.finParDuree)),
            nombre(l.duree),
            fermee(o.a / 1000),
            {forme(o.e, CHIFFRES_PETITS)},
            nombre(o.perigee / 1000),
            fermee(o.apogee / 1000),
            fermee(o.periode),
            optionnel(l.periodeMesuree, CHIFFRES),
            optionnel(rapportKepler(l), CHIFFRES_PETITS),
            optionnel(l.portee, CHIFFRES),
            optionnel(l.prevision, CHIFFRES)};
}

// Drops the text flag, for the forms that write texts and numbers alike.
std::vector<std::string> champs(const LigneResultat& l, const FormeNombre& forme) {
    std::vector<std::string> r;
    for (ChampResultat& c : champsTypes(l, forme)) r.push_back(std::move(c.ecrit));
    return r;
}

}  // namespace

// formePlain ignores the digit count here, so the figures keep their full value with the separator
// d.
std::vector<std::string> champsResultat(const LigneResultat& l, char d) {
    return champs(l, [d](double x, int) { return formePlain(x, d); });
}

// nombreFrancais fits FormeNombre directly, so six or four significant digits apply as champsTypes
// asks.
std::vector<std::string> champsAffiches(const LigneResultat& l) {
    return champs(l, nombreFrancais);
}

const std::vector<int>& ordreAffichage() {
    // N°, case, altitude, speeds, a, e, periods, T²/a³, range, a lesson's prediction; then the
    // launch's other conditions, the end, the perigee and apogee.
    static const std::vector<int> ordre = {0,  1, 2, 3, 4, 12, 13, 16, 17, 18, 19,
                                           20, 5, 6, 7, 8, 9,  10, 11, 14, 15};
    // Built once on first call; the 21 indices cover each column exactly once.
    return ordre;
}

// The table reads only the recorder's measurements and last state, so no graph series are kept.
TableResultats::TableResultats() : enregistreur_(SeriesDesGraphes::Omises) {}

// The recorder hears of every run first, even one the table will not record.
void TableResultats::debutVol(Modele& k, bool reprise) {
    enregistreur_.debutVol(k, reprise);
    // A resume completes the last row only if that row still carries the remembered number. If
    // rows 1–3 exist and row 3 is deleted, back() is row 2, so the resumed run starts a fresh row.
    // vider and reprendre set the number to 0, which no row has.
    reprise_ = reprise && numeroReprenable_ != 0 && !lignes_.empty() &&
               lignes_.back().numero == numeroReprenable_;
    // A resumed run keeps enCours_ and depart_ from its first part, so the range is still measured
    // from the original launch point.
    if (reprise_) return;
    const Contexte* programme = contexteDu(k);
    // With no Contexte behind the model, the row starts blank.
    enCours_ = programme ? situationDuVol(*programme) : LigneResultat{};
    depart_[0] = k.e.XI, depart_[1] = k.e.YI, depart_[2] = k.e.ZI;
}

void TableResultats::apresPas(Modele& k, const Pas& p) { enregistreur_.apresPas(k, p); }

void TableResultats::nouvelEtatInitial(Modele& k) { enregistreur_.nouvelEtatInitial(k); }

void TableResultats::evenement(Modele& k, const Evenement& ev) {
    enregistreur_.evenement(k, ev);
}

void TableResultats::finVol(Modele& k) {
    enregistreur_.finVol(k);
    // Closing the program and an end of Aucune add or change no row.
    if (k.fin == FinVol::Fermeture || k.fin == FinVol::Aucune) return;
    // A resumed run updates the last row in place, keeping its number and launch situation.
    LigneResultat& l = reprise_ ? lignes_.back() : enCours_;
    l.fin = k.fin;
    l.duree = enregistreur_.dernier().t;
    // With no recorded step, the orbit already in the row stays.
    if (!enregistreur_.vide()) l.orbite = enregistreur_.orbiteActuelle();
    l.periodeMesuree = enregistreur_.periodeMesuree();
    // Cleared first, so a resumed run that ends other than by impact loses a range found earlier.
    l.portee.reset();
    if (k.fin == FinVol::Impact && !enregistreur_.vide()) {
        const EtatCorps& fin = enregistreur_.dernier();
        // RK times the central angle in radians gives the arc, in km. For example, 0.1 rad × 6378
        // gives 637.8 km.
        l.portee = k.e.RK * angleAuSol(depart_, fin.p, fin.t, k.e.WW);  // km
    }
    if (!reprise_) {
        // Numbers only grow, so a deleted row's number is never given again.
        l.numero = prochainNumero_++;
        lignes_.push_back(l);
    }
    // Whether new or completed, this row is the one a "Reprise" may complete next.
    numeroReprenable_ = lignes_.back().numero;
    reprise_ = false;
    if (aChange) aChange();
}

// An index out of range is ignored, and the remaining rows keep their numbers.
void TableResultats::supprimer(std::size_t indice) {
    if (indice >= lignes_.size()) return;
    lignes_.erase(lignes_.begin() + static_cast<long>(indice));
}

void TableResultats::reprendre(std::vector<LigneResultat> lignes, int prochainNumero) {
    lignes_ = std::move(lignes);
    // The next number is at least 1 and above every kept row. For example, rows 1 and 4 with
    // prochainNumero 3 give 5.
    prochainNumero_ = std::max(1, prochainNumero);
    for (const LigneResultat& l : lignes_) prochainNumero_ = std::max(prochainNumero_, l.numero + 1);
    // No kept row can be completed by a resume.
    numeroReprenable_ = 0;
}

void TableResultats::vider() {
    lignes_.clear();
    prochainNumero_ = 1;
    numeroReprenable_ = 0;
}

std::string enteteCsvResultats(FormeCSV forme) {
    LigneCSV ligne(forme);
    for (const std::string& c : colonnesResultats()) ligne.texte(c);
    return ligne.str();
}

// Each field's text flag chooses between ligne.texte and ligne.nombreEcrit. Empty fields have the
// flag off, so they go the number way.
std::string ligneCsvResultat(const LigneResultat& l, FormeCSV forme) {
    LigneCSV ligne(forme);
    auto point = [](double x, int) { return formePlain(x, '.'); };
    for (const ChampResultat& c : champsTypes(l, point))
        c.texte ? ligne.texte(c.ecrit) : ligne.nombreEcrit(c.ecrit);
    return ligne.str();
}

std::string csvResultats(const std::vector<LigneResultat>& lignes, FormeCSV forme) {
    // debutCSV(forme) comes once, before the header, and every line ends with '\n'.
    std::string r = debutCSV(forme) + enteteCsvResultats(forme) + '\n';
    for (const LigneResultat& l : lignes) r += ligneCsvResultat(l, forme) + '\n';
    return r;
}

// Unlike the CSV, nothing precedes the header, and the texts go in as they are.
std::string texteTabuleResultats(const std::vector<LigneResultat>& lignes, char decimale) {
    std::string r = joindre(colonnesResultats(), '\t') + '\n';
    for (const LigneResultat& l : lignes) r += joindre(champsResultat(l, decimale), '\t') + '\n';
    return r;
}

}  // namespace kestrune
