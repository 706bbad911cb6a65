/*
 * Gives the window a keyboard path. One object, a child of the window, sets the drawing area up
 * for focus and the view keys, makes a shortcut for each run command that clicks its button, adds
 * the help menu and creates the announcement line. It joins the context's observers when built and
 * leaves them when destroyed; at the end of each run it passes annonceFinVol's text to that line.
 */
#include "AccesClavier.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <optional>

#include "ClavierVue.h"
#include "DialogueNotes.h"
#include "Fenetre.h"
#include "LigneAnnonce.h"
#include "Raccourcis.h"
#include "Traduction.h"
#include "VueEnsemble.h"
#include "ZoneDessin.h"

namespace kestrune {

namespace {

// Keys outside this table give nullopt, so the area's handler returns false and the key goes on as
// usual; End is handled before this lookup.
std::optional<ToucheVue> toucheDeLaVue(int touche) {
    switch (touche) {
        case Qt::Key_Left:
            return ToucheVue::Gauche;
        case Qt::Key_Right:
            return ToucheVue::Droite;
        case Qt::Key_Up:
            return ToucheVue::Haut;
        case Qt::Key_Down:
            return ToucheVue::Bas;
        case Qt::Key_Plus:
        case Qt::Key_Equal:  // the "+" key without Shift on most layouts
        case Qt::Key_PageUp:
            return ToucheVue::Plus;
        case Qt::Key_Minus:
        case Qt::Key_PageDown:
            return ToucheVue::Moins;
        case Qt::Key_Home:
            return ToucheVue::Depart;
        default:
            return std::nullopt;
    }
}

// Keys with Control or Alt belong to the shortcuts and the menus.
bool toucheDeVueSimple(const QKeyEvent& e) {
    // Shift is not in the mask: with it, a view key still counts and reaches toucheVue as a flag.
    return !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

class AccesClavier : public QObject, public Observateur {
  public:
    // With the window as parent, Qt deletes this object along with the window; the observer is
    // added only after the announcement line it uses exists.
    AccesClavier(Fenetre& fenetre, Contexte& k) : QObject(&fenetre), fenetre_(fenetre), k_(k) {
        preparerZone();
        creerRaccourcis();
        creerMenuAide();
        creerAnnonce();
        k_.ajouterObservateur(this);
    }
    // Leaving the list keeps the model from calling an object that is gone.
    ~AccesClavier() override { k_.retirerObservateur(this); }

    void finVol(Modele&) override {
        // QPointer turns null if the line was deleted, and the call is then skipped.
        if (annonce_) annonce_->annoncer(QString::fromStdString(annonceFinVol(k_)));
    }

  private:
    void preparerZone() {
        ZoneDessin* zone = fenetre_.zone();
        zone->setFocusPolicy(Qt::StrongFocus);  // a click or the tab key
        zone->setAccessibleName(traduireQt("Raccourcis", NOM_ZONE_DESSIN));
        zone->setAccessibleDescription(traduireQt("Raccourcis", AIDE_ZONE_DESSIN));
        // After the last control of the designed order, then back to "Lance".
        QWidget::setTabOrder(fenetre_.widget(Ctl::TextJ), zone);
        // True consumes the key; false leaves it to the area's own handling, for instance Control
        // with an arrow.
        zone->toucheClavier = [this](QKeyEvent* e) {
            if (e->key() == Qt::Key_End && toucheDeVueSimple(*e)) {
                vueEnsemble(k_);
                return true;
            }
            std::optional<ToucheVue> t = toucheDeLaVue(e->key());
            if (!t || !toucheDeVueSimple(*e)) return false;
            toucheVue(k_, *t, e->modifiers() & Qt::ShiftModifier);
            return true;
        };
    }

    void creerRaccourcis() {
        for (const Raccourci& r : raccourcisDesCommandes()) {
            // WindowShortcut: the key works whichever child of the window has the focus.
            auto* raccourci = new QShortcut(QKeySequence(QString::fromUtf8(r.sequence)), &fenetre_);
            raccourci->setContext(Qt::WindowShortcut);
            // Copied into the lambda by value, so the connection does not hold on to the loop's
            // element.
            Ctl bouton = r.bouton;
            connect(raccourci, &QShortcut::activated, this, [this, bouton] { cliquer(bouton); });
        }
    }

    // Exactly a click on the button: nothing while it is disabled.
    void cliquer(Ctl c) {
        // Null when the control is not a button; the shortcut then does nothing.
        auto* bouton = qobject_cast<QAbstractButton*>(fenetre_.widget(c));
        if (bouton && bouton->isEnabled()) bouton->click();
    }

    void creerMenuAide() {
        QMenu* aide =
            fenetre_.ajouterMenu(traduireQt("AccesClavier", "&Aide"), QStringLiteral("MnuAide"));
        QAction* entree = aide->addAction(traduireQt("AccesClavier", "&Raccourcis clavier"));
        entree->setObjectName(QStringLiteral("MnuRaccourcis"));
        connect(entree, &QAction::triggered, this, [this] { MnuRaccourcis_Click(k_); });
        QAction* notes = aide->addAction(traduireQt("AccesClavier", "&Notes pour l'enseignant"));
        notes->setObjectName(QStringLiteral("MnuNotesEnseignant"));
        connect(notes, &QAction::triggered, this, [this] { montrerNotesEnseignant(&fenetre_); });
    }

    void creerAnnonce() {
        annonce_ = new LigneAnnonce(fenetre_.zone());
        annonce_->lower();
        annonce_->show();
    }

    Fenetre& fenetre_;
    Contexte& k_;
    QPointer<LigneAnnonce> annonce_;
};

}  // namespace

void installerAccesClavier(Fenetre& fenetre, Contexte& k) { new AccesClavier(fenetre, k); }

}  // namespace kestrune
