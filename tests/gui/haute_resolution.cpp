// The window on a screen that shows each logical pixel with 2 x 2 device pixels (Qt's scaling at
// 200 %): the picture is drawn at the device's resolution and shown one to one, so its dots and
// lines stay sharp. The screens are offscreen ones, configured below: the first at 200 %, a
// second one at 100 % beside it.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "Cas.h"
#include "Programme.h"
#include "Demarrage.h"
#include "DockCarte.h"
#include "ZoneDessin.h"
#endif

using namespace kestrune;

class TestHauteResolution : public QObject {
    Q_OBJECT

    Contexte k;
    std::unique_ptr<Fenetre> fenetre;

  private slots:
    void initTestCase() {
        fenetre = construireFenetre(k);
        ouvrirFenetre(*fenetre, k);
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
        QCOMPARE(fenetre->devicePixelRatioF(), 2.0);
    }

    void cleanupTestCase() { fenetre.reset(); }

    void imageALaResolutionDeLEcran() {
        QtSurface& s = fenetre->surface();
        QTRY_COMPARE(s.image().size(), fenetre->zone()->size() * 2);
        QCOMPARE(s.echelleImage().facteur, 2 * s.echelle().facteur);
    }

    // A pen 1 pixel wide at scale 1 is drawn 2 x scale device pixels wide, not a pixel of the
    // logical picture enlarged.
    void plumesALaResolutionDeLEcran() {
        QtSurface& s = fenetre->surface();
        const Echelle& e = s.echelleImage();
        s.effacer();
        s.largeurPlume(1);
        s.ligne(3000, 3000, 3000, 6000, QBColor(15));
        int y = e.pixelYEntier(4500), blancs = 0;
        for (int x = 0; x < s.image().width(); ++x)
            if ((s.image().pixel(x, y) & 0xffffff) == QBColor(15)) ++blancs;
        QCOMPARE(blancs, e.plume(1));
        QCOMPARE(e.plume(1), int(std::lround(2 * s.echelle().facteur)));
    }

    // What the screen shows is the picture itself, device pixel for device pixel.
    void montreeUnPourUn() {
        QtSurface& s = fenetre->surface();
        s.effacer();
        s.largeurPlume(1);
        for (int i = 0; i < 20; ++i) s.point(2000 + 37.0 * i, 3000 + 11.0 * i, QBColor(14));
        QApplication::processEvents();
        QRect logique(100, 150, 60, 40);
        QImage vue = fenetre->zone()->grab(logique).toImage().convertToFormat(QImage::Format_RGB32);
        QImage attendu = s.image().copy(QRect(logique.topLeft() * 2, logique.size() * 2));
        QCOMPARE(vue.size(), attendu.size());
        QVERIFY(vue == attendu);
    }

    // The map at 200 %: the missile's track drawn where it was the first time at every redraw
    // (the kept picture at the device's resolution, never scaled again by the painter).
    void carteRedessineeAuMemeEndroit() {
        auto* dock = fenetre->findChild<DockCarte*>(QStringLiteral("dockCarte"));
        QVERIFY(dock);
        dock->show();
        QTRY_VERIFY(dock->vue()->isVisible());
        evenement(k, Ctl::MenuMissile);
        evenement(k, Ctl::Cmd_MA);
        QCOMPARE(k.fin, FinVol::Impact);
        // A new size: the picture made anew, then at the widget's size again.
        VueCarte* vue = dock->vue();
        const QSize taille = vue->size();
        vue->resize(taille + QSize(1, 0));
        vue->resize(taille);
        QImage premiere = vue->grab().toImage().convertToFormat(QImage::Format_RGB32);
        dock->vue()->actualiser(true);  // the kept background copied in, the tracks over it
        QImage seconde = dock->vue()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(premiere.size(), dock->vue()->size() * 2);
        QVERIFY(premiere == seconde);
        dock->hide();
    }

    // Moved to the screen at 100 %, the window draws its picture at that screen's resolution.
    void changementDEcran() {
        QList<QScreen*> ecrans = QGuiApplication::screens();
        QCOMPARE(ecrans.size(), 2);
        fenetre->windowHandle()->setScreen(ecrans[1]);
        QTRY_COMPARE(fenetre->surface().ratio(), 1.0);
        QCOMPARE(fenetre->surface().image().size(), fenetre->zone()->size());
    }
};

int main(int argc, char** argv) {
    QString chemin = QDir(QDir::tempPath())
                         .filePath(QStringLiteral("kestrune-ecran-hd-%1.json")
                                       .arg(QCoreApplication::applicationPid()));
    QFile config(chemin);
    if (!config.open(QIODevice::WriteOnly)) return 2;
    config.write(R"({"screens": [{"name": "hd", "x": 0, "y": 0, "width": 3840, "height": 2160,
        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2},
        {"name": "simple", "x": 3840, "y": 0, "width": 1920, "height": 1080,
        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + chemin).toUtf8());
    int statut = 0;
    {
        QApplication application(argc, argv);
        TestHauteResolution essais;
        statut = QTest::qExec(&essais, argc, argv);
    }
    QFile::remove(chemin);
    return statut;
}

#include "haute_resolution.moc"
