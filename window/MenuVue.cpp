#include "MenuVue.h"

#include <QAction>
#include <QMenu>
#include <functional>

#include "ClavierVue.h"
#include "Fenetre.h"
#include "Traduction.h"
#include "VueEnsemble.h"

namespace kestrune {

namespace {

// An entry that names its key after a tab, as menus show shortcuts. The key itself belongs to the
// drawing area alone: as a shortcut of the window it would be taken from the entry box ("-").
QAction* entree(QMenu& menu, const QString& texte, const QString& touche, const char* nom,
                std::function<void()> faire) {
    QAction* a = menu.addAction(texte + QLatin1Char('\t') + touche);
    a->setObjectName(QString::fromLatin1(nom));
    QObject::connect(a, &QAction::triggered, &menu, [faire = std::move(faire)] { faire(); });
    return a;
}

}  // namespace

QMenu* menuVue(Fenetre& fenetre) {
    QMenu*& menu = fenetre.panneaux.vue;
    if (!menu)
        menu =
            fenetre.ajouterMenu(traduireQt("MenuVue", "&Vue"), QString::fromLatin1(NOM_MENU_VUE));
    return menu;
}

QMenu* installerMenuVue(Fenetre& fenetre, Contexte& k) {
    QMenu* menu = menuVue(fenetre);
    Contexte* c = &k;
    entree(*menu, traduireQt("MenuVue", "Zoom &avant"), QStringLiteral("+"), "MnuZoomAvant",
           [c] { toucheVue(*c, ToucheVue::Plus, false); });
    entree(*menu, traduireQt("MenuVue", "Zoom a&rrière"), QStringLiteral("-"), "MnuZoomArriere",
           [c] { toucheVue(*c, ToucheVue::Moins, false); });
    menu->addSeparator();
    entree(*menu, traduireQt("MenuVue", "Vue d'&ensemble"), traduireQt("MenuVue", "Fin"),
           "MnuVueEnsemble", [c] { vueEnsemble(*c); });
    entree(*menu, traduireQt("MenuVue", "Vue de &départ"), traduireQt("MenuVue", "Origine"),
           "MnuVueDepart", [c] { toucheVue(*c, ToucheVue::Depart, false); });
    return menu;
}

}  // namespace kestrune
