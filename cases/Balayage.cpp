/*
 * Turns sweep options of the form NAME=FROM:TO:COUNT into series of values, then into every
 * combination of initial situations, and flies them on worker threads, each run in its own
 * windowless program. lireSerie checks a series against the parameter's bounds, valeurs spreads it
 * linearly or geometrically, and combinaisons takes the product of all series over a base
 * situation. balayer shares an atomic next index, a stop flag and a mutex-guarded array of
 * finished rows between its workers and the calling thread, which hands the rows to the caller
 * strictly in situation order. Bad input is refused with std::invalid_argument.
 */
#include "Balayage.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "Cas.h"
#include "Nombres.h"
#include "OrbiteCirculaire.h"
#include "PasDeTemps.h"
#include "SansFenetre.h"
#include "Verbes.h"

namespace kestrune {

namespace {

// The bounds of one sweepable parameter; lireSerie checks both ends of a series against them and
// quotes them with the unit in its messages.
struct DescriptionParametre {
    Parametre parametre;
    const char* nom;
    double min, max;  // as the matching option of kestrune-sim takes them
    const char* unite;
};

// The order here is the order nomsParametres lists the names in.
const DescriptionParametre PARAMETRES[] = {
    {Parametre::Altitude, "altitude", 40, 40000, "km"},
    {Parametre::VitesseRG, "speed-rg", 0, 15, "km/s"},
    {Parametre::VitesseRT, "speed-rt", 0, 15, "km/s"},
    {Parametre::Latitude, "latitude", -90, 90, "degrees"},
    {Parametre::Azimut, "azimuth", -180, 180, "degrees"},
    {Parametre::Angle, "angle", -90, 90, "degrees"},
    {Parametre::Dt, "dt", 0.1, 10, "s"},
};

// Falls back to the first entry for a parameter not in the table; only used to name the parameter
// in an error message.
const DescriptionParametre& description(Parametre p) {
    for (const DescriptionParametre& d : PARAMETRES)
        if (d.parametre == p) return d;
    return PARAMETRES[0];
}

[[noreturn]] void refuser(const std::string& raison) { throw std::invalid_argument(raison); }

// Digits only, 1 to 9 of them, so atoi cannot overflow an int (at most 999999999); a sign is
// refused, and "0" passes here but is refused by lireSerie's COUNT check.
bool lireNombreDeValeurs(const std::string& texte, int& n) {
    if (texte.empty() || texte.size() > 9 || texte.find_first_not_of("0123456789") != std::string::npos)
        return false;
    n = std::atoi(texte.c_str());
    return true;
}

// Setting one initial speed clears the other and sets the frame it is given in, so a situation
// never carries both speeds.
void appliquer(Situation& s, Parametre p, double v) {
    switch (p) {
        case Parametre::Altitude: s.altitude = v; break;
        case Parametre::VitesseRG:
            s.vitesseRG = v;
            s.vitesseRT.reset();
            s.vitesseDans = Referentiel::Geocentrique;
            break;
        case Parametre::VitesseRT:
            s.vitesseRT = v;
            s.vitesseRG.reset();
            s.vitesseDans = Referentiel::Terrestre;
            break;
        case Parametre::Latitude: s.latitude = v; break;
        case Parametre::Azimut: s.azimut = v; break;
        case Parametre::Angle: s.angle = v; break;
        case Parametre::Dt: s.dt = v; break;
    }
}

}  // namespace

std::string nomsParametres() {
    std::string noms;
    for (const DescriptionParametre& d : PARAMETRES) noms += (noms.empty() ? "" : ", ") + std::string(d.nom);
    return noms;
}

// For "altitude=400:800:5", nom is "altitude", reste is "400:800:5", and the colons split it into
// FROM 400, TO 800 and COUNT 5.
Serie lireSerie(const std::string& texte, bool geometrique) {
    std::string::size_type egal = texte.find('=');
    std::string nom = texte.substr(0, egal);
    const DescriptionParametre* d = nullptr;
    for (const DescriptionParametre& p : PARAMETRES)
        if (nom == p.nom) d = &p;
    if (egal == std::string::npos || !d)
        refuser("expected NAME=FROM:TO:COUNT with NAME one of " + nomsParametres() + ", got '" +
                texte + "'");
    std::string reste = texte.substr(egal + 1);
    std::string::size_type p1 = reste.find(':');
    // The second colon is searched for only after the first; a missing one leaves p2 at npos and
    // the text is refused, and any extra colon ends up in COUNT and fails its digit check.
    std::string::size_type p2 = p1 == std::string::npos ? p1 : reste.find(':', p1 + 1);
    Serie s;
    s.parametre = d->parametre;
    s.geometrique = geometrique;
    if (p2 == std::string::npos || !lireDecimal(reste.substr(0, p1), s.de) ||
        !lireDecimal(reste.substr(p1 + 1, p2 - p1 - 1), s.a) ||
        !lireNombreDeValeurs(reste.substr(p2 + 1), s.nombre))
        refuser("expected " + nom + "=FROM:TO:COUNT (two numbers and a whole number), got '" +
                texte + "'");
    char bornes[120];
    std::snprintf(bornes, sizeof bornes, "%g to %g %s", d->min, d->max, d->unite);
    if (s.de < d->min || s.de > d->max || s.a < d->min || s.a > d->max)
        refuser(nom + ": FROM and TO from " + bornes + ", got '" + texte + "'");
    if (s.nombre < 1 || s.nombre > NOMBRE_MAX)
        refuser(nom + ": COUNT from 1 to " + std::to_string(NOMBRE_MAX) + ", got '" + texte + "'");
    // The ratio TO/FROM is raised to a fractional power, so it must be positive: 100:10000:3 gives
    // 100, 1000, 10000.
    if (geometrique && (s.de == 0 || s.a == 0 || (s.de < 0) != (s.a < 0)))
        refuser(nom + ": a geometric series needs FROM and TO of one sign, neither 0, got '" +
                texte + "'");
    // Every time step of the series on the grid, as --dt asks: none rounded silently.
    if (s.parametre == Parametre::Dt) {
        // The raw values are checked, since valeurs would round them onto the grid and hide a step
        // such as 0.15.
        for (double x : valeursBrutes(s))
            if (!surLaGrilleDuPas(x)) {
                char v[40];
                std::snprintf(v, sizeof v, "%.15g", x);
                refuser(nom + ": expected time steps from 0.1 to 10 s in steps of 0.1 s, got " +
                        v + " in '" + texte + "'");
            }
    }
    return s;
}

std::vector<double> valeurs(const Serie& s) {
    std::vector<double> v = valeursBrutes(s);
    // The time steps are on the grid (lireSerie): written as the files write them.
    if (s.parametre == Parametre::Dt)
        for (double& x : v) x = pasEcrit(dixiemesDuPas(x));
    return v;
}

// Linear example: 0:10:5 gives f = 0, 0.25, 0.5, 0.75, 1, i.e. 0, 2.5, 5, 7.5, 10; the ends are
// taken as given, not computed. With COUNT 1 only FROM is kept.
std::vector<double> valeursBrutes(const Serie& s) {
    std::vector<double> v;
    for (int i = 0; i < s.nombre; ++i) {
        double x;
        if (i == 0) {
            x = s.de;
        } else if (i == s.nombre - 1) {
            x = s.a;  // exactly the bound given
        } else {
            double f = double(i) / (s.nombre - 1);
            x = s.geometrique ? s.de * std::pow(s.a / s.de, f) : s.de + (s.a - s.de) * f;
        }
        v.push_back(x);
    }
    return v;
}

// The first series varies slowest: series of 3 and 4 values give 12 situations, the first four
// sharing the first value of the first series. No series gives the base alone.
std::vector<Situation> combinaisons(const Situation& base, const std::vector<Serie>& series) {
    long total = 1;
    for (std::size_t i = 0; i < series.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            // Both speeds count as one parameter, since appliquer clears one when it sets the
            // other.
            bool vitesses = [](Parametre a, Parametre b) {
                auto v = [](Parametre p) {
                    return p == Parametre::VitesseRG || p == Parametre::VitesseRT;
                };
                return v(a) && v(b);
            }(series[i].parametre, series[j].parametre);
            if (series[i].parametre == series[j].parametre || vitesses)
                refuser(std::string(description(series[i].parametre).nom) +
                        ": swept twice (one initial speed, in one frame)");
        }
        total *= series[i].nombre;
        // Checked after each factor, so the product is refused as soon as it passes the cap and
        // stops growing there.
        if (total > NOMBRE_MAX)
            refuser("at most " + std::to_string(NOMBRE_MAX) + " runs in a sweep");
    }
    std::vector<Situation> resultat{base};
    for (const Serie& s : series) {
        std::vector<Situation> suivant;
        std::vector<double> v = valeurs(s);
        for (const Situation& avant : resultat)
            for (double x : v) {
                suivant.push_back(avant);
                appliquer(suivant.back(), s.parametre, x);
            }
        resultat = std::move(suivant);
    }
    return resultat;
}

namespace {

// Stops the run at the first step after the sweep was stopped or interrupted.
class ArretDuBalayage : public Observateur {
  public:
    // Either may be null.
    ArretDuBalayage(const std::atomic<bool>* arret, const std::atomic<bool>* interruption)
        : arret_(arret), interruption_(interruption) {}
    // volerUneLigne attaches this observer only when there is a flag to watch.
    bool utile() const { return arret_ || interruption_; }
    // Raises k.e.STP and remembers it, so that volerUneLigne gives an empty row instead of one cut
    // short.
    void apresPas(Modele& k, const Pas&) override {
        auto vrai = [](const std::atomic<bool>* a) { return a && a->load(std::memory_order_relaxed); };
        if (vrai(arret_) || vrai(interruption_)) {
            k.e.STP = 1;
            arrete_ = true;
        }
    }
    bool arrete() const { return arrete_; }

  private:
    const std::atomic<bool>* arret_;
    const std::atomic<bool>* interruption_;
    bool arrete_ = false;
};

// The threads of a sweep stopped and joined however balayer leaves (an exception included).
class Fils {
  public:
    explicit Fils(std::atomic<bool>& arret) : arret_(arret) {}
    // Raising the stop flag before joining makes the workers leave their loop and their current
    // run at its next step.
    ~Fils() {
        arret_ = true;
        for (std::thread& f : fils_)
            if (f.joinable()) f.join();
    }
    template <class F>
    void lancer(F f) { fils_.emplace_back(f); }

  private:
    std::atomic<bool>& arret_;
    std::vector<std::thread> fils_;
};

}  // namespace

// Each call builds its own program, so concurrent calls from balayer's workers share no flight
// state. The observers are removed in the reverse order of their addition.
LigneResultat volerUneLigne(const Situation& s, bool circulaire, const std::atomic<bool>* arret,
                            const std::atomic<bool>* interruption) {
    SansFenetre programme;
    Contexte& k = programme.k;
    programme.demarrer();
    poserSituation(programme, s);
    // Applied after the situation, so the circular speed is computed from its altitude.
    if (circulaire) MenuOrbCircAlt_Click(k);
    SuiviVol duree(s.duree, 1, nullptr);
    TableResultats table;
    ArretDuBalayage arretDuBalayage(arret, interruption);
    k.ajouterObservateur(&duree);
    k.ajouterObservateur(&table);
    if (arretDuBalayage.utile()) k.ajouterObservateur(&arretDuBalayage);
    lancer(k);
    if (arretDuBalayage.utile()) k.retirerObservateur(&arretDuBalayage);
    k.retirerObservateur(&table);
    k.retirerObservateur(&duree);
    if (arretDuBalayage.arrete() || table.lignes().empty()) return LigneResultat{};
    LigneResultat l = table.lignes().front();
    // SuiviVol stops the run at its duration, and the sweep's own stop already returned above, so
    // an Arret end here means the duration was reached.
    l.finParDuree = l.fin == FinVol::Arret;  // nothing else stops a run here
    return l;
}

// A worker claims the next index with an atomic increment, flies it and stores the row under the
// lock with its ready flag. The calling thread gives rows only in index order: if row 2 finishes
// before row 1, it waits until row 1 is ready. Returns how many rows were given.
int balayer(const std::vector<Situation>& situations, bool circulaire, int travaux,
            const SuiviBalayage& suivi) {
    const int total = static_cast<int>(situations.size());
    std::vector<LigneResultat> lignes(situations.size());
    std::vector<char> pretes(situations.size(), 0);
    std::atomic<int> suivant{0};
    std::atomic<bool> arret{false};
    std::mutex verrou;
    std::condition_variable fini;
    int faites = 0;
    auto interrompu = [&] { return suivi.interruption && suivi.interruption->load(); };
    auto travailler = [&] {
        for (int i = suivant++; i < total && !arret.load() && !interrompu(); i = suivant++) {
            LigneResultat l = volerUneLigne(situations[i], circulaire, &arret, suivi.interruption);
            // A run cut short by a stop or an interruption is not stored as a result.
            if (l.numero == 0 && (arret.load() || interrompu())) break;  // stopped in flight
            l.numero = i + 1;
            std::lock_guard<std::mutex> garde(verrou);
            lignes[i] = std::move(l);
            pretes[i] = 1;
            ++faites;
            fini.notify_one();
        }
    };
    // A job count of 0 gives one thread; 8 jobs for 3 situations give 3; no situation still gives
    // one thread, which finds nothing to do.
    int n = std::clamp(travaux, 1, std::max(total, 1));
    // signalees starts below any count, so the first wait returns at once and progress 0 of total
    // is reported before any run ends.
    int donnees = 0, signalees = -1;
    // Fils joins the threads when it goes, before the vectors, mutex and condition variable they
    // use, which are declared above it.
    Fils fils(arret);  // declared after what the threads use: joined before it goes
    for (int i = 0; i < n; ++i) fils.lancer(travailler);
    {
        std::unique_lock<std::mutex> garde(verrou);
        while (donnees < total && !arret.load()) {
            // The 50 ms timeout lets an interruption be noticed even when no worker notifies.
            fini.wait_for(garde, std::chrono::milliseconds(50), [&] {
                return pretes[donnees] || faites != signalees || interrompu();
            });
            if (interrompu()) break;
            // The rows now in order, given outside the lock: the runs go on meanwhile.
            while (donnees < total && pretes[donnees] && !arret.load()) {
                // The callback runs without the lock, so workers can store rows meanwhile; a
                // callback returning false stops the sweep.
                garde.unlock();
                bool prise = !suivi.ligne || suivi.ligne(lignes[donnees]);
                garde.lock();
                ++donnees;
                if (!prise || interrompu()) arret = true;
            }
            if (faites != signalees) {
                signalees = faites;
                if (suivi.progression) {
                    garde.unlock();
                    suivi.progression(signalees, total);
                    garde.lock();
                }
            }
        }
        // Raised however the loop ended, so the workers stop claiming indices before Fils joins
        // them.
        arret = true;
    }
    return donnees;
}

// Collects the rows, in order, into a vector; only progression is forwarded to the caller.
std::vector<LigneResultat> balayer(const std::vector<Situation>& situations, bool circulaire,
                                   int travaux, const std::function<void(int, int)>& progression) {
    std::vector<LigneResultat> lignes;
    SuiviBalayage suivi;
    suivi.ligne = [&lignes](const LigneResultat& l) {
        lignes.push_back(l);
        return true;
    };
    suivi.progression = progression;
    balayer(situations, circulaire, travaux, suivi);
    return lignes;
}

// The step is the situation's own, else its named case's, else the start-up step.
double pasDuVol(const Situation& s) {
    if (s.dt) return *s.dt;
    const CasNomme* cas = s.cas.empty() ? nullptr : trouverCas(s.cas);
    if (cas && cas->dixiemesPas > 0) return pasEcrit(cas->dixiemesPas);
    return pasEcrit(DIXIEMES_PAS_DEPART);
}

// The steps of every run are added as doubles.
double pasDuBalayage(const std::vector<Situation>& situations) {
    double pas = 0;
    for (const Situation& s : situations) pas += static_cast<double>(pasDeLaDuree(s.duree, pasDuVol(s)));
    return pas;
}

}  // namespace kestrune
