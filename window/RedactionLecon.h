#pragma once
// Writing a lesson from the window: "Nouvelle leçon…" takes the situation now set as the first
// step, "Ajouter l'étape…" the situation now set as the next one; each step's question, figure,
// tolerance, example and controls come from a small dialog, and the lesson is saved again
// through the safe writer after each step. Both refused during a run.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "Contexte.h"
#include "EcritureSure.h"
#include "Lecon.h"

class QAction;
class QMenu;

namespace kestrune {

class Fenetre;

// What the step's dialog gives: the step (its situation left out) and, for the first step, the
// lesson's title and introduction.
struct EtapeEcrite {
    QString titre, introduction;
    EtapeLecon etape;
};

class RedactionLecon : public QObject, private Observateur {
  public:
    // The two entries added to `menu`; `fichier` asks where to save a new lesson ("" cancels).
    RedactionLecon(Fenetre& fenetre, Contexte& k, QMenu& menu, std::function<QString()> fichier);
    ~RedactionLecon() override;

    // Each entry without its dialogs: false when refused (during a run, no lesson being written,
    // ETAPES_MAX steps already) or not written (the message shown; the lesson as it was).
    bool nouvelle(const CheminFichier& chemin, const EtapeEcrite& premiere);
    bool ajouter(const EtapeLecon& etape);

    // The lesson being written and its file, since the last "Nouvelle leçon…".
    const std::optional<Lecon>& lecon() const { return lecon_; }

    // The step's dialog (a test puts its answers here): nothing when cancelled.
    std::function<std::optional<EtapeEcrite>(bool premiere, int numero)> etapeAEcrire;

  private:
    void debutVol(Modele&, bool) override;
    void finVol(Modele&) override;
    void suivre();  // the entries' states
    bool ecrire(const Lecon& l, const CheminFichier& chemin);

    Fenetre& fenetre_;
    Contexte& k_;
    std::function<QString()> fichier_;
    std::optional<Lecon> lecon_;
    CheminFichier chemin_{QByteArray()};
    QAction *nouvelle_, *ajouter_;
};

}  // namespace kestrune
