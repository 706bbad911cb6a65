// The menu "Vue" and the dock "Carte" driven as a user would: the coastlines put on the globe
// and kept in the situation, the map shown beside the picture, following a run at a bounded
// rate, telling the coordinates under the pointer, exported as PNG.
#include <QAction>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "Cas.h"
#include "Demarrage.h"
#include "DockCarte.h"
#include "Programme.h"
#include "SituationProgramme.h"
#endif

using namespace kestrune;

class TestCarte : public QObject {
    Q_OBJECT

    std::unique_ptr<Contexte> k;
    std::unique_ptr<Fenetre> fenetre;

    QAction* entree(const char* nom) { return fenetre->findChild<QAction*>(QString::fromUtf8(nom)); }
    DockCarte* dock() { return fenetre->findChild<DockCarte*>(QStringLiteral("dockCarte")); }

  private slots:
    void init() {
        k = std::make_unique<Contexte>();
        fenetre = construireFenetre(*k);
        ouvrirFenetre(*fenetre, *k);
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
    }

    void cleanup() {
        fenetre.reset();
        k.reset();
    }

    void leMenuVueMetLesContinentsSurLeGlobe() {
        auto* menu = fenetre->findChild<QMenu*>(QStringLiteral("MnuVue"));
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("&Vue"));
        QAction* continents = entree("mnuContinents");
        QVERIFY(continents && continents->isCheckable());
        QCOMPARE(continents->text(), QStringLiteral("C&ontinents sur le globe"));
        QVERIFY(!continents->isChecked());  // unticked at start-up: the picture as designed
        QImage avant = fenetre->surface().image().copy();
        continents->trigger();
        QCOMPARE(k->e.CONT, 1);
        QVERIFY(fenetre->surface().image() != avant);
        QVERIFY(capturerSituation(*k).continents);
        continents->trigger();
        QCOMPARE(k->e.CONT, 0);
        QCOMPARE(fenetre->surface().image(), avant);
    }

    // Shown from the menu; a run is followed at most about ten times a second and its track
    // kept; the pointer's coordinates; the PNG written.
    void laCarteSuitLeVolEtSExporte() {
        QAction* carte = entree("mnuCarte");
        QVERIFY(carte);
        QVERIFY(!dock()->isVisible());
        carte->trigger();
        QVERIFY(dock()->isVisible());
        QCOMPARE(dock()->windowTitle(), QStringLiteral("Carte"));
        QVERIFY(!dock()->avertissement()->isVisible());  // the coastlines were read
        evenement(*k, Ctl::MenuMissile);
        long avant = dock()->rafraichissements();
        QElapsedTimer chrono;
        chrono.start();
        QTest::mouseClick(fenetre->widget(Ctl::Cmd_MA), Qt::LeftButton);
        long ecouleMs = chrono.elapsed();
        QCOMPARE(k->fin, FinVol::Impact);
        long faits = dock()->rafraichissements() - avant;
        QVERIFY2(faits >= 2 && faits <= ecouleMs / 100 + 3, qPrintable(QString::number(faits)));
        const TraceCarte* trace = dock()->suivi().courante();
        QVERIFY(trace && trace->points.size() > 20);

        VueCarte* vue = dock()->vue();
        QCOMPARE(vue->texteSous(QPoint(-5, -5)), QString());
        PointGeo g;
        QPoint centre(vue->width() / 2, vue->height() / 2);
        QVERIFY(vue->sousLePointeur(centre, g));
        QVERIFY(std::abs(g.lon) < 15 && std::abs(g.lat) < 10);  // the labels take the left margin
        QTest::mouseMove(vue, centre);
        QVERIFY(dock()->coordonnees()->text().contains(QStringLiteral("° N")) ||
                dock()->coordonnees()->text().contains(QStringLiteral("° S")));

        QTemporaryDir dossier;
        QString fichier = dossier.filePath(QStringLiteral("carte.png"));
        QVERIFY(dock()->enregistrerImage(fichier));
        QImage lue(fichier);
        QVERIFY(!lue.isNull() && lue.width() >= 600);
        QVERIFY(!dock()->enregistrerImage(dossier.path()));  // a folder is not overwritten
        QVERIFY(dock()->erreurEcriture().contains(QStringLiteral("dossier")));  // with the reason
    }

    // Without coastline data the map is drawn without land and says why, once, in the panel.
    void sansCotesLaCarteLeDit() {
        Cotes aucune = lireCotes("/nonexistent/binned_GSHHS_c.nc");
        QVERIFY(aucune.vide());
        DockCarte sans(*k, fenetre.get(), &aucune);
        fenetre->addDockWidget(Qt::LeftDockWidgetArea, &sans);
        sans.show();
        QVERIFY(sans.avertissement()->isVisible());
        QVERIFY(sans.avertissement()->text().contains(QStringLiteral("gmt-gshhg-low")));
        QVERIFY(sans.avertissement()->text().contains(QStringLiteral("/nonexistent/")));
        QImage image = sans.vue()->image(QSize(600, 320));
        QVERIFY(!image.isNull());
        int terre = 0;
        const QRgb sable = qRgb(236, 226, 196);
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4) terre += image.pixel(x, y) == sable ? 1 : 0;
        QCOMPARE(terre, 0);
        fenetre->removeDockWidget(&sans);
    }
};

QTEST_MAIN(TestCarte)
#include "carte.moc"
