// Projector mode driven as a teacher would from the menu "Vue": the picture's lines wider, the
// readouts' text larger where it fits its designed box, the graphs' curves wider, the map in the
// same look; kept in the situation; off again, the designed window comes back as it was.
#include <QAction>
#include <QChartView>
#include <QFontMetricsF>
#include <QLineSeries>
#include <QMenu>
#include <QtTest>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "Demarrage.h"
#include "Disposition.h"
#include "DockCarte.h"
#include "FenetreMesures.h"
#include "Mesures.h"
#include "Programme.h"
#include "SituationProgramme.h"
#endif

using namespace kestrune;

class TestProjecteur : public QObject {
    Q_OBJECT

    std::unique_ptr<Contexte> k;
    std::unique_ptr<Fenetre> fenetre;

    QAction* entree(const char* nom) { return fenetre->findChild<QAction*>(QString::fromUtf8(nom)); }

    // The font size of every designed text box and label, in points.
    std::vector<double> tailles() {
        std::vector<double> t;
        for (const DescriptionControle& d : controlesDessines()) {
            if (QWidget* w = fenetre->widget(d.ctl)) t.push_back(w->font().pointSizeF());
        }
        return t;
    }

    // Every designed text box's and label's text fits within its borders.
    void toutTient() {
        for (const DescriptionControle& d : controlesDessines()) {
            QWidget* w = fenetre->widget(d.ctl);
            if (!w || (d.genre != Genre::Texte && d.genre != Genre::Etiquette)) continue;
            QString texte = fenetre->texteAffiche(d.ctl);
            const int bords = d.genre == Genre::Etiquette ? 1 : d.bordure ? 8 : 4;
            QVERIFY2(QFontMetricsF(w->font()).horizontalAdvance(texte) <= w->width() - bords,
                     qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(nomControle(d.ctl)), texte)));
        }
    }

    std::vector<int> largeursDesCourbes() {
        std::vector<int> l;
        for (QChartView* vue : suivi()->fenetre()->vues()) {
            for (QAbstractSeries* s : vue->chart()->series()) {
                if (auto* ligne = qobject_cast<QLineSeries*>(s)) l.push_back(ligne->pen().width());
            }
        }
        return l;
    }

    SuiviMesures* suivi() { return fenetre->panneaux.mesuresVol; }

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

    void leModeProjecteurAgranditEtRevientTelQuel() {
        QAction* projecteur = entree("MnuProjecteur");
        QVERIFY(projecteur && projecteur->isCheckable());
        QCOMPARE(projecteur->text(), QStringLiteral("Mode &projecteur"));
        QVERIFY(!projecteur->isChecked());  // off at start-up: the picture as designed
        entree("mnuFenetreMesures")->trigger();
        entree("mnuCarte")->trigger();
        QTest::qWait(50);
        const QImage image = fenetre->surface().image().copy();
        const std::vector<double> avant = tailles();
        const std::vector<int> courbes = largeursDesCourbes();
        const QFont police = suivi()->fenetre()->font();

        projecteur->trigger();
        QCOMPARE(k->e.PROJ, 1);
        QCOMPARE(fenetre->surface().allure(), Allure::Projecteur);
        QCOMPARE(fenetre->panneaux.carte->vue()->allure(), Allure::Projecteur);
        QVERIFY(fenetre->surface().image() != image);
        QVERIFY(capturerSituation(*k).projecteur.value_or(false));
        std::vector<double> apres = tailles();
        int agrandis = 0;
        for (std::size_t i = 0; i < avant.size(); ++i) {
            QVERIFY(apres[i] >= avant[i]);
            agrandis += apres[i] > avant[i];
        }
        QVERIFY2(agrandis >= 10, qPrintable(QString::number(agrandis)));
        toutTient();
        std::vector<int> larges = largeursDesCourbes();
        for (std::size_t i = 0; i < courbes.size(); ++i) QCOMPARE(larges[i], 2 * courbes[i]);
        QVERIFY(suivi()->fenetre()->font().pointSizeF() > police.pointSizeF());

        // A run in that mode: its readouts still fit their boxes.
        evenement(*k, Ctl::MenuMissile);
        QTest::mouseClick(fenetre->widget(Ctl::Cmd_MA), Qt::LeftButton);
        QCOMPARE(k->fin, FinVol::Impact);
        QTest::qWait(150);
        toutTient();

        evenement(*k, Ctl::mnuRaz);
        projecteur->trigger();
        QCOMPARE(k->e.PROJ, 0);
        QCOMPARE(tailles(), avant);
        QCOMPARE(largeursDesCourbes(), courbes);
        QCOMPARE(suivi()->fenetre()->font(), police);
        QCOMPARE(fenetre->panneaux.carte->vue()->allure(), Allure::Document);
    }

    // Turned on from a situation file's settings: the menu's tick follows.
    void laCocheSuitLaSituation() {
        ReglagesVoulus r;
        r.projecteur = true;
        appliquerReglages(*k, r);
        QCOMPARE(fenetre->surface().allure(), Allure::Projecteur);
        auto* menu = fenetre->findChild<QMenu*>(QStringLiteral("MnuVue"));
        emit menu->aboutToShow();
        QVERIFY(entree("MnuProjecteur")->isChecked());
    }
};

QTEST_MAIN(TestProjecteur)
#include "projecteur.moc"
