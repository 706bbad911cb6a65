// The window "Mesures" driven as a user would: opened from its menu, refreshed during a run at
// a bounded rate, closed during a run without stopping it, its graphs and data saved.
#include <QAction>
#include <QChartView>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "SuiviPas.h"
#include "Cas.h"
#include "Demarrage.h"
#include "Mesures.h"
#include "Simulation.h"
#endif

using namespace kestrune;

namespace {

// After this much wall-clock time inside a run, the test acts (the run goes on meanwhile).
constexpr int ATTENTE_MS = 400;

}  // namespace

class TestMesures : public QObject {
    Q_OBJECT

    std::unique_ptr<Contexte> k;
    std::unique_ptr<test::SuiviPas> suiviPas;  // every step of the runs, for the test that sets it
    std::unique_ptr<Fenetre> fenetre;
    long pas = 0;

    SuiviMesures* suivi() {
        return dynamic_cast<SuiviMesures*>(
            fenetre->findChild<QObject*>(QStringLiteral("suiviMesures")));
    }
    void ouvrirParLeMenu() {
        auto* entree = fenetre->findChild<QAction*>(QStringLiteral("mnuFenetreMesures"));
        QVERIFY(entree);
        entree->trigger();
    }
    // A low orbit at 400 km typed into the editor: the run lasts until it is stopped.
    void preparerOrbite() {
        k->e.VALVAR[0] = 400;
        for (auto [c, v] : {std::pair{Ctl::CmdVar0, "400"}, std::pair{Ctl::CmdVar1, "7.7"}}) {
            QTest::mouseClick(fenetre->widget(c), Qt::LeftButton);
            auto* boite = qobject_cast<QLineEdit*>(fenetre->widget(Ctl::TextSaisie));
            boite->setText(QString::fromUtf8(v));
            QTest::mouseClick(fenetre->widget(Ctl::CmdValidation), Qt::LeftButton);
        }
    }
    void cliquer(Ctl c) { QTest::mouseClick(fenetre->widget(c), Qt::LeftButton); }

  private slots:
    void init() {
        k = std::make_unique<Contexte>();
        fenetre = construireFenetre(*k);
        installerCas(*k);
        ouvrirFenetre(*fenetre, *k);
        pas = 0;
        suiviPas = std::make_unique<test::SuiviPas>(*k);
        *suiviPas = [this](Contexte&, const Pas&) { ++pas; };
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
    }

    void cleanup() {
        suiviPas.reset();
        fenetre.reset();
        k.reset();
    }

    void leMenuOuvreLaFenetreACote() {
        auto* menu = fenetre->findChild<QMenu*>(QStringLiteral("mnuMesures"));
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("Me&sures"));
        QVERIFY(!suivi()->fenetre());  // built only when first opened
        ouvrirParLeMenu();
        FenetreMesures* mesures = suivi()->fenetre();
        QVERIFY(mesures && mesures->isVisible());
        QVERIFY(mesures->isWindow());
        QCOMPARE(mesures->windowTitle(), QStringLiteral("Mesures"));
        QCOMPARE(mesures->valeur(0), QStringLiteral("—"));  // nothing flown yet
    }

    // During a run the window follows it, at most about ten times a second; closed in the middle
    // of the run, the run goes on; reopened after the end, it shows the whole run.
    void suitLeVolEtSeFermeSansLArreter() {
        preparerOrbite();
        ouvrirParLeMenu();
        FenetreMesures* mesures = suivi()->fenetre();
        long avant = mesures->rafraichissements();
        QElapsedTimer chrono;
        long rafraichisEnVol = 0, pasALaFermeture = 0, pasApres = 0, ecouleMs = 0;
        bool enVolApresFermeture = false;
        QString orbiteEnVol;
        QTimer::singleShot(ATTENTE_MS, [&] {
            rafraichisEnVol = mesures->rafraichissements() - avant;
            ecouleMs = chrono.elapsed();
            orbiteEnVol = mesures->valeur(0);
            mesures->close();
            pasALaFermeture = pas;
            QTimer::singleShot(ATTENTE_MS, [&] {
                enVolApresFermeture = k->volEnCours;
                pasApres = pas;
                cliquer(Ctl::Cmdstop);
            });
        });
        chrono.start();
        cliquer(Ctl::Cmd_MA);
        QCOMPARE(k->fin, FinVol::Arret);
        QCOMPARE(orbiteEnVol, QStringLiteral("fermée (ellipse)"));
        QVERIFY(rafraichisEnVol >= 2);
        // At most one refresh every 100 ms of the run's first part, plus the one at its start.
        QVERIFY2(rafraichisEnVol <= ecouleMs / 100 + 2,
                 qPrintable(QString::number(rafraichisEnVol)));
        QVERIFY(enVolApresFermeture);
        QVERIFY(pasApres > pasALaFermeture + 100);
        QVERIFY(!mesures->isVisible());

        ouvrirParLeMenu();
        QCOMPARE(suivi()->fenetre(), mesures);  // the same window, refreshed when shown
        const Enregistreur& r = suivi()->enregistreur();
        QCOMPARE(r.dernier().t, k->e.TS);  // the run time saved after the last step
        QVERIFY(r.serie(Grandeur::Altitude).taille() > 100);
        QCOMPARE(mesures->valeur(11), QStringLiteral("400 km"));  // lowest altitude: the launch
    }

    // Under the readouts, a remark points to the notes for the teacher when the figures come from
    // a simplification: here the gravity of a launch at rest on the turning Earth, 35 785 km up,
    // with the terrestrial frame shown.
    void remarqueSousLesLectures() {
        ouvrirParLeMenu();
        FenetreMesures* mesures = suivi()->fenetre();
        auto* etiquette = mesures->findChild<QLabel*>(QStringLiteral("remarque"));
        QVERIFY(etiquette && !etiquette->isVisible());
        Situation s;
        s.altitude = 35785, s.vitesseRT = 0, s.referentiel = Referentiel::Terrestre;
        poserSituation(*k, s);
        *suiviPas = [this](Contexte&, const Pas& p) {
            if (p.numero == 10) cliquer(Ctl::Cmdstop);
        };
        cliquer(Ctl::Cmd_MA);
        mesures->rafraichir(false);
        QVERIFY2(mesures->remarque().startsWith(QStringLiteral("Pesanteur de 9")),
                 qPrintable(mesures->remarque()));
        QVERIFY(mesures->remarque().endsWith(QStringLiteral("Notes pour l'enseignant.")));
        QVERIFY(etiquette->isVisible());
        cliquer(Ctl::CmdEfface);
        mesures->rafraichir(false);
        QVERIFY(!etiquette->isVisible());
    }

    // From a range of a few metres to one of 600 000 km between two refreshes: each axis keeps
    // about five graduations, also while it changes (an interval left from the small range over
    // the large one would lay out millions of graduations).
    void lesGraduationsSuiventLEchelle() {
        Enregistreur r;
        k->e.XI = k->e.RT + 1000;  // 1 km up, at rest
        r.debutVol(*k, false);
        FenetreMesures mesures(r, nullptr);
        mesures.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mesures));
        double pire = 0;  // most graduations an axis has had at any moment
        for (QChartView* vue : mesures.findChildren<QChartView*>()) {
            for (QAbstractAxis* a : vue->chart()->axes()) {
                auto* axe = qobject_cast<QValueAxis*>(a);
                QVERIFY(axe);
                auto compter = [axe, &pire] {
                    if (axe->tickType() != QValueAxis::TicksDynamic) return;
                    pire = std::max(pire, (axe->max() - axe->min()) / axe->tickInterval());
                };
                connect(axe, &QValueAxis::rangeChanged, this, compter);
                connect(axe, &QValueAxis::tickIntervalChanged, this, compter);
                connect(axe, &QValueAxis::tickTypeChanged, this, compter);
            }
        }
        Pas p{1, 0.5, k->e.RT + 1001, 0, 0, 0, 0, 0};
        r.apresPas(*k, p);
        mesures.rafraichir();
        p = Pas{2, 1.7e6, k->e.RT + 6e8, 0, 0, 0, 0, 0};
        r.apresPas(*k, p);
        mesures.rafraichir();
        QVERIFY(pire >= 2);
        QVERIFY2(pire <= 12, qPrintable(QString::number(pire)));
    }

    void enregistreLesGraphiquesEtLesDonnees() {
        preparerOrbite();
        ouvrirParLeMenu();
        QTimer::singleShot(ATTENTE_MS, [&] { cliquer(Ctl::Cmdstop); });
        cliquer(Ctl::Cmd_MA);
        FenetreMesures* mesures = suivi()->fenetre();
        QTemporaryDir dossier;
        QString png = dossier.filePath(QStringLiteral("mesures.png"));
        QString csv = dossier.filePath(QStringLiteral("mesures.csv"));
        QVERIFY(mesures->enregistrerImage(png));
        QImage image(png);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), mesures->imageDesGraphiques().size());
        QVERIFY(mesures->enregistrerDonnees(csv));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QList<QByteArray> lignes = f.readAll().split('\n');
        QVERIFY(lignes.front().startsWith("t_altitude_s,altitude_km,"));
        QCOMPARE(lignes.at(1).left(6), QByteArray("0,400,"));  // the launch, a point as separator
        QVERIFY(lignes.size() > 100);
        QVERIFY(!mesures->enregistrerDonnees(dossier.filePath(QStringLiteral("absent/x.csv"))));
    }
};

QTEST_MAIN(TestMesures)
#include "mesures.moc"
