// The window as a class uses it: the readouts are outputs, the keyboard focus shows on every
// control, every menu title has its access key, and the menu "Vue" zooms and frames the lesson.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "SuiviPas.h"
#include "CadreFocus.h"
#include "Cas.h"
#include "ClavierVue.h"
#include "Demarrage.h"
#include "Disposition.h"
#include "MenuVue.h"
#include "VueEnsemble.h"
#include "ZoneDessin.h"
#endif

using namespace kestrune;

namespace {

const Ctl LECTURES[] = {Ctl::TextJ,   Ctl::TextTh,   Ctl::TextOM,   Ctl::TextAlt,
                        Ctl::TextVit, Ctl::TextVit2, Ctl::TextVlib, Ctl::TextVcir};

}  // namespace

class TestLecon : public QObject {
    Q_OBJECT

    std::unique_ptr<Contexte> k;
    std::unique_ptr<Fenetre> fenetre;

    QMenu* menuVue() { return fenetre->findChild<QMenu*>(QString::fromLatin1(NOM_MENU_VUE)); }
    QAction* entreeVue(const char* nom) {
        return menuVue()->findChild<QAction*>(QString::fromLatin1(nom));
    }
    CadreFocus* cadre() {
        return dynamic_cast<CadreFocus*>(fenetre->findChild<QWidget*>(QStringLiteral("cadreFocus")));
    }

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

    // Typing or erasing does nothing to a readout; it can still be reached, selected and copied.
    void lecturesEnLectureSeule() {
        fenetre->action(Ctl::MnuGeostat)->trigger();
        for (Ctl c : LECTURES) {
            auto* t = qobject_cast<QLineEdit*>(fenetre->widget(c));
            QVERIFY(t);
            QVERIFY2(t->isReadOnly(), nomControle(c));
            QVERIFY2(t->focusPolicy() & Qt::TabFocus, nomControle(c));
            t->setText(QStringLiteral("3.08"));  // as a run writes it
            t->setFocus(Qt::TabFocusReason);
            QTest::keyClick(t, Qt::Key_Space);
            QTest::keyClick(t, Qt::Key_Backspace);
            QTest::keyClicks(t, QStringLiteral("12"));
            QCOMPARE(t->text(), QStringLiteral("3.08"));
            t->selectAll();
            QCOMPARE(t->selectedText(), QStringLiteral("3.08"));
        }
        auto* saisie = qobject_cast<QLineEdit*>(fenetre->widget(Ctl::TextSaisie));
        QVERIFY(!saisie->isReadOnly());
    }

    // The menu "Vue", after the designed menus and those of the later features, before "Langue"
    // and "Aide".
    void menuVue_entrees() {
        QList<QAction*> barre = fenetre->menuBar()->actions();
        QCOMPARE(barre.at(barre.size() - 3)->text(), QStringLiteral("&Vue"));
        QStringList textes;
        for (QAction* a : menuVue()->actions())
            if (!a->isSeparator()) textes << a->text();
        QCOMPARE(textes, QStringList({"Zoom &avant\t+", "Zoom a&rrière\t-",
                                      "Vue d'&ensemble\tFin", "Vue de &départ\tOrigine",
                                      "C&ontinents sur le globe", "&Carte", "Mode &projecteur",
                                      "&Image principale", "Vec&teurs"}));
        for (QAction* a : menuVue()->actions()) QVERIFY(a->shortcut().isEmpty());
    }

    // Each entry does what its key does on the drawing area.
    void menuVue_commeLesTouches() {
        fenetre->action(Ctl::MnuGeostat)->trigger();
        entreeVue("MnuZoomAvant")->trigger();
        QCOMPARE(k->e.HSF, 550.0);
        entreeVue("MnuZoomArriere")->trigger();
        entreeVue("MnuZoomArriere")->trigger();
        QCOMPARE(k->e.HSF, 450.0);
        double ad = k->e.AD, ae = k->e.AE;
        entreeVue("MnuVueEnsemble")->trigger();
        QCOMPARE(k->e.AD, ad);
        QCOMPARE(k->e.AE, ae);
        QVERIFY(std::abs(k->e.HSF - zoomEnsemble(k->e)) < 1e-9);
        QVERIFY(k->e.HSF < 450);
        double ensemble = k->e.HSF;
        entreeVue("MnuVueDepart")->trigger();
        QCOMPARE(k->e.HSF, 500.0);
        fenetre->zone()->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(fenetre->zone(), Qt::Key_End);
        QVERIFY(std::abs(k->e.HSF - ensemble) < 1e-9);
    }

    // Tab from "Lance" round the whole chain: the control that has the focus is framed in its
    // colours; the drawing area frames itself. A picture of every stop, for a look by eye.
    void focusVisibleAChaqueTabulation() {
        fenetre->activateWindow();
        if (!QTest::qWaitForWindowActive(fenetre.get())) QSKIP("pas de fenêtre active ici");
        QWidget* lance = fenetre->widget(Ctl::Cmd_MA);
        lance->setFocus(Qt::TabFocusReason);
        QDir dossier(QDir::tempPath());
        int arret = 0;
        do {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            if (focus == fenetre->zone()) {
                QVERIFY(!cadre()->isVisible());
            } else {
                QVERIFY2(cadre()->isVisible(), qPrintable(focus->objectName()));
                QCOMPARE(cadre()->cible(), focus);
                QCOMPARE(cadre()->geometry(), focus->geometry());
            }
            QImage image = fenetre->grab().toImage();
            QVERIFY(image.save(dossier.filePath(
                QStringLiteral("kestrune-tab-%1.png").arg(arret, 2, 10, QLatin1Char('0')))));
            QTest::keyClick(focus, Qt::Key_Tab);
            ++arret;
        } while (QApplication::focusWidget() != lance && arret < 60);
        // Every control available was visited, then the drawing area, and back to "Lance".
        int disponibles = 1;
        for (Ctl c : ordreTabulation()) disponibles += fenetre->widget(c)->isEnabled() ? 1 : 0;
        QCOMPARE(arret, disponibles);
        QCOMPARE(QApplication::focusWidget(), lance);
    }

    // Pictures of the overview of the geostationary orbit, before and after one revolution
    // (10 s steps), for a look by eye.
    void captureVueEnsemble() {
        fenetre->action(Ctl::MnuGeostat)->trigger();
        entreeVue("MnuVueEnsemble")->trigger();
        QDir dossier(QDir::tempPath());
        QVERIFY(fenetre->grab().save(dossier.filePath(QStringLiteral("kestrune-ensemble.png"))));
        k->ui->definirValeur(Ctl::HSDT, 100);
        test::SuiviPas tour(*k);
        tour = [](Contexte& c, const Pas& p) {
            if (p.t >= c.e.JSD) c.e.STP = 1;  // one sidereal day
        };
        qobject_cast<QPushButton*>(fenetre->widget(Ctl::Cmd_MA))->click();
        QVERIFY(k->e.TS >= k->e.JSD);
        QVERIFY(
            fenetre->grab().save(dossier.filePath(QStringLiteral("kestrune-ensemble-tour.png"))));
    }
};

QTEST_MAIN(TestLecon)
#include "lecon.moc"
