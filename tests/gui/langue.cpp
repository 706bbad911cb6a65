// The program in English: the translation file complete, the window and the Qt-free layers'
// texts in English once it is installed, French again without it, the designed captions still
// within their boxes, the menu "Langue" and its remembered choice, and the files unchanged.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>
#include <cstring>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "Apparence.h"
#include "Cas.h"
#include "Demarrage.h"
#include "Disposition.h"
#include "FichierSituation.h"
#include "FormeFrancaise.h"
#include "MenuLangue.h"
#include "NotesEnseignant.h"
#include "OngletsPanneaux.h"
#include "Programme.h"
#include "Raccourcis.h"
#include "SituationProgramme.h"
#include "TexteSituation.h"
#include "TextesInfo.h"
#include "Traduction.h"
#include "Traduire.h"
#endif

using namespace kestrune;

namespace {

// One message of the translation file.
struct MessageTs {
    QString contexte, source, traduction, type;
};

// The text of the current element: its characters, and a <byte value="xd"/> as a carriage return.
QString texteTs(QXmlStreamReader& xml) {
    QString texte;
    const QString nom = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) texte += xml.text();
        if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            texte +=
                QChar(xml.attributes().value(QLatin1String("value")).toString().toInt(nullptr, 16));
        if (xml.isEndElement() && xml.name() == nom) break;
    }
    return texte;
}

QList<MessageTs> lireTs(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&f);
    QList<MessageTs> messages;
    QString contexte;
    MessageTs m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) contexte = texteTs(xml);
        if (xml.name() == QLatin1String("message")) m = MessageTs{contexte, {}, {}, {}};
        if (xml.name() == QLatin1String("source")) m.source = texteTs(xml);
        if (xml.name() == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            m.traduction = texteTs(xml);
            messages.append(m);
        }
    }
    return xml.hasError() ? QList<MessageTs>{} : messages;
}

// The %1 … %9 of a text, in order of number.
QStringList marques(const QString& texte) {
    QStringList r;
    auto it = QRegularExpression(QStringLiteral("%[1-9]")).globalMatch(texte);
    while (it.hasNext()) r << it.next().captured();
    r.sort();
    return r;
}

QString depuisUtf8(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

class TestLangue : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void cleanup() { QVERIFY(installerLangue(qApp, Langue::Francais)); }

    // Every text has a finished English translation, with the same %n marks, line breaks and
    // (for a menu or a button) one access letter when the French has one.
    void leFichierAnglaisEstComplet() {
        const QList<MessageTs> messages =
            lireTs(QStringLiteral(KESTRUNE_SOURCE "/i18n/kestrune_en.ts"));
        QVERIFY(messages.size() > 300);
        for (const MessageTs& m : messages) {
            const QString ou = m.contexte + QStringLiteral(": ") + m.source.left(60);
            QVERIFY2(m.type.isEmpty(), qPrintable(ou + QStringLiteral(" is ") + m.type));
            QVERIFY2(!m.traduction.isEmpty(), qPrintable(ou));
            QVERIFY2(marques(m.source) == marques(m.traduction), qPrintable(ou));
            QVERIFY2(m.source.count(QChar('\r')) == m.traduction.count(QChar('\r')),
                     qPrintable(ou));
            QVERIFY2(m.source.contains(QChar('&')) == m.traduction.contains(QChar('&')) ||
                         m.contexte == QLatin1String("Disposition"),
                     qPrintable(ou));
        }
    }

    // A table of texts from every layer: the window's, the designed captions, a message, an
    // information text, a note, a readout, a number.
    void lesTextesPassentEnAnglais() {
        QVERIFY(installerLangue(qApp, Langue::Anglais));
        QCOMPARE(traduireQt("MenuFichier", "&Fichier"), QStringLiteral("&File"));
        QCOMPARE(depuisUtf8(traduire("Disposition", "Lance")), QStringLiteral("Launch"));
        QCOMPARE(depuisUtf8(traduire("Disposition", "Efface")), QStringLiteral("Clear"));
        QCOMPARE(depuisUtf8(traduire("Raccourcis", "Vol arrêté")),
                 QStringLiteral("Flight stopped"));
        const Message& geostationnaire = texteInfo(TexteInfo::Géost);
        QCOMPARE(depuisUtf8(traduire("Informations", geostationnaire.titre.c_str())),
                 QStringLiteral("Geostationary Satellite"));
        QVERIFY(depuisUtf8(traduire("Informations", geostationnaire.texte.c_str()))
                    .contains(QStringLiteral("altitude")));
        QVERIFY(depuisUtf8(texteNotes()).contains(QStringLiteral("sidereal day")));
        QCOMPARE(depuisUtf8(nombreFrancais(86163.2, 6)), QStringLiteral("86\u00a0163.2"));
        QCOMPARE(depuisUtf8(decimalesFrancaises(0.5, 1)), QStringLiteral("0.5"));
        // French again as soon as French is installed.
        QVERIFY(installerLangue(qApp, Langue::Francais));
        QCOMPARE(depuisUtf8(traduire("Disposition", "Lance")), QStringLiteral("Lance"));
        QCOMPARE(depuisUtf8(nombreFrancais(86163.2, 6)), QStringLiteral("86\u00a0163,2"));
    }

    // The window built in English: its designed controls, its menus, the keys' help.
    void laFenetreEnAnglais() {
        QVERIFY(installerLangue(qApp, Langue::Anglais));
        Contexte k;
        auto fenetre = construireFenetre(k);
        ouvrirFenetre(*fenetre, k);
        QCOMPARE(fenetre->texteAffiche(Ctl::Cmd_MA), QStringLiteral("Launch"));
        // The message line in English, while the run keeps the program's own words.
        appliquerCas(k, *trouverCas("geostationnaire"));
        QCOMPARE(k.ui->texte(Ctl::TextMAP), std::string("Geostationary satellite"));
        QCOMPARE(k.tableau[Indicateur::Message], std::string("Satellite Géostationnaire"));
        QStringList barre;
        for (QAction* a : fenetre->menuBar()->actions()) barre << a->text();
        for (const char* titre : {"&Quit", "&File", "&View", "Mea&surements", "&Language", "&Help"})
            QVERIFY2(barre.contains(QString::fromUtf8(titre)), titre);
        // The access letters of the bar, and of each menu, all differ.
        auto lettres = [](const QList<QAction*>& entrees) {
            QStringList vues;
            for (QAction* a : entrees) {
                const int i = a->text().indexOf(QLatin1Char('&'));
                if (a->isSeparator() || i < 0 || i + 1 >= a->text().size()) continue;
                const QString l = a->text().mid(i + 1, 1).toLower();
                if (vues.contains(l)) return a->text();
                vues << l;
            }
            return QString();
        };
        QCOMPARE(lettres(fenetre->menuBar()->actions()), QString());
        for (QMenu* m : fenetre->findChildren<QMenu*>()) QCOMPARE(lettres(m->actions()), QString());
        // The shipped lessons in English.
        QStringList lecons;
        for (QAction* a : fenetre->findChild<QMenu*>("MnuLeconsFournies")->actions())
            lecons << a->text();
        QCOMPARE(lecons, QStringList({"&1 The geostationary satellite", "&2 Kepler's third law",
                                      "&3 The range of a ballistic missile"}));
        // A designed menu given its English caption again shows one access letter, the
        // translation's, and reads back as its caption.
        for (const DescriptionMenu& d : menusDessines()) {
            std::string legende = traduire("Disposition", d.legende);
            k.ui->definirTexte(d.ctl, legende);
            QCOMPARE(fenetre->action(d.ctl)->text().count(QLatin1Char('&')), 1);
            if (!std::strchr(d.legende, '&'))  // "&Quitter" marks its own letter in French too
                legende.erase(std::remove(legende.begin(), legende.end(), '&'), legende.end());
            QCOMPARE(k.ui->texte(d.ctl), legende);
        }
        QString vu;
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(boite);
            vu = boite->windowTitle() + "\n" + boite->text();
            boite->accept();
        });
        fenetre->findChild<QAction*>(QStringLiteral("MnuRaccourcis"))->trigger();
        QVERIFY2(vu.startsWith(QStringLiteral("Keyboard shortcuts\n")), qPrintable(vu));
        QVERIFY2(vu.contains(QStringLiteral("F5: Launch")), qPrintable(vu));
    }

    // Each caption of the designed window, in English, is no wider than its box, or than the
    // French caption it replaces where that one already fills the box; the conditions' buttons
    // too, with a value of the longest form.
    void lesLegendesTiennentDansLeursBoites() {
        QVERIFY(installerLangue(qApp, Langue::Anglais));
        constexpr double TWIPS_PAR_PIXEL = 15;
        auto largeur = [](const Police& p, const QString& t) {
            return QFontMetricsF(policeQt(p, false)).horizontalAdvance(t);
        };
        for (const DescriptionControle& d : controlesDessines()) {
            if (!d.legende || !*d.legende || d.genre == Genre::Texte ||
                d.genre == Genre::Defilement)
                continue;
            const QString francais = QString::fromUtf8(d.legende),
                          anglais = depuisUtf8(traduire("Disposition", d.legende));
            const double marge =
                d.genre == Genre::Case ? 22 : 6;  // the box's tick, the button's border
            const double boite = d.place.largeur / TWIPS_PAR_PIXEL - marge;
            const double place = std::max(boite, largeur(d.police, francais));
            QVERIFY2(largeur(d.police, anglais) <= place + 0.5,
                     qPrintable(anglais + QStringLiteral(" / ") + francais));
        }
        Contexte k;
        auto fenetre = construireFenetre(k);
        ouvrirFenetre(*fenetre, k);
        for (int slot = 0; slot < 6; ++slot) {
            const Ctl c = CmdVar(slot);
            const QString anglais = fenetre->texteAffiche(c);
            const DescriptionControle& d =
                *std::find_if(controlesDessines().begin(), controlesDessines().end(),
                              [c](const DescriptionControle& x) { return x.ctl == c; });
            QVERIFY(installerLangue(qApp, Langue::Francais));
            Contexte kf;
            auto francaise = construireFenetre(kf);
            ouvrirFenetre(*francaise, kf);
            const QString francais = francaise->texteAffiche(c);
            QVERIFY(installerLangue(qApp, Langue::Anglais));
            const double boite = d.place.largeur / TWIPS_PAR_PIXEL - 6;
            QVERIFY2(
                largeur(d.police, anglais) <= std::max(boite, largeur(d.police, francais)) + 0.5,
                qPrintable(anglais + QStringLiteral(" / ") + francais));
        }
    }

    // The menu "Langue" names each language in itself, ticks the remembered choice, and keeps a
    // new one for the next start (restart declined here).
    void leMenuLangueRetientLeChoix() {
        retenirChoixLangue(ChoixLangue::Automatique);
        Contexte k;
        auto fenetre = construireFenetre(k);
        ouvrirFenetre(*fenetre, k);
        QMenu* menu = fenetre->findChild<QMenu*>(QStringLiteral("MnuLangue"));
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("&Langue"));
        QStringList textes;
        for (QAction* a : menu->actions()) textes << a->text();
        QCOMPARE(textes, (QStringList{QStringLiteral("&Automatique"), QStringLiteral("&Français"),
                                      QStringLiteral("&English")}));
        emit menu->aboutToShow();
        QVERIFY(menu->actions().at(0)->isChecked());
        bool propose = false;
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(boite);
            propose = true;
            boite->reject();  // "Plus tard"
        });
        fenetre->findChild<QAction*>(QStringLiteral("MnuLangueAnglais"))->trigger();
        QVERIFY(propose);
        QCOMPARE(choixLangueRetenu(), ChoixLangue::Anglais);
        emit menu->aboutToShow();
        QVERIFY(menu->actions().at(2)->isChecked());
        QVERIFY(fenetre->isVisible());  // not restarted
        retenirChoixLangue(ChoixLangue::Automatique);
    }

    // A situation saved by the program in English holds the same bytes as in French, and opens
    // in French to the same situation.
    void uneSituationEcriteEnAnglaisSeRelitEnFrancais() {
        QTemporaryDir dossier;
        Contexte k;
        auto fenetre = construireFenetre(k);
        ouvrirFenetre(*fenetre, k);
        Situation s = capturerSituation(k);
        s.commentaire = "Période à 1000 km ?";
        const QString anglais = dossier.filePath(QStringLiteral("en.kestrune"));
        const QString francais = dossier.filePath(QStringLiteral("fr.kestrune"));
        QVERIFY(installerLangue(qApp, Langue::Anglais));
        QCOMPARE(ecrireFichierSituation(CheminFichier(QFile::encodeName(anglais)), s), QString());
        QVERIFY(installerLangue(qApp, Langue::Francais));
        QCOMPARE(ecrireFichierSituation(CheminFichier(QFile::encodeName(francais)), s), QString());
        QFile a(anglais), f(francais);
        QVERIFY(a.open(QIODevice::ReadOnly) && f.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), f.readAll());
        SituationLue lue = lireFichierSituation(CheminFichier(QFile::encodeName(anglais)));
        QVERIFY(lue.situation);
        QCOMPARE(QByteArray::fromStdString(ecrireTexteSituation(versCles(*lue.situation))),
                 QByteArray::fromStdString(ecrireTexteSituation(versCles(s))));
    }
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    TestLangue essais;
    return QTest::qExec(&essais, argc, argv);
}

#include "langue.moc"
