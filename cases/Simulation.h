#pragma once
// One flight of the program without a window, as the command-line runner kestrune-sim makes it:
// the situation set through the program's own controls and editor slots, the run started by a
// click on "Lance", the rows of readouts taken after every step, and the summary of the run.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Calque.h"
#include "Cas.h"
#include "Contexte.h"
#include "LigneCSV.h"
#include "Orbite.h"
#include "Reglages.h"

namespace kestrune {

class SansFenetre;
class Surface;

enum class Referentiel { DuCas, Geocentrique, Terrestre };
enum class Affichage { DuCas, Mobile, Trace };
// The ground track on the globe (terrestrial frame only): "Projection sur globe terrestre"
// (with the trajectory) or "Projection sans trajectoire" (alone).
enum class TraceSol { DuCas, Aucune, AvecTrajectoire, Seule };
// What the drawing area below the controls shows (unset: as it is).
enum class ImageVoulue { Inchangee, Globe, Carte, Graphiques };

constexpr double DUREE_DEFAUT = 2592000;  // 30 days of run time, s
// Longest run time asked for: 366 days, a year of steps of 0.1 s (316 million steps).
constexpr double DUREE_MAX = 31622400;  // s

// What a run starts from. Conditions left unset keep the values of the case, or those of the
// start-up; the view left unset stays as it is.
struct Situation {
    std::string cas;                                // runner's name of a preset case, "" for none
    std::optional<double> altitude;                 // km
    std::optional<double> vitesseRG;                // km/s, geocentric frame (MDVI = 0)
    std::optional<double> vitesseRT;                // km/s, terrestrial frame (MDVI = 1)
    std::optional<double> latitude, azimut, angle;  // degrees
    // Frame the initial speed is given in (MDVI); unset: that of the speed given, else the case's.
    Referentiel vitesseDans = Referentiel::DuCas;
    std::optional<double> dt;  // s, 0.1 to 10 in steps of 0.1 (HSDT)
    Referentiel referentiel = Referentiel::DuCas;
    Affichage affichage = Affichage::DuCas;
    TraceSol traceSol = TraceSol::DuCas;
    bool rotation = false;     // "Rotation Terre (Ref.Géoc.)" ticked (else unticked)
    bool arretDepart = false;  // "Arrêt au Pt. de Départ (Réf G.)" ticked (else unticked)
    bool continents = false;   // "Continents sur le globe" ticked (else unticked)
    std::optional<bool> projecteur;  // projector mode on or off (unset: as it is)
    ImageVoulue image = ImageVoulue::Inchangee;  // the big picture
    int vecteurs = 0;          // the vectors at the body (VECTEUR_* of Fleches.h), 0 none
    bool aires = false;        // the swept areas (geocentric frame only)
    int secteurs = 8;          // sectors of the swept areas a period, 4 to 12
    double dureeSecteurs = 0;  // s: each sector's duration when chosen (0: a period over N)
    std::optional<double> azimutVue, elevationVue;  // view control angles AD, AE, degrees
    std::optional<double> zoom;      // zoom factor F, 0.25 to 5, set as a right-button drag does
    std::optional<double> centrage;  // centring coefficient, 0.8 to 1.5 (XXM = 13500 × it)
    std::string commentaire;         // free text for the class, kept in the situation file
    double duree = DUREE_DEFAUT;     // the run is stopped after round(duree / dt) steps, s
};

// Frame of the run: 0 geocentric, 1 terrestrial (the case's when not chosen, else geocentric).
int referentielDuVol(const Situation& s);
// The settings the situation asks for beyond its case (appliquerReglages sets them).
ReglagesVoulus reglagesDe(const Situation& s);

// Sets the situation on a started program, in the order a user would in the window: the case's
// menu entry (its values exact, as in the window), the time step, the Earth's rotation, the
// frame, the conditions that differ from those in force (then Initialisations and Efface), the
// display mode, the ground track, the stop at the departure point, then the view (centring,
// angles, zoom).
void poserSituation(Contexte& k, const Situation& s);
void poserSituation(SansFenetre& programme, const Situation& s);

// What the program shows after one step.
struct Releve {
    Pas pas;
    std::string altitude;   // TextAlt, km
    std::string vitesseRG;  // TextVit, km/s
    std::string vitesseRT;  // TextVit2, km/s
    std::string message;    // TextMAP
};
Releve relever(const Modele& k, const Pas& p);

// The columns of a run's rows: t_s, x_m, y_m, z_m, vx_ms, vy_ms, vz_ms, altitude, speed_rg,
// speed_rt, message, with their French titles.
const std::vector<Colonne>& colonnesVol();
// The header of a run's rows in the form of `ligne`, with the orbit's columns when asked.
void ecrireEnteteVol(LigneCSV& ligne, bool orbite);
// One row of a run begun in `ligne` (emptied first, its memory reused): the position and velocity
// in full precision, the readouts written with `decimale` (the decimal sign they were shown
// with), the message column filled only when asked.
void ecrireLigneCSV(LigneCSV& ligne, const Releve& r, bool avecMessage, char decimale);
// The same row in the international form, the readouts as shown under the current locale.
std::string ligneCSV(const Releve& r, bool avecMessage);

// Steps a run of `duree` seconds makes with steps of `dt` seconds: round(duree / dt), at least 1.
long pasDeLaDuree(double duree, double dt);

// Follows a run as one of its observers: stops it after the steps of the duration and, with an
// output, writes one CSV row every `tous` steps (the message where it changed since the row
// before), and the last step's row at the end of the run. Only the rows written are built: the
// readouts are read, and the orbit worked out, for those steps alone, each row formatted into
// one buffer kept from row to row.
class SuiviVol : public Observateur {
  public:
    using Sortie = std::function<void(const std::string&)>;
    // The rows in the international form unless `forme` says the French spreadsheet's.
    SuiviVol(double duree, long tous, Sortie sortie, FormeCSV forme = CSV_POINT);

    void debutVol(Modele& k, bool reprise) override;
    void apresPas(Modele& k, const Pas& p) override;
    // The last step's readouts are still on screen: its row, when the rhythm of the rows left it
    // out, is written now.
    void finVol(Modele& k) override;
    // The row of the last step, when the rhythm of the rows left it out and the end of the run
    // did not write it (its window closed during the run), while the program still stands.
    void terminer();

    // The columns of colonnesOrbite() added at the end of every row (kestrune-sim --orbit).
    void ajouterOrbite() { orbite_ = true; }
    // After each row, `fermee()` says whether the output still takes rows: once it does not, no
    // more rows are made, and with `arreterLeVol` the run stops at that step (nothing else waits
    // for it).
    void surveillerSortie(std::function<bool()> fermee, bool arreterLeVol) {
        fermee_ = std::move(fermee);
        arreterSiFermee_ = arreterLeVol;
    }

    long pas() const { return pas_; }
    double temps() const { return temps_; }  // run time after the last step, s

  private:
    void ecrire(const Pas& p);
    // The first step number above n (n >= 0) whose row is written: the next multiple of tous_.
    long ligneApres(long n) const;

    double duree_;
    long tous_;
    Sortie sortie_;
    std::function<bool()> fermee_;
    bool arreterSiFermee_ = false;
    bool sortieFermee_ = false;
    bool orbite_ = false;
    // Constants of the run, worked out at its start.
    long pasMax_ = 1;        // steps of the duration
    char separateur_ = '.';  // decimal separator of the readouts
    Constantes constantes_;  // the orbit's
    const Modele* contexte_ = nullptr;
    long prochaineLigne_ = 1;  // the next step whose row is written, a multiple of tous_
    long pas_ = 0;
    double temps_ = 0;
    Pas dernier_;  // the last step, until its row is written
    bool dernierEcrit_ = true;
    Releve releve_;  // the readouts of the row being written, their memory reused
    std::string messagePrecedent_;
    LigneCSV ligne_;
};

// How a run went, read from the program at its end.
struct Bilan {
    FinVol fin = FinVol::Aucune;
    long pas = 0;
    double temps = 0;                    // run time after the last step, s
    std::string jours, heures, minutes;  // TextJ, TextTh, TextOM
    std::string altitude, vitesseRG, vitesseRT, message;
    std::vector<std::string> legende;  // the caption of the picture (legendeDuVol)
    // Measured over the run (kestrune-sim --orbit), m and s; no period before a first return.
    struct Mesures {
        double altitudeMin = 0, altitudeMax = 0;
        std::optional<double> periode, periodeKepler;
    };
    std::optional<Mesures> mesures;
    Calque calque;  // what the window would show over the picture (vectors, swept areas)
};
Bilan bilan(const Contexte& k, const SuiviVol& suivi);

// "impact", "depart" or "duration".
const char* nomFin(FinVol fin);
// The summary: NB_LIGNES_RESUME lines "key: value".
// With the measurements, NB_LIGNES_MESURES more lines follow: altitude_min_km, altitude_max_km,
// period_measured_s and period_kepler_s (empty when not measured, or when the orbit is open).
constexpr int NB_LIGNES_RESUME = 8;
constexpr int NB_LIGNES_MESURES = 4;
std::string resume(const Bilan& b);

// Sets the situation on a new program drawing on `surface` (nullptr: nowhere), flies it and
// returns how it went. With an output, the CSV header and rows go there, line by line. With
// `orbite`, the rows end with the columns of colonnesOrbite() and the run is measured.
// `suivis`: more observers of the run (the map's ground track), added after the runner's own.
// `sortieFermee`: whether the output has stopped taking rows (a reader gone): then no more
// rows, and the run stops when nothing else follows it (no surface, no more observers).
// `forme`: the rows' form, the French spreadsheet's starting with its mark (debutCSV).
// `aLaFin`: told after the run, while its program still stands (a worksheet drawn from it).
Bilan executer(const Situation& s, Surface* surface, long tous, const SuiviVol::Sortie& sortie,
               bool orbite = false, const std::vector<Observateur*>& suivis = {},
               const std::function<bool()>& sortieFermee = {}, FormeCSV forme = CSV_POINT,
               const std::function<void(Contexte&)>& aLaFin = {});

}  // namespace kestrune
