// Speed of a flight in the real window (offscreen): event pass, plotting, readouts and bounded
// repaints included, next to a loop that does nothing but the event pass. The window's client
// area is set to scale 1 (1054 x 808) or 1.8 (1897 x 1454) on an offscreen screen of 2000 x 1600.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QMenuBar>

#include "ArretVol.h"
#include "Cas.h"
#include "Demarrage.h"
#include "Initialisations.h"
#include "Programme.h"
#include "ZoneDessin.h"

using namespace kestrune;

namespace {

constexpr long PAS_PAR_VOL = 50000;

struct Programme {
    Contexte k;
    std::unique_ptr<Fenetre> fenetre;
    Programme() {
        fenetre = construireFenetre(k);
        ouvrirFenetre(*fenetre, k);
    }
};

// Made at the first benchmark that needs it, gone before the application object.
std::unique_ptr<Programme> programmeUnique;

Programme& programme() {
    if (!programmeUnique) programmeUnique = std::make_unique<Programme>();
    return *programmeUnique;
}

// The window restored and sized so that its client area is the designed one times s.
void mettreALEchelle(double s) {
    Fenetre& f = *programme().fenetre;
    f.showNormal();
    QSize client(qRound(1054 * s), qRound(808 * s));
    f.resize(client + QSize(0, f.menuBar()->height()));
    for (int i = 0; i < 100 && f.zone()->size() != client; ++i) QApplication::processEvents();
}

// A circular orbit at the start-up altitude (15000 km, 4.32 km/s), geocentric trace mode: with
// the start-up view it is never hidden behind the globe, so the animation never pauses.
void BM_VolDansLaFenetre(benchmark::State& state) {
    mettreALEchelle(state.range(0) / 10.0);
    Contexte& k = programme().k;
    Controles& ui = *k.ui;
    k.e.VALVAR[1] = 4.32;
    ui.definirValeur(Ctl::CheckTrajectoire, 1);
    banc::ArretVol arret(k, banc::apresPas(PAS_PAR_VOL));
    Initialisations(k);
    for (auto _ : state) evenement(k, Ctl::Cmd_MA);
    if (k.fin != FinVol::Arret) state.SkipWithError("the run ended before its steps");
    state.SetItemsProcessed(state.iterations() * PAS_PAR_VOL);
}
BENCHMARK(BM_VolDansLaFenetre)->Arg(10)->Arg(18)->Unit(benchmark::kMillisecond);

// What a class sees: one revolution of the geostationary satellite (dt 2 s, 43 082 steps) in
// marker mode, pauses of the animation included, in wall-clock time.
void BM_RevolutionGeostationnaire(benchmark::State& state) {
    mettreALEchelle(1);
    Contexte& k = programme().k;
    evenement(k, Ctl::MnuGeostat);
    k.ui->definirValeur(Ctl::CheckTrajectoire, 0);
    {
        banc::ArretVol arret(k, [](const Modele& c, const Pas& p) { return p.t >= c.e.JSD; });
        for (auto _ : state) evenement(k, Ctl::Cmd_MA);
    }
    evenement(k, Ctl::mnuRaz);
}
BENCHMARK(BM_RevolutionGeostationnaire)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// The floor of every step: one event pass of the same window, idle.
void BM_PasseEvenementsSeule(benchmark::State& state) {
    mettreALEchelle(state.range(0) / 10.0);
    Controles& ui = *programme().k.ui;
    for (auto _ : state) benchmark::DoNotOptimize(ui.passeEvenements());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PasseEvenementsSeule)->Arg(10)->Arg(18);

// From nothing to the window on screen: built, laid out, start-up sequence run, first picture
// drawn and painted.
void BM_OuvertureFenetre(benchmark::State& state) {
    for (auto _ : state) {
        Contexte k;
        auto fenetre = construireFenetre(k);
        ouvrirFenetre(*fenetre, k);
        QApplication::processEvents();
        benchmark::DoNotOptimize(fenetre->grab());
    }
}
BENCHMARK(BM_OuvertureFenetre)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QString ecran = QDir(QDir::tempPath()).filePath(QStringLiteral("kestrune-bench-ecran.json"));
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) {
        QFile config(ecran);
        if (config.open(QIODevice::WriteOnly)) {
            config.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 2000,
                "height": 1600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            config.close();
            qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + ecran).toUtf8());
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    programmeUnique.reset();
    return 0;
}
