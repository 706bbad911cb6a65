// The window "Mesures" driven as a user would: opened from its menu, refreshed during a run at
// a bounded rate, closed during a run without stopping it, its graphs and data saved.
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QDockWidget>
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
#include "Disposition.h"
#include "Mesures.h"
#include "ZoneDessin.h"
#include "Simulation.h"
#include "Initialisations.h"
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
        QDockWidget* dock = suivi()->dock();
        QCOMPARE(dock->windowTitle(), QStringLiteral("Mesures"));
        QVERIFY(!dock->isFloating());
        QCOMPARE(fenetre->dockWidgetArea(dock), Qt::RightDockWidgetArea);
        QCOMPARE(mesures->valeur(0), QStringLiteral("—"));  // nothing flown yet
        auto* entree = fenetre->findChild<QAction*>(QStringLiteral("mnuFenetreMesures"));
        QVERIFY(entree->isChecked());
        // The picture takes the room left beside the panel: both whole, side by side.
        QRect zone(fenetre->zone()->mapTo(fenetre.get(), QPoint(0, 0)), fenetre->zone()->size());
        QRect panneau(dock->mapTo(fenetre.get(), QPoint(0, 0)), dock->size());
        QVERIFY(!zone.intersects(panneau));
        QTRY_VERIFY(fenetre->surface().echelle().pixels(PLACE_FENETRE.largeur) <=
                    fenetre->zone()->width());
        // Échap inside the panel closes it; the menu entry opens it again and closes it.
        auto* bouton = mesures->findChild<QWidget*>(QStringLiteral("enregistrerDonnees"));
        bouton->setFocus();
        QTest::keyClick(bouton, Qt::Key_Escape);
        QVERIFY(!dock->isVisible());
        QVERIFY(!entree->isChecked());
        entree->trigger();
        QVERIFY(dock->isVisible());
        entree->trigger();
        QVERIFY(!dock->isVisible());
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
            suivi()->fermer();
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
        QCOMPARE(mesures->valeur(12), QStringLiteral("400 km"));  // lowest altitude: the launch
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
        cliquer(Ctl::CmdEfface);  // the picture only: the run's figures and their remark stay
        mesures->rafraichir(false);
        QVERIFY(etiquette->isVisible());
        Initialisations(*k);  // a new initial state: they go
        mesures->rafraichir(false);
        QVERIFY(!etiquette->isVisible());
    }

    // From a range of a few metres to one of 600 000 km between two refreshes: each axis keeps a
    // handful of round graduations, French labels, never in e-notation, and starts at 0.
    void lesGraduationsSuiventLEchelle() {
        Enregistreur r;
        k->e.XI = k->e.RT + 1000;  // 1 km up, at rest
        r.debutVol(*k, false);
        FenetreMesures mesures(r, nullptr);
        mesures.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mesures));
        auto verifier = [&](double altitudeHaute) {
            for (QChartView* vue : mesures.vues()) {
                QVERIFY(vue->chart()->localizeNumbers());
                for (QAbstractAxis* a : vue->chart()->axes()) {
                    auto* axe = qobject_cast<QValueAxis*>(a);
                    QVERIFY(axe);
                    QCOMPARE(axe->tickType(), QValueAxis::TicksDynamic);
                    double n = (axe->max() - axe->min()) / axe->tickInterval();
                    QVERIFY2(n >= 2 && n <= 8, qPrintable(QString::number(n)));
                    QVERIFY(axe->labelFormat().endsWith('f'));  // never e-notation
                }
            }
            auto* altitude =
                qobject_cast<QValueAxis*>(mesures.vues()[0]->chart()->axes(Qt::Vertical).front());
            QCOMPARE(altitude->min(), 0.0);
            QCOMPARE(altitude->max(), altitudeHaute);
        };
        Pas p{1, 0.5, k->e.RT + 1001, 0, 0, 0, 0, 0};
        r.apresPas(*k, p);
        mesures.rafraichir();
        verifier(1.5);
        p = Pas{2, 1.7e6, k->e.RT + 6e8, 0, 0, 0, 0, 0};
        r.apresPas(*k, p);
        mesures.rafraichir();
        verifier(600000);
        mesures.ajusterAuxValeurs(true);  // zoomed on the data: no longer from 0
        auto* altitude =
            qobject_cast<QValueAxis*>(mesures.vues()[0]->chart()->axes(Qt::Vertical).front());
        QVERIFY(altitude->min() >= 0);
    }

    // Escape just above the speed of escape: the total energy, a few tenths of a MJ/kg, drawn
    // over the line E = 0, and zoomed on when "Ajuster aux valeurs" is ticked. A speed change
    // is written beside its line, its whole text shown near the line.
    void laTotaleAuDessusDeZeroEtLesMarquesEcrites() {
        Enregistreur r;
        double r0 = k->e.RT + 1e6;  // 1000 km up
        k->e.XI = r0, k->e.YI = k->e.ZI = 0;
        k->e.VXI = k->e.VZI = 0, k->e.VYI = 10450;  // m/s, just above escape
        r.debutVol(*k, false);
        for (long i = 1; i <= 200; ++i) {
            if (i == 100) r.evenement(*k, Evenement{true, "V + (+5 %)"});
            Pas p{i, 10.0 * i, r0 + 10.0 * i, 0, 0, 0, 10450, 0};
            r.apresPas(*k, p);
        }
        double totale = r.serie(Grandeur::Totale).maximum();  // MJ/kg
        QVERIFY2(totale > 0.1 && totale < 2, qPrintable(QString::number(totale)));
        FenetreMesures mesures(r, nullptr);
        mesures.resize(500, 800);
        mesures.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mesures));
        QChart* chart = mesures.vues()[2]->chart();
        QList<QAbstractSeries*> series = chart->series();
        QCOMPARE(series.front()->name(), QStringLiteral("E = 0"));  // under every curve
        int iTotale = -1;
        for (int i = 0; i < series.size(); ++i)
            if (series[i]->name() == QStringLiteral("Totale")) iTotale = i;
        QVERIFY(iTotale > 0);
        auto* axe = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).front());
        QVERIFY(axe->max() > 30);  // the kinetic energy in view
        mesures.ajusterAuxValeurs(true);
        QVERIFY(axe->min() <= 0);
        QVERIFY(axe->max() >= totale);
        QVERIFY2(axe->max() < 4 * totale, qPrintable(QString::number(axe->max())));
        // The marker at 1000 s (the axis in minutes): its words on the plot, its text within a few pixels of it.
        const MarquesGraphique& marques = mesures.marquesEnergies();
        QCOMPARE(marques.etiquettesEcrites(), std::vector<QString>{QStringLiteral("V + (+5 %)")});
        QPointF ligne = chart->mapToPosition(QPointF(1000 / 60.0, axe->min() / 2 + axe->max() / 2),
                                             series.front());
        QPoint dansLaVue = mesures.vues()[2]->mapFromScene(chart->mapToScene(ligne));
        QCOMPARE(marques.texteAuPointeur(dansLaVue + QPointF(5, 40)), QStringLiteral("V + (+5 %)"));
        QCOMPARE(marques.texteAuPointeur(dansLaVue + QPointF(60, 0)), QString());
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
        // A printable size whatever the panel's: 1600 wide, at least 1200 high with the caption.
        QCOMPARE(image.width(), 1600);
        QVERIFY(image.height() >= 1200);
        QVERIFY(mesures->legende);
        QVERIFY(mesures->enregistrerDonnees(csv));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QList<QByteArray> lignes = f.readAll().split('\n');
        QVERIFY(lignes.front().startsWith("\xEF\xBB\xBFt (s);Altitude (km);"));
        QCOMPARE(lignes.at(1).left(8), QByteArray("0;400;7,"));  // the launch, for a spreadsheet
        QVERIFY(lignes.size() > 100);
        QVERIFY(mesures->enregistrerDonnees(csv, CSV_POINT));
        f.close();
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readLine().startsWith("t (s),Altitude (km),"));
        QCOMPARE(f.readLine().left(8), QByteArray("0,400,7."));
        // The picture has its caption band below the graphs.
        QImage avecLegende(png);
        QVERIFY(avecLegende.height() > mesures->findChild<QWidget*>(QStringLiteral("graphiques"))->height());
        QVERIFY(!mesures->enregistrerDonnees(dossier.filePath(QStringLiteral("absent/x.csv"))));
    }
};

QTEST_MAIN(TestMesures)
#include "mesures.moc"
