// One worksheet written as a PDF file from the window, after a run: its texts, the picture and
// the map drawn again as vectors, the three graphs rendered from a panel made for the page, the
// file written by the safe writer. Run it on the classroom's screen:
//   QT_QPA_PLATFORM=offscreen:configfile=tests/gui/ecran-1366x768.json build/bench/bench_fiche
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "MenuFichier.h"
#include "VolEnFenetre.h"

using namespace kestrune;

namespace {

// The flight of VolEnFenetre's circular orbit, some 2 h of run time; built once and never
// destroyed (the window must not outlive the application object, which main() destroys first).
banc::VolEnFenetre& programme() {
    static banc::VolEnFenetre* p = new banc::VolEnFenetre(15000);
    return *p;
}

void BM_FichePdf(benchmark::State& state) {
    banc::VolEnFenetre& p = programme();
    auto* menu = p.fenetre->findChild<MenuFichier*>(QStringLiteral("MenuFichier"));
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("fiche.pdf"));
    ChoixFiche choix;
    choix.paysage = state.range(0) == 1;
    choix.corrige = state.range(0) == 1;
    for (auto _ : state)
        if (!menu->enregistrerFiche(fichier, choix)) state.SkipWithError("not written");
    state.counters["octets"] = static_cast<double>(QFileInfo(fichier).size());
}
BENCHMARK(BM_FichePdf)->ArgName("paysage_corrige")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
