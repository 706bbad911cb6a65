// The vectors and the swept areas driven as a teacher would from the menus "Vue" and "Mesures":
// the layer over the picture shown at once and following the run, the areas' entry disabled in
// the terrestrial frame with its reason, the saved picture with the layer painted in.
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "Demarrage.h"
#include "Figures.h"
#include "Fleches.h"
#include "MenuFichier.h"
#include "MenuFigures.h"
#include "Programme.h"
#include "Verbes.h"
#include "ZoneDessin.h"
#endif

using namespace kestrune;

class TestFigures : public QObject {
    Q_OBJECT

    std::unique_ptr<Contexte> k;
    std::unique_ptr<Fenetre> fenetre;

    QAction* entree(const char* nom) { return fenetre->findChild<QAction*>(QString::fromUtf8(nom)); }
    QMenu* menu(const char* nom) { return fenetre->findChild<QMenu*>(QString::fromUtf8(nom)); }

    // Pixels of the colour, or near it (the layer is antialiased).
    static int pixels(const QImage& image, Couleur c) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                QRgb p = image.pixel(x, y);
                n += std::abs(qRed(p) - rouge(c)) + std::abs(qGreen(p) - vert(c)) +
                         std::abs(qBlue(p) - bleu(c)) < 12;
            }
        return n;
    }

    const Calque& calque() { return fenetre->zone()->calque(); }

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

    void lesVecteursParLeMenuVue() {
        QMenu* vecteurs = menu("MnuVecteurs");
        QVERIFY(vecteurs);
        QCOMPARE(vecteurs->title(), QStringLiteral("Vec&teurs"));
        QAction* rg = entree("MnuVecteurVitesseRG");
        QCOMPARE(rg->text(), QStringLiteral("&Vitesse dans le référentiel géocentrique"));
        QCOMPARE(entree("MnuVecteurVitesseRT")->text(), QStringLiteral("Vitesse par rapport à la &Terre"));
        QCOMPARE(entree("MnuVecteurPesanteur")->text(), QStringLiteral("&Pesanteur"));
        QVERIFY(calque().vide());
        evenement(*k, Ctl::MnuGeostat);  // the start-up's speed is 0: a case's is not
        const QImage avant = fenetre->zone()->grab().toImage();
        QCOMPARE(pixels(avant, couleurs_calque::VITESSE_RG), 0);

        rg->trigger();
        QCOMPARE(k->e.VECT, VECTEUR_VITESSE_RG);
        // At the launch point before any run, at once.
        QTRY_VERIFY(!calque().vide());
        QTRY_VERIFY(pixels(fenetre->zone()->grab().toImage(), couleurs_calque::VITESSE_RG) > 20);

        entree("MnuVecteursTous")->trigger();
        QCOMPARE(k->e.VECT, VECTEURS_TOUS);
        emit vecteurs->aboutToShow();
        QVERIFY(entree("MnuVecteurPesanteur")->isChecked());
        entree("MnuVecteurPesanteur")->trigger();  // unticked
        QCOMPARE(k->e.VECT, VECTEUR_VITESSE_RG | VECTEUR_VITESSE_RT);

        // During a run the arrows follow the body.
        QTRY_VERIFY(!calque().traits.empty());
        const double depart = calque().traits.front().chemins.x.front();
        evenement(*k, Ctl::MenuMissile);
        bool suivi = false;
        auto* regard = new QTimer(fenetre.get());
        QObject::connect(regard, &QTimer::timeout, [&] {
            if (!k->volEnCours || calque().traits.empty()) return;
            if (std::fabs(calque().traits.front().chemins.x.front() - depart) > 100) suivi = true;
        });
        regard->start(20);
        QTest::mouseClick(fenetre->widget(Ctl::Cmd_MA), Qt::LeftButton);
        QCOMPARE(k->fin, FinVol::Impact);
        delete regard;
        QVERIFY(suivi);

        entree("MnuVecteursAucun")->trigger();
        QCOMPARE(k->e.VECT, 0);
        QTRY_VERIFY(calque().vide());
    }

    void lesAiresParLeMenuMesures() {
        QAction* aires = entree("MnuAires");
        QVERIFY(aires && aires->isCheckable());
        QMenu* mesures = fenetre->panneaux.mesures;
        emit mesures->aboutToShow();
        QVERIFY(aires->isEnabled());
        QCOMPARE(aires->text(), QString::fromUtf8(TEXTE_AIRES));
        aires->trigger();
        QCOMPARE(k->e.AIRES, 1);
        entree("MnuSecteurs6")->trigger();
        QCOMPARE(k->e.NSECT, 6);
        // A run of the geostationary case: sectors over the picture, with their areas.
        evenement(*k, Ctl::MnuGeostat);
        QTimer::singleShot(4000, [this] { evenement(*k, Ctl::Cmdstop); });
        QTest::mouseClick(fenetre->widget(Ctl::Cmd_MA), Qt::LeftButton);
        QTRY_VERIFY(!calque().aplats.empty());
        QVERIFY(!calque().legende.empty());

        // In the terrestrial frame the entry says why it is unavailable, and the verb refuses.
        evenement(*k, Ctl::CommandRef);
        QCOMPARE(k->e.REF, 1);
        QCOMPARE(k->e.AIRES, 0);  // dropped on the way
        emit menu("MnuVecteurs")->aboutToShow();
        QVERIFY(!entree("MnuVecteurVitesseRG")->isEnabled());
        QCOMPARE(entree("MnuVecteurVitesseRG")->text(), QString::fromUtf8(TEXTE_VITESSE_RG_TERRESTRE));
        emit mesures->aboutToShow();
        QVERIFY(!aires->isEnabled());
        QCOMPARE(aires->text(), QString::fromUtf8(TEXTE_AIRES_TERRESTRE));
        QTRY_VERIFY(calque().aplats.empty());
        montrerAires(*k, 0);
        QVERIFY(!montrerAires(*k, 1));
        QCOMPARE(k->e.AIRES, 0);
    }

    // "Enregistrer l'image…" keeps what the class sees over the picture.
    void lImageEnregistreeGardeLesVecteurs() {
        evenement(*k, Ctl::MenuMissile);
        if (k->e.REF == 1) evenement(*k, Ctl::CommandRef);  // both velocities: geocentric
        montrerVecteurs(*k, VECTEURS_TOUS);
        QTemporaryDir dossier;
        QString fichier = dossier.filePath(QStringLiteral("vecteurs.png"));
        QVERIFY(fenetre->panneaux.fichier->enregistrerImage(CheminFichier(fichier)));
        QImage image(fichier);
        QVERIFY(!image.isNull());
        QVERIFY(pixels(image, couleurs_calque::VITESSE_RG) > 20);
        QVERIFY(pixels(image, couleurs_calque::PESANTEUR) > 20);
        QVERIFY(fenetre->panneaux.fichier->enregistrerImage(CheminFichier(fichier), true));
        QImage encre(fichier);
        QCOMPARE(pixels(encre, couleurs_calque::VITESSE_RG), 0);  // darker ink on paper
        QVERIFY(pixels(encre, couleurCalque(Allure::Encre, couleurs_calque::VITESSE_RG)) > 20);
    }
};

QTEST_MAIN(TestFigures)
#include "figures.moc"
