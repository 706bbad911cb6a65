// A guided lesson played in the window: the dock "Leçon" opened from the shipped lessons, each
// step's situation set, a prediction typed and judged against the figure the run gives (within
// or outside the tolerance), a step's run stopped after its duration, the steps moved through;
// nothing acts during a run, a prediction that is not a number launches nothing, and a step holds
// the controls it does not leave to the class while the panel is open.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "Demarrage.h"
#include "DialogueEtape.h"
#include "Disposition.h"
#include "DockLecon.h"
#include "DockResultats.h"
#include "Fenetre.h"
#include "FichierLecon.h"
#include "LettresAcces.h"
#include "MenuFichier.h"
#include "OngletsPanneaux.h"
#include "Programme.h"
#include "RedactionLecon.h"
#include "SuiviPas.h"
#include "Verbes.h"
#include "ZoneDessin.h"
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

    // The next message box closed as soon as it opens, its text kept in `dit`.
    static void fermerLeMessage(QString& dit) {
        QTimer::singleShot(0, [&dit] {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!m) return;
            dit = m->text();
            m->button(QMessageBox::Ok)->click();
        });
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
        // The step's row of "Résultats": named after the step, with the prediction.
        const LigneResultat& ligne = fenetre->panneaux.resultats->table().lignes().back();
        QCOMPARE(ligne.cas, std::string("Leçon, étape 1"));
        QCOMPARE(ligne.prevision.value_or(0), 12000.0);
        QVERIFY(!k->prevision);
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

    // The step holds what it does not leave to the class, in the window's own buttons; closing
    // the panel lets go, opening it again holds again.
    void commandesTenues() {
        QVERIFY(dock->ouvrir(missile()));
        QVERIFY(dock->allerA(1));  // the angle left to the class
        auto bouton = [&](int i) {
            return fenetre->findChild<QWidget*>(QString::fromLatin1(nomControle(CmdVar(i))));
        };
        for (int i = 0; i < 5; ++i)
            QVERIFY2(!bouton(i)->isEnabled(), qPrintable(QString::number(i)));
        QVERIFY(bouton(5)->isEnabled());
        QCOMPARE(k->e.NVAR, 5);
        QCOMPARE(dock->findChild<QLabel*>("LeconCommandesLibres")->text(),
                 QStringLiteral("Vous pouvez changer : l'angle du tir."));
        evenement(*k, CmdVar(0));  // refused by its handler, whatever the button
        QCOMPARE(k->e.NVAR, 5);
        dock->close();
        for (int i = 0; i < 6; ++i) QVERIFY(bouton(i)->isEnabled());
        QVERIFY(!k->conditionsTenues());
        dock->toggleViewAction()->trigger();
        QVERIFY(dock->isVisible());
        QVERIFY(!bouton(0)->isEnabled());
        QCOMPARE(double(k->e.VALVAR[5]), 30.0);
        // The window minimised and back: the panel was hidden with it, not closed; the step still
        // holds and is not set again over the class's angle.
        k->e.VALVAR[5].v = 40;
        fenetre->showMinimized();
        QTRY_VERIFY(fenetre->isMinimized());
        dock->hide();  // as the window system hides a floating panel with its window
        QVERIFY(k->conditionsTenues());
        fenetre->showMaximized();
        QTRY_VERIFY(!fenetre->isMinimized());
        dock->show();
        QVERIFY(k->conditionsTenues());
        QCOMPARE(double(k->e.VALVAR[5]), 40.0);
    }

    // Without room beside the picture (a 1024 × 768 projector), the panel is the
    // big picture's side: a part of the main window on the right of the drawing area, below the
    // designed controls, clear of the globe; the map as the big picture takes the rest. Moving it
    // there and back to the dock area (the window widened) neither lets the step's hold go nor
    // sets the step again. With room (the 1366 × 768 run), it docks beside the picture.
    void coteDeLImageOuBord() {
        QVERIFY(dock->ouvrir(missile()));
        QVERIFY(dock->allerA(1));
        QVERIFY(!dock->isFloating());
        const bool place = placePourPanneaux(*fenetre) >= LARGEUR_PANNEAU_MIN;
        if (place) {
            QCOMPARE(dock->parentWidget(), static_cast<QWidget*>(fenetre.get()));
            QVERIFY(fenetre->width() - dock->width() >= fenetre->width() / 2);
            return;
        }
        // A 1024 × 768 projector's window.
        fenetre->showNormal();
        fenetre->resize(1024, 740);
        ZoneDessin* zone = fenetre->zone();
        QTRY_COMPARE(zone->width(), 1024);
        auto verifierCote = [&] {
            QCOMPARE(dock->parentWidget(), static_cast<QWidget*>(zone));
            QVERIFY(dock->isVisible());
            QTRY_COMPARE(dock->geometry().right(), zone->width() - 1);  // once the scale is set
            QCOMPARE(dock->geometry().bottom(), zone->height() - 1);
            QVERIFY2(dock->x() > zone->width() / 2,  // the globe, in the middle, whole
                     qPrintable(QString("%1 of %2").arg(dock->x()).arg(zone->width())));
            for (const DescriptionControle& d : controlesDessines()) {
                QWidget* w = fenetre->widget(d.ctl);
                if (w && w->isVisible())
                    QVERIFY2(w->geometry().bottom() < dock->y(), nomControle(d.ctl));
            }
        };
        verifierCote();
        // A right-button drag over the side is not the picture's zoom.
        const double zoom = k->e.HSF;
        QMouseEvent glisse(QEvent::MouseMove, QPointF(dock->width() / 2, 5),
                           dock->mapToGlobal(QPointF(dock->width() / 2, 5)), Qt::NoButton,
                           Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(dock, &glisse);
        QCOMPARE(double(k->e.HSF), zoom);
        choisirImagePrincipale(*k, 1);
        auto* image = zone->findChild<QWidget*>("imagePrincipale");
        QVERIFY(image && image->isVisible());
        QCOMPARE(image->geometry().right(), dock->x() - 1);
        // Widened: docked beside the picture, still holding the step; narrowed: the side again.
        const QSize taille = fenetre->size();
        k->e.VALVAR[5].v = 40;  // the angle the class may change: kept, the step not set again
        // The keyboard stays in the prediction's box through the moves.
        fenetre->activateWindow();
        dock->prediction()->setFocus();
        const bool clavier = QTest::qWaitFor([&] { return dock->prediction()->hasFocus(); });
        fenetre->showNormal();
        fenetre->resize(2400, taille.height());
        QTRY_COMPARE(dock->parentWidget(), static_cast<QWidget*>(fenetre.get()));
        if (clavier) QVERIFY(dock->prediction()->hasFocus());
        QVERIFY(dock->isVisible() && !dock->isFloating());
        QVERIFY(k->conditionsTenues());
        QVERIFY(dock->toggleViewAction()->isChecked());
        QCOMPARE(image->width(), zone->width());
        fenetre->resize(taille);
        QTRY_COMPARE(dock->parentWidget(), static_cast<QWidget*>(zone));
        verifierCote();
        if (clavier) QVERIFY(dock->prediction()->hasFocus());
        QVERIFY(k->conditionsTenues());
        QCOMPARE(double(k->e.VALVAR[5]), 40.0);
        QCOMPARE(dock->progression(), QStringLiteral("Étape 2 sur 3"));
        // Closed by its button: the picture takes the whole width, the hold goes.
        dock->findChild<QAbstractButton*>("qt_dockwidget_closebutton")->click();
        QVERIFY(!dock->isVisible());
        QCOMPARE(image->width(), zone->width());
        QVERIFY(!k->conditionsTenues());
        dock->toggleViewAction()->trigger();
        verifierCote();
        QVERIFY(k->conditionsTenues());
    }

    // "Nouvelle leçon…" takes the situation now set as step 1, "Ajouter l'étape…" the next
    // one; the file read back is the same lesson, its text the same bytes, and it plays.
    void leconEcriteDepuisLaFenetre() {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("ecrite.kestrune-lecon");
        MenuFichier* fichier = fenetre->panneaux.fichier;
        RedactionLecon* redaction = fichier->redaction();
        QVERIFY(redaction);
        auto* nouvelle = fenetre->findChild<QAction*>("MnuNouvelleLecon");
        auto* ajouter = fenetre->findChild<QAction*>("MnuAjouterEtape");
        QVERIFY(nouvelle && ajouter && nouvelle->isEnabled() && !ajouter->isEnabled());
        fichier->fichierAEnregistrer = [&](const QString&, const QString&, const QString&) {
            return chemin;
        };
        std::vector<EtapeEcrite> reponses;
        redaction->etapeAEcrire = [&](bool premiere, int numero) -> std::optional<EtapeEcrite> {
            if (reponses.empty() || premiere != (numero == 1)) return std::nullopt;
            EtapeEcrite e = reponses.front();
            reponses.erase(reponses.begin());
            return e;
        };
        EtapeEcrite premiere{"Deux angles", "Le missile, à 45° puis à 30°.", {}};
        premiere.etape.question = "La portée à 45° ?";
        premiere.etape.figure = FigureLecon::Portee;
        premiere.etape.tolerancePct = 5;
        premiere.etape.exemple = 12156;
        premiere.etape.duree = 40000;
        EtapeEcrite seconde{"", "", premiere.etape};
        seconde.etape.question = "Et à 30° : « plus loin » ?";
        seconde.etape.commandes = {CommandeLecon::Angle, CommandeLecon::Pas};
        seconde.etape.exemple = 16874;
        reponses = {premiere, seconde};

        evenement(*k, Ctl::MenuMissile);
        nouvelle->trigger();
        QVERIFY(ajouter->isEnabled());
        evenement(*k, CmdVar(5));
        k->ui->definirTexte(Ctl::TextSaisie, "30");
        evenement(*k, Ctl::CmdValidation);
        ajouter->trigger();
        QVERIFY(reponses.empty());
        QCOMPARE(redaction->lecon()->etapes.size(), size_t(2));

        LeconLue lue = lireFichierLecon(chemin);
        QVERIFY2(lue.lecon, qPrintable(lue.erreur));
        QCOMPARE(lue.lecon->titre, std::string("Deux angles"));
        QCOMPARE(lue.lecon->etapes[1].question, seconde.etape.question);
        QCOMPARE(lue.lecon->etapes[1].situation.angle.value_or(0), 30.0);
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().toStdString(), ecrireLecon(*lue.lecon));
        QCOMPARE(ecrireLecon(*lue.lecon), ecrireLecon(*redaction->lecon()));

        // Played: the second step's situation is the one it was written over.
        QVERIFY(dock->ouvrir(*lue.lecon));
        QVERIFY(dock->allerA(1));
        QCOMPARE(double(k->e.VALVAR[5]), 30.0);
        QCOMPARE(double(k->e.VALVAR[1]),
                 double(lue.lecon->etapes[0].situation.vitesseRG.value_or(-1)));
    }

    // Refused during a run (entries and handlers); a file that cannot be written keeps the
    // lesson as it was and says so.
    void ecritureRefuseeOuEchouee() {
        QTemporaryDir dossier;
        RedactionLecon* redaction = fenetre->panneaux.fichier->redaction();
        EtapeEcrite e{"Une leçon", "", {}};
        e.etape.question = "Que voit-on ?";
        QVERIFY(redaction->nouvelle(dossier.filePath("a.kestrune-lecon"), e));
        bool refuse = false;
        *suivi = [&](Contexte&, const Pas& p) {
            if (p.numero != 10) return;
            refuse = !redaction->ajouter(e.etape) &&
                     !redaction->nouvelle(dossier.filePath("b.kestrune-lecon"), e) &&
                     !fenetre->findChild<QAction*>("MnuAjouterEtape")->isEnabled();
            arreter(*k);
        };
        lancer(*k);
        *suivi = nullptr;
        QVERIFY(refuse);
        QCOMPARE(redaction->lecon()->etapes.size(), size_t(1));
        QVERIFY(!QFile::exists(dossier.filePath("b.kestrune-lecon")));

        QString dit;
        fermerLeMessage(dit);
        QVERIFY(!redaction->nouvelle(dossier.path(), e));  // a folder is never replaced
        QVERIFY(!dit.isEmpty());
        QCOMPARE(redaction->lecon()->etapes.size(), size_t(1));
    }

    // The step's dialog: the step as set, refused without a question, a title (first step) or
    // with an example that is not a number; every field with its own access letter.
    void dialogueDeLEtape() {
        EtapeLecon depart;
        depart.figure = FigureLecon::Periode;
        depart.tolerancePct = 2;
        depart.commandes = {CommandeLecon::Altitude};
        DialogueEtape d(fenetre.get(), true, 1, depart);
        auto texte = [&](const char* nom) { return d.findChild<QLineEdit*>(nom); };
        auto* erreur = d.findChild<QLabel*>("EtapeErreur");
        d.accept();
        QVERIFY(d.result() != QDialog::Accepted && !erreur->text().isEmpty());  // no title
        texte("EtapeTitre")->setText("Kepler");
        QVERIFY(!d.etape());  // no question
        texte("EtapeQuestion")->setText("La période\u00a0?\nEn secondes.");
        texte("EtapeExemple")->setText("quatre-vingt");
        QVERIFY(!d.etape());
        QVERIFY(erreur->text().contains("quatre-vingt"));
        texte("EtapeExemple")->setText("5 553,6");
        d.findChild<QCheckBox*>("EtapeCommande5")->setChecked(true);
        std::optional<EtapeLecon> e = d.etape();
        QVERIFY(e);
        QVERIFY(e->question.find('\n') == std::string::npos);  // a lesson's texts are one line
        QCOMPARE(e->question.substr(0, 11), std::string("La période"));
        QCOMPARE(e->figure, std::optional<FigureLecon>(FigureLecon::Periode));
        QCOMPARE(e->tolerancePct, 2.0);
        QCOMPARE(e->exemple.value_or(0), 5553.6);
        QCOMPARE(e->commandes,
                 (std::vector<CommandeLecon>{CommandeLecon::Altitude, CommandeLecon::Pas}));
        d.findChild<QComboBox*>("EtapeFigure")->setCurrentIndex(0);  // a step to observe
        QVERIFY(!d.findChild<QWidget*>("EtapeTolerance")->isEnabled());
        QVERIFY(!d.etape()->figure && !d.etape()->exemple);

        QString double_;
        const QString lettres = test::lettresAcces(d, double_);
        QVERIFY2(double_.isEmpty(), qPrintable(double_));
        QVERIFY(lettres.size() >= 15);
    }

    // The lesson's sheet through the menu: asked about the answers, written as a PDF whose text
    // holds every step's question, the prediction's blank and the answers page; refused without
    // a lesson.
    void ficheDeLaLecon() {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("missile.pdf");
        MenuFichier* fichier = fenetre->panneaux.fichier;
        fichier->fichierAEnregistrer = [&](const QString&, const QString&, const QString&) {
            return chemin;
        };
        fichier->corrigeDeLaLecon = [] { return std::optional<bool>(true); };
        QString dit;
        fermerLeMessage(dit);
        auto* entree = fenetre->findChild<QAction*>("MnuFicheLecon");
        QVERIFY(entree);
        entree->trigger();  // no lesson yet
        QVERIFY(dit.contains("Ouvrez d'abord une leçon"));
        QVERIFY(!QFile::exists(chemin));

        QVERIFY(fichier->ouvrirLecon(dossierLeconsFournies() + "/missile.kestrune-lecon"));
        entree->trigger();
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("%PDF"));
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
        QProcess p;
        p.start(pdftotext, {"-layout", chemin, "-"});
        QVERIFY(p.waitForFinished(30000));
        const QString texte = QString::fromUtf8(p.readAllStandardOutput()).simplified();
        for (const char* attendu :
             {"La portée d'un missile balistique", "Étape 1 sur 3", "Étape 3 sur 3",
              "Angle de tir de 30°", "Votre prévision (Portée)", "Corrigé", "Portée : 12",
              "missile.kestrune-lecon"})
            QVERIFY2(texte.contains(QString::fromUtf8(attendu)), attendu);
    }
};

QTEST_MAIN(TestLeconGuidee)
#include "lecon_guidee.moc"
