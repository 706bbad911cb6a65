// The window without the mouse: the keys of the view on the drawing area, the keys of the run
// controls, the tab order, the help entry, and what a screen reader is told.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <vector>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "SuiviPas.h"
#include "Cas.h"
#include "ControleVue.h"
#include "Demarrage.h"
#include "LigneAnnonce.h"
#include "NotesEnseignant.h"
#include "SansFenetre.h"
#include "ZoneDessin.h"
#include "gui/Saisie.h"
#endif

using namespace kestrune;

namespace {

// After this much wall-clock time inside a run, the test acts (the run goes on meanwhile).
constexpr int ATTENTE_MS = 300;

QString nomAccessible(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

QString valeurAccessible(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Value);
}

}  // namespace

class TestClavier : public QObject {
    Q_OBJECT

    std::unique_ptr<Contexte> k;
    std::unique_ptr<test::SuiviPas> suivi;  // every step of the runs, for the test that sets it
    std::unique_ptr<Fenetre> fenetre;
    std::vector<Ctl> appels;  // handlers run, in order
    long pas = 0;

    ZoneDessin* zone() { return fenetre->zone(); }

    void toucheSurLaZone(Qt::Key touche, Qt::KeyboardModifiers maj = Qt::NoModifier) {
        zone()->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(zone(), touche, maj);
    }

    // A key of the window: goes to the focus widget, through the shortcuts first.
    void touche(Qt::Key t, Qt::KeyboardModifiers maj = Qt::NoModifier) {
        QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : fenetre.get();
        QTest::keyClick(cible, t, maj);
    }

  private slots:
    void init() {
        k = std::make_unique<Contexte>();
        fenetre = construireFenetre(*k);
        ouvrirFenetre(*fenetre, *k);
        appels.clear();
        auto gestionnaire = k->ui->gestionnaire;
        k->ui->gestionnaire = [this, gestionnaire](Ctl c) {
            appels.push_back(c);
            gestionnaire(c);
        };
        pas = 0;
        suivi = std::make_unique<test::SuiviPas>(*k);
        *suivi = [this](Contexte&, const Pas&) { ++pas; };
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
        fenetre->activateWindow();
        if (!QTest::qWaitForWindowActive(fenetre.get())) QSKIP("pas de fenêtre active ici");
    }

    void cleanup() {
        suivi.reset();
        fenetre.reset();
        k.reset();
    }

    // Every entry of every menu, the designed ones and the program's own, has an access letter,
    // and no two entries of one menu share theirs: the keyboard reaches each one.
    void chaqueEntreeDeMenuASaLettre() {
        std::vector<std::pair<QString, QList<QAction*>>> menus{
            {QStringLiteral("barre"), fenetre->menuBar()->actions()}};
        for (std::size_t m = 0; m < menus.size(); ++m) {
            QSet<QString> lettres;
            for (QAction* a : menus[m].second) {
                if (a->isSeparator()) continue;
                if (a->menu()) menus.push_back({a->text(), a->menu()->actions()});
                if (!a->isVisible()) continue;
                QKeySequence lettre = QKeySequence::mnemonic(a->text());
                QVERIFY2(!lettre.isEmpty(), qPrintable(menus[m].first + " : " + a->text()));
                QString l = lettre.toString().toLower();
                QVERIFY2(!lettres.contains(l), qPrintable(menus[m].first + " : " + a->text()));
                lettres.insert(l);
            }
        }
    }

    // Each key on the drawing area leaves the view the mouse move leaves: from the start-up view
    // (left button at (-450, +750) from the centre, right button at 0).
    void toucheDeVueCommeLaSouris_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("maj");
        QTest::addColumn<int>("bouton");
        QTest::addColumn<double>("x");  // twips from the centre of the drawing window
        QTest::addColumn<double>("y");
        const int rien = Qt::NoModifier, shift = Qt::ShiftModifier;
        QTest::newRow("droite") << int(Qt::Key_Right) << rien << 1 << -300.0 << 750.0;
        QTest::newRow("gauche") << int(Qt::Key_Left) << rien << 1 << -600.0 << 750.0;
        QTest::newRow("Maj droite") << int(Qt::Key_Right) << shift << 1 << 0.0 << 750.0;
        QTest::newRow("haut") << int(Qt::Key_Up) << rien << 1 << -450.0 << 625.0;
        QTest::newRow("bas") << int(Qt::Key_Down) << rien << 1 << -450.0 << 875.0;
        QTest::newRow("Maj bas") << int(Qt::Key_Down) << shift << 1 << -450.0 << 1125.0;
        QTest::newRow("plus") << int(Qt::Key_Plus) << rien << 2 << 500.0 << 0.0;
        QTest::newRow("Maj plus") << int(Qt::Key_Plus) << shift << 2 << 500.0 << 0.0;
        QTest::newRow("page précédente") << int(Qt::Key_PageUp) << rien << 2 << 500.0 << 0.0;
        QTest::newRow("moins") << int(Qt::Key_Minus) << rien << 2 << -500.0 << 0.0;
        QTest::newRow("page suivante") << int(Qt::Key_PageDown) << rien << 2 << -500.0 << 0.0;
    }
    void toucheDeVueCommeLaSouris() {
        QFETCH(int, touche);
        QFETCH(int, maj);
        QFETCH(int, bouton);
        QFETCH(double, x);
        QFETCH(double, y);
        SansFenetre souris;
        souris.demarrer();
        Form_MouseMove(souris.k, bouton, 0, souris.k.e.XXI + x, souris.k.e.YYI + y);

        QImage avant = fenetre->surface().image().copy();
        toucheSurLaZone(Qt::Key(touche), Qt::KeyboardModifiers(maj));
        QCOMPARE(k->e.AD, souris.k.e.AD);
        QCOMPARE(k->e.AE, souris.k.e.AE);
        QCOMPARE(k->e.F, souris.k.e.F);
        QCOMPARE(k->e.HSF, souris.k.e.HSF);
        QVERIFY(fenetre->surface().image() != avant);  // redrawn
    }

    // Home after turning and zooming: the start-up view again.
    void origineRendLaVueDeDepart() {
        const Etat depart = k->e;
        toucheSurLaZone(Qt::Key_Right, Qt::ShiftModifier);
        toucheSurLaZone(Qt::Key_PageUp);
        QVERIFY(k->e.AD != depart.AD);
        toucheSurLaZone(Qt::Key_Home);
        QCOMPARE(k->e.AD, depart.AD);
        QCOMPARE(k->e.AE, depart.AE);
        QCOMPARE(k->e.F, depart.F);
    }

    // The arrows in a text box move its cursor; those it leaves do not turn the view.
    void lesTouchesDesControlesNeTournentPasLaVue() {
        const Etat depart = k->e;
        QWidget* saisie = fenetre->widget(Ctl::TextSaisie);
        saisie->setFocus(Qt::OtherFocusReason);
        for (Qt::Key t : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_Minus})
            QTest::keyClick(saisie, t);
        fenetre->widget(Ctl::CmdEfface)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(fenetre->widget(Ctl::CmdEfface), Qt::Key_Up);
        QCOMPARE(k->e.AD, depart.AD);
        QCOMPARE(k->e.AE, depart.AE);
        QCOMPARE(k->e.F, depart.F);
    }

    // Tab from the last control of the designed order reaches the drawing area, which shows a
    // frame while it has the focus; a click on the drawing gives it the focus too.
    void tabulationEtCadre() {
        QWidget* dernier = fenetre->widget(Ctl::TextJ);
        dernier->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dernier, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(zone()));
        QColor cadre = zone()->palette().color(QPalette::Highlight);
        QCOMPARE(zone()->grab().toImage().pixelColor(1, zone()->height() / 2), cadre);

        fenetre->widget(Ctl::Cmd_MA)->setFocus(Qt::OtherFocusReason);
        QVERIFY(zone()->grab().toImage().pixelColor(1, zone()->height() / 2) != cadre);
        QTest::mouseClick(zone(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(20, zone()->height() - 20));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(zone()));

        // The whole chain from "Lance": every enabled control, then the drawing area.
        fenetre->widget(Ctl::Cmd_MA)->setFocus(Qt::TabFocusReason);
        int appuis = 0;
        while (QApplication::focusWidget() != zone() && appuis < 60) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ++appuis;
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(zone()));
        QVERIFY(appuis > 20);
    }

    // F5 launches, an arrow turns the view during the run, Échap stops, F6 resumes, Échap stops.
    void lesTouchesPendantUnVol() {
        preparerOrbite(*fenetre);
        zone()->setFocus(Qt::OtherFocusReason);
        double adEnVol = 0;
        bool enVol = false;
        long pasALaTouche = 0;
        QTimer::singleShot(ATTENTE_MS, [&] {
            enVol = k->volEnCours;
            QTest::keyClick(zone(), Qt::Key_Right, Qt::ShiftModifier);
            adEnVol = k->e.AD;
            pasALaTouche = pas;
            QTimer::singleShot(ATTENTE_MS, [&] { touche(Qt::Key_Escape); });
        });
        touche(Qt::Key_F5);
        QVERIFY(enVol);
        QCOMPARE(adEnVol, 0.0);       // -15° + 15°
        QVERIFY(pas > pasALaTouche);  // the run went on after the key
        QCOMPARE(k->fin, FinVol::Arret);
        QVERIFY(!k->volEnCours);

        const double tempsArret = k->e.TS;
        QTimer::singleShot(ATTENTE_MS, [&] { touche(Qt::Key_Escape); });
        touche(Qt::Key_F6);
        QVERIFY(k->e.TS > tempsArret);
        QCOMPARE(k->fin, FinVol::Arret);
        QCOMPARE(std::count(appels.begin(), appels.end(), Ctl::Cmd_MA), 1L);
        QCOMPARE(std::count(appels.begin(), appels.end(), Ctl::CmdReprise), 1L);
        QCOMPARE(std::count(appels.begin(), appels.end(), Ctl::Cmdstop), 2L);
    }

    // A key whose button is disabled does nothing; enabled, it is a click.
    void raccourciDUnBoutonInactif_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("maj");
        QTest::addColumn<int>("bouton");
        QTest::newRow("F5 Lance") << int(Qt::Key_F5) << 0 << int(Ctl::Cmd_MA);
        QTest::newRow("Échap Stop") << int(Qt::Key_Escape) << 0 << int(Ctl::Cmdstop);
        QTest::newRow("F6 Reprise") << int(Qt::Key_F6) << 0 << int(Ctl::CmdReprise);
        QTest::newRow("Ctrl + V +")
            << int(Qt::Key_Plus) << int(Qt::ControlModifier) << int(Ctl::CommandVplus);
        QTest::newRow("Ctrl - V -")
            << int(Qt::Key_Minus) << int(Qt::ControlModifier) << int(Ctl::CommandVmoins);
        QTest::newRow("Ctrl E Efface")
            << int(Qt::Key_E) << int(Qt::ControlModifier) << int(Ctl::CmdEfface);
    }
    void raccourciDUnBoutonInactif() {
        QFETCH(int, touche);
        QFETCH(int, maj);
        QFETCH(int, bouton);
        Ctl c = Ctl(bouton);
        preparerOrbite(*fenetre);
        appels.clear();
        k->ui->activer(c, false);
        const Etat avant = k->e;
        for (Ctl focus : {Ctl::Cmd_MA, Ctl::TextSaisie}) {
            fenetre->widget(focus)->setFocus(Qt::OtherFocusReason);
            this->touche(Qt::Key(touche), Qt::KeyboardModifiers(maj));
        }
        QVERIFY(appels.empty());
        QCOMPARE(pas, 0L);
        QCOMPARE(k->e.VX, avant.VX);
        QCOMPARE(k->e.STP, avant.STP);
    }

    // Enabled, the keys of the speed and of "Efface" click their buttons, from any control.
    void raccourcisActifs() {
        preparerOrbite(*fenetre);
        fenetre->action(Ctl::MnuCMVAct)->trigger();
        const double vx = k->e.VX;
        fenetre->widget(Ctl::TextSaisie)->setFocus(Qt::OtherFocusReason);
        appels.clear();
        touche(Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(k->e.VX, 1.05 * vx);
        touche(Qt::Key_Minus, Qt::ControlModifier);
        touche(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(appels, (std::vector<Ctl>{Ctl::CommandVplus, Ctl::CommandVmoins, Ctl::CmdEfface}));
        QCOMPARE(k->e.VX, 0.95 * 1.05 * vx);
        // The captions stay those of the design.
        QCOMPARE(fenetre->texteAffiche(Ctl::CommandVplus), QStringLiteral("V +"));
        QCOMPARE(fenetre->texteAffiche(Ctl::CmdEfface), QStringLiteral("Efface"));
    }

    // The menu "&Aide", last of the bar, lists the keys in a message box.
    void menuAide() {
        QAction* aide = fenetre->menuBar()->actions().last();
        QCOMPARE(aide->text(), QStringLiteral("&Aide"));
        QAction* entree = aide->menu()->actions().value(0);
        QVERIFY(entree);
        QCOMPARE(entree->text(), QStringLiteral("&Raccourcis clavier"));
        QString vu;
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(boite);
            vu = boite->windowTitle() + "\n" + boite->text();
            boite->accept();
        });
        entree->trigger();
        QVERIFY(vu.startsWith(QStringLiteral("Raccourcis clavier\n")));
        for (const char* ligne : {"F5 : Lance", "Échap : Stop", "F6 : Reprise", "Ctrl + + : V +",
                                  "Ctrl + - : V -", "Ctrl + E : Efface", "Origine : vue de départ"})
            QVERIFY2(vu.contains(QString::fromUtf8(ligne)), ligne);
    }

    // Its second entry shows the notes for the teacher as plain text, in a window that does not
    // block the program; a second choice brings back the same window.
    void menuAideNotes() {
        QAction* aide = fenetre->menuBar()->actions().last();
        QAction* entree = aide->menu()->actions().value(1);
        QVERIFY(entree);
        QCOMPARE(entree->text(), QStringLiteral("&Notes pour l'enseignant"));
        entree->trigger();
        auto* notes = fenetre->findChild<QDialog*>(QStringLiteral("NotesEnseignant"));
        QVERIFY(notes && notes->isVisible() && !notes->isModal());
        QCOMPARE(notes->windowTitle(), QStringLiteral("Notes pour l'enseignant"));
        auto* texte = notes->findChild<QPlainTextEdit*>();
        QVERIFY(texte && texte->isReadOnly());
        // The widget gives its no-break spaces back as spaces.
        QString notesAttendues = QString::fromStdString(texteNotes()).replace(QChar::Nbsp, ' ');
        QCOMPARE(texte->toPlainText().replace(QChar::Nbsp, ' '), notesAttendues);
        entree->trigger();
        QCOMPARE(fenetre->findChildren<QDialog*>(QStringLiteral("NotesEnseignant")).size(), 1);
    }

    // The readouts and the message line: what they are, and their text as value.
    void lecturesAccessibles_data() {
        QTest::addColumn<int>("controle");
        QTest::addColumn<QString>("nom");
        QTest::newRow("jours") << int(Ctl::TextJ) << QStringLiteral("Temps écoulé, jours");
        QTest::newRow("heures") << int(Ctl::TextTh) << QStringLiteral("Temps écoulé, heures");
        QTest::newRow("minutes") << int(Ctl::TextOM) << QStringLiteral("Temps écoulé, minutes");
        QTest::newRow("altitude") << int(Ctl::TextAlt) << QStringLiteral("Altitude (km)");
        QTest::newRow("vitesse RG")
            << int(Ctl::TextVit) << QStringLiteral("Vitesse / Réf.Géoc. (km/s)");
        QTest::newRow("vitesse RT")
            << int(Ctl::TextVit2) << QStringLiteral("Vitesse / Réf.Terr. (km/s)");
        QTest::newRow("message") << int(Ctl::TextMAP)
                                 << QStringLiteral("Message : cas ou phase en cours");
    }
    void lecturesAccessibles() {
        QFETCH(int, controle);
        QFETCH(QString, nom);
        fenetre->action(Ctl::MnuGeostat)->trigger();
        QTimer::singleShot(0, [] {
            if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                b->accept();
        });
        fenetre->action(Ctl::MenuComment)->trigger();  // the case's message line is written
        fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenetre.get()));
        QTimer::singleShot(ATTENTE_MS, [&] { touche(Qt::Key_Escape); });
        touche(Qt::Key_F5);
        QWidget* w = fenetre->widget(Ctl(controle));
        QCOMPARE(nomAccessible(w), nom);
        QCOMPARE(valeurAccessible(w), fenetre->texteAffiche(Ctl(controle)));
        if (Ctl(controle) != Ctl::TextJ && Ctl(controle) != Ctl::TextVit2)
            QVERIFY(!valeurAccessible(w).isEmpty());
        QCOMPARE(nomAccessible(zone()), QStringLiteral("Vue du globe et de la trajectoire"));
        QVERIFY(QAccessible::queryAccessibleInterface(zone())
                    ->text(QAccessible::Description)
                    .contains(QStringLiteral("Flèches")));
    }

    // The end of a run is announced once, whatever the number of steps; each run has its own.
    void finDuVolAnnonceeUneFois() {
        auto* annonce = dynamic_cast<LigneAnnonce*>(fenetre->findChild<QLabel*>("annonceVol"));
        QVERIFY(annonce);
        QVERIFY(annonce->isVisible());
        preparerOrbite(*fenetre);
        int pendantLeVol = -1;
        QTimer::singleShot(ATTENTE_MS, [&] {
            pendantLeVol = annonce->nombreAnnonces();
            touche(Qt::Key_Escape);
        });
        touche(Qt::Key_F5);
        QVERIFY(pas > 10);
        QCOMPARE(pendantLeVol, 0);
        QCOMPARE(annonce->nombreAnnonces(), 1);
        QString texte = nomAccessible(annonce);
        QVERIFY2(texte.startsWith(QStringLiteral("Vol arrêté, après ")), qPrintable(texte));
        QVERIFY(texte.contains(QStringLiteral(" min.")));

        // A vertical fall from 400 km: the impact, announced once as well.
        saisir(*fenetre, Ctl::CmdVar1, QStringLiteral("0"));
        touche(Qt::Key_F5);
        QCOMPARE(k->fin, FinVol::Impact);
        QCOMPARE(annonce->nombreAnnonces(), 2);
        texte = nomAccessible(annonce);
        QVERIFY2(texte.startsWith(
                     QStringLiteral("Fin du vol : le mobile est descendu à 35 km d'altitude")),
                 qPrintable(texte));
    }
};

QTEST_MAIN(TestClavier)
#include "clavier.moc"
