// The panel "Mesures" docked beside the picture on the classroom's screens: with it open after a
// flight, every control of the designed window lies whole on the screen, clear of the panel, and
// every graph is high enough for its axis titles to read in full. The screen is given by
// KESTRUNE_ECRAN=WIDTHxHEIGHTxRATIO (device pixels; 1366x768x1 when unset). With
// KESTRUNE_CAPTURES=<folder> the window is also saved there as a picture, for a look by eye.
#include <QChartView>
#include <QDir>
#include <QDockWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenuBar>
#include <QValueAxis>
#include <QtTest>
#include <functional>
#include <memory>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "Cas.h"
#include "Demarrage.h"
#include "Disposition.h"
#include "Mesures.h"
#include "SuiviPas.h"
#include "ZoneDessin.h"
#endif

using namespace kestrune;

class TestPanneaux : public QObject {
    Q_OBJECT

    std::unique_ptr<Contexte> k;
    std::unique_ptr<Fenetre> fenetre;
    std::unique_ptr<test::SuiviPas> fin;

    SuiviMesures* suivi() {
        return dynamic_cast<SuiviMesures*>(
            fenetre->findChild<QObject*>(QStringLiteral("suiviMesures")));
    }
    QRect dansLaFenetre(const QWidget* w) {
        return QRect(w->mapTo(fenetre.get(), QPoint(0, 0)), w->size());
    }
    // A fresh window, shown.
    void nouvelleFenetre() {
        fin.reset();
        fenetre.reset();
        k = std::make_unique<Contexte>();
        fenetre = construireFenetre(*k);
        ouvrirFenetre(*fenetre, *k);
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
    }
    // A fresh window with the panel open, the case chosen by its menu and flown `duree` seconds.
    void voler(Ctl cas, double duree, const std::function<void()>& preparer = {}) {
        nouvelleFenetre();
        fenetre->action(cas)->trigger();
        if (preparer) preparer();
        fin = std::make_unique<test::SuiviPas>(*k);
        *fin = [duree](Contexte& c, const Pas& p) {
            if (p.t >= duree) c.e.STP = 1;
        };
        QTest::mouseClick(fenetre->widget(Ctl::Cmd_MA), Qt::LeftButton);  // returns after the run
        // Opened after the run (following a run is the other tests' matter): the window takes
        // the room left beside the panel, and the panel shows the whole run.
        fenetre->findChild<QAction*>(QStringLiteral("mnuFenetreMesures"))->trigger();
        QCoreApplication::processEvents();
    }
    void vitesseRT(const char* kms) {
        QTest::mouseClick(fenetre->widget(Ctl::CmdVar2), Qt::LeftButton);
        qobject_cast<QLineEdit*>(fenetre->widget(Ctl::TextSaisie))->setText(QString::fromUtf8(kms));
        QTest::mouseClick(fenetre->widget(Ctl::CmdValidation), Qt::LeftButton);
    }

    void verifier() {
        QRect ecran(QPoint(0, 0), fenetre->screen()->availableGeometry().size());
        QRect fenetreSurEcran(fenetre->mapToGlobal(QPoint(0, 0)), fenetre->size());
        QVERIFY2(ecran.contains(fenetreSurEcran), "the window lies on the screen");
        QDockWidget* dock = suivi()->dock();
        QVERIFY(dock && dock->isVisible() && !dock->isFloating());
        QRect panneau = dansLaFenetre(dock);
        QRect zone = dansLaFenetre(fenetre->zone());
        QVERIFY(!zone.intersects(panneau));
        // Every control of the designed window: whole, inside the client area, clear of the panel.
        for (const DescriptionControle& d : controlesDessines()) {
            QWidget* w = fenetre->widget(d.ctl);
            if (!w || !w->isVisible()) continue;
            QRect r = dansLaFenetre(w);
            QVERIFY2(zone.contains(r) && !r.intersects(panneau), nomControle(d.ctl));
        }
        QVERIFY(fenetre->surface().echelle().facteur >= FACTEUR_MINIMAL);
        // Every graph: inside the panel (on a screen narrower than 1024 pixels, the panel's
        // content scrolls sideways), its value axis's title no longer than its plot's height.
        bool etroit = fenetre->screen()->availableGeometry().width() < 1024;
        for (QChartView* vue : suivi()->fenetre()->vues()) {
            QVERIFY(etroit || panneau.contains(dansLaFenetre(vue)));
            auto* axe = qobject_cast<QValueAxis*>(vue->chart()->axes(Qt::Vertical).front());
            QFontMetrics mesure(axe->titleFont());
            QVERIFY2(mesure.horizontalAdvance(axe->titleText()) <= vue->chart()->plotArea().height(),
                     qPrintable(axe->titleText()));
            QVERIFY(axe->titleText().endsWith(')'));  // the unit
        }
    }
    void sauver(const char* nom) {
        QByteArray dossier = qgetenv("KESTRUNE_CAPTURES");
        if (dossier.isEmpty()) return;
        QByteArray ecran = qgetenv("KESTRUNE_ECRAN");
        QString fichier = QStringLiteral("%1-%2.png")
                              .arg(QString::fromUtf8(nom))
                              .arg(ecran.isEmpty() ? QStringLiteral("1366x768x1")
                                                   : QString::fromLatin1(ecran));
        QVERIFY(fenetre->grab().save(QDir(QString::fromLocal8Bit(dossier)).filePath(fichier)));
    }

  private slots:
    void miseAPoste() {
        voler(Ctl::MnuMAPSGéo, 0.4 * 86400);
        verifier();
        QVERIFY(suivi()->enregistreur().marques().size() >= 2);  // low orbit, transfer
        sauver("mesures-mise-a-poste");
    }
    void tirVertical11_08() {
        voler(Ctl::MnuTirVertic, 0.5 * 86400, [this] { vitesseRT("11.08"); });
        verifier();
        sauver("mesures-tir-11-08");
    }
    void tirVertical11_2() {
        voler(Ctl::MnuTirVertic, 0.5 * 86400, [this] { vitesseRT("11.2"); });
        verifier();
        sauver("mesures-tir-11-2");
    }
    // "Résultats", "Mesures" and "Carte" opened one after the other: one tab area, the last one
    // in front, and the window never larger than the screen, panels open or closed.
    void lesPanneauxEnOngletsDansLEcran() {
        nouvelleFenetre();
        QRect ecran = fenetre->screen()->availableGeometry();
        auto dansLEcran = [&] {
            QCoreApplication::processEvents();
            QRect f = fenetre->frameGeometry().united(fenetre->geometry());
            QVERIFY2(ecran.contains(f), qPrintable(QStringLiteral("%1 x %2 sur %3 x %4")
                                                       .arg(f.width()).arg(f.height())
                                                       .arg(ecran.width()).arg(ecran.height())));
        };
        for (const char* entree : {"mnuResultats", "mnuFenetreMesures", "mnuCarte"}) {
            auto* action = fenetre->findChild<QAction*>(QString::fromLatin1(entree));
            QVERIFY2(action, entree);
            action->trigger();
            dansLEcran();
        }
        auto* mesures = fenetre->findChild<QDockWidget*>(QStringLiteral("dockMesures"));
        auto* resultats = fenetre->findChild<QDockWidget*>(QStringLiteral("dockResultats"));
        auto* carte = fenetre->findChild<QDockWidget*>(QStringLiteral("dockCarte"));
        QVERIFY(mesures && resultats && carte);
        QList<QDockWidget*> onglets = fenetre->tabifiedDockWidgets(carte);
        QVERIFY(onglets.contains(mesures) && onglets.contains(resultats));
        QVERIFY(!carte->visibleRegion().isEmpty());  // the last opened, in front
        QVERIFY(mesures->visibleRegion().isEmpty());
        fenetre->findChild<QAction*>(QStringLiteral("mnuFenetreMesures"))->trigger();  // closed
        dansLEcran();
        QVERIFY(fenetre->surface().echelle().facteur >= FACTEUR_MINIMAL);
        sauver("panneaux-en-onglets");
    }
    void cleanupTestCase() {
        fin.reset();
        fenetre.reset();
    }
};

int main(int argc, char** argv) {
    int largeur = 1366, hauteur = 768;
    double ratio = 1;
    QByteArray ecran = qgetenv("KESTRUNE_ECRAN");
    if (!ecran.isEmpty() &&
        std::sscanf(ecran.constData(), "%dx%dx%lf", &largeur, &hauteur, &ratio) != 3)
        return 2;
    QString chemin = QDir(QDir::tempPath())
                         .filePath(QStringLiteral("kestrune-panneaux-%1.json")
                                       .arg(QCoreApplication::applicationPid()));
    QFile config(chemin);
    if (!config.open(QIODevice::WriteOnly)) return 2;
    config.write(QStringLiteral(R"({"screens": [{"name": "ecran", "x": 0, "y": 0, "width": %1,
        "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %3}]})")
                     .arg(largeur)
                     .arg(hauteur)
                     .arg(ratio)
                     .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + chemin).toUtf8());
    int statut = 0;
    {
        QApplication application(argc, argv);
        TestPanneaux essais;
        statut = QTest::qExec(&essais, argc, argv);
    }
    QFile::remove(chemin);
    return statut;
}

#include "panneaux.moc"
