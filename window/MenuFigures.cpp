/*
 * Adds the figures drawn over the picture to existing menus and keeps that layer drawn. A
 * "Vecteurs" submenu goes under Vue; a checkable swept-areas entry and a sectors submenu go under
 * Mesures. The entries change the settings only through montrerVecteurs, montrerAires and
 * secteursAires, with the context captured by pointer. Ticks, texts and availability are
 * recomputed from c->e each time a menu is about to show, so changes made elsewhere appear. A
 * timer owned by the window redraws the layer while any figure is on or the layer still shows
 * something.
 */
#include "MenuFigures.h"

#include <QAction>
#include <QActionGroup>
#include <QInputDialog>
#include <QMenu>
#include <QTimer>

#include "Fenetre.h"
#include "Figures.h"
#include "Fleches.h"
#include "MenuVue.h"
#include "Mesures.h"
#include "Traduction.h"
#include "ZoneDessin.h"

namespace kestrune {

namespace {

// How often the layer over the picture is brought up to date, ms.
constexpr int PERIODE_CALQUE = 50;

// One row per vector: its translatable text, object name, and bit in e.VECT.
struct EntreeVecteur {
    const char* texte;
    const char* nom;
    int bit;
};
// The order matters: the ticks are matched to rows by index, and index 0 is the geocentric
// velocity whose entry changes with the frame.
constexpr EntreeVecteur VECTEURS[] = {
    {QT_TRANSLATE_NOOP("MenuFigures", "&Vitesse dans le référentiel géocentrique"),
     "MnuVecteurVitesseRG", VECTEUR_VITESSE_RG},
    {QT_TRANSLATE_NOOP("MenuFigures", "Vitesse par rapport à la &Terre"), "MnuVecteurVitesseRT",
     VECTEUR_VITESSE_RT},
    {QT_TRANSLATE_NOOP("MenuFigures", "&Pesanteur"), "MnuVecteurPesanteur", VECTEUR_PESANTEUR},
};

QAction* entree(QMenu* menu, const QString& texte, const char* nom) {
    QAction* a = menu->addAction(texte);
    a->setObjectName(QString::fromLatin1(nom));
    return a;
}

void installerVecteurs(Fenetre& fenetre, Contexte& k) {
    QMenu* sous = menuVue(fenetre)->addMenu(traduireQt("MenuFigures", "Vec&teurs"));
    sous->setObjectName(QStringLiteral("MnuVecteurs"));
    Contexte* c = &k;
    std::vector<QAction*> ticks;
    for (const EntreeVecteur& v : VECTEURS) {
        QAction* a = entree(sous, traduireQt("MenuFigures", v.texte), v.nom);
        a->setCheckable(true);
        int bit = v.bit;
        // A tick sets or clears only its own bit, so the other vectors stay as they were.
        QObject::connect(a, &QAction::triggered, sous,
                         [c, bit](bool coche) { montrerVecteurs(*c, coche ? c->e.VECT | bit : c->e.VECT & ~bit); });
        ticks.push_back(a);
    }
    sous->addSeparator();
    // "Tous" and "Aucun" are plain actions; their effect shows as ticks the next time the submenu
    // opens.
    QObject::connect(entree(sous, traduireQt("MenuFigures", "T&ous"), "MnuVecteursTous"),
                     &QAction::triggered, sous, [c] { montrerVecteurs(*c, VECTEURS_TOUS); });
    QObject::connect(entree(sous, traduireQt("MenuFigures", "&Aucun"), "MnuVecteursAucun"),
                     &QAction::triggered, sous, [c] { montrerVecteurs(*c, 0); });
    QObject::connect(sous, &QMenu::aboutToShow, sous, [c, ticks] {
        // Each tick follows its bit in e.VECT, whoever changed it.
        for (std::size_t i = 0; i < ticks.size(); ++i) ticks[i]->setChecked(c->e.VECT & VECTEURS[i].bit);
        // The terrestrial frame's view draws the velocity relative to the Earth only: said so.
        const bool geocentrique = c->e.REF == 0;
        // Disabled when e.REF is not 0, with the text that gives the reason.
        ticks[0]->setEnabled(geocentrique);
        ticks[0]->setText(traduireQt(
            "MenuFigures", geocentrique ? VECTEURS[0].texte : TEXTE_VITESSE_RG_TERRESTRE));
    });
}

// The sectors: a period over 4 to 12, or a duration typed in minutes.
void installerSecteurs(QMenu* menu, Fenetre& fenetre, Contexte& k) {
    QMenu* sous = menu->addMenu(traduireQt("MenuFigures", "Sec&teurs des aires"));
    sous->setObjectName(QStringLiteral("MnuSecteursAires"));
    auto* groupe = new QActionGroup(sous);
    Contexte* c = &k;
    // One exclusive entry per count, from SECTEURS_MIN to SECTEURS_MAX.
    for (int n = AiresBalayees::SECTEURS_MIN; n <= AiresBalayees::SECTEURS_MAX; ++n) {
        QString chiffres = QString::number(n);
        // The mnemonic is the last digit: "12" becomes "1&2", and "4" becomes "&4".
        chiffres.insert(chiffres.size() - 1, QLatin1Char('&'));  // the last digit
        QAction* a = sous->addAction(chiffres + traduireQt("MenuFigures", " par période"));
        a->setObjectName(QStringLiteral("MnuSecteurs%1").arg(n));
        a->setCheckable(true);
        // The count is stored so that aboutToShow can find the entry matching e.NSECT.
        a->setData(n);
        groupe->addAction(a);
        // A duration of 0 selects the count-per-period mode.
        QObject::connect(a, &QAction::triggered, sous, [c, n] { secteursAires(*c, n, 0); });
    }
    sous->addSeparator();
    QAction* duree = sous->addAction(traduireQt("MenuFigures", "&Durée choisie…"));
    duree->setObjectName(QStringLiteral("MnuSecteursDuree"));
    duree->setCheckable(true);
    // In the same group as the counts, so the two modes exclude each other.
    groupe->addAction(duree);
    Fenetre* f = &fenetre;
    QObject::connect(duree, &QAction::triggered, sous, [c, f] {
        bool ok = false;
        // Proposes the current duration in minutes, or 10 when none is set; accepts 0.1 to 525600
        // with one decimal.
        double minutes =
            QInputDialog::getDouble(f, traduireQt("MenuFigures", "Secteurs des aires"),
                                    traduireQt("MenuFigures", "Durée de chaque secteur (min) :"),
                                    c->e.DSECT > 0 ? c->e.DSECT / 60 : 10, 0.1, 525600, 1, &ok);
        // Keeps the count and passes seconds: 2.5 min gives 150. Cancelling changes nothing.
        if (ok) secteursAires(*c, c->e.NSECT, minutes * 60);
    });
    QObject::connect(sous, &QMenu::aboutToShow, sous, [c, groupe, duree] {
        // A set duration takes precedence over the count for the tick.
        if (c->e.DSECT > 0) {
            duree->setChecked(true);
            return;
        }
        // No entry is ticked when NSECT matches none of the counts.
        for (QAction* a : groupe->actions())
            if (a->data().toInt() == c->e.NSECT) a->setChecked(true);
    });
}

void installerAires(Fenetre& fenetre, Contexte& k) {
    QMenu* menu = menuMesures(fenetre);
    menu->addSeparator();
    QAction* aires = entree(menu, traduireQt("MenuFigures", TEXTE_AIRES), "MnuAires");
    aires->setCheckable(true);
    Contexte* c = &k;
    QObject::connect(aires, &QAction::triggered, menu, [c, aires](bool coche) {
        montrerAires(*c, coche ? 1 : 0);  // refused in the terrestrial frame
        // Resynced from e.AIRES, since montrerAires may refuse the change.
        aires->setChecked(c->e.AIRES == 1);
    });
    QObject::connect(menu, &QMenu::aboutToShow, aires, [c, aires] {
        // airesPossibles decides availability; the text gives the reason when the entry is
        // disabled.
        bool possible = airesPossibles(c->e);
        aires->setEnabled(possible);
        aires->setText(traduireQt("MenuFigures", possible ? TEXTE_AIRES : TEXTE_AIRES_TERRESTRE));
        aires->setChecked(possible && c->e.AIRES == 1);
    });
    installerSecteurs(menu, fenetre, k);
}

// Brings the layer over the picture up to date: the vectors move with the body, the sectors
// grow, the view turns.
void suivreCalque(Fenetre& fenetre, Contexte& k) {
    // Parented to the window, so it stops with it; it runs also during a run.
    auto* minuterie = new QTimer(&fenetre);
    minuterie->setObjectName(QStringLiteral("minuterieCalque"));
    Fenetre* f = &fenetre;
    Contexte* c = &k;
    QObject::connect(minuterie, &QTimer::timeout, &fenetre, [f, c] {
        ZoneDessin* zone = f->zone();
        // Skipped only when no figure is on and the layer is already empty, so the layer is still
        // redrawn after the last figure is turned off.
        if (!zone || (c->e.VECT == 0 && c->e.AIRES == 0 && zone->calque().vide())) return;
        zone->montrerCalque(calqueDuProgramme(*c));
    });
    minuterie->start(PERIODE_CALQUE);
}

}  // namespace

// The vectors go into the Vue menu and the areas into Mesures, so both menus must exist before
// this call.
void installerFigures(Fenetre& fenetre, Contexte& k) {
    installerVecteurs(fenetre, k);
    installerAires(fenetre, k);
    suivreCalque(fenetre, k);
}

}  // namespace kestrune
