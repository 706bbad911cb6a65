// The window right after start-up, read from its widgets.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QtTest>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "Cas.h"
#include "Demarrage.h"
#include "ZoneDessin.h"
#endif

using namespace kestrune;

namespace {

// Builds a QColor from the program's colour, channel by channel, for comparison with grabbed
// pixels.
QColor qt(Couleur c) { return QColor(rouge(c), vert(c), bleu(c)); }

// Where a control of place g (twips) stands on the screen at the window's scale: each edge on
// the pixel its twips round to.
QRect pixelsDe(const Geometrie& g, const Echelle& e) {
    // Width and height are the rounded far edges minus the rounded near ones. Neighbouring
    // controls therefore meet on the same pixel, where rounding the width on its own may differ by
    // one.
    int gauche = e.pixelXEntier(g.gauche), haut = e.pixelYEntier(g.haut);
    return QRect(gauche, haut, e.pixelXEntier(g.gauche + g.largeur) - gauche,
                 e.pixelYEntier(g.haut + g.hauteur) - haut);
}

// Gives a menu's entry texts in order, with separators left out and the '&' access marks kept.
QStringList textesDesEntrees(const QList<QAction*>& entrees) {
    QStringList textes;
    for (QAction* a : entrees)
        if (!a->isSeparator()) textes << a->text();
    return textes;
}

}  // namespace

// One window is built and opened for the whole class, in initTestCase, and the tests read its
// start-up state. The only test that moves the focus puts it back on Lance afterwards.
class TestDemarrage : public QObject {
    Q_OBJECT

    Contexte k;
    // Built in initTestCase from k and released in cleanupTestCase, before k, a member that lives
    // as long as the test object.
    std::unique_ptr<Fenetre> fenetre;

    // Finds a descendant by object name. On a miss it warns with the name and returns null, which
    // the caller's QVERIFY then reports.
    QWidget* trouver(const char* nom) {
        auto* w = fenetre->findChild<QWidget*>(QString::fromUtf8(nom));
        if (!w) qWarning("pas de widget %s", nom);
        return w;
    }

  private slots:
    // Runs once before all tests: construireFenetre, then ouvrirFenetre on the result.
    void initTestCase() {
        fenetre = construireFenetre(k);
        ouvrirFenetre(*fenetre, k);
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
    }

    void cleanupTestCase() { fenetre.reset(); }

    // Each row holds a widget's object name and the text it shows after start-up.
    void textesLusDansLesWidgets_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("Vc") << "TextVcir"
                            << "Vc: 4.32";
        QTest::newRow("VL") << "TextVlib"
                            << "VL: 6.11";
        QTest::newRow("dt") << "TextDT_5"
                            << "d t = .5 s";
        QTest::newRow("vitesse") << "TextVit"
                                 << "0";
        QTest::newRow("CmdVar 2") << "CmdVar_2"
                                  << "Vitesse Init./RT : 1.56 km/s";
        QTest::newRow("CmdVar 0") << "CmdVar_0"
                                  << "Altitude Initiale : 15000 km";
        QTest::newRow("saisie") << "TextSaisie"
                                << "0";
        QTest::newRow("Vmin") << "TextVmin"
                              << "0";
        QTest::newRow("Vmax") << "TextVmax"
                              << "15";
        QTest::newRow("commentaire") << "TextComment"
                                     << "Vitesse Init./ Réf.Géoc. de 0 à 15 km/s";
        QTest::newRow("Lance") << "Cmd_MA"
                               << "Lance";
        QTest::newRow("case") << "CheckAPD"
                              << "Arrêt au Pt. de Départ (Réf G.)";
        QTest::newRow("etiquette") << "Label8"
                                   << "Vit. / Ref.Terre.";
        QTest::newRow("référentiel") << "CommandRef"
                                     << "Ref.Géoc.";
    }
    void textesLusDansLesWidgets() {
        QFETCH(QString, nom);
        QFETCH(QString, attendu);
        QWidget* w = trouver(nom.toUtf8().constData());
        QVERIFY(w);
        QString lu;
        // The text is read according to the widget's kind: button, line edit or label. A widget of
        // any other kind leaves lu empty and the comparison fails.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) lu = b->text();
        if (auto* t = qobject_cast<QLineEdit*>(w)) lu = t->text();
        if (auto* l = qobject_cast<QLabel*>(w)) lu = l->text();
        QCOMPARE(lu, attendu);
    }

    void etatsActifs_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("actif");
        // The first list holds controls disabled at start-up, the second those enabled.
        for (const char* n : {"CmdVar_4", "CmdVar_5", "Cmdstop", "CmdReprise", "CommandVplus",
                              "CommandVmoins", "Checktrace", "ChecktraceSeule"})
            QTest::newRow(n) << n << false;
        for (const char* n : {"Cmd_MA", "CmdVar_0", "CmdVar_1", "CmdEfface", "HSU", "HSDT",
                              "CheckAPD", "CheckRot_Terre", "TextSaisie"})
            QTest::newRow(n) << n << true;
    }
    void etatsActifs() {
        QFETCH(QString, nom);
        QFETCH(bool, actif);
        QWidget* w = trouver(nom.toUtf8().constData());
        QVERIFY(w);
        QCOMPARE(w->isEnabled(), actif);
    }

    // Of the two speed-command entries, only the one that activates the commands is enabled at
    // start-up.
    void entreesDeMenuActives() {
        QCOMPARE(fenetre->action(Ctl::MnuCMVAct)->isEnabled(), true);
        QCOMPARE(fenetre->action(Ctl::MnuCmVinact)->isEnabled(), false);
    }

    // HSU's place is read back in twips from the interface. Its widget must then stand on the
    // pixels those twips round to. Left 4800 plus width 3200 ends at 8000, which is exactly where
    // TextVmax begins.
    void rangeeDesBornesPlacee() {
        Geometrie hsu = k.ui->geometrie(Ctl::HSU);
        QCOMPARE(hsu.gauche, 4800.0);
        QCOMPARE(hsu.haut, 120.0);
        QCOMPARE(hsu.largeur, 3200.0);
        QCOMPARE(hsu.hauteur, 300.0);
        QCOMPARE(k.ui->geometrie(Ctl::TextVmax).gauche, 8000.0);
        const Echelle& e = fenetre->surface().echelle();
        QCOMPARE(trouver("HSU")->geometry(), pixelsDe(Geometrie{4800, 120, 3200, 300}, e));
        QCOMPARE(trouver("TextVmax")->x(), e.pixelXEntier(8000));
        QCOMPARE(trouver("CmdVar_3")->geometry(), pixelsDe(Geometrie{9600, 240, 1935, 255}, e));
    }

    // Every button shows its background colour whatever the style; a disabled one ("Stop",
    // "Reprise", "V +", "V -" at start-up) the same colour washed two thirds towards light grey,
    // so that it never looks ready to be clicked.
    void boutonsMontrentLeurCouleur() {
        // Two known backgrounds first: colour 14 for CmdVar1 and (200, 200, 200) for CommandVplus.
        QCOMPARE(k.ui->fond(Ctl::CmdVar1), QBColor(14));
        QCOMPARE(k.ui->fond(Ctl::CommandVplus), RGB(200, 200, 200));
        for (const DescriptionControle& d : controlesDessines()) {
            if (d.genre != Genre::Bouton) continue;
            QWidget* w = fenetre->widget(d.ctl);
            QImage vue = w->grab().toImage();
            QColor attendu = qt(k.ui->fond(d.ctl));
            if (!w->isEnabled()) {
                // Moves each channel two thirds of the way to 200, with integer division: 0 gives
                // (0 + 400) / 3 = 133, 255 gives 655 / 3 = 218, and 200 stays 200.
                auto vers = [](int x) { return (x + 2 * 200) / 3; };
                attendu = QColor(vers(attendu.red()), vers(attendu.green()), vers(attendu.blue()));
            }
            // Sampled at two points inset from opposite corners, so the colour must fill the
            // button and not just one side.
            QCOMPARE(vue.pixelColor(2, 2), attendu);
            QCOMPARE(vue.pixelColor(vue.width() - 3, vue.height() - 3), attendu);
        }
    }

    void textesEtCasesEnCouleur() {
        // Sampled near the right edge, away from the text: CheckAPD and TextDT_5 must show (0, 0,
        // 128), and TextMAP black.
        QImage vue = trouver("CheckAPD")->grab().toImage();
        QCOMPARE(vue.pixelColor(vue.width() - 2, 1), QColor(0, 0, 128));
        QImage map = trouver("TextMAP")->grab().toImage();
        QCOMPARE(map.pixelColor(map.width() - 2, 1), QColor(0, 0, 0));  // black after start-up
        QImage dt = trouver("TextDT_5")->grab().toImage();
        QCOMPARE(dt.pixelColor(dt.width() - 4, dt.height() / 2), QColor(0, 0, 128));
    }

    // Each row holds a widget, its design size in points, whether it is bold, and whether its
    // family is the narrow one.
    void polices_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("gras");
        QTest::addColumn<bool>("etroite");
        QTest::newRow("fenêtre") << "TextDT_5" << 9.75 << true << false;
        QTest::newRow("8.25") << "CmdVar_4" << 8.25 << false << false;
        QTest::newRow("8.25 gras") << "Cmd_MA" << 8.25 << true << false;
        QTest::newRow("9.75") << "CmdInvAzim" << 9.75 << false << false;
        QTest::newRow("Arial Narrow") << "CommandRef" << 11.25 << true << true;
        QTest::newRow("km/s") << "Label5" << 9.75 << true << false;
    }
    void polices() {
        QFETCH(QString, nom);
        QFETCH(double, points);
        QFETCH(bool, gras);
        QFETCH(bool, etroite);
        QFont f = trouver(nom.toUtf8().constData())->font();
        // Expected size is the design size times the window's scale factor: with a factor of 0.8,
        // the 8.25 pt of Cmd_MA would be 6.6 pt.
        QCOMPARE(f.pointSizeF(), points * fenetre->surface().echelle().facteur);
        QCOMPARE(f.bold(), gras);
        // QFontInfo gives the family actually matched, so these checks fail when the requested
        // Liberation fonts are not installed.
        QCOMPARE(QFontInfo(f).family().contains(QStringLiteral("Narrow")), etroite);
        QVERIFY(QFontInfo(f).family().startsWith(QStringLiteral("Liberation Sans")));
    }

    // Every caption and readout reads in full at its size: the text fits the control.
    void toutSeLitEnEntier() {
        // Scroll bars and empty texts are skipped. The allowed width is the control's width less 2
        // pixels, and for a check box also less the style's indicator width and 4 more pixels. The
        // text's advance must fit that width, and the font's height the control's height.
        for (const DescriptionControle& d : controlesDessines()) {
            QWidget* w = fenetre->widget(d.ctl);
            QString texte = fenetre->texteAffiche(d.ctl);
            if (d.genre == Genre::Defilement || texte.isEmpty()) continue;
            QFontMetrics m(w->font());
            int place = w->width() - 2;
            if (d.genre == Genre::Case)
                place -= w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) + 4;
            QVERIFY2(m.horizontalAdvance(texte) <= place, qPrintable(w->objectName()));
            QVERIFY2(m.height() <= w->height(), qPrintable(w->objectName()));
        }
    }

    // Each row holds a line edit and the horizontal alignment it must have.
    void alignements_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("horizontal");
        QTest::newRow("centré") << "TextDT_5" << int(Qt::AlignHCenter);
        QTest::newRow("droite") << "TextVlib" << int(Qt::AlignRight);
        QTest::newRow("gauche") << "TextSaisie" << int(Qt::AlignLeft);
    }
    void alignements() {
        QFETCH(QString, nom);
        QFETCH(int, horizontal);
        auto* t = qobject_cast<QLineEdit*>(trouver(nom.toUtf8().constData()));
        QVERIFY(t);
        // Only the horizontal bits are compared, so any vertical alignment passes. The checks on
        // Label1 and TextAlt repeat for every row.
        QCOMPARE(int(t->alignment() & Qt::AlignHorizontal_Mask), horizontal);
        auto* l = qobject_cast<QLabel*>(trouver("Label1"));
        QCOMPARE(int(l->alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignRight));
        QCOMPARE(qobject_cast<QLineEdit*>(trouver("TextAlt"))->hasFrame(), false);
    }

    // Tooltips and one accessible name must match exactly. Then every designed control needs a
    // non-empty accessible name, and a failure names the control.
    void bullesEtNomsAccessibles() {
        QCOMPARE(trouver("CmdVar_5")->toolTip(),
                 QStringLiteral("Repérage par rapport au plan horizontal du poinr de lancement."));
        QCOMPARE(trouver("CommandRef")->toolTip(),
                 QStringLiteral("Cliquer ici pour modifier le référentiel d'observation"));
        QCOMPARE(trouver("TextVcir")->toolTip(),
                 QStringLiteral("Vitesse de circularisation / Ref.Géocentrique"));
        QCOMPARE(trouver("CmdVar_0")->accessibleName(),
                 QStringLiteral("Altitude Initiale : 15000 km"));
        for (const DescriptionControle& d : controlesDessines())
            QVERIFY2(!fenetre->widget(d.ctl)->accessibleName().isEmpty(), nomControle(d.ctl));
    }

    void chaqueControleTrouveParSonNom() {
        // Starts at 1: each Ctl from 1 to NB_CTL - 1 must be found under the window by its name,
        // as a widget or as an action.
        for (int i = 1; i < NB_CTL; ++i) {
            Ctl c = static_cast<Ctl>(i);
            QString nom = QString::fromUtf8(nomControle(c));
            bool trouve = fenetre->findChild<QWidget*>(nom) || fenetre->findChild<QAction*>(nom);
            QVERIFY2(trouve, qPrintable(nom));
        }
        QCOMPARE(fenetre->objectName(), QStringLiteral("Form1"));
    }

    void proprietesDeLaFenetre() {
        QCOMPARE(fenetre->windowTitle(), QStringLiteral("Kestrune"));
        // Expected: a Tool window with a maximize button, no minimize button, opened maximized,
        // with a drawing area of at least 15810 by 12120 twips in pixels.
        QVERIFY(fenetre->windowFlags() & Qt::Tool);
        QVERIFY(!(fenetre->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(fenetre->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(fenetre->windowState() & Qt::WindowMaximized);
        QCOMPARE(k.ui->fond(Ctl::Form1), QBColor(0));
        const Echelle& e = fenetre->surface().echelle();
        QVERIFY(fenetre->zone()->width() >= e.pixelsEntiers(15810));
        QVERIFY(fenetre->zone()->height() >= e.pixelsEntiers(12120));
    }

    void barreDeMenus() {
        QMenuBar* barre = fenetre->menuBar();
        // The designed menus first, in their order; the menus of later features follow them.
        // Every title has its access key (Alt + the letter marked '&').
        QCOMPARE(textesDesEntrees(barre->actions()),
                 QStringList({"&Quitter", "&Informations", "&Cas Particuliers",
                              "&Modif.de vit.sur trajectoire", "&Raz", "A&daptation à l'écran",
                              "&Fichier", "Me&sures", "&Vue", "&Langue", "&Aide"}));
        // The program's own captions stay those of the design.
        QCOMPARE(k.ui->texte(Ctl::MenuComment), std::string("Informations"));
        // The interface's text drops the access mark the widget shows: "Adaptation à l'écran"
        // against "A&daptation à l'écran".
        QCOMPARE(k.ui->texte(Ctl::MnuAdaptEcran), std::string("Adaptation à l'écran"));
        // The Cas Particuliers entry holds a submenu. Its entries, and those of the orbit, speed
        // and screen submenus, are compared in order, separators left out.
        QMenu* cas = fenetre->action(Ctl::MnuCaspart)->menu();
        QVERIFY(cas);
        QCOMPARE(textesDesEntrees(cas->actions()),
                 QStringList({"&Satellite Géostationnaire", "&Mise à poste d'un Sat.Géost.",
                              "Satellite &Géosynchrone", "Satellite &Héliosynchrone",
                              "&Tir à la verticale", "&Orbite circulaire", "Missile &Balistique",
                              "&Exple de chute d'une  hypertour"}));
        QCOMPARE(k.ui->texte(Ctl::MenuMissile), std::string("Missile Balistique"));
        QCOMPARE(textesDesEntrees(fenetre->action(Ctl::MenuOrbCirc)->menu()->actions()),
                 QStringList({"Tir vers l' &Est", "Tir vers l' &Ouest",
                              "Orbite circulaire à cette &altitude"}));
        QCOMPARE(textesDesEntrees(fenetre->action(Ctl::MnuMVT)->menu()->actions()),
                 QStringList({"Commandes &Actives", "Commandes &Inactives"}));
        QCOMPARE(textesDesEntrees(fenetre->action(Ctl::MnuAdaptEcran)->menu()->actions()),
                 QStringList({"&Centrage de l'imagel"}));
    }

    // Walks the focus chain once round from Lance, keeping only the widgets of the designed order.
    // Other widgets may sit between them, but those kept must come in exactly that order, and each
    // must accept tab focus.
    void ordreDeTabulation() {
        QList<QWidget*> attendus;
        for (Ctl c : ordreTabulation()) attendus << fenetre->widget(c);
        QList<QWidget*> chaine;
        QWidget* w = fenetre->widget(Ctl::Cmd_MA);
        do {
            if (attendus.contains(w)) chaine << w;
            w = w->nextInFocusChain();
        } while (w != fenetre->widget(Ctl::Cmd_MA));
        QCOMPARE(chaine, attendus);
        for (QWidget* x : attendus) QVERIFY(x->focusPolicy() & Qt::TabFocus);
    }

    // QtTest runs the slots in declaration order, so this check comes before the tab test moves
    // the focus.
    void focusSurLanceALOuverture() {
        QCOMPARE(fenetre->focusWidget(), fenetre->widget(Ctl::Cmd_MA));
    }

    // The tab key skips the disabled controls ("Stop" after the time-step box).
    void tabulationSauteLesInactifs() {
        // Key clicks need an active window. Where the platform gives none, the test is skipped
        // rather than failed.
        fenetre->activateWindow();
        if (!QTest::qWaitForWindowActive(fenetre.get())) QSKIP("pas de fenêtre active ici");
        fenetre->widget(Ctl::Cmd_MA)->setFocus();
        QTest::keyClick(fenetre->widget(Ctl::Cmd_MA), Qt::Key_Tab);
        // From Lance the next stop is the time-step box, and from there Efface: Stop, disabled at
        // start-up, is passed over.
        QCOMPARE(QApplication::focusWidget(), fenetre->widget(Ctl::TextDT5));
        QTest::keyClick(fenetre->widget(Ctl::TextDT5), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), fenetre->widget(Ctl::CmdEfface));
        // Puts the focus back on Lance for the tests that follow.
        fenetre->widget(Ctl::Cmd_MA)->setFocus();
    }

    // A picture of the window at start-up, for a look by eye.
    void capture() {
        // The client area and the menu bar, whole even on a screen smaller than the window.
        QWidget* barre = fenetre->menuBar();
        // The image is as wide as the drawing area and as tall as the bar plus the area. It is
        // filled grey first, so any part the grabs leave uncovered shows grey.
        QWidget* zone = fenetre->zone();
        QImage image(zone->width(), barre->height() + zone->height(), QImage::Format_RGB32);
        {
            // The painter is scoped so that it ends before the image is saved.
            QPainter peintre(&image);
            peintre.fillRect(image.rect(), Qt::gray);
            peintre.drawPixmap(0, 0, barre->grab());
            peintre.drawPixmap(0, barre->height(), zone->grab());
        }
        // Written to the system's temporary directory under a fixed name, so each run replaces the
        // previous picture.
        QString chemin = QDir(QDir::tempPath()).filePath(QStringLiteral("kestrune-startup.png"));
        QVERIFY(image.save(chemin));
        // Something of the scene has been drawn on the black background.
        const QImage& dessin = fenetre->surface().image();
        // Counts the non-black pixels over every other row and column of the drawing surface, a
        // quarter of its pixels. More than 100 means the scene was drawn on the black background.
        int colores = 0;
        for (int y = 0; y < dessin.height(); y += 2)
            for (int x = 0; x < dessin.width(); x += 2)
                if ((dessin.pixel(x, y) & 0xffffff) != 0) ++colores;
        QVERIFY(colores > 100);
    }
};

// Creates the QApplication and runs each private slot as a test, between initTestCase and
// cleanupTestCase.
QTEST_MAIN(TestDemarrage)
#include "demarrage.moc"
