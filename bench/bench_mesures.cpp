// The cost of the window "Mesures" on a flight in the real window (offscreen): the same flight
// as bench_fenetre's VolDansLaFenetre with the window closed (the record of the run kept all the
// same), with it open (refreshed at most ten times a second), and without any record at all.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "FenetreMesures.h"
#include "Mesures.h"
#include "VolEnFenetre.h"

using namespace kestrune;

namespace {

constexpr long PAS_PAR_VOL = 1000000;  // about two seconds, as a short run in class

struct Programme : banc::VolEnFenetre {
    SuiviMesures* suivi = nullptr;
    Programme() : VolEnFenetre(PAS_PAR_VOL) {
        suivi = dynamic_cast<SuiviMesures*>(
            fenetre->findChild<QObject*>(QStringLiteral("suiviMesures")));
    }
};

// Built once and never destroyed: the window must not outlive the application object, which
// main() destroys first.
Programme& programme() {
    static Programme* p = new Programme;
    return *p;
}

enum Mesures { Fermee, Ouverte, SansEnregistrement };

void BM_VolAvecMesures(benchmark::State& state) {
    Programme& p = programme();
    std::vector<Observateur*> observateurs = p.k.observateurs;
    if (state.range(0) == Ouverte) p.suivi->ouvrir();
    if (state.range(0) == SansEnregistrement) p.k.observateurs = {p.arret.get()};
    QApplication::processEvents();
    long rafraichis = p.suivi->fenetre() ? p.suivi->fenetre()->rafraichissements() : 0;
    for (auto _ : state) evenement(p.k, Ctl::Cmd_MA);
    if (p.suivi->fenetre()) {
        state.counters["rafraichissements"] =
            static_cast<double>(p.suivi->fenetre()->rafraichissements() - rafraichis);
        p.suivi->fermer();
    }
    p.k.observateurs = observateurs;
    state.SetItemsProcessed(state.iterations() * PAS_PAR_VOL);
}
BENCHMARK(BM_VolAvecMesures)
    ->ArgName("mesures")
    ->Arg(Fermee)
    ->Arg(Ouverte)
    ->Arg(SansEnregistrement)
    ->Unit(benchmark::kMillisecond);

// One refresh of the open window after a flight (readouts, the three graphs of some 2000 points
// each) and its painting, as the event pass of the next step does it.
void BM_RafraichissementMesures(benchmark::State& state) {
    Programme& p = programme();
    p.suivi->ouvrir();
    FenetreMesures& f = *p.suivi->fenetre();
    QApplication::processEvents();
    for (auto _ : state) {
        f.rafraichir(state.range(0) != 0);
        f.repaint();
        QApplication::processEvents();
    }
    p.suivi->fermer();
}
BENCHMARK(BM_RafraichissementMesures)
    ->ArgName("graphiques")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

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
