// The cost of the vectors and the swept areas on a flight in the real window (offscreen): the
// same flight as bench_vol_carte's with nothing over the picture, then with every vector, the
// areas, and both shown (the areas' recorder at every step, the layer rebuilt and rendered at
// most twenty times a second, laid over the picture at each of its repaints).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "Figures.h"
#include "Fleches.h"
#include "VolEnFenetre.h"

using namespace kestrune;

namespace {

constexpr long PAS_PAR_VOL = 1000000;  // about two seconds, as a short run in class

// Built once and never destroyed: the window must not outlive the application object.
banc::VolEnFenetre& programme() {
    static banc::VolEnFenetre* p = new banc::VolEnFenetre(PAS_PAR_VOL);
    return *p;
}

void BM_VolAvecVecteursEtAires(benchmark::State& state) {
    banc::VolEnFenetre& p = programme();
    // 0 nothing, 1 the vectors, 2 the areas, 3 both.
    montrerVecteurs(p.k, state.range(0) & 1 ? VECTEURS_TOUS : 0);
    montrerAires(p.k, state.range(0) & 2 ? 1 : 0);
    QApplication::processEvents();
    for (auto _ : state) evenement(p.k, Ctl::Cmd_MA);
    montrerVecteurs(p.k, 0);
    montrerAires(p.k, 0);
    state.SetItemsProcessed(state.iterations() * PAS_PAR_VOL);
}
BENCHMARK(BM_VolAvecVecteursEtAires)->ArgName("figures")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
