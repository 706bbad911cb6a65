// The cost of the dock "Carte" on a flight in the real window (offscreen): the same flight as
// bench_mesures' VolAvecMesures with the dock hidden (the tracks kept all the same) and shown
// (the map redrawn at most ten times a second).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "DockCarte.h"
#include "VolEnFenetre.h"

using namespace kestrune;

namespace {

constexpr long PAS_PAR_VOL = 1000000;  // about two seconds, as a short run in class

struct Programme : banc::VolEnFenetre {
    DockCarte* carte = nullptr;
    Programme() : VolEnFenetre(PAS_PAR_VOL) {
        carte = fenetre->findChild<DockCarte*>(QStringLiteral("dockCarte"));
    }
};

// Built once and never destroyed: the window must not outlive the application object.
Programme& programme() {
    static Programme* p = new Programme;
    return *p;
}

void BM_VolAvecCarte(benchmark::State& state) {
    Programme& p = programme();
    p.carte->setVisible(state.range(0) != 0);
    QApplication::processEvents();
    long avant = p.carte->rafraichissements();
    for (auto _ : state) evenement(p.k, Ctl::Cmd_MA);
    state.counters["rafraichissements"] = double(p.carte->rafraichissements() - avant);
    p.carte->hide();
    state.SetItemsProcessed(state.iterations() * PAS_PAR_VOL);
}
BENCHMARK(BM_VolAvecCarte)->ArgName("carte")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
