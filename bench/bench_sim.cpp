// Speed of kestrune-sim's run: the vertical shot at 11.08 km/s relative to the Earth with a
// 10 s step, which climbs far out and comes back after about twenty days (some 171 000 steps),
// flown by the runner's core without CSV output, with no picture and with the PNG's picture.
#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();
