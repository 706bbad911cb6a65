// A sweep of 64 runs of the sun-synchronous satellite, one day of run time each (172 800 steps
// of 0.5 s), flown on one thread and on two: each run is its own program, so two cores should
// take little more than half the time of one.
#include <benchmark/benchmark.h>

#include "Balayage.h"

using namespace kestrune;

namespace {

void BM_BalayageHeliosynchrone(benchmark::State& state) {
    Situation base;
    base.cas = "heliosynchrone";
    base.duree = 86400;  // s
    std::vector<Situation> s = combinaisons(base, {lireSerie("azimuth=-10:-6:64", false)});
    int travaux = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<LigneResultat> lignes = balayer(s, false, travaux);
        if (lignes.size() != 64 || lignes.back().duree < 86400)
            state.SkipWithError("the sweep did not fly its 64 days");
    }
    state.SetItemsProcessed(state.iterations() * 64);  // runs per second
}
BENCHMARK(BM_BalayageHeliosynchrone)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
