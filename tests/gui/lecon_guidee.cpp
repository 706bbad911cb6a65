// A guided lesson played in the window: the dock "Leçon" opened from the shipped lessons, each
// step's situation set, a prediction typed and judged against the figure the run gives (within
// or outside the tolerance), a step's run stopped after its duration, the steps moved through;
// nothing acts during a run, and a prediction that is not a number launches nothing.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "Demarrage.h"
#include "DockLecon.h"
#include "Fenetre.h"
#include "FichierLecon.h"
#include "MenuFichier.h"
#include "SuiviPas.h"
#endif

using namespace kestrune;

class TestLeconGuidee : public QObject {
    Q_OBJECT

    std::unique_ptr<Contexte> k;
    std::unique_ptr<test::SuiviPas> suivi;
    std::unique_ptr<Fenetre> fenetre;
    DockLecon* dock = nullptr;

    // The missile lesson shipped with the program (its three steps: 45°, 30°, 60°).
    Lecon missile() {
        LeconLue lue = lireFichierLecon(dossierLeconsFournies() + "/missile.kestrune-lecon");
        if (!lue.lecon) qFatal("%s", qPrintable(lue.erreur));
        return *lue.lecon;
    }

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        k = std::make_unique<Contexte>();
        fenetre = construireFenetre(*k);
        ouvrirFenetre(*fenetre, *k);
        suivi = std::make_unique<test::SuiviPas>(*k);
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
        dock = fenetre->panneaux.lecon;
        QVERIFY(dock);
    }

    void cleanup() {
        suivi.reset();
        fenetre.reset();
        k.reset();
    }

    // "Leçons fournies" lists the three lessons by their titles; one opens in the dock.
    void leconsFournies() {
        auto* menu = fenetre->findChild<QMenu*>("MnuLeconsFournies");
        QVERIFY(menu && menu->isEnabled());
        QStringList titres;
        for (QAction* a : menu->actions()) titres << a->text();
        QCOMPARE(titres,
                 QStringList({"&1 Le satellite géostationnaire", "&2 La troisième loi de Kepler",
                              "&3 La portée d'un missile balistique"}));
        menu->actions().at(1)->trigger();
        QVERIFY(dock->isVisible());
        QCOMPARE(dock->progression(), QStringLiteral("Étape 1 sur 5"));
        QCOMPARE(k->e.VALVAR[0].v, 400.0);  // the step's situation is set
    }

    // Predictions judged: right within 5 %, wrong beyond; the steps in turn.
    void predictionsJugees() {
        QVERIFY(dock->ouvrir(missile()));
        QCOMPARE(dock->question(),
                 QStringLiteral(
                     "Angle de tir de 45° (le cas « Missile ») : prévoyez la portée, en km."));
        dock->prediction()->setText("12 000");
        QVERIFY(dock->lancerEtape());
        QCOMPARE(k->fin, FinVol::Impact);
        QString resultat = dock->resultat();
        resultat.replace(QChar(0x00A0), ' ');  // the no-break spaces of French numbers
        QVERIFY2(resultat.contains("Portée : 12 156,4 km (mesure du vol)"), qPrintable(resultat));
        QVERIFY2(resultat.contains("Votre prévision : 12 000 km ; écart -1,29 % : juste"),
                 qPrintable(resultat));
        QVERIFY(resultat.contains("Pour l'enseignant : Environ 12 160 km."));
        QVERIFY(dock->allerA(1));
        QCOMPARE(dock->progression(), QStringLiteral("Étape 2 sur 3"));
        QCOMPARE(k->e.VALVAR[5].v, 30.0);
        QVERIFY(dock->resultat().isEmpty());
        dock->prediction()->setText("12000,5");
        QVERIFY(dock->lancerEtape());
        QVERIFY2(dock->resultat().contains("hors de la tolérance (10 %)"),
                 qPrintable(dock->resultat()));
        QVERIFY(!dock->allerA(3));  // beyond the lesson
        QCOMPARE(dock->etape(), 1);
    }

    // A prediction that is not a number: nothing launched, said in the dock.
    void predictionIllisible() {
        QVERIFY(dock->ouvrir(missile()));
        dock->prediction()->setText("douze mille");
        QVERIFY(!dock->lancerEtape());
        QCOMPARE(k->fin, FinVol::Aucune);
        QVERIFY(dock->resultat().contains("n'est pas un nombre"));
    }

    // The step's run ends after its duration (the geostationary satellite's 90 000 s), and
    // during it the dock refuses to move or to launch again.
    void dureeDeLEtapeEtRefusEnVol() {
        LeconLue lue =
            lireFichierLecon(dossierLeconsFournies() + "/geostationnaire.kestrune-lecon");
        QVERIFY(lue.lecon);
        QVERIFY(dock->ouvrir(*lue.lecon));
        dock->prediction()->setText("86164");
        bool bouge = true, relance = true, suivanteActive = true;
        double fin = 0;  // run time after the last step, s
        *suivi = [&](Contexte&, const Pas& p) {
            fin = p.t;
            if (p.numero != 100) return;
            bouge = dock->allerA(1);
            relance = dock->lancerEtape();
            suivanteActive = dock->findChild<QPushButton*>("LeconSuivante")->isEnabled();
        };
        QVERIFY(dock->lancerEtape());
        *suivi = nullptr;
        QVERIFY(!bouge && !relance && !suivanteActive);
        QCOMPARE(k->fin, FinVol::Arret);
        QVERIFY2(fin >= 90000 - 2 && fin < 90000 + 4, qPrintable(QString::number(fin)));
        QVERIFY2(dock->resultat().contains(": juste"), qPrintable(dock->resultat()));
        QVERIFY(dock->allerA(1));
    }
};

QTEST_MAIN(TestLeconGuidee)
#include "lecon_guidee.moc"
