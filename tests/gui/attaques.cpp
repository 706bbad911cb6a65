// The window against hostile lesson files and a failing system: texts from a file are shown as
// they are (never as markup), a bad file brings no word from Qt on standard error, every write
// that fails leaves the old file and says why, the message line cannot be typed into, and a name
// that is not UTF-8 is opened as given.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "Cas.h"
#include "Chronologie.h"
#include "Demarrage.h"
#include "FichierSituation.h"
#include "MenuFichier.h"
#include "SituationProgramme.h"
#include "SuiviPas.h"
#endif

using namespace kestrune;

namespace {

QStringList messagesDeQt;

void retenirMessage(QtMsgType, const QMessageLogContext&, const QString& texte) {
    messagesDeQt << texte;
}

struct Boite {
    QString texte;
    Qt::TextFormat format = Qt::AutoText;
    int vues = 0;
    QRect cadre, ecran, bouton;  // the box, its screen's available area, its button, global
    bool enveloppe = false;      // the text wraps within the width it is shown in
};

// The message box open, if any, read then closed with its OK button.
void lireMessage(Boite* boite) {
    auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!m) return;
    boite->texte = m->text();
    boite->format = m->textFormat();
    boite->cadre = m->frameGeometry();
    boite->ecran = m->screen()->availableGeometry();
    auto* etiquette = m->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* defilement = m->findChild<QScrollArea*>(QStringLiteral("defilementMessage"));
    int largeur = defilement ? defilement->viewport()->width() : m->width();
    boite->enveloppe = etiquette && etiquette->wordWrap() && etiquette->width() <= largeur;
    QAbstractButton* ok = m->button(QMessageBox::Ok);
    boite->bouton = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
    ++boite->vues;
    m->button(QMessageBox::Ok)->click();
}

void poser(const QByteArray& chemin, const QByteArray& octets) {
    int fd = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, octets.constData(), octets.size()), octets.size());
    ::close(fd);
}

QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray BALISES = "<img src=\"/dev/zero\"><h1>Leçon</h1><a href=\"x\">lien</a>";

}  // namespace

class TestAttaques : public QObject {
    Q_OBJECT

    std::unique_ptr<Contexte> k;
    std::unique_ptr<test::SuiviPas> suivi;
    std::unique_ptr<Fenetre> fenetre;
    MenuFichier* menu = nullptr;
    QTemporaryDir dossier;
    QString reponse;
    Boite boite;
    QTimer lecteur;  // reads and closes every message box of a test

    QAction* entree(const char* nom) { return fenetre->findChild<QAction*>(nom); }

  private slots:
    void initTestCase() {
        lecteur.setInterval(0);
        connect(&lecteur, &QTimer::timeout, this, [this] { lireMessage(&boite); });
    }

    void init() {
        k = std::make_unique<Contexte>();
        fenetre = construireFenetre(*k);
        ouvrirFenetre(*fenetre, *k);
        suivi = std::make_unique<test::SuiviPas>(*k);
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
        menu = fenetre->findChild<MenuFichier*>("MenuFichier");
        QVERIFY(menu);
        menu->fichierAEnregistrer = [this](const QString&, const QString&, const QString&) {
            return reponse;
        };
        menu->commentaireAEnregistrer = [](const QString&) -> std::optional<QString> {
            return QStringLiteral("Cours 3");
        };
        boite = Boite();
        lecteur.start();
    }

    void cleanup() {
        lecteur.stop();
        suivi.reset();
        fenetre.reset();
        k.reset();
        qInstallMessageHandler(nullptr);
    }

    // A comment in markup: shown letter for letter, at once, and nothing loaded.
    void commentaireEnBalisesTelQuel() {
        QString chemin = dossier.filePath("balises.kestrune");
        poser(QFile::encodeName(chemin), "[Kestrune]\nversion=1\ncommentaire=" + BALISES + "\n");
        QVERIFY(menu->ouvrir(chemin));
        QCOMPARE(boite.texte, QString::fromUtf8(BALISES));
        QCOMPARE(boite.format, Qt::PlainText);
    }

    // Hostile files: each refused with its message as plain text, the window unchanged, and not
    // a word from Qt (no QSettings, no type decoding).
    void fichiersHostilesSansMotDeQt() {
        messagesDeQt.clear();
        fenetre->action(Ctl::MenuMissile)->trigger();
        Situation avant = capturerSituation(*k);
        const QByteArray V1 = "[Kestrune]\nversion=1\n";
        const QByteArray HOSTILES[] = {
            V1 + "[Conditions]\naltitude_km=@Variant(\\0\\0\\0\\x41\\0\\0\\0\\0)\n",
            V1 + "[Vue]\nzoom=@Rect(0 0 100000 100000)\n",
            V1 + "[Conditions]\npas_s=@Invalid()\n",
            V1 + "[Conditions]\nlatitude_deg=\\x34\\x35\n",
            V1 + "[Affichage]\nreferentiel=" + BALISES + "\n",
            V1 + "commentaire=le\xe7on\n",
            QByteArray("\x89PNG\r\n\x1a\n\0\0", 10),
            V1 + "commentaire=" + QByteArray(70000, 'a') + "\n",
        };
        int n = 0;
        for (const QByteArray& h : HOSTILES) {
            QString chemin = dossier.filePath(QStringLiteral("hostile%1.kestrune").arg(n++));
            poser(QFile::encodeName(chemin), h);
            // The reading alone (the offscreen platform has its own words for message boxes).
            qInstallMessageHandler(retenirMessage);
            QVERIFY(!lireFichierSituation(chemin).situation);
            qInstallMessageHandler(nullptr);
            int vues = boite.vues;
            QVERIFY(!menu->ouvrir(chemin));
            QCOMPARE(boite.vues, vues + 1);
            QVERIFY2(boite.texte.startsWith("Impossible d'ouvrir la situation"),
                     qPrintable(boite.texte));
            QCOMPARE(boite.format, Qt::PlainText);
        }
        QVERIFY(boite.texte.contains("trop grand"));
        QCOMPARE(versCles(capturerSituation(*k)), versCles(avant));
        QVERIFY2(messagesDeQt.isEmpty(), qPrintable(messagesDeQt.join('\n')));
    }

    // Each entry that writes, over an existing file under a file-size limit (200 bytes: every
    // write here is far below any buffer): the message, and the old file byte for byte.
    void ecrituresRateesAncienGarde() {
        fenetre->action(Ctl::MenuMissile)->trigger();
        *suivi = [](Contexte& c, const Pas& p) {
            if (p.t >= 300) c.e.STP = 1;
        };
        QTest::mouseClick(fenetre->widget(Ctl::Cmd_MA), Qt::LeftButton);
        *suivi = nullptr;
        const char* ENTREES[] = {"MnuEnregistrerSituation", "MnuEnregistrerImage",
                                 "MnuExporterChronologie"};
        for (const char* nom : ENTREES) {
            reponse = dossier.filePath(QStringLiteral("%1.ancien").arg(nom));
            poser(QFile::encodeName(reponse), "ancien contenu");
            int vues = boite.vues;
            {
                rlimit avant, petite;
                getrlimit(RLIMIT_FSIZE, &avant);
                petite = avant;
                petite.rlim_cur = 200;
                setrlimit(RLIMIT_FSIZE, &petite);
                entree(nom)->trigger();
                setrlimit(RLIMIT_FSIZE, &avant);
            }
            QCOMPARE(boite.vues, vues + 1);
            QVERIFY2(boite.texte.contains("dépasserait la taille permise"),
                     qPrintable(boite.texte));
            QVERIFY(boite.texte.contains(reponse));
            QCOMPARE(boite.format, Qt::PlainText);
            QCOMPARE(contenu(reponse), QByteArray("ancien contenu"));
        }
    }

    // 30 000 characters typed at the message line during a run: it is an output, so the text
    // stays the program's; the run goes on, "Stop" stops it, the timeline stays within its bound.
    void ligneDeMessageTapeePendantUnVol() {
        fenetre->action(Ctl::MenuMissile)->trigger();
        auto* ligne = qobject_cast<QLineEdit*>(fenetre->widget(Ctl::TextMAP));
        QVERIFY(ligne);
        QVERIFY(ligne->isReadOnly());
        QString message = ligne->text();
        long dernier = 0;
        *suivi = [&](Contexte&, const Pas& p) {
            dernier = p.numero;
            if (p.numero >= 10 && p.numero < 3010)
                QTest::keyClicks(ligne, QStringLiteral("abcdefghi%1").arg(p.numero % 10));
            if (p.numero == 4000) QTest::mouseClick(fenetre->widget(Ctl::Cmdstop), Qt::LeftButton);
        };
        QTest::mouseClick(fenetre->widget(Ctl::Cmd_MA), Qt::LeftButton);
        *suivi = nullptr;
        QCOMPARE(k->fin, FinVol::Arret);
        QVERIFY(dernier >= 4000 && dernier < 4010);
        QCOMPARE(ligne->text(), message);
        QVERIFY(menu->chronologie().lignes() <= size_t(Chronologie::LIGNES_MAX) + 1);
        QVERIFY(menu->chronologie().csv().size() < 3'000'000);
    }

    // A comment typed beyond the rule's 4000 characters is refused, not cut; nothing written.
    // The longest comment a file may hold, in words that wrap: the box and its button stay on
    // the screen, the text scrolls inside it, whole.
    void commentaireLongDansLEcran() {
        QString chemin = dossier.filePath("long-commentaire.kestrune");
        QByteArray long4000;
        while (long4000.size() < 3990) long4000 += "Prévoir la période. ";
        poser(QFile::encodeName(chemin), "[Kestrune]\nversion=1\ncommentaire=" + long4000.trimmed() + "\n");
        QVERIFY(menu->ouvrir(chemin));
        QCOMPARE(boite.vues, 1);
        QCOMPARE(boite.texte, QString::fromUtf8(long4000.trimmed()));
        QVERIFY2(boite.ecran.contains(boite.cadre),
                 qPrintable(QStringLiteral("%1 px high on %2").arg(boite.cadre.height()).arg(boite.ecran.height())));
        QVERIFY(boite.ecran.contains(boite.bouton));
        QVERIFY(boite.enveloppe);
    }

    void commentaireTropLongRefuse() {
        reponse = dossier.filePath("long.kestrune");
        menu->commentaireAEnregistrer = [](const QString&) -> std::optional<QString> {
            return QString(4001, QChar(u'é'));
        };
        entree("MnuEnregistrerSituation")->trigger();
        QVERIFY2(boite.texte.contains("4001 caractères"), qPrintable(boite.texte));
        QVERIFY(!QFile::exists(reponse));
        menu->commentaireAEnregistrer = [](const QString&) -> std::optional<QString> {
            return QString(4000, QChar(u'é'));
        };
        entree("MnuEnregistrerSituation")->trigger();
        QCOMPARE(QString::fromStdString(lireFichierSituation(reponse).situation->commentaire),
                 QString(4000, QChar(u'é')));
    }

    // kestrune FILE with a name in Latin-1 bytes: that very file is opened.
    void nomNonUtf8AuLancement() {
        QByteArray nom = QFile::encodeName(dossier.path()) + "/g\xe9o.kestrune";
        // Qt cannot name this file to remove it with its folder: it goes by its bytes.
        struct Effacement {
            const QByteArray& nom;
            ~Effacement() { ::unlink(nom.constData()); }
        } effacement{nom};
        Situation s;
        s.cas = "geostationnaire";
        QCOMPARE(ecrireFichierSituation(nom, situationComplete(s)), QString());
        ouvrirAuLancement(*fenetre, CheminFichier(nom));
        QCOMPARE(k->e.INFO, 1);
    }
};

QTEST_MAIN(TestAttaques)
#include "attaques.moc"
