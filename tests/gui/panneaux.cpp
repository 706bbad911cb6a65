// The panel "Mesures" on the classroom's screens: with it open after a flight, every control of
// the designed window lies whole on the screen, clear of the panel, at the readable scale (or at
// the scale the window has alone, when the screen is too small for it), and every graph is high
// enough for its axis titles to read in full. Beside the picture where it fits (1280 logical
// pixels wide and more), else over the picture's right part, saying how to get the picture back. The screen is given by
// KESTRUNE_ECRAN=WIDTHxHEIGHTxRATIO (device pixels; 1366x768x1 when unset). With
// KESTRUNE_CAPTURES=<folder> the window is also saved there as a picture, for a look by eye.
#include <QChartView>
#include <QDir>
#include <QDockWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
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
#include "OngletsPanneaux.h"
#include "SuiviPas.h"
#include "ZoneDessin.h"
#endif

using namespace kestrune;

class TestPanneaux : public QObject {
    Q_OBJECT

    std::unique_ptr<Contexte> k;
    std::unique_ptr<Fenetre> fenetre;
    std::unique_ptr<test::SuiviPas> fin;
    double facteurSeul = 0;  // the designed window's scale with no panel shown

    SuiviMesures* suivi() {
        return dynamic_cast<SuiviMesures*>(
            fenetre->findChild<QObject*>(QStringLiteral("suiviMesures")));
    }
    static QRect surLEcran(const QWidget* w) {
        return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    // Screens narrower than this (logical pixels) have no room for a panel beside the picture.
    bool surImageAttendu() const {
        return fenetre->screen()->availableGeometry().width() < 1280;
    }
    // A fresh window, shown.
    void nouvelleFenetre() {
        fin.reset();
        fenetre.reset();
        k = std::make_unique<Contexte>();
        fenetre = construireFenetre(*k);
        ouvrirFenetre(*fenetre, *k);
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
        facteurSeul = fenetre->surface().echelle().facteur;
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

    // A panel shown: clear of every designed control, which keep their readable scale; docked
    // beside the client area, or floating over its right part below the controls.
    void verifierPanneau(QDockWidget* dock) {
        QVERIFY(dock && dock->isVisible());
        QCOMPARE(dock->isFloating(), surImageAttendu());
        QRect panneau = surLEcran(dock);
        QRect zone = surLEcran(fenetre->zone());
        if (dock->isFloating()) {
            QVERIFY(zone.contains(panneau));
            QVERIFY(panneau.right() >= zone.right() - 1);  // its right part
            auto* aide = dock->findChild<QLabel*>(QStringLiteral("aideSurImage"));
            QVERIFY(aide && aide->isVisible());
            QCOMPARE(aide->text(), QString::fromUtf8(AIDE_SUR_IMAGE));
        } else {
            QVERIFY(!zone.intersects(panneau));
        }
        // Every control of the designed window: whole, inside the client area, clear of the panel.
        for (const DescriptionControle& d : controlesDessines()) {
            QWidget* w = fenetre->widget(d.ctl);
            if (!w || !w->isVisible()) continue;
            QRect r = surLEcran(w);
            QVERIFY2(zone.contains(r) && !r.intersects(panneau), nomControle(d.ctl));
        }
        QVERIFY(fenetre->surface().echelle().facteur >= std::min(FACTEUR_LISIBLE, facteurSeul) - 1e-9);
    }

    void verifier() {
        QRect ecran(QPoint(0, 0), fenetre->screen()->availableGeometry().size());
        QRect fenetreSurEcran(fenetre->mapToGlobal(QPoint(0, 0)), fenetre->size());
        QVERIFY2(ecran.contains(fenetreSurEcran), "the window lies on the screen");
        QDockWidget* dock = suivi()->dock();
        verifierPanneau(dock);
        QRect panneau = surLEcran(dock);
        // Every graph: inside the panel (on a screen narrower than 1024 pixels, the panel's
        // content scrolls sideways), its value axis's title no longer than its plot's height.
        bool etroit = fenetre->screen()->availableGeometry().width() < 1024;
        for (QChartView* vue : suivi()->fenetre()->vues()) {
            // Over the picture, below the controls, the panel is shorter: it scrolls downwards.
            QRect r = surLEcran(vue);
            if (dock->isFloating()) r = QRect(r.left(), panneau.top(), r.width(), 1);
            QVERIFY(etroit || panneau.contains(r));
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
        // The window with the panels floating over it, where they are.
        QPixmap image = fenetre->grab();
        QPainter peintre(&image);
        for (QDockWidget* dock : fenetre->findChildren<QDockWidget*>())
            if (dock->isVisible() && dock->isFloating())
                peintre.drawPixmap(fenetre->mapFromGlobal(dock->mapToGlobal(QPoint(0, 0))),
                                   dock->grab());
        peintre.end();
        QVERIFY(image.save(QDir(QString::fromLocal8Bit(dossier)).filePath(fichier)));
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
    // Over the picture as beside it, Échap inside "Mesures" closes it and gives the whole
    // picture back; the keyboard goes back to "Lance".
    void echapRefermeLePanneau() {
        nouvelleFenetre();
        fenetre->findChild<QAction*>(QStringLiteral("mnuFenetreMesures"))->trigger();
        QCoreApplication::processEvents();
        QDockWidget* dock = suivi()->dock();
        QVERIFY(dock && dock->isVisible());
        QCOMPARE(dock->isFloating(), surImageAttendu());
        QTest::keyClick(suivi()->fenetre(), Qt::Key_Escape);
        QVERIFY(!dock->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), fenetre->widget(Ctl::Cmd_MA));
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
        for (QDockWidget* dock : {mesures, resultats, carte}) verifierPanneau(dock);
        if (!surImageAttendu()) {
            QList<QDockWidget*> onglets = fenetre->tabifiedDockWidgets(carte);
            QVERIFY(onglets.contains(mesures) && onglets.contains(resultats));
            QVERIFY(!carte->visibleRegion().isEmpty());  // the last opened, in front
            QVERIFY(mesures->visibleRegion().isEmpty());
        }
        fenetre->findChild<QAction*>(QStringLiteral("mnuFenetreMesures"))->trigger();  // closed
        dansLEcran();
        QVERIFY(fenetre->surface().echelle().facteur >= std::min(FACTEUR_LISIBLE, facteurSeul) - 1e-9);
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
