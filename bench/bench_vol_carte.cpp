// The cost of the dock "Carte" on a flight in the real window (offscreen): the same flight as
// bench_mesures' VolAvecMesures with the dock hidden (the tracks kept all the same) and shown
// (the map redrawn at most ten times a second).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "ArretVol.h"
#include "Cas.h"
#include "Demarrage.h"
#include "DockCarte.h"
#include "Initialisations.h"
#include "Programme.h"

using namespace kestrune;

namespace {

constexpr long PAS_PAR_VOL = 1000000;  // about two seconds, as a short run in class

struct Programme {
    Contexte k;
    std::unique_ptr<Fenetre> fenetre;
    DockCarte* carte = nullptr;
    std::unique_ptr<banc::ArretVol> arret;
    Programme() {
        fenetre = construireFenetre(k);
        installerCas(k);
        ouvrirFenetre(*fenetre, k);
        carte = fenetre->findChild<DockCarte*>(QStringLiteral("dockCarte"));
        // A circular orbit at the start-up altitude (15000 km, 4.32 km/s), geocentric trace
        // mode: never hidden behind the globe, so the animation never pauses.
        k.e.VALVAR[1] = 4.32;
        k.ui->definirValeur(Ctl::CheckTrajectoire, 1);
        Initialisations(k);
        arret = std::make_unique<banc::ArretVol>(k, banc::apresPas(PAS_PAR_VOL));
        evenement(k, Ctl::Cmd_MA);  // a first flight, to warm up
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
