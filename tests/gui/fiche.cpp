// The worksheet from the window: the entries of "Fichier", the dialog of the choice (remembered,
// "Aperçu"), the PDF written through the dialogs with the opened situation's comment and file,
// the answers' page, the printer's pages; refused during a run; nothing written when cancelled.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "Demarrage.h"
#include "DialogueFiche.h"
#include "DockResultats.h"
#include "Fenetre.h"
#include "FichierSituation.h"
#include "LettresAcces.h"
#include "MenuFichier.h"
#include "SituationProgramme.h"
#include "SuiviPas.h"
#endif

using namespace kestrune;

namespace {

// What a Poppler tool prints about a file (pdfinfo, pdftotext FILE -).
QString poppler(const QString& outil, QStringList arguments) {
    QProcess p;
    p.start(outil, arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(outil);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}
QString texteDu(const QString& pdf) { return poppler("pdftotext", {pdf, "-"}); }
QString infoDu(const QString& pdf) { return poppler("pdfinfo", {pdf}); }

ChoixFiche avecCorrige() {
    ChoixFiche c;
    c.corrige = true;
    return c;
}

}  // namespace

class TestFiche : public QObject {
    Q_OBJECT

    std::unique_ptr<Contexte> k;
    std::unique_ptr<test::SuiviPas> suivi;
    std::unique_ptr<Fenetre> fenetre;
    MenuFichier* menu = nullptr;
    QTemporaryDir dossier;
    QString reponse;                   // the file the save dialog answers
    std::optional<ChoixFiche> choisi;  // what the sheet's dialog answers
    int dialoguesFichier = 0;
    std::function<std::optional<ChoixFiche>(const QString&)> dialogueDuProgramme;

    QAction* entree(const char* nom) { return fenetre->findChild<QAction*>(nom); }

    void voler(double duree, std::function<void()> pendant = {}) {
        *suivi = [=](Contexte& c, const Pas& p) {
            if (p.numero == 10 && pendant) pendant();
            if (p.t >= duree * (1 - 1e-9)) c.e.STP = 1;
        };
        QTest::mouseClick(fenetre->widget(Ctl::Cmd_MA), Qt::LeftButton);
        *suivi = nullptr;
    }

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        k = std::make_unique<Contexte>();
        fenetre = construireFenetre(*k);
        ouvrirFenetre(*fenetre, *k);
        suivi = std::make_unique<test::SuiviPas>(*k);
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
        menu = fenetre->findChild<MenuFichier*>("MenuFichier");
        QVERIFY(menu);
        dialoguesFichier = 0;
        menu->fichierAEnregistrer = [this](const QString&, const QString& filtre, const QString&) {
            ++dialoguesFichier;
            return filtre.contains("*.pdf") ? reponse : QString();
        };
        dialogueDuProgramme = menu->choixDeLaFiche;
        menu->choixDeLaFiche = [this](const QString&) { return choisi; };
        choisi = ChoixFiche{};
    }

    void cleanup() {
        suivi.reset();
        fenetre.reset();
        k.reset();
    }

    // A situation opened from its file, flown: the sheet has its comment as the question, its
    // file at the foot, the figures of the run, and the answers on a second page.
    void ficheDUneSituationOuverte() {
        const QString lecon = dossier.filePath("portee.kestrune");
        Situation s;
        s.cas = "missile";
        s.commentaire = "Mesurez la portée du tir.";
        QCOMPARE(ecrireFichierSituation(lecon, situationComplete(s)), QString());
        QString dit;
        QTimer::singleShot(0, [&dit] {  // the comment shown to the class, closed
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(m);
            dit = m->text();
            m->button(QMessageBox::Ok)->click();
        });
        QVERIFY(menu->ouvrir(lecon));
        QCOMPARE(dit, QStringLiteral("Mesurez la portée du tir."));
        QTest::mouseClick(fenetre->widget(Ctl::Cmd_MA), Qt::LeftButton);  // to the impact
        QCOMPARE(k->fin, FinVol::Impact);
        reponse = dossier.filePath("fiche.pdf");
        choisi = avecCorrige();
        entree("MnuFichePdf")->trigger();
        QVERIFY(QFileInfo::exists(reponse));
        QVERIFY2(infoDu(reponse).contains("Pages: 2"), qPrintable(infoDu(reponse)));
        QVERIFY(infoDu(reponse).contains("(A4)"));
        const QString texte = texteDu(reponse);
        for (const char* attendu :
             {"Kestrune — Missile Balistique", "Mesurez la portée du tir.", "Conditions initiales",
              "Demi-grand axe", "Situation : portee.kestrune", "Corrigé", "Portée (km)"})
            QVERIFY2(texte.contains(QString::fromUtf8(attendu)), attendu);
        // A condition changed since: the situation is no longer the file's.
        fenetre->action(Ctl::MenuOrbCircE)->trigger();
        QVERIFY(menu->enregistrerFiche(reponse, ChoixFiche{}));
        QVERIFY(texteDu(reponse).contains("Situation non enregistrée"));
        QVERIFY(!texteDu(reponse).contains("Mesurez la portée"));  // nor its question
    }

    // "Annuler" in the sheet's dialog: no file dialog, nothing written.
    void annulerNEcritRien() {
        reponse = dossier.filePath("annulee.pdf");
        choisi.reset();
        entree("MnuFichePdf")->trigger();
        QCOMPARE(dialoguesFichier, 0);
        QVERIFY(!QFileInfo::exists(reponse));
    }

    // During a run both entries are unavailable and their handlers refuse: the run goes on.
    void refuseePendantUnVol() {
        reponse = dossier.filePath("en-vol.pdf");
        bool pdfActif = true, impressionActive = true, ecrite = true, imprimee = true;
        QPrinter imprimante;
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(dossier.filePath("en-vol-imprime.pdf"));
        voler(600, [&] {
            pdfActif = entree("MnuFichePdf")->isEnabled();
            impressionActive = entree("MnuImprimer")->isEnabled();
            ecrite = menu->enregistrerFiche(reponse, ChoixFiche{});
            imprimee = menu->imprimerFiche(imprimante, ChoixFiche{});
        });
        QVERIFY(!pdfActif && !impressionActive && !ecrite && !imprimee);
        QCOMPARE(k->fin, FinVol::Arret);
        QVERIFY(!QFileInfo::exists(reponse));
        QVERIFY(!QFileInfo::exists(dossier.filePath("en-vol-imprime.pdf")));
        QVERIFY(entree("MnuFichePdf")->isEnabled() && entree("MnuImprimer")->isEnabled());
    }

    // The printer's pages: the paper and orientation of the choice.
    void imprimeeSurLeFormatChoisi() {
        fenetre->action(Ctl::MnuGeostat)->trigger();
        voler(3600);
        QPrinter imprimante;
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        const QString sortie = dossier.filePath("imprimee.pdf");
        imprimante.setOutputFileName(sortie);
        ChoixFiche c;
        c.papier = Papier::Letter;
        c.paysage = true;
        QVERIFY(menu->imprimerFiche(imprimante, c));
        QVERIFY2(infoDu(sortie).contains("792 x 612 pts"), qPrintable(infoDu(sortie)));
        QVERIFY(texteDu(sortie).contains("Satellite Géostationnaire"));
    }

    // Twelve rows of "Résultats" on a landscape page, with the defaults' texts: the last rows
    // in full width with the figures a lesson compares, every word within the page's margins.
    void resultatsEnPaysage() {
        fenetre->action(Ctl::MenuMissile)->trigger();
        QTest::mouseClick(fenetre->widget(Ctl::Cmd_MA), Qt::LeftButton);  // to the impact
        DockResultats* dock = fenetre->panneaux.resultats;
        QVERIFY(dock);
        std::vector<LigneResultat> lignes(14, dock->table().lignes().back());
        for (std::size_t i = 0; i < lignes.size(); ++i) lignes[i].numero = int(i + 1);
        dock->table().reprendre(lignes, 15);
        ChoixFiche c;
        c.source = SourceFigures::Resultats;
        c.lignesResultats = LIGNES_RESULTATS_MAX;
        c.paysage = true;
        const QString sortie = dossier.filePath("resultats.pdf");
        QVERIFY(menu->enregistrerFiche(sortie, c));
        const QString texte = texteDu(sortie);
        for (const char* attendu : {"N°", "T²/a³ (s²/km³)", "Portée (km)", "14"})
            QVERIFY2(texte.contains(QString::fromUtf8(attendu)), attendu);
        // Every word's box (pdftotext -bbox) within the 12 mm margins of the A4 landscape page.
        const QString boites = poppler("pdftotext", {"-bbox", sortie, "-"});
        const double marge = 12 / 25.4 * 72;
        QRegularExpression boite(
            R"re(xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)")re");
        int mots = 0;
        for (auto m = boite.globalMatch(boites); m.hasNext(); ++mots) {
            auto b = m.next();
            QVERIFY2(b.captured(1).toDouble() > marge - 1 && b.captured(2).toDouble() > marge - 1 &&
                         b.captured(3).toDouble() < 842 - marge + 1 &&
                         b.captured(4).toDouble() < 595 - marge + 1,
                     qPrintable(b.captured(0)));
        }
        QVERIFY(mots > 100);
    }

    // The real dialog through the menu: the choice made there is the sheet's, and remembered.
    void dialogueDuMenu() {
        menu->choixDeLaFiche = dialogueDuProgramme;
        ChoixFiche depart;
        retenirChoixFiche(depart);
        reponse = dossier.filePath("paysage.pdf");
        bool vu = false;
        QTimer::singleShot(0, [&] {
            auto* d = dynamic_cast<DialogueFiche*>(QApplication::activeModalWidget());
            QVERIFY(d);
            vu = true;
            d->findChild<QRadioButton*>("FichePaysage")->setChecked(true);
            d->findChild<QCheckBox*>("FicheCorrige")->setChecked(true);
            d->findChild<QPushButton*>("FicheFaire")->click();
        });
        entree("MnuFichePdf")->trigger();
        QVERIFY(vu);
        QVERIFY2(infoDu(reponse).contains("842 x 595 pts (A4)"), qPrintable(infoDu(reponse)));
        QVERIFY(infoDu(reponse).contains("Pages: 2"));
        ChoixFiche attendu = depart;
        attendu.paysage = attendu.corrige = true;
        QCOMPARE(choixFicheRetenu(), attendu);
    }

    // The dialog shows the choice it is given and gives it back; "Aperçu" previews what is
    // ticked now; the list of readouts follows "Figures"; each access letter once.
    void dialogueFidele() {
        ChoixFiche c;
        c.question = c.carte = false;
        c.source = SourceFigures::Resultats;
        c.lignesResultats = 7;
        c.lectures = {0, 14};
        c.papier = Papier::Letter;
        DialogueFiche d(fenetre.get(), c, QStringLiteral("&Imprimer…"));
        QCOMPARE(d.choix(), c);
        std::optional<ChoixFiche> apercu;
        d.apercu = [&](const ChoixFiche& vu) { apercu = vu; };
        d.findChild<QCheckBox*>("FicheImage")->setChecked(false);
        d.findChild<QPushButton*>("FicheApercu")->click();
        QVERIFY(apercu && !apercu->image);
        auto* lectures = d.findChild<QListWidget*>("FicheLectures");
        QVERIFY(!lectures->isEnabled());  // the results' rows are chosen
        d.findChild<QRadioButton*>("FicheMesures")->setChecked(true);
        QVERIFY(lectures->isEnabled());
        d.findChild<QCheckBox*>("FicheFigures")->setChecked(false);
        QVERIFY(!lectures->isEnabled());
        QString double_;
        const QString lettres = test::lettresAcces(d, double_);
        QVERIFY2(double_.isEmpty(), qPrintable(double_));
        QVERIFY(lettres.size() >= 14);
    }
};

QTEST_MAIN(TestFiche)
#include "fiche.moc"
