// The big picture driven as a teacher would: menu "Vue" → "Image principale" and the key F7 put
// the map or the graphs over the whole drawing area below the controls, which keep their place
// and scale; they follow a run; Échap gives the globe back; the choice is kept in the situation.
#include <QAction>
#include <QMenu>
#include <QtTest>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "ControleVue.h"
#include "Demarrage.h"
#include "Disposition.h"
#include "DockCarte.h"
#include "FenetreMesures.h"
#include "ImagePrincipale.h"
#include "Mesures.h"
#include "Programme.h"
#include "SituationProgramme.h"
#include "ZoneDessin.h"
#endif

using namespace kestrune;

class TestImagePrincipale : public QObject {
    Q_OBJECT

    std::unique_ptr<Contexte> k;
    std::unique_ptr<Fenetre> fenetre;

    QAction* entree(const char* nom) { return fenetre->findChild<QAction*>(QString::fromUtf8(nom)); }
    ImagePrincipale* image() { return fenetre->findChild<ImagePrincipale*>(QStringLiteral("imagePrincipale")); }

    // Where every designed control is, in the window's pixels.
    std::vector<QRect> places() {
        std::vector<QRect> p;
        for (const DescriptionControle& d : controlesDessines())
            if (QWidget* w = fenetre->widget(d.ctl)) p.push_back(w->geometry());
        return p;
    }

    // The big picture covers the whole area below the controls, and none of them.
    void couvreLeBas() {
        QRect zone = fenetre->zone()->rect();
        QRect grande = image()->geometry();
        QVERIFY(image()->isVisible());
        QCOMPARE(grande.bottom(), zone.bottom());
        QCOMPARE(grande.width(), zone.width());
        int basDesControles = 0;
        for (const DescriptionControle& d : controlesDessines()) {
            QWidget* w = fenetre->widget(d.ctl);
            if (!w || !w->isVisible()) continue;
            QVERIFY2(!w->geometry().intersects(grande), nomControle(d.ctl));
            basDesControles = std::max(basDesControles, w->geometry().bottom());
        }
        QVERIFY2(grande.top() > basDesControles && grande.top() <= basDesControles + 4,
                 qPrintable(QStringLiteral("%1 %2").arg(grande.top()).arg(basDesControles)));
    }

    // The colour drawn somewhere in the widget's picture.
    static bool contient(QWidget* w, QColor couleur) {
        QImage image = w->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == couleur) return true;
        return false;
    }

  private slots:
    void init() {
        k = std::make_unique<Contexte>();
        fenetre = construireFenetre(*k);
        ouvrirFenetre(*fenetre, *k);
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
        QTest::qWait(50);
    }

    void cleanup() {
        fenetre.reset();
        k.reset();
    }

    void leMenuEtF7DonnentLaCarteEtLesGraphiquesEnGrand() {
        auto* sous = fenetre->findChild<QMenu*>(QStringLiteral("MnuImagePrincipale"));
        QVERIFY(sous);
        QCOMPARE(sous->title(), QStringLiteral("&Image principale"));
        QVERIFY(!image()->isVisible());  // the globe, as designed
        const std::vector<QRect> avant = places();
        const Echelle echelle = fenetre->surface().echelle();

        entree("MnuImageCarte")->trigger();
        QCOMPARE(k->e.IMGP, 1);
        couvreLeBas();
        auto* carte = fenetre->findChild<VueCarte*>(QStringLiteral("vueCarteEnGrand"));
        QVERIFY(carte && carte->isVisible());
        QCOMPARE(places(), avant);
        QVERIFY(fenetre->surface().echelle() == echelle);
        QCOMPARE(capturerSituation(*k).image, ImageVoulue::Carte);

        QTest::keyClick(fenetre.get(), Qt::Key_F7);
        QCOMPARE(k->e.IMGP, 2);
        couvreLeBas();
        auto* mesures = fenetre->findChild<FenetreMesures*>(QStringLiteral("mesuresEnGrand"));
        QVERIFY(mesures && mesures->isVisible() && !carte->isVisible());
        QCOMPARE(places(), avant);

        QTest::keyClick(fenetre.get(), Qt::Key_F7);
        QCOMPARE(k->e.IMGP, 0);
        QVERIFY(!image()->isVisible());
    }

    // During a run the map in the big picture draws the track; Échap, straight after F7 (the
    // keyboard is in the big picture), gives the globe back without stopping anything, and the
    // keyboard to the run's button.
    void laCarteEnGrandSuitLeVolEtEchapRendLeGlobe() {
        evenement(*k, Ctl::MenuMissile);
        QTest::keyClick(fenetre.get(), Qt::Key_F7);
        DockCarte* dock = fenetre->panneaux.carte;
        QVERIFY(!dock->isVisible());
        auto* carte = fenetre->findChild<VueCarte*>(QStringLiteral("vueCarteEnGrand"));
        const QColor trace(rouge(couleurs_carte::TRACE), vert(couleurs_carte::TRACE),
                           bleu(couleurs_carte::TRACE));
        QVERIFY(!contient(carte, trace));
        QTest::mouseClick(fenetre->widget(Ctl::Cmd_MA), Qt::LeftButton);
        QCOMPARE(k->fin, FinVol::Impact);
        QVERIFY(contient(carte, trace));
        for (int fois = 0; fois < 3; ++fois) QTest::keyClick(fenetre.get(), Qt::Key_F7);
        QCOMPARE(k->e.IMGP, 1);  // the graphs, the globe, the map again
        QVERIFY(carte->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(k->e.IMGP, 0);
        QVERIFY(!image()->isVisible());
        QVERIFY(fenetre->widget(Ctl::Cmd_MA)->hasFocus());
        // The graphs too.
        choisirImagePrincipale(*k, 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(k->e.IMGP, 0);
    }

    // A situation's settings choose it, and the menu's ticks follow.
    void laSituationLeChoisit() {
        ReglagesVoulus r;
        r.imagePrincipale = 2;
        appliquerReglages(*k, r);
        QVERIFY(image()->isVisible());
        auto* sous = fenetre->findChild<QMenu*>(QStringLiteral("MnuImagePrincipale"));
        emit sous->aboutToShow();
        QVERIFY(entree("MnuImageGraphiques")->isChecked());
        QVERIFY(!entree("MnuImageGlobe")->isChecked());
    }

    // A new size: it still covers the area below the controls.
    void elleSuitLaTailleDeLaFenetre() {
        choisirImagePrincipale(*k, 1);
        fenetre->showNormal();
        fenetre->resize(900, 700);
        QTest::qWait(100);
        couvreLeBas();
    }
};

QTEST_MAIN(TestImagePrincipale)
#include "image_principale.moc"
