// The window's menu "Fichier": its entries and keys, the situation files opened and saved, the
// picture saved and copied, the run's timeline exported as kestrune-sim writes it; opening is
// refused during a run and a bad file changes nothing.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "SuiviPas.h"
#include "Cas.h"
#include "Demarrage.h"
#include "FichierSituation.h"
#include "LieuFrancais.h"
#include "Legende.h"
#include "MenuFichier.h"
#include "SituationProgramme.h"
#endif

using namespace kestrune;

namespace {

// The text of the next message box, closed with its OK button.
void lireMessage(QString* texte) {
    QTimer::singleShot(0, [texte] {
        auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(m);
        *texte = m->text();
        m->button(QMessageBox::Ok)->click();
    });
}

// The bytes of a file, empty when there is none.
QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList lignes(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The C locale, and a French one (decimal comma) as in a French classroom.
void deuxLocales() {
    QTest::addColumn<bool>("francais");
    QTest::newRow("C") << false;
    QTest::newRow("fr_FR") << true;
}

// Under the locale of the row, or skipped when the French one cannot be had.
#define LOCALE_DE_LA_LIGNE(fr)                        \
    QFETCH(bool, francais);                           \
    std::optional<LieuFrancais> fr;                   \
    if (francais) {                                   \
        fr.emplace();                                 \
        if (!fr->pret()) QSKIP(LieuFrancais::ABSENT); \
    }

}  // namespace

class TestFichier : public QObject {
    Q_OBJECT

    std::unique_ptr<Contexte> k;
    std::unique_ptr<test::SuiviPas> suivi;  // every step of the runs, for the test that sets it
    std::unique_ptr<Fenetre> fenetre;
    MenuFichier* menu = nullptr;
    QTemporaryDir dossier;
    QString reponse;  // the file the dialogs answer

    QAction* entree(const char* nom) { return fenetre->findChild<QAction*>(nom); }

    // A run stopped once its run time reaches duree; pendant runs at the step given.
    void voler(double duree, long pas = -1, std::function<void()> pendant = {}) {
        *suivi = [=](Contexte& c, const Pas& p) {
            if (p.numero == pas && pendant) pendant();
            if (p.t >= duree * (1 - 1e-9)) c.e.STP = 1;
        };
        QTest::mouseClick(fenetre->widget(Ctl::Cmd_MA), Qt::LeftButton);
        *suivi = nullptr;
    }

  private slots:
    void init() {
        k = std::make_unique<Contexte>();
        fenetre = construireFenetre(*k);
        ouvrirFenetre(*fenetre, *k);
        suivi = std::make_unique<test::SuiviPas>(*k);
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
        menu = fenetre->findChild<MenuFichier*>("MenuFichier");
        QVERIFY(menu);
        menu->fichierAOuvrir = [this](const QString&, const QString&) { return reponse; };
        menu->fichierAEnregistrer = [this](const QString&, const QString&, const QString&) {
            return reponse;
        };
        menu->commentaireAEnregistrer = [](const QString&) -> std::optional<QString> {
            return QStringLiteral("Cours 3");
        };
    }

    void cleanup() {
        suivi.reset();
        fenetre.reset();
        k.reset();
    }

    void entreesEtRaccourcis() {
        QList<QAction*> barre = fenetre->menuBar()->actions();
        QCOMPARE(barre.at(6)->text(), QStringLiteral("&Fichier"));  // after the designed menus
        QStringList textes, touches;
        for (QAction* a : barre.at(6)->menu()->actions()) {
            if (a->isSeparator()) continue;
            textes << a->text();
            touches << a->shortcut().toString();
        }
        QCOMPARE(textes,
                 QStringList({"&Ouvrir une situation…", "&Enregistrer la situation…",
                              "Enregistrer l'&image…", "&Copier l'image", "Ouvrir une &leçon…",
                              "Leço&ns fournies", "No&uvelle leçon…", "&Ajouter l'étape…",
                              "Fiche de &travail (PDF)…", "Fiche de la leçon (P&DF)…", "Im&primer…",
                              "E&xporter la chronologie (CSV)…"}));
        QCOMPARE(touches, QStringList({"Ctrl+O", "Ctrl+S", "Ctrl+Shift+S", "Ctrl+Shift+C", "", "",
                                       "", "", "", "", "Ctrl+P", ""}));
    }

    // "Annuler" at the comment: nothing is written, an earlier file keeps its comment.
    void commentaireAnnuleNEnregistreRien() {
        reponse = dossier.filePath("lecon.kestrune");
        entree("MnuEnregistrerSituation")->trigger();
        QByteArray avant = contenu(reponse);
        QVERIFY(!avant.isEmpty());
        menu->commentaireAEnregistrer = [](const QString&) -> std::optional<QString> {
            return std::nullopt;
        };
        fenetre->action(Ctl::MenuMissile)->trigger();
        entree("MnuEnregistrerSituation")->trigger();
        QCOMPARE(contenu(reponse), avant);
        reponse = dossier.filePath("autre.kestrune");
        entree("MnuEnregistrerSituation")->trigger();
        QVERIFY(!QFileInfo::exists(reponse));
    }

    // Saved from the window, opened again after other choices: the same situation, the comment
    // shown to the class; under a French locale too.
    void enregistrerPuisOuvrir_data() { deuxLocales(); }
    void enregistrerPuisOuvrir() {
        LOCALE_DE_LA_LIGNE(fr);
        fenetre->action(Ctl::MenuOrbCircE)->trigger();
        Situation avant = capturerSituation(*k);
        reponse = dossier.filePath("orbite.kestrune");
        entree("MnuEnregistrerSituation")->trigger();
        QCOMPARE(lireFichierSituation(reponse).situation->commentaire, std::string("Cours 3"));
        fenetre->action(Ctl::MenuMissile)->trigger();
        QString commentaire;
        lireMessage(&commentaire);
        entree("MnuOuvrirSituation")->trigger();
        QCOMPARE(commentaire, QStringLiteral("Cours 3"));
        QCOMPARE(versCles(capturerSituation(*k)), versCles(avant));
    }

    void mauvaisFichierRienNeChange() {
        fenetre->action(Ctl::MenuMissile)->trigger();
        Situation avant = capturerSituation(*k);
        reponse = dossier.filePath("faux.kestrune");
        QFile f(reponse);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Kestrune]\nversion=7\n");
        f.close();
        QString texte;
        lireMessage(&texte);
        entree("MnuOuvrirSituation")->trigger();
        QVERIFY2(texte.contains("version plus récente"), qPrintable(texte));
        QCOMPARE(versCles(capturerSituation(*k)), versCles(avant));
        QCOMPARE(k->ui->texte(Ctl::TextMAP), std::string("Missile"));
    }

    // During a run the entry is disabled and its handler refuses: the run goes on untouched.
    void ouvrirRefusePendantUnVol() {
        reponse = dossier.filePath("geo.kestrune");
        Situation s;
        s.cas = "geostationnaire";
        QCOMPARE(ecrireFichierSituation(reponse, situationComplete(s)), QString());
        bool actifEnVol = true, ouvert = true;
        voler(200, 10, [&] {
            actifEnVol = menu->entreeOuvrir()->isEnabled();
            ouvert = menu->ouvrir(reponse);
        });
        QVERIFY(!actifEnVol);
        QVERIFY(!ouvert);
        QCOMPARE(k->e.INFO, 0);
        QCOMPARE(k->fin, FinVol::Arret);  // stopped by its duration, not by the entry
        QVERIFY(menu->entreeOuvrir()->isEnabled());
        QVERIFY(menu->ouvrir(reponse));
        QCOMPARE(k->e.INFO, 1);
    }

    // A file written as kestrune-sim --write-situation writes it, opened in the window and flown:
    // the exported timeline is kestrune-sim --csv --every N of the same situation, row for row,
    // the window being under the C locale or a French one (kestrune-sim: the C locale).
    void chronologieCommeLeCoeur_data() { deuxLocales(); }
    void chronologieCommeLeCoeur() {
        Situation s;
        s.cas = "missile";
        s.azimut = 60;
        QString lecon = dossier.filePath("missile.kestrune");
        QCOMPARE(ecrireFichierSituation(lecon, situationComplete(s)), QString());
        QVERIFY(menu->ouvrir(lecon));
        {
            LOCALE_DE_LA_LIGNE(fr);
            voler(DUREE_DEFAUT);
            reponse = dossier.filePath("vol.csv");
            entree("MnuExporterChronologie")->trigger();
        }
        QStringList coeur;
        executer(
            s, nullptr, menu->chronologie().tous(),
            [&](const std::string& l) { coeur << QString::fromStdString(l); }, true);
        QCOMPARE(lignes(reponse), coeur);
        QVERIFY(coeur.size() > 2);
        // For a French spreadsheet: French headers with units, semicolons, decimal commas.
        menu->filtreChoisi.clear();
        QVERIFY(menu->exporterChronologie(reponse, CSV_TABLEUR));
        QStringList tableur = lignes(reponse);
        QVERIFY(tableur.front().startsWith(QStringLiteral("t (s);x (m);y (m);z (m);")));
        // The same rows as kestrune-sim --csv-fr writes for the same run.
        QStringList coeurTableur;
        executer(
            s, nullptr, menu->chronologie().tous(),
            [&](const std::string& l) { coeurTableur << QString::fromStdString(l); }, true, {}, {},
            CSV_TABLEUR);
        QCOMPARE(tableur, coeurTableur);
        QVERIFY(tableur.at(1).contains(QLatin1Char(',')));
    }

    void imageEnregistreeEtCopiee() {
        fenetre->action(Ctl::MenuMissile)->trigger();
        voler(600);
        reponse = dossier.filePath("missile.png");
        entree("MnuEnregistrerImage")->trigger();
        // The picture, then its caption band below it.
        QImage image = QImage(reponse).convertToFormat(QImage::Format_RGB32);
        QImage dessin = fenetre->surface().image().convertToFormat(QImage::Format_RGB32);
        QVERIFY(image.height() > dessin.height() + 30);
        QCOMPARE(image.copy(dessin.rect()), dessin);
        QCOMPARE(image, menu->imageLegendee().convertToFormat(QImage::Format_RGB32));
        QCOMPARE(legendeDuVol(*k).front(), std::string("Missile Balistique"));
        entree("MnuCopierImage")->trigger();
        QImage copiee = QGuiApplication::clipboard()->image();
        if (copiee.isNull()) QSKIP("no clipboard on this platform");
        QCOMPARE(copiee.convertToFormat(QImage::Format_RGB32), image);
    }

    void sansVolRienAExporter() {
        reponse = dossier.filePath("rien.csv");
        QString texte;
        lireMessage(&texte);
        entree("MnuExporterChronologie")->trigger();
        QVERIFY(texte.contains("Aucun vol"));
        QVERIFY(!QFile::exists(reponse));
    }
};

QTEST_MAIN(TestFichier)
#include "fichier.moc"
