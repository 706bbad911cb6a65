// The map and the globe's coastlines: one whole map drawn at 1920 x 1080 (background and the
// tracks of a day of the sun-synchronous orbit), the tracks alone over a kept background, and
// one scene drawing (Dessin) with and without "Continents sur le globe".
#include <benchmark/benchmark.h>

#include "Carte.h"
#include "Cotes.h"
#include "Dessin.h"
#include "QtSurface.h"
#include "SansFenetre.h"
#include "Simulation.h"
#include "SuiviCarte.h"

using namespace kestrune;

namespace {

// The tracks of one day of the sun-synchronous satellite, as the map keeps them.
const SuiviCarte& journeeHeliosynchrone() {
    static SuiviCarte suivi = [] {
        SuiviCarte s;
        Situation situation;
        situation.cas = "heliosynchrone";
        situation.duree = 86400;
        executer(situation, nullptr, 1, {}, false, {&s});
        return s;
    }();
    return suivi;
}

void BM_CarteEntiere(benchmark::State& state) {
    QtSurface surface(1920, 1080, 96, RGB(255, 255, 255));
    CadreCarte cadre = cadreCarte(1920 * 15, 1080 * 15);
    ContenuCarte contenu = journeeHeliosynchrone().contenu(&cotesTerrestres());
    for (auto _ : state) dessinerCarte(surface, cadre, contenu);
    state.counters["points"] = double(contenu.courante->points.size());
}
BENCHMARK(BM_CarteEntiere)->Unit(benchmark::kMillisecond);

void BM_CarteTracesSurFondGarde(benchmark::State& state) {
    QtSurface surface(1920, 1080, 96, RGB(255, 255, 255));
    CadreCarte cadre = cadreCarte(1920 * 15, 1080 * 15);
    ContenuCarte contenu = journeeHeliosynchrone().contenu(&cotesTerrestres());
    dessinerFondCarte(surface, cadre, contenu.cotes);
    QImage fond = surface.image();
    for (auto _ : state) {
        surface.image() = fond;
        dessinerTraces(surface, cadre, contenu);
    }
}
BENCHMARK(BM_CarteTracesSurFondGarde)->Unit(benchmark::kMillisecond);

// One scene drawing on a 1920 x 1080 image, coastlines on the globe (arg 1) or not (arg 0).
void BM_DessinContinents(benchmark::State& state) {
    cotesTerrestres();  // read once, before the measure
    QtSurface surface(1920, 1080, Echelle{96, 1.8, 11});
    SansFenetre programme(&surface);
    programme.demarrer();
    programme.k.e.CONT = int(state.range(0));
    for (auto _ : state) Dessin(programme.k);
}
BENCHMARK(BM_DessinContinents)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
