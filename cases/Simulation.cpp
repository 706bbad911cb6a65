/*
 * Runs a situation to its end without a window. executer builds a SansFenetre, runs the start-up,
 * and applies the situation: its case first, then the settings worked out by reglagesDe. It then
 * writes the CSV header and attaches a SuiviVol, which writes a row every `tous` steps and stops
 * the run after the duration's step count. When orbits are asked for, an Enregistreur is attached
 * for the orbit measurements, along with the caller's own observers. After lancer, the observers
 * are detached and a Bilan is built from the displayed readouts and those measurements; resume
 * writes it as key: value lines.
 */
#include "Simulation.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Cas.h"
#include "ColonnesOrbite.h"
#include "Enregistreur.h"
#include "Figures.h"
#include "Legende.h"
#include "NombreCsv.h"
#include "Nombres.h"
#include "PasDeTemps.h"
#include "Programme.h"
#include "SansFenetre.h"
#include "Traduire.h"
#include "Verbes.h"

namespace kestrune {

// An explicit frame wins. Otherwise the case's frame is used, and geocentric when no case of that
// name is found.
int referentielDuVol(const Situation& s) {
    if (s.referentiel == Referentiel::Geocentrique) return 0;
    if (s.referentiel == Referentiel::Terrestre) return 1;
    const CasNomme* c = trouverCas(s.cas);
    return c && c->referentiel == 1 ? 1 : 0;  // the start-up frame is the geocentric one
}

namespace {

// The speed's frame (MDVI) the situation asks for, or -1 to keep the one in force.
int mdviVoulu(const Situation& s) {
    // An explicit frame wins. Otherwise a given Earth-relative speed picks MDVI 1, even when a
    // geocentric one is also given, because it is tested first.
    if (s.vitesseDans == Referentiel::Geocentrique) return 0;
    if (s.vitesseDans == Referentiel::Terrestre) return 1;
    if (s.vitesseRT) return 1;
    if (s.vitesseRG) return 0;
    return -1;
}

// DuCas maps to Inchangee, so the trace set by the case stays.
TraceVoulue traceVoulue(TraceSol t) {
    switch (t) {
        case TraceSol::Aucune: return TraceVoulue::Aucune;
        case TraceSol::AvecTrajectoire: return TraceVoulue::AvecTrajectoire;
        case TraceSol::Seule: return TraceVoulue::Seule;
        case TraceSol::DuCas: break;
    }
    return TraceVoulue::Inchangee;
}

}  // namespace

// Copies the situation's choices, absent ones included, for appliquerReglages. The time step is
// converted by dixiemesDuPas, and the image choice becomes one less than its enumerator's value.
ReglagesVoulus reglagesDe(const Situation& s) {
    ReglagesVoulus r;
    if (s.dt) r.dixiemesPas = dixiemesDuPas(*s.dt);
    r.rotation = s.rotation;
    r.referentiel = referentielDuVol(s);
    r.conditions = {s.altitude, s.vitesseRG, s.vitesseRT, s.latitude, s.azimut, s.angle};
    r.mdvi = mdviVoulu(s);
    // The case's mode, or the start-up marker mode, when not chosen.
    if (s.affichage != Affichage::DuCas) r.trajectoire = s.affichage == Affichage::Trace;
    r.trace = traceVoulue(s.traceSol);
    r.arretDepart = s.arretDepart;
    r.continents = s.continents;
    r.projecteur = s.projecteur;
    if (s.image != ImageVoulue::Inchangee) r.imagePrincipale = static_cast<int>(s.image) - 1;
    r.vecteurs = s.vecteurs;
    r.aires = s.aires;
    r.secteurs = s.secteurs;
    r.dureeSecteurs = s.dureeSecteurs;
    r.centrage = s.centrage;
    r.azimutVue = s.azimutVue;
    r.elevationVue = s.elevationVue;
    r.zoom = s.zoom;
    return r;
}

void poserSituation(Contexte& k, const Situation& s) {
    const ReglagesVoulus reglages = reglagesDe(s);
    // The case goes first and the settings after, so any choice the situation makes overrides the
    // case's.
    if (const CasNomme* c = trouverCas(s.cas)) appliquerCas(k, *c);
    appliquerReglages(k, reglages);
}

void poserSituation(SansFenetre& programme, const Situation& s) { poserSituation(programme.k, s); }

Releve relever(const Modele& k, const Pas& p) {
    const Tableau& t = k.tableau;
    return {p, t[Indicateur::Altitude], t[Indicateur::Vitesse], t[Indicateur::VitesseTerrestre],
            t[Indicateur::Message]};
}

// The order is seven numbers (t, position, velocity), three readouts and the message, as
// ecrireLigneCSV writes them.
const std::vector<Colonne>& colonnesVol() {
    static const std::vector<Colonne> colonnes = {
        {"t_s", QT_TRANSLATE_NOOP("Colonnes", "t (s)")},
        {"x_m", QT_TRANSLATE_NOOP("Colonnes", "x (m)")},
        {"y_m", QT_TRANSLATE_NOOP("Colonnes", "y (m)")},
        {"z_m", QT_TRANSLATE_NOOP("Colonnes", "z (m)")},
        {"vx_ms", QT_TRANSLATE_NOOP("Colonnes", "vx (m/s)")},
        {"vy_ms", QT_TRANSLATE_NOOP("Colonnes", "vy (m/s)")},
        {"vz_ms", QT_TRANSLATE_NOOP("Colonnes", "vz (m/s)")},
        {"altitude", QT_TRANSLATE_NOOP("Colonnes", "Altitude (km)")},
        {"speed_rg", QT_TRANSLATE_NOOP("Colonnes", "Vitesse géocentrique (km/s)")},
        {"speed_rt", QT_TRANSLATE_NOOP("Colonnes", "Vitesse terrestre (km/s)")},
        {"message", QT_TRANSLATE_NOOP("Colonnes", "Message")},
    };
    return colonnes;
}

void ecrireEnteteVol(LigneCSV& ligne, bool orbite) {
    ligne.commencer().entete(colonnesVol());
    // The orbit columns follow the flight ones, matching SuiviVol::ecrire, which appends them
    // after each row.
    if (orbite) ligne.entete(colonnesOrbite());
}

// The displayed readout texts go through ligne.lecture with the decimal separator given. When
// avecMessage is false the message cell is left empty.
void ecrireLigneCSV(LigneCSV& ligne, const Releve& r, bool avecMessage, char decimale) {
    const Pas& p = r.pas;
    ligne.commencer();
    for (double x : {p.t, p.px, p.py, p.pz, p.vx, p.vy, p.vz}) ligne.nombre(x);
    for (const std::string* lecture : {&r.altitude, &r.vitesseRG, &r.vitesseRT})
        ligne.lecture(*lecture, decimale);
    // The spreadsheet's form is read by people: its message in the language of the program; the
    // machine form keeps the program's own words.
    if (!avecMessage) {
        ligne.vide();
    } else {
        ligne.texte(ligne.pourLeTableur() ? traduire("Messages", r.message.c_str()) : r.message);
    }
}

// Uses a LigneCSV in its default form with the local decimal separator.
std::string ligneCSV(const Releve& r, bool avecMessage) {
    LigneCSV ligne;
    ecrireLigneCSV(ligne, r, avecMessage, separateurLocal());
    return ligne.str();
}

// A tous below 1 becomes 1: a row at every step, and ligneApres never takes a modulo by zero.
SuiviVol::SuiviVol(double duree, long tous, Sortie sortie, FormeCSV forme)
    : duree_(duree), tous_(tous < 1 ? 1 : tous), sortie_(std::move(sortie)), ligne_(forme) {}

void SuiviVol::debutVol(Modele& k, bool) {
    pasMax_ = pasDeLaDuree(duree_, k.e.DT);  // the step cannot change during a run
    // ligneApres(0) is tous_, so with tous = 10 the first row is step 10.
    prochaineLigne_ = ligneApres(0);
    separateur_ = separateurLocal();
    constantes_ = constantes(k.e);
    contexte_ = &k;
}

// Gives the next multiple of tous_ strictly above n. With tous_ = 10, n = 23 gives ecart 7 and so
// 30, while n = 30 gives 40. Near LONG_MAX the result is clamped.
long SuiviVol::ligneApres(long n) const {
    long ecart = tous_ - n % tous_;
    return ecart > LONG_MAX - n ? LONG_MAX : n + ecart;  // no step reaches LONG_MAX
}

void SuiviVol::apresPas(Modele& k, const Pas& p) {
    if (!contexte_) {  // followed from within a run: the rows go on at the multiples of tous_
        debutVol(k, false);
        // Starting from p.numero − 1 lets the current step itself be written when it is a
        // multiple. With tous_ = 10, step 57 gives 60 and step 60 gives 60.
        prochaineLigne_ = ligneApres(p.numero - 1);
    }
    pas_ = p.numero;
    temps_ = p.t;
    if (sortie_) {
        if (p.numero == prochaineLigne_) {
            prochaineLigne_ = ligneApres(p.numero);
            ecrire(p);
        } else {
            // The last unwritten step is kept so that finVol or terminer can still write the final
            // state.
            dernier_ = p;
            dernierEcrit_ = false;
        }
    }
    // STP = 1 asks the program to stop the run once the step count is reached, or once the output
    // has closed if stopping was asked for then.
    if (p.numero >= pasMax_ || (sortieFermee_ && arreterSiFermee_)) k.e.STP = 1;
}

// Example: 3600 s at dt = 0.1 s gives 36 000 steps. At least one step is always run.
long pasDeLaDuree(double duree, double dt) {
    // Counted, not compared with the run time: a sum of 315 million steps of 0.1 s drifts by
    // more than a step.
    return std::max(1L, std::lround(duree / dt));
}

void SuiviVol::finVol(Modele&) {
    // finVol and terminer write the last step only if it was not yet written; after one of them,
    // the other writes nothing.
    if (sortie_ && !dernierEcrit_) ecrire(dernier_);
}

void SuiviVol::terminer() {
    if (sortie_ && !dernierEcrit_) ecrire(dernier_);
}

// The row of step p, from the readouts the program shows (nothing without a program).
void SuiviVol::ecrire(const Pas& p) {
    // releve_ is a member, so its strings reuse their memory from row to row.
    if (!contexte_) return;
    const Tableau& t = contexte_->tableau;
    releve_.pas = p;
    releve_.altitude = t[Indicateur::Altitude];  // copied into the memory kept from row to row
    releve_.vitesseRG = t[Indicateur::Vitesse];
    releve_.vitesseRT = t[Indicateur::VitesseTerrestre];
    releve_.message = t[Indicateur::Message];
    // The message is written only when it differs from the previous row's. The swap then keeps it
    // as the previous message for the next row.
    ecrireLigneCSV(ligne_, releve_, releve_.message != messagePrecedent_, separateur_);
    if (orbite_) ajouterColonnesOrbite(ligne_, constantes_, p);
    sortie_(ligne_.str());
    messagePrecedent_.swap(releve_.message);
    dernierEcrit_ = true;
    // After every row the reader is checked; once it is closed, output stops for good.
    if (fermee_ && fermee_()) {  // the reader is gone: no more rows
        sortie_ = nullptr;
        sortieFermee_ = true;
    }
}

Bilan bilan(const Contexte& k, const SuiviVol& suivi) {
    const Tableau& t = k.tableau;
    Bilan b;
    b.fin = k.fin;
    b.pas = suivi.pas();
    b.temps = suivi.temps();
    b.jours = t[Indicateur::Jours];
    b.heures = t[Indicateur::Heures];
    b.minutes = t[Indicateur::Minutes];
    b.altitude = t[Indicateur::Altitude];
    b.vitesseRG = t[Indicateur::Vitesse];
    b.vitesseRT = t[Indicateur::VitesseTerrestre];
    b.message = t[Indicateur::Message];
    b.legende = legendeDuVol(k);
    return b;
}

// These words are fixed English names for the summary. An Arret reads "duration", and every other
// unlisted end reads "stop".
const char* nomFin(FinVol fin) {
    switch (fin) {
        case FinVol::Impact:
            return "impact";
        case FinVol::Depart:
            return "depart";
        case FinVol::Arret:
            return "duration";
        default:
            return "stop";
    }
}

namespace {

// The readout texts side by side, without their leading blanks: "1 J 2 h 30 min".
std::string tempsAffiche(const Bilan& b) {
    // Pieces empty after the blanks are trimmed are skipped: "", " 2 h" and "30 min" give "2 h 30
    // min".
    std::string t;
    for (const std::string* morceau : {&b.jours, &b.heures, &b.minutes}) {
        std::string m = *morceau;
        m.erase(0, m.find_first_not_of(' '));
        if (m.empty()) continue;
        if (!t.empty()) t += ' ';
        t += m;
    }
    return t;
}

}  // namespace

// The measurement lines appear only when executer recorded the orbit. The altitudes are divided by
// 1000, and an absent period leaves its value empty.
std::string resume(const Bilan& b) {
    std::string r;
    r += std::string("end: ") + nomFin(b.fin) + '\n';
    r += "steps: " + std::to_string(b.pas) + '\n';
    r += "time: " + tempsAffiche(b) + '\n';
    r += "time_s: " + nombreCsv(b.temps) + '\n';
    r += "altitude_km: " + b.altitude + '\n';
    r += "speed_rg_kms: " + b.vitesseRG + '\n';
    r += "speed_rt_kms: " + b.vitesseRT + '\n';
    r += "message: " + b.message + '\n';
    if (b.mesures) {
        auto optionnel = [](const std::optional<double>& x) { return x ? nombreCsv(*x) : ""; };
        r += "altitude_min_km: " + nombreCsv(b.mesures->altitudeMin / 1000) + '\n';
        r += "altitude_max_km: " + nombreCsv(b.mesures->altitudeMax / 1000) + '\n';
        r += "period_measured_s: " + optionnel(b.mesures->periode) + '\n';
        r += "period_kepler_s: " + optionnel(b.mesures->periodeKepler) + '\n';
    }
    return r;
}

namespace {

// Kepler's period is kept only for a closed orbit; the measured one is whatever the recorder
// found.
Bilan::Mesures mesuresDuVol(const Enregistreur& r) {
    Bilan::Mesures m;
    m.altitudeMin = r.mesures().altitudeMin();
    m.altitudeMax = r.mesures().altitudeMax();
    m.periode = r.periodeMesuree();
    Orbite o = r.orbiteActuelle();
    if (o.fermee) m.periodeKepler = o.periode;
    return m;
}

}  // namespace

Bilan executer(const Situation& s, Surface* surface, long tous, const SuiviVol::Sortie& sortie,
               bool orbite, const std::vector<Observateur*>& suivis,
               const std::function<bool()>& sortieFermee, FormeCSV forme,
               const std::function<void(Contexte&)>& aLaFin) {
    SansFenetre programme(surface);
    // The start-up runs before the situation is applied, so the situation's choices override the
    // start-up state.
    programme.demarrer();
    poserSituation(programme, s);
    if (sortie) {
        LigneCSV entete(forme);
        ecrireEnteteVol(entete, orbite);
        sortie(debutCSV(forme) + entete.str());
    }
    SuiviVol suivi(s.duree, tous, sortie, forme);
    if (orbite) suivi.ajouterOrbite();
    // The run is also stopped when the reader closes, but only if nothing else watches it, that is
    // with no surface and no extra observers.
    if (sortieFermee) suivi.surveillerSortie(sortieFermee, !surface && suivis.empty());
    programme.k.ajouterObservateur(&suivi);
    Enregistreur enregistreur(SeriesDesGraphes::Omises);  // its measurements: no graph to feed
    if (orbite) programme.k.ajouterObservateur(&enregistreur);
    for (Observateur* o : suivis) programme.k.ajouterObservateur(o);
    lancer(programme.k);
    for (Observateur* o : suivis) programme.k.retirerObservateur(o);
    // The observers are removed before terminer, so the last step is written once, after the run,
    // whatever the run delivered.
    programme.k.retirerObservateur(&suivi);
    suivi.terminer();
    Bilan b = bilan(programme.k, suivi);
    b.calque = calqueDuProgramme(programme.k);
    if (orbite) {
        programme.k.retirerObservateur(&enregistreur);
        // The recorder is removed only after the run, and the measurements are read from it then.
        b.mesures = mesuresDuVol(enregistreur);
    }
    // aLaFin sees the program before it is destroyed on return.
    if (aLaFin) aLaFin(programme.k);
    return b;
}

}  // namespace kestrune
