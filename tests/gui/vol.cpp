// Runs driven through the window as a user would: typed conditions, "Lance", "Stop" and
// "Reprise" clicked during the run, the window closed during a run, the mouse over the drawing.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <cstring>
#include <functional>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "Cas.h"
#include "Demarrage.h"
#include "SuiviPas.h"
#include "ZoneDessin.h"
#include "gui/Saisie.h"
#endif

using namespace kestrune;

namespace {

// After this much wall-clock time inside a run, the test acts (the run goes on meanwhile).
constexpr int ATTENTE_MS = 300;

// What a run-control button shows at one moment: enabled, background colour (palette number).
struct EtatBouton {
    bool actif;
    Couleur fond;
    bool operator==(const EtatBouton& o) const { return actif == o.actif && fond == o.fond; }
};

void bougerSouris(Fenetre& f, Qt::MouseButtons boutons, double xTwips, double yTwips) {
    const Echelle& e = f.surface().echelle();
    QPointF p(e.pixels(xTwips), e.pixels(yTwips));
    QMouseEvent evenement(QEvent::MouseMove, p, f.zone()->mapToGlobal(p), Qt::NoButton, boutons,
                          Qt::NoModifier);
    QApplication::sendEvent(f.zone(), &evenement);
}

// The program as started by main(), in a child process: a run is launched and "&Quitter" is
// chosen in the middle of it. The exit status is the event loop's.
int programmeQuitteEnPleinVol(int argc, char** argv) {
    QApplication application(argc, argv);
    Contexte k;
    auto fenetre = construireFenetre(k);
    ouvrirFenetre(*fenetre, k);
    long pas = 0;
    test::SuiviPas compte(k);
    compte = [&pas](Contexte&, const Pas&) { ++pas; };
    QTimer::singleShot(0, [&] {
        preparerOrbite(*fenetre);
        QTimer::singleShot(ATTENTE_MS, [&] { fenetre->action(Ctl::mnuQuitter)->trigger(); });
        cliquer(*fenetre, Ctl::Cmd_MA);
        std::printf("retour du vol: %s, %s pas\n",
                    k.fin == FinVol::Fermeture ? "fermeture" : "autre", pas > 0 ? "des" : "pas de");
        std::fflush(stdout);
    });
    int statut = application.exec();
    return k.volEnCours ? 3 : statut;
}

}  // namespace

class TestVol : public QObject {
    Q_OBJECT

    std::unique_ptr<Contexte> k;
    std::unique_ptr<Fenetre> fenetre;
    std::unique_ptr<test::SuiviPas> compte;  // counts the steps of the runs in `pas`
    long pas = 0;

    EtatBouton etat(Ctl c) { return {fenetre->widget(c)->isEnabled(), k->ui->fond(c)}; }

    // The background a button shows on screen, read from its picture.
    QColor couleurAffichee(Ctl c) { return fenetre->widget(c)->grab().toImage().pixelColor(3, 3); }

    void verifierBoutons(const char* moment, EtatBouton lance, EtatBouton stop,
                         EtatBouton reprise) {
        QVERIFY2(etat(Ctl::Cmd_MA) == lance, moment);
        QVERIFY2(etat(Ctl::Cmdstop) == stop, moment);
        QVERIFY2(etat(Ctl::CmdReprise) == reprise, moment);
        // Its colour when enabled, washed two thirds towards light grey when disabled.
        auto montree = [](EtatBouton e) {
            auto eteint = [&](int x) { return e.actif ? x : (x + 2 * 200) / 3; };
            return QColor(eteint(rouge(e.fond)), eteint(vert(e.fond)), eteint(bleu(e.fond)));
        };
        for (auto [c, e] : {std::pair{Ctl::Cmd_MA, lance}, std::pair{Ctl::Cmdstop, stop},
                            std::pair{Ctl::CmdReprise, reprise}}) {
            QVERIFY2(couleurAffichee(c) == montree(e), moment);
        }
    }

  private slots:
    void init() {
        k = std::make_unique<Contexte>();
        fenetre = construireFenetre(*k);
        ouvrirFenetre(*fenetre, *k);
        pas = 0;
        compte = std::make_unique<test::SuiviPas>(*k);
        *compte = [this](Contexte&, const Pas&) { ++pas; };
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
    }

    void cleanup() {
        compte.reset();
        fenetre.reset();
        k.reset();
    }

    void conditionsTapees() {
        preparerOrbite(*fenetre);
        QCOMPARE(double(k->e.VALVAR[0]), 400.0);
        QCOMPARE(double(k->e.VALVAR[1]), 7.7);
        QCOMPARE(fenetre->texteAffiche(Ctl::CmdVar0), QStringLiteral("Altitude Initiale : 400 km"));
    }

    // "Lance", "Stop" during the run, "Reprise", "Stop" again: the three buttons at each stage.
    void lanceStopReprise() {
        preparerOrbite(*fenetre);
        const Couleur blanc = QBColor(15), vertClair = QBColor(10), magenta = QBColor(13);
        bool vuEnVol = false;
        QTimer::singleShot(ATTENTE_MS, [&] {
            vuEnVol = k->volEnCours;
            verifierBoutons("en vol", {false, blanc}, {true, magenta}, {false, blanc});
            cliquer(*fenetre, Ctl::Cmdstop);
            verifierBoutons("arrêt demandé", {false, vertClair}, {true, blanc}, {true, vertClair});
        });
        cliquer(*fenetre, Ctl::Cmd_MA);
        QVERIFY(vuEnVol);
        QVERIFY(!k->volEnCours);
        QCOMPARE(k->fin, FinVol::Arret);
        QVERIFY(pas > 10);
        verifierBoutons("arrêté", {true, vertClair}, {false, blanc}, {true, vertClair});
        // The last readouts are on screen as the run ends.
        for (Ctl c : {Ctl::TextTh, Ctl::TextOM, Ctl::TextAlt, Ctl::TextVit})
            QCOMPARE(fenetre->texteAffiche(c).toStdString(), k->ui->texte(c));
        QVERIFY(!fenetre->texteAffiche(Ctl::TextAlt).isEmpty());

        const double tempsArret = k->e.TS;
        const long pasAvant = pas;
        bool vuEnReprise = false;
        QTimer::singleShot(ATTENTE_MS, [&] {
            vuEnReprise = k->volEnCours;
            verifierBoutons("reprise", {false, blanc}, {true, magenta}, {false, blanc});
            cliquer(*fenetre, Ctl::Cmdstop);
        });
        cliquer(*fenetre, Ctl::CmdReprise);
        QVERIFY(vuEnReprise);
        QVERIFY(pas > pasAvant);
        QVERIFY(k->e.TS > tempsArret);  // the resumed run went on from the saved state
        verifierBoutons("arrêté de nouveau", {true, vertClair}, {false, blanc}, {true, vertClair});
    }

    // The window closed during a run: the run returns at its next step, nothing crashes.
    void fermetureEnPleinVol_data() {
        QTest::addColumn<bool>("parLeMenu");
        QTest::newRow("case de fermeture") << false;
        QTest::newRow("menu Quitter") << true;
    }
    void fermetureEnPleinVol() {
        QFETCH(bool, parLeMenu);
        preparerOrbite(*fenetre);
        QTimer::singleShot(ATTENTE_MS, [&] {
            if (parLeMenu)
                fenetre->action(Ctl::mnuQuitter)->trigger();
            else
                fenetre->close();
        });
        cliquer(*fenetre, Ctl::Cmd_MA);
        QVERIFY(!k->volEnCours);
        QCOMPARE(k->fin, FinVol::Fermeture);
        QVERIFY(!fenetre->isVisible());
        QVERIFY(!k->ui->passeEvenements());
    }

    // The program quits in the middle of a run with status 0.
    void quitterEnPleinVolFinitAvecZero() {
        QProcess enfant;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        enfant.setProcessEnvironment(env);
        enfant.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--programme")});
        QVERIFY(enfant.waitForFinished(120000));
        QCOMPARE(enfant.exitStatus(), QProcess::NormalExit);
        QCOMPARE(enfant.exitCode(), 0);
        QVERIFY(enfant.readAllStandardOutput().contains("retour du vol: fermeture, des pas"));
    }

    // Dragging with the left button turns the view; with the right button it zooms.
    void sourisSurLeDessin() {
        const Etat& e = k->e;
        bougerSouris(*fenetre, Qt::LeftButton, e.XXI + 2700, e.YYI);
        QCOMPARE(e.AD, 90.0);
        QCOMPARE(e.AE, 0.0);
        bougerSouris(*fenetre, Qt::LeftButton, e.XXI - 1500, e.YYI - 2250);
        QCOMPARE(e.AD, -50.0);
        QCOMPARE(e.AE, -90.0);
        QCOMPARE(fenetre->zone()->cursor().shape(), Qt::ArrowCursor);
        bougerSouris(*fenetre, Qt::RightButton, e.XXI, e.YYI + 1000);
        QCOMPARE(e.HSF, 500.0);
        QCOMPARE(e.F, 2.5);
        bougerSouris(*fenetre, Qt::NoButton, e.XXI + 300, e.YYI);  // no button: the view stays
        QCOMPARE(e.AD, -50.0);
    }
};

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--programme") == 0) {
        return programmeQuitteEnPleinVol(argc, argv);
    }
    QApplication application(argc, argv);
    TestVol essais;
    return QTest::qExec(&essais, argc, argv);
}

#include "vol.moc"
