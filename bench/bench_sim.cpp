// Speed of kestrune-sim's run: the vertical shot at 11.08 km/s relative to the Earth with a
// 10 s step, which climbs far out and comes back after about twenty days (some 171 000 steps),
// flown by the runner's core without CSV output, with no picture and with the PNG's picture.
// Then what the output costs: the geostationary satellite over 30 days (1 296 000 steps of 2 s)
// without output, with --orbit, with --csv --orbit --every 1000, and 3 days of --csv rows at
// every step, the rows written to /dev/null as kestrune-sim writes them to its output.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "QtSurface.h"
#include "Simulation.h"

using namespace kestrune;

namespace {

Situation tirVerticalLong() {
    Situation s;
    s.cas = "tir-vertical";
    s.vitesseRT = 11.08;  // km/s
    s.dt = 10;            // s
    return s;
}

void voler(benchmark::State& state, Surface* surface) {
    const Situation s = tirVerticalLong();
    long pas = 0;
    for (auto _ : state) {
        Bilan b = executer(s, surface, 1, nullptr);
        if (b.fin != FinVol::Impact) state.SkipWithError("the shot did not come back");
        pas += b.pas;
    }
    state.SetItemsProcessed(pas);  // steps per second
}

void BM_SimTirVerticalRetour(benchmark::State& state) { voler(state, nullptr); }
BENCHMARK(BM_SimTirVerticalRetour)->Unit(benchmark::kMillisecond);

void BM_SimTirVerticalRetourAvecImage(benchmark::State& state) {
    QtSurface surface(1054, 808, 96);
    voler(state, &surface);
}
BENCHMARK(BM_SimTirVerticalRetourAvecImage)->Unit(benchmark::kMillisecond);

// kestrune-sim's options for one run of the geostationary satellite.
struct Sortie {
    const char* nom;
    bool csv, orbite;
    long tous;
};
constexpr Sortie SORTIES[] = {
    {"sans sortie", false, false, 1},
    {"--orbit", false, true, 1},
    {"--csv --orbit --every 1000", true, true, 1000},
    {"--csv", true, false, 1},
};

void BM_SimGeostationnaire(benchmark::State& state) {
    const Sortie& sortie = SORTIES[state.range(0)];
    Situation s;
    s.cas = "geostationnaire";
    s.duree = static_cast<double>(state.range(1)) * 86400;  // s
    std::FILE* nul = std::fopen("/dev/null", "w");
    SuiviVol::Sortie ecrire;
    if (sortie.csv) {
        ecrire = [nul](const std::string& ligne) {
            std::fwrite(ligne.data(), 1, ligne.size(), nul);
            std::fputc('\n', nul);
        };
    }
    long pas = 0;
    for (auto _ : state) pas += executer(s, nullptr, sortie.tous, ecrire, sortie.orbite).pas;
    std::fclose(nul);
    state.SetLabel(sortie.nom);
    state.SetItemsProcessed(pas);  // steps per second
}
// Arguments: the output (SORTIES), the days of run time.
BENCHMARK(BM_SimGeostationnaire)
    ->Args({0, 30})
    ->Args({1, 30})
    ->Args({2, 30})
    ->Args({3, 3})
    ->Args({0, 3})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
