// The dock "Résultats" driven as a user would: filled by three runs and a Reprise, tabbed with
// "Mesures", rows deleted, emptied, exported as CSV and copied to the clipboard; the entry
// "Orbite circulaire à cette altitude" out of reach and refused during a run.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "Cas.h"
#include "Demarrage.h"
#include "Nombres.h"
#include "DockResultats.h"
#include "FormeFrancaise.h"
#include "OrbiteCirculaire.h"
#include "Programme.h"
#include "SuiviPas.h"
#endif

using namespace kestrune;

class TestResultats : public QObject {
    Q_OBJECT

    std::unique_ptr<Contexte> k;
    std::unique_ptr<test::SuiviPas> suiviPas;
    std::unique_ptr<Fenetre> fenetre;

    DockResultats* dock() { return fenetre->findChild<DockResultats*>(QStringLiteral("dockResultats")); }
    QAction* entree(const char* nom) { return fenetre->findChild<QAction*>(QString::fromUtf8(nom)); }
    void cliquer(Ctl c) { QTest::mouseClick(fenetre->widget(c), Qt::LeftButton); }
    void taper(Ctl slot, const char* texte) {
        cliquer(slot);
        qobject_cast<QLineEdit*>(fenetre->widget(Ctl::TextSaisie))->setText(QString::fromUtf8(texte));
        cliquer(Ctl::CmdValidation);
    }
    // Flies until the step `n` of the run, then "Stop".
    void volerJusquAuPas(long n, Ctl bouton = Ctl::Cmd_MA) {
        *suiviPas = [this, n](Contexte&, const Pas& p) {
            if (p.numero == n) cliquer(Ctl::Cmdstop);
        };
        cliquer(bouton);
        *suiviPas = nullptr;
    }
    QString cellule(int ligne, int colonne) {
        QAbstractItemModel* m = dock()->vue()->model();
        return m->data(m->index(ligne, colonne)).toString();
    }

  private slots:
    void init() {
        k = std::make_unique<Contexte>();
        fenetre = construireFenetre(*k);
        ouvrirFenetre(*fenetre, *k);
        suiviPas = std::make_unique<test::SuiviPas>(*k);
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
    }

    void cleanup() {
        suiviPas.reset();
        fenetre.reset();
        k.reset();
    }

    void troisVolsEtUneRepriseRemplissentLaTable() {
        QAction* resultats = entree("mnuResultats");
        QVERIFY(resultats);
        QVERIFY(fenetre->findChild<QMenu*>(QStringLiteral("mnuMesures"))->actions().contains(resultats));
        entree("mnuFenetreMesures")->trigger();
        resultats->trigger();
        QVERIFY(dock()->isVisible());
        auto* mesures = fenetre->findChild<QDockWidget*>(QStringLiteral("dockMesures"));
        QVERIFY(fenetre->tabifiedDockWidgets(mesures).contains(dock()));
        taper(Ctl::CmdVar0, "400");
        taper(Ctl::CmdVar1, "7,7");
        volerJusquAuPas(100);
        volerJusquAuPas(300, Ctl::CmdReprise);  // 300 more steps, completing the same row
        QCOMPARE(dock()->vue()->model()->rowCount(), 1);
        QCOMPARE(cellule(0, 11), QStringLiteral("200"));  // 400 steps of 0.5 s
        taper(Ctl::CmdVar0, "40");
        taper(Ctl::CmdVar1, "0");
        cliquer(Ctl::Cmd_MA);  // falls: impact
        taper(Ctl::CmdVar0, "1000");
        evenement(*k, Ctl::MenuOrbCircAlt);
        volerJusquAuPas(50);
        QCOMPARE(dock()->vue()->model()->rowCount(), 3);
        QCOMPARE(cellule(0, 3), QStringLiteral("7,7"));
        QCOMPARE(cellule(1, 10), QStringLiteral("Impact"));
        const double vc = vitesseCirculaireSaisie(k->e, 1000);
        QCOMPARE(cellule(2, 3), QString::fromStdString(nombreFrancais(vc, 6)));
        QCOMPARE(cellule(2, 10), QStringLiteral("Stop"));
        // "Raz" leaves the table as it is.
        evenement(*k, Ctl::mnuRaz);
        QCOMPARE(dock()->vue()->model()->rowCount(), 3);

        // Export in the spreadsheet's form, the clipboard's tabs.
        QTemporaryDir dossier;
        QString fichier = dossier.filePath(QStringLiteral("résultats.csv"));
        QVERIFY(dock()->ecrireCSV(fichier, CSV_TABLEUR).isEmpty());
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray csv = f.readAll();
        QCOMPARE(csv.count('\n'), 4);
        QVERIFY(csv.startsWith("\xEF\xBB\xBFN°;Cas;Altitude (km);"));
        QVERIFY(csv.contains("\n1;Conditions choisies;400;7,7;"));
        dock()->copier();
        QString presse = QApplication::clipboard()->text();
        QVERIFY2(presse.contains(QStringLiteral("\n2\tConditions choisies\t40\t")), qPrintable(presse));
        // The file and the clipboard keep the full precision that the panel rounds.
        QVERIFY(presse.contains(QString::fromStdString(formePlain(vc, ','))));
        QVERIFY(csv.contains(QByteArray::fromStdString(formePlain(vc, ','))));

        // A row deleted, then all of them.
        dock()->vue()->selectRow(1);
        dock()->supprimerSelection();
        QCOMPARE(dock()->vue()->model()->rowCount(), 2);
        QCOMPARE(cellule(1, 0), QStringLiteral("3"));
        dock()->vue()->setColumnHidden(1, true);
        QVERIFY(dock()->vue()->isColumnHidden(1));
        dock()->vider();
        QCOMPARE(dock()->vue()->model()->rowCount(), 0);
    }

    // A circular orbit's e and T²/a³ read in full, «3,179 × 10⁻⁶», never «3, 1786…» cut at the
    // comma: no cell wraps or is cut, the lesson's columns come first, the panel's width is used.
    void lesChiffresSeLisentEnEntier() {
        entree("mnuResultats")->trigger();
        taper(Ctl::CmdVar0, "1000");
        evenement(*k, Ctl::MenuOrbCircAlt);
        volerJusquAuPas(400);
        QTableView* vue = dock()->vue();
        QCOMPARE(vue->model()->rowCount(), 1);
        QVERIFY(!vue->wordWrap());
        QVERIFY2(cellule(0, 18).contains(QStringLiteral(" × 10⁻⁵")), qPrintable(cellule(0, 18)));
        QVERIFY2(cellule(0, 13).contains(QStringLiteral(" × 10⁻")), qPrintable(cellule(0, 13)));
        QHeaderView* entete = vue->horizontalHeader();
        const int lecon[] = {0, 1, 2, 3, 4, 12, 13, 16, 17, 18, 19};
        for (int place = 0; place < int(std::size(lecon)); ++place)
            QCOMPARE(entete->visualIndex(lecon[place]), place);
        QFontMetrics fm(vue->font());
        for (int c = 0; c < vue->model()->columnCount(); ++c) {
            QString t = cellule(0, c);
            QVERIFY2(!t.contains('.') && !t.contains('e') || c == 1 || c == 8 || c == 10,
                     qPrintable(t));
            QVERIFY2(vue->columnWidth(c) >= fm.horizontalAdvance(t), qPrintable(t));
        }
        // Wider panel, wider table: the last column takes the room left.
        int avant = entete->length();
        dock()->resize(dock()->width() + 400, dock()->height());
        QApplication::processEvents();
        QVERIFY(entete->length() >= avant);
    }

    // The table kept between sessions until "Vider": a new window on the same file shows the same
    // rows, and numbers the next run after them; a file that cannot be written is said.
    void gardeeEntreDeuxSeances() {
        QTemporaryDir dossier;
        QString fichier = dossier.filePath(QStringLiteral("resultats.txt"));
        dock()->conserverDans(fichier);
        taper(Ctl::CmdVar0, "400");
        taper(Ctl::CmdVar1, "7,7");
        volerJusquAuPas(100);
        taper(Ctl::CmdVar0, "1000");
        evenement(*k, Ctl::MenuOrbCircAlt);
        volerJusquAuPas(50);
        QStringList avant;
        for (int l = 0; l < 2; ++l)
            for (int c = 0; c < dock()->vue()->model()->columnCount(); ++c) avant << cellule(l, c);
        auto nouvelleSeance = [&] {
            cleanup();
            init();
            dock()->conserverDans(fichier);
        };
        nouvelleSeance();
        QCOMPARE(dock()->vue()->model()->rowCount(), 2);
        QStringList apres;
        for (int l = 0; l < 2; ++l)
            for (int c = 0; c < dock()->vue()->model()->columnCount(); ++c) apres << cellule(l, c);
        QCOMPARE(apres, avant);
        volerJusquAuPas(20);
        QCOMPARE(cellule(2, 0), QStringLiteral("3"));
        dock()->vider();
        nouvelleSeance();
        QCOMPARE(dock()->vue()->model()->rowCount(), 0);

        auto* avertissement = dock()->findChild<QLabel*>(QStringLiteral("avertissementResultats"));
        QVERIFY(avertissement && avertissement->isHidden());
        // A file not wholly the table's: left as it is, and said.
        QString etranger = dossier.filePath(QStringLiteral("etranger.txt"));
        {
            QFile f(etranger);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kestrune-resultats 2 5\nune ligne\n");
        }
        nouvelleSeance();
        dock()->conserverDans(etranger);
        avertissement = dock()->findChild<QLabel*>(QStringLiteral("avertissementResultats"));
        QVERIFY(!avertissement->isHidden());
        volerJusquAuPas(20);
        QFile f(etranger);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("kestrune-resultats 2 5\nune ligne\n"));
        nouvelleSeance();
        avertissement = dock()->findChild<QLabel*>(QStringLiteral("avertissementResultats"));
        dock()->conserverDans(dossier.filePath(QStringLiteral("absent/resultats.txt")));
        volerJusquAuPas(20);
        QVERIFY(!avertissement->isHidden());
        QVERIFY(avertissement->text().startsWith(
            QStringLiteral("Le tableau ne sera pas gardé pour la prochaine séance : ")));
    }

    void lOrbiteCirculaireEstRefuseePendantUnVol() {
        taper(Ctl::CmdVar0, "400");
        taper(Ctl::CmdVar1, "7,2");
        bool actif = true;
        double vitesse = 0;
        *suiviPas = [&](Contexte& c, const Pas& p) {
            if (p.numero != 20) return;
            actif = c.ui->actif(Ctl::MenuOrbCircAlt);
            evenement(c, Ctl::MenuOrbCircAlt);
            vitesse = c.e.VALVAR[1];
            cliquer(Ctl::Cmdstop);
        };
        cliquer(Ctl::Cmd_MA);
        *suiviPas = nullptr;
        QVERIFY(!actif);
        QCOMPARE(vitesse, 7.2);
        QVERIFY(k->ui->actif(Ctl::MenuOrbCircAlt));  // back once the run has ended
    }
};

QTEST_MAIN(TestResultats)
#include "resultats.moc"
