// Reading coastline files that are not what they claim: declared at the reader's limits (or far
// beyond them) and never written, a few kilobytes on the disk. The reader answers in
// milliseconds and a few megabytes whatever the file (peak memory: /usr/bin/time -v).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "Cotes.h"
#include "CotesHostiles.h"

namespace {

using kestrune::test::FormeCotes;

void lire(benchmark::State& etat, FormeCotes forme) {
    std::string chemin = "/tmp/bench_cotes_" + std::to_string(::getpid()) + ".nc";
    if (!kestrune::test::ecrireCotesHostiles(chemin, forme)) {
        etat.SkipWithError("fichier non écrit");
        return;
    }
    for (auto _ : etat) {
        kestrune::Cotes c = kestrune::lireCotes(chemin);
        benchmark::DoNotOptimize(c);
    }
    std::remove(chemin.c_str());
}

}  // namespace

// 2^28 points declared: refused from the shape.
BENCHMARK_CAPTURE(lire, points_2_28, FormeCotes{162, 2258, std::size_t(1) << 28})
    ->Unit(benchmark::kMillisecond);
// At the limits (400 000 segments, 4 million points), all fill values: read, then given up.
BENCHMARK_CAPTURE(lire, aux_limites, FormeCotes{162, 400000, 4000000})
    ->Unit(benchmark::kMillisecond);
// The real crude file, for comparison.
static void lireCrues(benchmark::State& etat) {
    for (auto _ : etat) benchmark::DoNotOptimize(kestrune::lireCotes(kestrune::CHEMIN_COTES));
}
BENCHMARK(lireCrues)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
