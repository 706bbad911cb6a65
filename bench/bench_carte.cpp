// The map and the globe's coastlines: one whole map drawn at 1920 x 1080 (background and the
// tracks of a day of the sun-synchronous orbit), the tracks alone over a kept background, and
// one scene drawing (Dessin) with and without "Continents sur le globe".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "Carte.h"
#include "Cotes.h"
#include "ControleVue.h"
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

// What the dock does at a full redraw: the kept background copied into the picture's own
// memory, then every track over it.
void BM_CarteRedessinee(benchmark::State& state) {
    QtSurface surface(1920, 1080, 96, RGB(255, 255, 255));
    CadreCarte cadre = cadreCarte(1920 * 15, 1080 * 15);
    ContenuCarte contenu = journeeHeliosynchrone().contenu(&cotesTerrestres());
    contenu.pointActuel = false;  // painted over by the widget
    dessinerFondCarte(surface, cadre, contenu.cotes);
    const QImage fond = surface.image().copy();
    for (auto _ : state) {
        std::memcpy(surface.image().bits(), fond.constBits(), std::size_t(fond.sizeInBytes()));
        dessinerTraces(surface, cadre, contenu);
    }
}
BENCHMARK(BM_CarteRedessinee)->Unit(benchmark::kMillisecond);

// What the dock does during a run, ten times a second: the track's new points (those of a
// tenth of a second of a fast run: 60) drawn into the kept picture.
void BM_CarteNouveauxPoints(benchmark::State& state) {
    QtSurface surface(1920, 1080, 96, RGB(255, 255, 255));
    CadreCarte cadre = cadreCarte(1920 * 15, 1080 * 15);
    const std::vector<PointGeo>& points = journeeHeliosynchrone().courante()->points;
    dessinerFondCarte(surface, cadre, &cotesTerrestres());
    // The track cut into runs of 60 new points, each after the last point drawn before it.
    std::vector<std::vector<PointGeo>> suites;
    for (std::size_t i = 1; i < points.size(); i += 60)
        suites.emplace_back(points.begin() + std::ptrdiff_t(i - 1),
                            points.begin() + std::ptrdiff_t(std::min(points.size(), i + 60)));
    std::size_t n = 0;
    for (auto _ : state) {
        dessinerSuiteTrace(surface, cadre, suites[n], 1);
        n = (n + 1) % suites.size();
    }
}
BENCHMARK(BM_CarteNouveauxPoints)->Unit(benchmark::kMicrosecond);

// One scene drawing on a 1920 x 1080 image, coastlines on the globe (first arg 1) or not (0),
// as designed (second arg 0) or in projector mode (1).
void BM_DessinContinents(benchmark::State& state) {
    cotesTerrestres();  // read once, before the measure
    QtSurface surface(1920, 1080, Echelle{96, 1.8, 11});
    SansFenetre programme(&surface);
    programme.demarrer();
    programme.k.e.CONT = int(state.range(0));
    modeProjecteur(programme.k, int(state.range(1)));
    for (auto _ : state) Dessin(programme.k);
}
BENCHMARK(BM_DessinContinents)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
