// The controls of the window through the Controles interface: when handlers run, what the
// screen shows during and after a run, the dialogs, the pointer, the closing.
#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <vector>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "Fenetre.h"
#include "ZoneDessin.h"
#endif

using namespace kestrune;

namespace {

// Runs f on the first modal dialog of type T once it is shown.
template <typename T, typename F>
void quandDialogue(F f) {
    // The lookup waits for the event loop. The call that opens the dialog blocks in the dialog's
    // own loop, and this zero-delay timer fires from inside that loop, so the dialog is already
    // shown when f runs.
    QTimer::singleShot(0, [f] {
        auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
        // If no modal widget of type T is active, every top-level widget is scanned and the last
        // visible one of type T is kept.
        if (!d) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) d = t;
        }
        // On failure QVERIFY records it and returns from the lambda only, so f is not called.
        QVERIFY(d);
        f(d);
    });
}

}  // namespace

// Drives the Controles interface of a window built anew for each test function. A replaced handler
// records which controls' handlers ran, in order, and the value each one read.
class TestControles : public QObject {
    Q_OBJECT

    std::unique_ptr<Contexte> k;
    std::unique_ptr<Fenetre> fenetre;
    // Filled by the handler installed in init, one entry per call.
    std::vector<Ctl> appels;       // handlers run, in order
    // Parallel to appels: entry i is the value of control appels[i], read inside that same call.
    std::vector<int> valeursVues;  // the control's value seen by its handler

    // Shorthand for the interface held in the context. It is only usable between init and cleanup,
    // while k is set.
    Controles& ui() { return *k->ui; }
    // Null when the control's widget is not a QScrollBar, since qobject_cast returns null on a
    // type mismatch.
    QScrollBar* barre(Ctl c) { return qobject_cast<QScrollBar*>(fenetre->widget(c)); }

  private slots:
    // Runs before each test function: a new context and a new window, so no state carries from one
    // test to the next.
    void init() {
        k = std::make_unique<Contexte>();
        fenetre = std::make_unique<Fenetre>(*k);
        appels.clear();
        valeursVues.clear();
        // The handler replaces whatever was there and only records, so each test sees just the
        // handler calls its own actions cause.
        k->ui->gestionnaire = [this](Ctl c) {
            appels.push_back(c);
            valeursVues.push_back(k->ui->valeur(c));
        };
        // Grabs and clicks need a mapped window; the wait makes the test fail here if it never
        // appears.
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
    }

    // The window is destroyed before the context that was passed to its constructor.
    void cleanup() {
        fenetre.reset();
        k.reset();
    }

    // A value set by the program runs the handler only when the position changes. Setting 10 runs
    // it once, and the handler already reads 10. Setting 10 again runs nothing. Setting 0 runs it
    // a second time.
    void barreDeDefilementParLeProgramme() {
        QCOMPARE(ui().valeur(Ctl::HSDT), 5);
        ui().definirValeur(Ctl::HSU, 10);
        QCOMPARE(appels, std::vector<Ctl>{Ctl::HSU});
        QCOMPARE(valeursVues, std::vector<int>{10});
        ui().definirValeur(Ctl::HSU, 10);  // the same position: nothing runs
        QCOMPARE(appels.size(), size_t(1));
        ui().definirValeur(Ctl::HSU, 0);
        QCOMPARE(appels.size(), size_t(2));
    }

    // The handler may move the bar again: that runs it again, nested, once per new position.
    void chaineDeLaBarre() {
        // Setting 7 calls this handler, which sets 8 from inside. That nested change calls the
        // handler again, where the value is 8, so the chain stops: two calls, final value 8.
        k->ui->gestionnaire = [this](Ctl c) {
            appels.push_back(c);
            if (k->ui->valeur(Ctl::HSU) == 7) k->ui->definirValeur(Ctl::HSU, 8);
        };
        ui().definirValeur(Ctl::HSU, 7);
        QCOMPARE(appels.size(), size_t(2));
        QCOMPARE(ui().valeur(Ctl::HSU), 8);
    }

    void barreDeDefilementParLUtilisateur() {
        // Expected: one unit per arrow click and per page click, a range of 0 to 180 for HSU and 1
        // to 100 for HSDT, and no tracking, so a drag reports only on release.
        QScrollBar* hsu = barre(Ctl::HSU);
        QCOMPARE(hsu->singleStep(), 1);
        QCOMPARE(hsu->pageStep(), 1);
        QVERIFY(!hsu->hasTracking());
        QCOMPARE(hsu->minimum(), 0);
        QCOMPARE(hsu->maximum(), 180);
        QCOMPARE(barre(Ctl::HSDT)->minimum(), 1);
        QCOMPARE(barre(Ctl::HSDT)->maximum(), 100);

        // A click on the right arrow, then in the trough: one unit each, one handler each.
        QTest::mouseClick(hsu, Qt::LeftButton, {}, QPoint(hsu->width() - 3, hsu->height() / 2));
        QCOMPARE(hsu->value(), 1);
        QCOMPARE(appels.size(), size_t(1));
        // Three quarters of the width lies in the trough right of the thumb, which sits near the
        // left at value 1. The click is a page step of 1: value 2.
        QTest::mouseClick(hsu, Qt::LeftButton, {}, QPoint(hsu->width() * 3 / 4, hsu->height() / 2));
        QCOMPARE(hsu->value(), 2);
        QCOMPARE(appels.size(), size_t(2));

        // A thumb drag counts once, when the thumb is released.
        hsu->setSliderDown(true);
        // With the slider held down and tracking off, moving the position does not change the
        // value, so 40 and 60 run nothing. Releasing commits 60 and runs the handler once.
        hsu->setSliderPosition(40);
        hsu->setSliderPosition(60);
        QCOMPARE(appels.size(), size_t(2));
        hsu->setSliderDown(false);
        QCOMPARE(appels.size(), size_t(3));
        QCOMPARE(valeursVues.back(), 60);
    }

    void caseACocher() {
        // Setting 1 checks the box and runs the handler once, which reads 1. Setting 1 again is no
        // change and runs nothing.
        ui().definirValeur(Ctl::CheckAPD, 1);
        QCOMPARE(appels, std::vector<Ctl>{Ctl::CheckAPD});
        QCOMPARE(valeursVues.back(), 1);
        ui().definirValeur(Ctl::CheckAPD, 1);
        QCOMPARE(appels.size(), size_t(1));
        // A user's click: the box changes, then its handler runs once and sees the new state.
        QTest::mouseClick(fenetre->widget(Ctl::CheckAPD), Qt::LeftButton, {}, QPoint(6, 6));
        // The click unchecks the box. The handler reads 0, the state after the click and not
        // before it.
        QCOMPARE(appels.size(), size_t(2));
        QCOMPARE(valeursVues.back(), 0);
        QCOMPARE(ui().valeur(Ctl::CheckAPD), 0);
    }

    void boutonsEtMenus() {
        // An enabled button and an enabled menu entry each add one handler call. The disabled Stop
        // button and the disabled Raz entry add none, so the record holds only CmdVar3 then
        // MnuGeostat.
        QTest::mouseClick(fenetre->widget(Ctl::CmdVar3), Qt::LeftButton);
        ui().activer(Ctl::Cmdstop, false);
        QTest::mouseClick(fenetre->widget(Ctl::Cmdstop), Qt::LeftButton);  // disabled: nothing
        fenetre->action(Ctl::MnuGeostat)->trigger();
        ui().activer(Ctl::mnuRaz, false);
        QVERIFY(!ui().actif(Ctl::mnuRaz));
        fenetre->action(Ctl::mnuRaz)->trigger();  // disabled: nothing
        QCOMPARE(appels, (std::vector<Ctl>{Ctl::CmdVar3, Ctl::MnuGeostat}));
        // Disabling through activer reaches the QAction itself, not only the interface's own
        // state.
        ui().activer(Ctl::MnuCaspart, false);
        QVERIFY(!fenetre->action(Ctl::MnuCaspart)->isEnabled());
    }

    void textesHorsVolEcritsAussitot() {
        // With no run in progress, a text reaches the widget before definirTexte returns, so no
        // wait is needed. Menu entries take texts too, and Form1 reads back the window title.
        ui().definirTexte(Ctl::TextAlt, "35786");
        QCOMPARE(fenetre->texteAffiche(Ctl::TextAlt), QStringLiteral("35786"));
        ui().definirTexte(Ctl::CmdVar0, "Altitude Initiale : 400 km");
        QCOMPARE(fenetre->texteAffiche(Ctl::CmdVar0), QStringLiteral("Altitude Initiale : 400 km"));
        ui().definirTexte(Ctl::mnuRaz, "Raz");
        QCOMPARE(ui().texte(Ctl::mnuRaz), std::string("Raz"));
        QCOMPARE(ui().texte(Ctl::Form1), std::string("Kestrune"));
    }

    // During a run texte() gives the latest text at once; the screen follows within a frame.
    void textesPendantUnVol() {
        // volEnCours is set by hand to take the in-run path without starting a run. Of two writes
        // the last wins for texte() at once, while the screen is polled by QTRY_COMPARE, up to its
        // default timeout, until it shows 2.
        k->volEnCours = true;
        ui().definirTexte(Ctl::TextAlt, "1");
        ui().definirTexte(Ctl::TextAlt, "2");
        QCOMPARE(ui().texte(Ctl::TextAlt), std::string("2"));
        QTRY_COMPARE(fenetre->texteAffiche(Ctl::TextAlt), QStringLiteral("2"));
        k->volEnCours = false;
    }

    // The readouts and the picture left by a run are on screen when its handler returns.
    void finDeVolAffichee() {
        QtSurface& s = fenetre->surface();
        const Echelle& e = s.echelle();
        // The handler stands in for a run. It raises volEnCours, writes 50 texts and 50 red
        // points, passing events after each, then lowers it. Once the click returns, the readout
        // must show the last value, 49, and the last point must be on screen with no further wait.
        k->ui->gestionnaire = [this, &s, &e](Ctl) {
            k->volEnCours = true;
            for (int i = 0; i < 50; ++i) {
                ui().definirTexte(Ctl::TextVit, std::to_string(i));
                s.point(e.twipsX(100 + i), e.twipsY(300), RGB(255, 0, 0));
                ui().passeEvenements();
            }
            k->volEnCours = false;
        };
        QTest::mouseClick(fenetre->widget(Ctl::Cmd_MA), Qt::LeftButton);
        QCOMPARE(fenetre->texteAffiche(Ctl::TextVit), QStringLiteral("49"));
        // The grab starts at pixel x = 100, so the last point, drawn at 100 + 49, is column 49 of
        // this one-row image.
        QImage vue = fenetre->zone()->grab(QRect(100, 300, 50, 1)).toImage();
        QCOMPARE(vue.pixelColor(49, 0), QColor(255, 0, 0));
    }

    void fondDeLaFenetreEtDesBoutons() {
        QtSurface& s = fenetre->surface();
        const Echelle& e = s.echelle();
        // Setting Form1's background to its current colour keeps the drawing: the point of colour
        // 14 at (10, 10) survives. A different colour repaints the surface, so that pixel then
        // holds colour 1. Pixels are masked to 24 bits, dropping the alpha byte, before they are
        // compared with QBColor.
        ui().definirFond(Ctl::Form1, QBColor(0));
        s.point(e.twipsX(10), e.twipsY(10), QBColor(14));
        ui().definirFond(Ctl::Form1, QBColor(0));  // the same colour: the drawing stays
        QCOMPARE(s.image().pixel(10, 10) & 0xffffff, QBColor(14));
        ui().definirFond(Ctl::Form1, QBColor(1));
        QCOMPARE(ui().fond(Ctl::Form1), QBColor(1));
        QCOMPARE(s.image().pixel(10, 10) & 0xffffff, QBColor(1));

        // A button's background defaults to the palette's button colour, read back as the
        // program's RGB. After colour 10 is set, the grabbed button shows (0, 255, 0) at (3, 3).
        QColor systeme = fenetre->palette().color(QPalette::Button);
        QCOMPARE(ui().fond(Ctl::CmdReprise), RGB(systeme.red(), systeme.green(), systeme.blue()));
        ui().definirFond(Ctl::CmdReprise, QBColor(10));
        QCOMPARE(ui().fond(Ctl::CmdReprise), QBColor(10));
        QImage vue = fenetre->widget(Ctl::CmdReprise)->grab().toImage();
        QCOMPARE(vue.pixelColor(3, 3), QColor(0, 255, 0));
    }

    void placer() {
        // The geometry is in twips: left 8000, top 120, width 600, height 300. Each edge is
        // rounded to a pixel on its own, so the width is the rounded right edge at 8600 minus the
        // rounded left edge, not the rounded 600. The stored geometry keeps the twips as given.
        ui().placer(Ctl::TextVmax, Geometrie{8000, 120, 600, 300});
        const Echelle& e = fenetre->surface().echelle();
        QRect attendu(e.pixelXEntier(8000), e.pixelYEntier(120),
                      e.pixelXEntier(8600) - e.pixelXEntier(8000),
                      e.pixelYEntier(420) - e.pixelYEntier(120));
        QCOMPARE(fenetre->widget(Ctl::TextVmax)->geometry(), attendu);
        QCOMPARE(ui().geometrie(Ctl::TextVmax).gauche, 8000.0);
    }

    void messageSansIconeAvecSautsDeLigne() {
        // boutons starts at -1 and icone at Warning, so the checks fail if the callback never
        // runs. The box should show the title as given, each \r turned into \n, one button and no
        // icon.
        QString titre, texte;
        int boutons = -1;
        QMessageBox::Icon icone = QMessageBox::Warning;
        quandDialogue<QMessageBox>([&](QMessageBox* m) {
            titre = m->windowTitle();
            texte = m->text();
            boutons = m->buttons().size();
            icone = m->icon();
            m->button(QMessageBox::Ok)->click();
        });
        ui().message("Satellite Géostationnaire", "ligne 1\rligne 2\r");
        QCOMPARE(titre, QStringLiteral("Satellite Géostationnaire"));
        QCOMPARE(texte, QStringLiteral("ligne 1\nligne 2\n"));
        QCOMPARE(boutons, 1);
        QCOMPARE(icone, QMessageBox::NoIcon);
    }

    void saisie() {
        QString invite, defaut;
        // The callback reads the prompt and the default, replaces the text and accepts, so saisie
        // returns the new text. A rejected dialog gives an empty string.
        quandDialogue<QInputDialog>([&](QInputDialog* d) {
            invite = d->labelText();
            defaut = d->textValue();
            d->setTextValue(QStringLiteral("1.2"));
            d->accept();
        });
        QCOMPARE(ui().saisie("Choisir un coefficient", "Centrage", "1"), std::string("1.2"));
        QCOMPARE(invite, QStringLiteral("Choisir un coefficient"));
        QCOMPARE(defaut, QStringLiteral("1"));
        quandDialogue<QInputDialog>([](QInputDialog* d) { d->reject(); });
        QCOMPARE(ui().saisie("Choisir", "Centrage", "1"), std::string());
    }

    void pointeur() {
        // Pointeur values are applied to the drawing area's cursor.
        ui().pointeur(Pointeur::Deplacement);
        QCOMPARE(fenetre->zone()->cursor().shape(), Qt::SizeAllCursor);
        ui().pointeur(Pointeur::Fleche);
        QCOMPARE(fenetre->zone()->cursor().shape(), Qt::ArrowCursor);
    }

    void fermer() {
        // passeEvenements reports true while the window is open and false after fermer. Once the
        // window is closed, message and saisie return without opening anything, and saisie gives
        // an empty string.
        QVERIFY(ui().passeEvenements());
        ui().fermer();
        QVERIFY(!fenetre->isVisible());
        QVERIFY(!ui().passeEvenements());
        ui().message("titre", "rien ne s'ouvre plus");  // would block if a box opened
        QCOMPARE(ui().saisie("invite", "titre", "1"), std::string());
    }

    void fermetureParLaCaseDeLaFenetre() {
        // Closing the window itself, not through fermer, is also seen by passeEvenements.
        fenetre->close();
        QVERIFY(!ui().passeEvenements());
    }
};

// Creates the QApplication that the widgets need and runs each private slot as a test, with init
// and cleanup around each one.
QTEST_MAIN(TestControles)
#include "controles.moc"
