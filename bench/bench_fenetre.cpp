// Speed of a flight in the real window (offscreen): event pass, plotting, readouts and bounded
// repaints included, next to a loop that does nothing but the event pass.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "Cas.h"
#include "Demarrage.h"
#include "Programme.h"

using namespace kestrune;

namespace {

constexpr long PAS_PAR_VOL = 50000;

struct Programme {
    Contexte k;
    std::unique_ptr<Fenetre> fenetre;
    Programme() {
        fenetre = construireFenetre(k);
        installerCas(k);
        ouvrirFenetre(*fenetre, k);
    }
};

Programme& programme() {
    static Programme p;
    return p;
}

// A circular orbit at the start-up altitude (15000 km, 4.32 km/s), geocentric trace mode: with
// the start-up view it is never hidden behind the globe, so the animation never pauses.
void BM_VolDansLaFenetre(benchmark::State& state) {
    Contexte& k = programme().k;
    Controles& ui = *k.ui;
    k.e.VALVAR[1] = 4.32;
    ui.definirValeur(Ctl::CheckTrajectoire, 1);
    k.apresPas = [](Contexte& c, const Pas& p) {
        if (p.numero == PAS_PAR_VOL) c.e.STP = 1;
    };
    for (auto _ : state) evenement(k, Ctl::CmdVar1), evenement(k, Ctl::Cmd_MA);
    k.apresPas = nullptr;
    state.SetItemsProcessed(state.iterations() * PAS_PAR_VOL);
}
BENCHMARK(BM_VolDansLaFenetre)->Unit(benchmark::kMillisecond);

// What a class sees: one revolution of the geostationary satellite (dt 2 s, 43 082 steps) in
// marker mode, pauses of the animation included, in wall-clock time.
void BM_RevolutionGeostationnaire(benchmark::State& state) {
    Contexte& k = programme().k;
    evenement(k, Ctl::MnuGeostat);
    k.ui->definirValeur(Ctl::CheckTrajectoire, 0);
    k.apresPas = [](Contexte& c, const Pas& p) {
        if (p.t >= c.e.JSD) c.e.STP = 1;
    };
    for (auto _ : state) evenement(k, Ctl::Cmd_MA);
    k.apresPas = nullptr;
    evenement(k, Ctl::mnuRaz);
}
BENCHMARK(BM_RevolutionGeostationnaire)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// The floor of every step: one event pass of the same window, idle.
void BM_PasseEvenementsSeule(benchmark::State& state) {
    Controles& ui = *programme().k.ui;
    for (auto _ : state) benchmark::DoNotOptimize(ui.passeEvenements());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PasseEvenementsSeule);

// From nothing to the window on screen: built, laid out, start-up sequence run, first picture
// drawn and painted.
void BM_OuvertureFenetre(benchmark::State& state) {
    for (auto _ : state) {
        Contexte k;
        auto fenetre = construireFenetre(k);
        installerCas(k);
        ouvrirFenetre(*fenetre, k);
        QApplication::processEvents();
        benchmark::DoNotOptimize(fenetre->grab());
    }
}
BENCHMARK(BM_OuvertureFenetre)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
