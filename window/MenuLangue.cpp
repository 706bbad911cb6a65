/*
 * Adds the "Langue" menu with three exclusive entries and keeps the choice in the program's
 * settings under the key "langue". Choosing an entry stores it at once, but the language shown
 * changes only at the next start. So when the chosen language differs from the installed one, the
 * user is offered a restart, which launches a new process with the same arguments and closes this
 * window. The ticks are read back from the settings each time the menu opens.
 */
#include "MenuLangue.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

#include "Fenetre.h"
#include "OngletsPanneaux.h"
#include "Traduction.h"

namespace kestrune {

namespace {

constexpr const char* CLE_LANGUE = "langue";

// The order of ENTREES is also the order of the entries vector, which the aboutToShow handler
// relies on to match them.
struct EntreeLangue {
    ChoixLangue choix;
    const char* nom;
};
constexpr EntreeLangue ENTREES[] = {
    {ChoixLangue::Automatique, "MnuLangueAutomatique"},
    {ChoixLangue::Francais, "MnuLangueFrancais"},
    {ChoixLangue::Anglais, "MnuLangueAnglais"},
};

// Each language is named in itself, whatever the language shown: only "Automatique" is translated.
QString texteEntree(ChoixLangue choix) {
    switch (choix) {
        case ChoixLangue::Francais:
            return QStringLiteral("&Français");
        case ChoixLangue::Anglais:
            return QStringLiteral("&English");
        case ChoixLangue::Automatique:
            break;
    }
    // Automatique leaves the switch so that only its text is translated.
    return traduireQt("MenuLangue", "&Automatique");
}

// A new process of the program with the same arguments; this one then closes its window.
void redemarrer(Fenetre& fenetre) {
    QStringList arguments = QCoreApplication::arguments();
    // The first argument is the program's path, given separately to startDetached.
    if (!arguments.isEmpty()) arguments.removeFirst();
    // The window closes only if the new process started; otherwise this one goes on.
    if (QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments))
        fenetre.close();
}

}  // namespace

ChoixLangue choixLangueRetenu() {
    const QString code = reglagesDuProgramme().value(QLatin1String(CLE_LANGUE)).toString();
    // A missing or unknown code gives Automatique.
    return choixDuCode(code.toStdString()).value_or(ChoixLangue::Automatique);
}

void retenirChoixLangue(ChoixLangue choix) {
    // Stored as its code, which choixLangueRetenu reads back through choixDuCode.
    reglagesDuProgramme().setValue(QLatin1String(CLE_LANGUE), QLatin1String(codeChoix(choix)));
}

bool proposerRedemarrage(QWidget* parent) {
    QMessageBox boite(QMessageBox::Question, traduireQt("MenuLangue", "Langue"),
                      traduireQt("MenuLangue",
                                 "Kestrune parlera la langue choisie à son prochain démarrage.\n"
                                 "Redémarrer maintenant ? La situation en cours sera perdue."),
                      QMessageBox::NoButton, parent);
    // Only this button returns true; any other way of closing the box counts as "later".
    QPushButton* maintenant = boite.addButton(traduireQt("MenuLangue", "&Redémarrer maintenant"),
                                              QMessageBox::AcceptRole);
    boite.addButton(traduireQt("MenuLangue", "&Plus tard"), QMessageBox::RejectRole);
    boite.exec();
    return boite.clickedButton() == maintenant;
}

void installerMenuLangue(Fenetre& fenetre) {
    QMenu* menu =
        fenetre.ajouterMenu(traduireQt("MenuLangue", "&Langue"), QStringLiteral("MnuLangue"));
    auto* groupe = new QActionGroup(menu);
    std::vector<QAction*> entrees;
    for (const EntreeLangue& e : ENTREES) {
        QAction* a = menu->addAction(texteEntree(e.choix));
        a->setObjectName(QLatin1String(e.nom));
        a->setCheckable(true);
        groupe->addAction(a);
        entrees.push_back(a);
        const ChoixLangue choix = e.choix;
        Fenetre* f = &fenetre;
        QObject::connect(a, &QAction::triggered, menu, [f, choix] {
            // Choosing the retained entry again does nothing.
            if (choix == choixLangueRetenu()) return;
            retenirChoixLangue(choix);
            // Stored either way; no restart is offered when the choice gives the installed
            // language, as Automatique does when the environment already asks for it.
            if (langueChoisie(choix, lireEnvironnement()) == langueInstallee()) return;
            if (proposerRedemarrage(f)) redemarrer(*f);
        });
    }
    // The ticks follow the stored choice, not the language shown.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [entrees] {
        const ChoixLangue retenu = choixLangueRetenu();
        for (std::size_t i = 0; i < entrees.size(); ++i)
            entrees[i]->setChecked(ENTREES[i].choix == retenu);
    });
}

}  // namespace kestrune
