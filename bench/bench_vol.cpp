// Speed of the flight loop without a window, next to the bare second-order step of one body,
// and the time of one scene drawing on the window's image surface.
#include <benchmark/benchmark.h>

#include <cmath>

#include "ArretVol.h"
#include "Dessin.h"
#include "Initialisations.h"
#include "QtSurface.h"
#include "SansFenetre.h"
#include "Verbes.h"

using namespace kestrune;

namespace {

constexpr long PAS_PAR_VOL = 100000;

// The bare step: position and velocity of one body under G0·RT²/r², nothing else.
void BM_PasNu(benchmark::State& state) {
    const double mu = 9.8005 * 6380000.0 * 6380000.0, h = 0.5;
    double p[3] = {6880000, 0, 0}, v[3] = {0, std::sqrt(mu / 6880000), 0};
    auto acceleration = [mu](const double q[3], double a[3]) {
        double r2 = q[0] * q[0] + q[1] * q[1] + q[2] * q[2];
        double k = mu * std::pow(r2, -1.5);
        for (int i = 0; i < 3; ++i) a[i] = -k * q[i];
    };
    for (auto _ : state) {
        double a[3], p1[3], m[3];
        acceleration(p, a);
        for (int i = 0; i < 3; ++i) p1[i] = p[i] + h * (v[i] + 0.5 * h * a[i]);
        for (int i = 0; i < 3; ++i) m[i] = (p[i] + p1[i]) / 2;
        acceleration(m, a);
        for (int i = 0; i < 3; ++i) v[i] += h * a[i], p[i] = p1[i];
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(v);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PasNu);

// The whole loop of the program on a 500 km orbit, geocentric trace mode, with the plotting,
// the readouts and the (in-memory) controls, on a surface that draws nothing.
void BM_BoucleSansFenetre(benchmark::State& state) {
    SansFenetre programme;
    programme.demarrer();
    Contexte& k = programme.k;
    k.e.VALVAR[0] = 500;
    k.e.VALVAR[1] = 7.6;
    choisir(programme.k, Option::Trajectoire, true);
    banc::ArretVol arret(k, banc::apresPas(PAS_PAR_VOL));
    for (auto _ : state) {
        k.e.MDVI = 0;
        Initialisations(k);  // the initial state of the slots set above
        lancer(programme.k);
    }
    if (k.fin != FinVol::Arret) state.SkipWithError("the run ended before its steps");
    state.SetItemsProcessed(state.iterations() * PAS_PAR_VOL);
}
BENCHMARK(BM_BoucleSansFenetre)->Unit(benchmark::kMillisecond);

// One scene drawing on the window's image (the designed client area at 96 dpi).
void BM_Dessin(benchmark::State& state) {
    QtSurface surface(1054, 808, 96);
    SansFenetre programme(&surface);
    programme.demarrer();
    for (auto _ : state) Dessin(programme.k);
}
BENCHMARK(BM_Dessin)->Unit(benchmark::kMicrosecond);

// The same on a 1920 x 1080 image with the client area at scale 1.8 (pens 1.8 times as wide).
void BM_DessinEchelle18(benchmark::State& state) {
    QtSurface surface(1920, 1080, Echelle{96, 1.8, 11});
    SansFenetre programme(&surface);
    programme.demarrer();
    for (auto _ : state) Dessin(programme.k);
}
BENCHMARK(BM_DessinEchelle18)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
