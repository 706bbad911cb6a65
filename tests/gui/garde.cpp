// What the window keeps safe while a teacher uses it: the menu entries that would set a new
// situation behind a run, the conditions when the editor comes back to them, the keyboard focus
// of the run buttons, and Qt's own texts in French.
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "Cas.h"
#include "Demarrage.h"
#include "Traduction.h"
#include "gui/Saisie.h"
#endif

using namespace kestrune;

namespace {

// After this much wall-clock time inside a run, the test acts (the run goes on meanwhile).
constexpr int ATTENTE_MS = 300;

// The entries of "Cas Particuliers" and "Raz".
const Ctl ENTREES[] = {Ctl::MnuGeostat,   Ctl::MnuMAPSGéo,   Ctl::MenuGéosynchrone,
                       Ctl::MnuSpothélio, Ctl::MnuTirVertic, Ctl::MenuOrbCircE,
                       Ctl::MenuOrbCircW, Ctl::MenuMissile,  Ctl::Menu7pétales,
                       Ctl::MenuOrbCircAlt, Ctl::mnuRaz};

}  // namespace

class TestGarde : public QObject {
    Q_OBJECT

    std::unique_ptr<Contexte> k;
    std::unique_ptr<Fenetre> fenetre;

    QWidget* focus() { return QApplication::focusWidget(); }
    const char* nom(QWidget* w) {
        static QByteArray n;
        n = w ? w->objectName().toUtf8() : QByteArray("(none)");
        return n.constData();
    }

    // A low orbit: the run lasts until it is stopped.
    void preparerOrbite() {
        saisir(*fenetre, Ctl::CmdVar0, QStringLiteral("400"));
        saisir(*fenetre, Ctl::CmdVar1, QStringLiteral("7.7"));
    }

  private slots:
    void init() {
        k = std::make_unique<Contexte>();
        fenetre = construireFenetre(*k);
        ouvrirFenetre(*fenetre, *k);
        QVERIFY(QTest::qWaitForWindowActive(fenetre.get()));
    }

    void cleanup() {
        fenetre.reset();
        k.reset();
    }

    // During a run every entry that would set a case or the default situation is disabled, and
    // its handler, reached all the same (as a screen reader's action reaches it), does nothing:
    // "Stop" stays available and stops the run.
    void entreesDesCasPendantUnVol() {
        preparerOrbite();
        QStringList actives;
        bool stopActif = false;
        QTimer::singleShot(ATTENTE_MS, [&] {
            for (Ctl c : ENTREES) {
                QAction* a = fenetre->action(c);
                if (a->isEnabled()) actives << a->objectName();
                a->trigger();
                fenetre->controles().action(c);
            }
            stopActif = fenetre->widget(Ctl::Cmdstop)->isEnabled();
            if (stopActif)
                cliquer(*fenetre, Ctl::Cmdstop);
            else
                k->e.STP = 1;  // the user could not stop it any more; the test does
        });
        cliquer(*fenetre, Ctl::Cmd_MA);
        QCOMPARE(actives, QStringList());
        QVERIFY(stopActif);
        QCOMPARE(k->fin, FinVol::Arret);
        QCOMPARE(double(k->e.VALVAR[0]), 400.0);
        QCOMPARE(double(k->e.VALVAR[1]), 7.7);
        QCOMPARE(k->e.INFO, 0);
        for (Ctl c : ENTREES) QVERIFY(fenetre->action(c)->isEnabled());
    }

    // A typed altitude is still there when the editor comes back to it from the speed.
    void valeurTapeeGardee() {
        cliquer(*fenetre, Ctl::CmdVar0);
        auto* barre = qobject_cast<QScrollBar*>(fenetre->widget(Ctl::HSU));
        // A user's step from where 15000 km lies (position 154) to the next grid value.
        barre->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(double(k->e.VALVAR[0]), 15325.0);
        saisir(*fenetre, Ctl::CmdVar0, QStringLiteral("12345"));
        cliquer(*fenetre, Ctl::CmdVar1);
        cliquer(*fenetre, Ctl::CmdVar0);
        QCOMPARE(double(k->e.VALVAR[0]), 12345.0);
        QCOMPARE(fenetre->texteAffiche(Ctl::CmdVar0),
                 QStringLiteral("Altitude Initiale : 12345 km"));
        // The user's next step of the bar takes the grid value next to it.
        barre->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(double(k->e.VALVAR[0]), 12649.0);
    }

    // The cases fly the exact values of their table at the first choice.
    void casExactsAuPremierChoix() {
        fenetre->action(Ctl::MnuSpothélio)->trigger();
        QCOMPARE(double(k->e.VALVAR[1]), 7.39);
        QCOMPARE(fenetre->texteAffiche(Ctl::CmdVar1),
                 QStringLiteral("Vitesse Init./RG : 7.39 km/s"));
        fenetre->action(Ctl::MenuGéosynchrone)->trigger();
        QCOMPARE(double(k->e.VALVAR[4]), 45.0);
        QCOMPARE(fenetre->texteAffiche(Ctl::CmdVar4), QStringLiteral("Azimut du tir : 45 °"));
    }

    // "Lance" by the keyboard or the mouse gives the focus to "Stop"; the end of the run gives it
    // back to "Lance"; "Reprise" gives it to "Stop". Never to a readout.
    void focusDesBoutonsDeVol_data() {
        QTest::addColumn<bool>("clavier");
        QTest::newRow("souris") << false;
        QTest::newRow("clavier") << true;
    }
    void focusDesBoutonsDeVol() {
        QFETCH(bool, clavier);
        preparerOrbite();
        QWidget* lance = fenetre->widget(Ctl::Cmd_MA);
        QWidget* stop = fenetre->widget(Ctl::Cmdstop);
        QWidget* enVol = nullptr;
        auto arreter = [&] {
            enVol = focus();
            cliquer(*fenetre, Ctl::Cmdstop);
        };
        QTimer::singleShot(ATTENTE_MS, arreter);
        if (clavier) {
            lance->setFocus(Qt::TabFocusReason);
            QTest::keyClick(lance, Qt::Key_Space);
        } else {
            cliquer(*fenetre, Ctl::Cmd_MA);
        }
        QVERIFY2(enVol == stop, nom(enVol));
        QVERIFY2(focus() == lance, nom(focus()));

        QTimer::singleShot(ATTENTE_MS, arreter);
        cliquer(*fenetre, Ctl::CmdReprise);
        QVERIFY2(enVol == stop, nom(enVol));
        QVERIFY2(focus() == lance, nom(focus()));
    }

    // The centring input box shows Qt's buttons in French.
    void boiteDeSaisieEnFrancais() {
        QString annuler;
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(boite);
            auto* boutons = boite->findChild<QDialogButtonBox*>();
            QVERIFY(boutons);
            annuler = boutons->button(QDialogButtonBox::Cancel)->text();
            boite->reject();
        });
        fenetre->action(Ctl::MnuAjustHoriz)->trigger();
        QCOMPARE(annuler.remove(QLatin1Char('&')), QStringLiteral("Annuler"));
    }
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (!traduireQtEnFrancais(application)) {
        std::fprintf(stderr,
                     "Qt's French translations are not installed (qt6-translations-l10n)\n");
        return 1;
    }
    TestGarde essais;
    return QTest::qExec(&essais, argc, argv);
}

#include "garde.moc"
