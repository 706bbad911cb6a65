// The window and the command-line runner fly the same situation identically: the situation set
// through the window's menus, check boxes, scroll bar and editor, "Lance" clicked, every step
// recorded, against the runner's core (Simulation) for the same options: the same positions,
// velocities and readouts at every step, the same end, and the same picture at the end.
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <clocale>
#include <functional>
#include <string>
#include <vector>

#ifndef Q_MOC_RUN  // moc does not read the accented names of the program's headers
#include "Cas.h"
#include "Demarrage.h"
#include "QtSurface.h"
#include "Simulation.h"
#include "gui/Saisie.h"
#endif

using namespace kestrune;

namespace {

using Lignes = std::vector<std::string>;

struct Vol {
    Lignes lignes;  // CSV rows, one per step
    FinVol fin = FinVol::Aucune;
    QImage image;     // the drawing at the end of the run
    Echelle echelle;  // twips to the picture's pixels
};

// A case chosen from its menu entry, as the runner does.
void casChoisi(Fenetre& f, Ctl menu) { f.action(menu)->trigger(); }

// The time step's scroll bar moved by clicks on its arrows to a position (0.1 s a unit).
void pasDeTemps(Fenetre& f, int position) {
    auto* barre = qobject_cast<QScrollBar*>(f.widget(Ctl::HSDT));
    for (int i = 0; i < 100 && barre->value() != position; ++i)
        barre->triggerAction(barre->value() < position ? QAbstractSlider::SliderSingleStepAdd
                                                       : QAbstractSlider::SliderSingleStepSub);
}

Vol volDansLaFenetre(const std::function<void(Fenetre&)>& poser, double duree) {
    Contexte k;
    auto fenetre = construireFenetre(k);
    ouvrirFenetre(*fenetre, k);
    Vol vol;
    if (!QTest::qWaitForWindowExposed(fenetre.get())) return vol;
    poser(*fenetre);
    SuiviVol suivi(duree, 1, [&vol](const std::string& l) { vol.lignes.push_back(l); });
    k.ajouterObservateur(&suivi);
    cliquer(*fenetre, Ctl::Cmd_MA);
    k.retirerObservateur(&suivi);
    suivi.terminer();
    vol.fin = k.fin;
    vol.image = fenetre->surface().image().copy();
    vol.echelle = fenetre->surface().echelleImage();
    return vol;
}

// The runner's core drawing on a picture of the given size and scale.
Vol volDuCoeur(const Situation& s, QSize taille, const Echelle& echelle) {
    Vol vol;
    QtSurface surface(taille.width(), taille.height(), echelle);
    Bilan b = executer(s, &surface, 1, [&vol](const std::string& l) { vol.lignes.push_back(l); });
    vol.lignes.erase(vol.lignes.begin());  // the header
    vol.fin = b.fin;
    vol.image = surface.image();
    return vol;
}

}  // namespace

class TestIdentite : public QObject {
    Q_OBJECT

    void comparer(const Situation& s, const std::function<void(Fenetre&)>& poser, FinVol attendue,
                  long pasMinimum) {
        Vol fenetre = volDansLaFenetre(poser, s.duree);
        Vol coeur = volDuCoeur(s, fenetre.image.size(), fenetre.echelle);
        QCOMPARE(coeur.fin, attendue);
        QCOMPARE(fenetre.fin, attendue);
        QVERIFY2(long(coeur.lignes.size()) >= pasMinimum,
                 std::to_string(coeur.lignes.size()).c_str());
        std::size_t communes = std::min(fenetre.lignes.size(), coeur.lignes.size());
        for (std::size_t i = 0; i < communes; ++i) {
            if (fenetre.lignes[i] != coeur.lignes[i]) {
                std::string quoi = "pas " + std::to_string(i + 1) +
                                   "\n fenêtre: " + fenetre.lignes[i] +
                                   "\n coeur:   " + coeur.lignes[i];
                QFAIL(quoi.c_str());
            }
        }
        QCOMPARE(fenetre.lignes.size(), coeur.lignes.size());
        comparerImages(fenetre.image, coeur.image);
    }

    // The runner's core drawing at the window's scale gives the window's picture.
    void comparerImages(const QImage& fenetre, const QImage& coeur) {
        QCOMPARE(fenetre.size(), coeur.size());
        QVERIFY(fenetre.convertToFormat(coeur.format()) == coeur);
    }

  private slots:
    void initTestCase() {
        std::setlocale(LC_NUMERIC, "C");
    }  // readouts with a point, as the runner

    // Terrestrial frame with the ground track, marker mode, until the impact.
    void missile() {
        Situation s;
        s.cas = "missile";
        comparer(
            s, [](Fenetre& f) { casChoisi(f, Ctl::MenuMissile); }, FinVol::Impact, 1000);
    }

    // Geocentric frame, stopped at the departure point after one revolution.
    void heliosynchroneArretAuDepart() {
        Situation s;
        s.cas = "heliosynchrone";
        s.arretDepart = true;
        comparer(
            s,
            [](Fenetre& f) {
                casChoisi(f, Ctl::MnuSpothélio);
                cliquer(f, Ctl::CheckAPD);
            },
            FinVol::Depart, 10000);
    }

    // Typed conditions, a time step of 1 s, the Earth turning, the trace mode, a duration.
    void conditionsTapees() {
        Situation s;
        s.altitude = 400;
        s.vitesseRG = 7.7;
        s.dt = 1;
        s.rotation = true;
        s.affichage = Affichage::Trace;
        s.duree = 3000;
        comparer(
            s,
            [](Fenetre& f) {
                pasDeTemps(f, 10);
                cliquer(f, Ctl::CheckRot_Terre);
                saisir(f, Ctl::CmdVar0, QStringLiteral("400"));
                saisir(f, Ctl::CmdVar1, QStringLiteral("7.7"));
                cliquer(f, Ctl::CmdEfface);
                cliquer(f, Ctl::CheckTrajectoire);
            },
            FinVol::Arret, 3000);
    }

    // A message with a separator or a quote is one quoted CSV field, quotes doubled.
    void champsCites() {
        Releve r;
        r.message = "a,\"b\"";
        std::string ligne = ligneCSV(r, true);
        QCOMPARE(ligne.substr(ligne.size() - 10), std::string(",\"a,\"\"b\"\"\""));
        QCOMPARE(ligneCSV(r, false).back(), ',');
    }
};

QTEST_MAIN(TestIdentite)
#include "identite.moc"
