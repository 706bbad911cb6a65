// The client area at the scale of the window: the scale chosen for a size, the controls and their
// fonts at scales 0.7, 1 and 1.8, the mouse in twips at every scale, a resize during a run, and a
// picture that never grows beyond the screen. The screen here is a 2000 x 1600 one (offscreen,
// configured below), large enough for the client area at scale 1.8.
#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QtTest>
#include <array>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "SuiviPas.h"
#include "Cas.h"
#include "Demarrage.h"
#include "Disposition.h"
#include "Programme.h"
#include "Projection.h"
#include "ZoneDessin.h"
#endif

using namespace kestrune;

namespace {

constexpr int LARGEUR_ECRAN = 2000, HAUTEUR_ECRAN = 1600;
// The designed client area, twips, and in pixels at scale 1 (96 dpi).
constexpr double LARGEUR_TWIPS = 15810, HAUTEUR_TWIPS = 12120;
constexpr double LARGEUR_UN = 1054, HAUTEUR_UN = 808;

void bougerSouris(Fenetre& f, Qt::MouseButtons boutons, QPointF p) {
    QMouseEvent evenement(QEvent::MouseMove, p, f.zone()->mapToGlobal(p), Qt::NoButton, boutons,
                          Qt::NoModifier);
    QApplication::sendEvent(f.zone(), &evenement);
}

// A low orbit: the body never comes down, the run lasts until it is stopped.
void preparerOrbite(Contexte& k) {
    k.e.VALVAR[0] = 400;
    k.e.VALVAR[1] = 7.7;
    evenement(k, Ctl::CmdVar1);
}

}  // namespace

class TestEchelle : public QObject {
    Q_OBJECT

    std::unique_ptr<Contexte> k;
    std::unique_ptr<test::SuiviPas> suivi;  // every step of the runs, for the test that sets it
    std::unique_ptr<Fenetre> fenetre;

    const Echelle& echelle() { return fenetre->surface().echelle(); }

    // The window restored and sized so that its client area is the designed one times s.
    bool mettreALEchelle(double s) {
        fenetre->showNormal();
        QSize client(qRound(LARGEUR_UN * s), qRound(HAUTEUR_UN * s));
        fenetre->resize(client + QSize(0, fenetre->menuBar()->height()));
        return QTest::qWaitFor([&] { return fenetre->zone()->size() == client; }) &&
               std::abs(echelle().facteur - s) < 0.002;
    }

  private slots:
    void init() {
        k = std::make_unique<Contexte>();
        fenetre = construireFenetre(*k);
        ouvrirFenetre(*fenetre, *k);
        suivi = std::make_unique<test::SuiviPas>(*k);
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
    }

    void cleanup() {
        suivi.reset();
        fenetre.reset();
        k.reset();
    }

    // The largest scale that fits, the aspect kept, the spare strip split left and right.
    void echelleChoisie_data() {
        QTest::addColumn<double>("largeur");
        QTest::addColumn<double>("hauteur");
        QTest::addColumn<double>("facteur");
        QTest::addColumn<double>("origine");
        QTest::newRow("comme dessinée") << 1054.0 << 808.0 << 1.0 << 0.0;
        QTest::newRow("double") << 2108.0 << 1616.0 << 2.0 << 0.0;
        QTest::newRow("projecteur 1024 x 768") << 1024.0 << 710.0 << 710 / 808.0 << 48.0;
        QTest::newRow("portable 1366 x 768") << 1366.0 << 710.0 << 710 / 808.0 << 219.0;
        QTest::newRow("1920 x 1080 à 150 %") << 1280.0 << 666.0 << 666 / 808.0 << 205.0;
        QTest::newRow("projecteur 1920 x 1080") << 1920.0 << 1022.0 << 1022 / 808.0 << 293.0;
        QTest::newRow("3840 x 2160 à 200 %") << 1920.0 << 1022.0 << 1022 / 808.0 << 293.0;
        QTest::newRow("écran 4K à 100 %") << 3840.0 << 2102.0 << 2102 / 808.0 << 549.0;
        QTest::newRow("plus haut que large") << 1054.0 << 1500.0 << 1.0 << 0.0;
        QTest::newRow("minuscule") << 300.0 << 200.0 << 0.5 << 0.0;
    }
    void echelleChoisie() {
        QFETCH(double, largeur);
        QFETCH(double, hauteur);
        QFETCH(double, facteur);
        QFETCH(double, origine);
        Echelle e = echelleQuiTient(largeur, hauteur, 96, LARGEUR_TWIPS, HAUTEUR_TWIPS);
        QCOMPARE(e.facteur, facteur);
        QCOMPARE(e.origine, origine);
        QVERIFY(e.pixels(LARGEUR_TWIPS) <= largeur + 1e-9 || facteur == FACTEUR_MINIMAL);
        QVERIFY(e.pixels(HAUTEUR_TWIPS) <= hauteur + 1e-9 || facteur == FACTEUR_MINIMAL);
    }

    // At start-up the window is maximised within the screen and the client area fills it.
    void maximiseeDansLEcran() {
        QVERIFY(fenetre->windowState() & Qt::WindowMaximized);
        QRect dispo = fenetre->screen()->availableGeometry();
        QTRY_VERIFY(dispo.contains(fenetre->frameGeometry()));
        QSize zone = fenetre->zone()->size();
        QTRY_COMPARE(echelle().facteur,
                     std::min(zone.width() / LARGEUR_UN, zone.height() / HAUTEUR_UN));
        QVERIFY(echelle().facteur > 1.5);
        QCOMPARE(fenetre->surface().image().size(), zone);
    }

    // Every control at its designed place and size times the scale, inside the client area, its
    // font at the designed size times the scale, and its caption read in full.
    void controlesALEchelle_data() {
        QTest::addColumn<double>("s");
        QTest::newRow("0.7") << 0.7;
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.8") << 1.8;
    }
    void controlesALEchelle() {
        QFETCH(double, s);
        QVERIFY(mettreALEchelle(s));
        const Echelle& e = echelle();
        const double pixelsParTwip = 96 / 1440.0 * e.facteur;
        QRect zone = fenetre->zone()->rect();
        for (const DescriptionControle& d : controlesDessines()) {
            QWidget* w = fenetre->widget(d.ctl);
            Geometrie g = k->ui->geometrie(d.ctl);
            QRect r = w->geometry();
            const char* nom = qPrintable(w->objectName());
            QVERIFY2(std::abs(r.x() - (e.origine + g.gauche * pixelsParTwip)) <= 0.5, nom);
            QVERIFY2(std::abs(r.y() - g.haut * pixelsParTwip) <= 0.5, nom);
            QVERIFY2(std::abs(r.width() - g.largeur * pixelsParTwip) <= 1, nom);
            QVERIFY2(std::abs(r.height() - g.hauteur * pixelsParTwip) <= 1, nom);
            QVERIFY2(zone.contains(r), nom);
            if (d.genre == Genre::Defilement) continue;
            QVERIFY2(std::abs(w->font().pointSizeF() - d.police.points * e.facteur) < 1e-9, nom);
            QString texte = fenetre->texteAffiche(d.ctl);
            QFontMetrics m(w->font());
            int place = w->width() - 2;
            if (d.genre == Genre::Case)
                place -= w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) + 4;
            QVERIFY2(m.horizontalAdvance(texte) <= place, nom);
        }
        if (s == 1.0) {  // the designed pixels: "Lance" at 5400, 840, 855 x 375 twips
            QCOMPARE(fenetre->widget(Ctl::Cmd_MA)->geometry(), QRect(360, 56, 57, 25));
        }
    }

    // The menus keep Qt's own size whatever the scale of the client area.
    void menusALaTailleDeQt() {
        QVERIFY(mettreALEchelle(1.8));
        QCOMPARE(fenetre->menuBar()->font(), QApplication::font(fenetre->menuBar()));
    }

    // A drag that puts the pointer 900 twips right of and 500 twips below the centre of the
    // drawing turns the view to 30° and 20° at every scale: the pointer is read in twips.
    void glisserEnTwips_data() { controlesALEchelle_data(); }
    void glisserEnTwips() {
        QFETCH(double, s);
        QVERIFY(mettreALEchelle(s));
        const Echelle& e = echelle();
        const Etat& etat = k->e;
        QPointF p(e.pixelX(etat.XXI + 900), e.pixelY(etat.YYI + 500));
        bougerSouris(*fenetre, Qt::LeftButton, p);
        QVERIFY(std::abs(etat.AD - 30) < 1e-9);
        QVERIFY(std::abs(etat.AE - 20) < 1e-9);
        // 3600 twips from the centre is beyond the turning disc at every scale.
        bougerSouris(*fenetre, Qt::LeftButton, QPointF(e.pixelX(etat.XXI + 3600), p.y()));
        QVERIFY(std::abs(etat.AD - 30) < 1e-9);
    }

    // The window is resized (restored, then maximised) in the middle of a run: the scale
    // follows, the stored points stay as they were and are drawn again at the new scale, and
    // the run goes on to its stop.
    void redimensionEnPleinVol() {
        QVERIFY(mettreALEchelle(1.0));
        preparerOrbite(*k);
        k->ui->definirValeur(Ctl::CheckTrajectoire, 1);
        long pas = 0, pasAuRedimensionnement = 0;
        double tempsAvant = 0;
        std::array<double, NB_POINTS> anneauAvant{}, anneauApres{};
        double facteurApres = 0;
        bool dessinALaNouvelleEchelle = false;
        *suivi = [&](Contexte& c, const Pas& p) {
            ++pas;
            if (pas == 3000) {
                pasAuRedimensionnement = pas;
                tempsAvant = p.t;
                anneauAvant = c.e.TABX;
                QTimer::singleShot(0, [&] {  // in the loop's next event pass
                    fenetre->showMaximized();
                    (void)QTest::qWaitFor([&] { return echelle().facteur > 1.5; }, 2000);
                    facteurApres = echelle().facteur;
                    anneauApres = k->e.TABX;
                    dessinALaNouvelleEchelle = pointStockeVisible();
                });
            }
            if (pasAuRedimensionnement && pas == pasAuRedimensionnement + 3000) c.e.STP = 1;
        };
        evenement(*k, Ctl::Cmd_MA);
        QCOMPARE(k->fin, FinVol::Arret);
        QVERIFY(facteurApres > 1.5);
        QVERIFY(anneauApres == anneauAvant);
        QVERIFY(dessinALaNouvelleEchelle);
        QCOMPARE(pas, pasAuRedimensionnement + 3000);
        QVERIFY(k->e.TS > tempsAvant);
    }

    // A window made larger than the screen: the picture stays within the screen's size.
    void imageBorneeParLEcran() {
        fenetre->showNormal();
        fenetre->resize(LARGEUR_ECRAN * 3 / 2, HAUTEUR_ECRAN * 3 / 2);
        QTRY_VERIFY(fenetre->zone()->width() > LARGEUR_ECRAN);
        QTRY_COMPARE(fenetre->surface().image().width(), LARGEUR_ECRAN);
        QVERIFY(fenetre->surface().image().height() <= HAUTEUR_ECRAN);
        QVERIFY(echelle().pixels(LARGEUR_TWIPS) <= LARGEUR_ECRAN);
        // The part beyond the picture shows the background.
        QImage vue = fenetre->zone()->grab(QRect(LARGEUR_ECRAN + 10, 10, 1, 1)).toImage();
        QCOMPARE(vue.pixelColor(0, 0), QColor(0, 0, 0));
    }

  private:
    // A yellow stored point of the ring (cell 1 to 1000, visible) drawn at its place at the
    // window's present scale.
    bool pointStockeVisible() {
        const Echelle& e = fenetre->surface().echelleImage();
        const QImage& image = fenetre->surface().image();
        int trouves = 0, jaunes = 0;
        for (int i = 1; i < NB_POINTS && trouves < 20; ++i) {
            if (k->e.TABX[i] == 0) continue;
            // Projected as the scene drawing does (the offset DX); hidden ones are not drawn.
            Projection p = projeter(k->e, k->e.TABX[i], k->e.TABY[i], k->e.TABZ[i], k->e.DX);
            if (p.cache) continue;
            int x = e.pixelXEntier(p.ecran.x), y = e.pixelYEntier(p.ecran.y);
            if (!image.rect().contains(x, y)) continue;
            ++trouves;
            if ((image.pixel(x, y) & 0xffffff) == QBColor(14)) ++jaunes;
        }
        return trouves > 0 && jaunes * 2 >= trouves;
    }
};

int main(int argc, char** argv) {
    QString chemin =
        QDir(QDir::tempPath())
            .filePath(
                QStringLiteral("kestrune-ecran-%1.json").arg(QCoreApplication::applicationPid()));
    QFile config(chemin);
    if (!config.open(QIODevice::WriteOnly)) return 2;
    config.write(QStringLiteral(R"({"screens": [{"name": "ecran", "x": 0, "y": 0, "width": %1,
        "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(LARGEUR_ECRAN)
                     .arg(HAUTEUR_ECRAN)
                     .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + chemin).toUtf8());
    int statut = 0;
    {
        QApplication application(argc, argv);
        TestEchelle essais;
        statut = QTest::qExec(&essais, argc, argv);
    }
    QFile::remove(chemin);
    return statut;
}

#include "echelle.moc"
