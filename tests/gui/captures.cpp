// Flights of three situations in the real window (offscreen), checked on the picture they leave:
// the colours each one must draw. With KESTRUNE_CAPTURES=<folder> the pictures are also saved
// there, for a look by eye and for the README.
#include <QDir>
#include <QMainWindow>
#include <QWidget>
#include <QMenuBar>
#include <QPainter>
#include <QtTest>
#include <functional>
#include <memory>
#include <new>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "Cas.h"
#include "Demarrage.h"
#include "Programme.h"
#include "SuiviPas.h"
#include "ZoneDessin.h"
#endif

using namespace kestrune;

namespace {

// Pixels of the picture in a colour.
int compter(const QImage& image, Couleur c) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == c) ++n;
    return n;
}

}  // namespace

class TestCaptures : public QObject {
    Q_OBJECT

    Contexte k;
    std::unique_ptr<Fenetre> fenetre;
    std::unique_ptr<test::SuiviPas> fin;  // stops each run after its duration

    // A fresh window; the situation is set by `preparer`, the run stopped after `duree` seconds of
    // run time (or ended by itself).
    void voler(const std::function<void()>& preparer, double duree) {
        fin.reset();
        fenetre.reset();
        k.~Contexte();  // a fresh program in the same place (a context is never copied)
        new (&k) Contexte();
        fenetre = construireFenetre(k);
        ouvrirFenetre(*fenetre, k);
        preparer();
        fin = std::make_unique<test::SuiviPas>(k);
        *fin = [duree](Contexte& c, const Pas& p) {
            if (p.t >= duree) c.e.STP = 1;
        };
        QTest::mouseClick(fenetre->widget(Ctl::Cmd_MA), Qt::LeftButton);  // returns after the run
        QCoreApplication::processEvents();
    }

    void sauver(const char* nom) {
        QByteArray dossier = qgetenv("KESTRUNE_CAPTURES");
        if (dossier.isEmpty()) return;
        QWidget* barre = fenetre->menuBar();
        QWidget* zone = fenetre->zone();
        QImage image(zone->width(), barre->height() + zone->height(), QImage::Format_RGB32);
        {
            QPainter peintre(&image);
            peintre.fillRect(image.rect(), QColor(240, 240, 240));
            peintre.drawPixmap(0, 0, barre->grab());
            peintre.drawPixmap(0, barre->height(), zone->grab());
        }
        QVERIFY(image.save(QDir(QString::fromLocal8Bit(dossier)).filePath(QString::fromUtf8(nom))));
    }

    const QImage& dessin() { return fenetre->surface().image(); }

private slots:
    // The positioning case, drawn in trace mode: the low orbit, the transfer and the
    // geostationary orbit in the two colours of the run, on black.
    void miseAPoste() {
        voler([this] {
                  evenement(k, Ctl::MnuMAPSGéo);
                  k.ui->definirValeur(Ctl::CheckTrajectoire, 1);
              },
              250000);
        QCOMPARE(QString::fromStdString(k.ui->texte(Ctl::TextMAP)),
                 QStringLiteral("Mise à poste du satellite"));
        QVERIFY(compter(dessin(), RGB(250, 0, 150)) + compter(dessin(), RGB(255, 210, 100)) > 500);
        sauver("mise-a-poste-vol.png");
    }

    // The missile with its ground track, in the terrestrial frame: light-cyan dots on the globe.
    void missileEtTraceAuSol() {
        voler([this] {
                  evenement(k, Ctl::MenuMissile);
                  k.ui->definirValeur(Ctl::HSDT, 20);  // 2 s steps
              },
              1e9);
        QCOMPARE(k.fin, FinVol::Impact);
        QVERIFY(compter(dessin(), QBColor(11)) > 100);  // ground track (and meridians)
        QVERIFY(compter(dessin(), QBColor(1)) > 1000);  // blue background
        sauver("missile-vol.png");
    }

    // The tower: the fall deviated eastwards, in yellow dots, with its ground track.
    void hypertour() {
        voler([this] { evenement(k, Ctl::Menu7pétales); }, 1e9);
        QCOMPARE(k.fin, FinVol::Impact);
        QVERIFY(compter(dessin(), QBColor(14)) > 100);
        // The last readouts are on screen: the entry into the atmosphere after 1 h 13 min.
        QCOMPARE(fenetre->texteAffiche(Ctl::TextTh), QStringLiteral(" 1 h"));
        QCOMPARE(fenetre->texteAffiche(Ctl::TextOM), QStringLiteral(" 13 min"));
        sauver("hypertour-vol.png");
    }

    // The sun-synchronous satellite in marker mode with the Earth's rotation shown, for one
    // revolution: the globe turns during the run, the marker leaves yellow dots behind it.
    void rotationTerre() {
        voler([this] {
                  evenement(k, Ctl::MnuSpothélio);
                  k.ui->definirValeur(Ctl::HSDT, 20);  // 2 s steps
                  k.ui->definirValeur(Ctl::CheckRot_Terre, 1);
              },
              5767);
        QVERIFY(k.e.ADH > 0);
        QVERIFY(compter(dessin(), QBColor(14)) > 10);
        sauver("heliosynchrone-rotation.png");
    }

    void cleanupTestCase() { fenetre.reset(); }
};

QTEST_MAIN(TestCaptures)
#include "captures.moc"
