/*
 * Adds two entries to the given menu for writing a lesson file step by step. The answers for each
 * step come from etapeAEcrire, by default a DialogueEtape. Each step takes the situation now set
 * as its own inline copy, and the whole lesson is written to its file again after every step.
 * lecon_ and chemin_ change only once that write succeeds, so a failed write leaves the lesson
 * being written as it was. As an observer of the context, the entries are enabled again at each
 * start and end of a run.
 */
#include "RedactionLecon.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "DialogueEtape.h"
#include "Fenetre.h"
#include "FichierLecon.h"
#include "Mesures.h"
#include "Simulation.h"
#include "SituationProgramme.h"
#include "Traduction.h"

namespace kestrune {

namespace {

QString TITRE() { return traduireQt("RedactionLecon", "Écrire une leçon"); }

// The situation now set, written inline in the lesson.
EtapeLecon surLaSituation(Contexte& k, EtapeLecon e) {
    // Clearing the file reference means the step holds its situation inline, captured from the
    // context now, rather than pointing at a situation file.
    e.fichierSituation.clear();
    e.situation = capturerSituation(k);
    return e;
}

}  // namespace

RedactionLecon::RedactionLecon(Fenetre& fenetre, Contexte& k, QMenu& menu,
                               std::function<QString()> fichier)
    : QObject(&menu), fenetre_(fenetre), k_(k), fichier_(std::move(fichier)) {
    nouvelle_ = menu.addAction(traduireQt("RedactionLecon", "No&uvelle leçon…"));
    nouvelle_->setObjectName(QStringLiteral("MnuNouvelleLecon"));
    ajouter_ = menu.addAction(traduireQt("RedactionLecon", "&Ajouter l'étape…"));
    ajouter_->setObjectName(QStringLiteral("MnuAjouterEtape"));
    // The default step model keeps its own duration unless a run has been recorded with a last
    // time above zero; then that time is used, capped at DUREE_MAX.
    etapeAEcrire = [this](bool premiere, int numero) -> std::optional<EtapeEcrite> {
        EtapeLecon modele;
        // As long as the run just flown, when there is one.
        const SuiviMesures* m = fenetre_.panneaux.mesuresVol;
        if (m && !m->enregistreur().vide() && m->enregistreur().dernier().t > 0)
            modele.duree = std::min(m->enregistreur().dernier().t, DUREE_MAX);
        DialogueEtape d(&fenetre_, premiere, numero, modele);
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        return EtapeEcrite{d.titre(), d.introduction(), *d.etape()};
    };
    // During a run nothing happens. The dialog comes before the file is asked for, and an empty
    // path cancels without writing anything.
    connect(nouvelle_, &QAction::triggered, this, [this] {
        if (k_.volEnCours) return;
        std::optional<EtapeEcrite> e = etapeAEcrire(true, 1);
        if (!e) return;
        const QString f = fichier_();
        if (!f.isEmpty()) nouvelle(f, *e);
    });
    connect(ajouter_, &QAction::triggered, this, [this] {
        if (k_.volEnCours || !lecon_) return;
        // The number shown is the next step's: a lesson of 3 steps asks for step 4.
        std::optional<EtapeEcrite> e = etapeAEcrire(false, lecon_->etapes.size() + 1);
        if (e) ajouter(e->etape);
    });
    // Paired with the removal in the destructor, so the context never calls back into a destroyed
    // object.
    k_.ajouterObservateur(this);
    suivre();
}

RedactionLecon::~RedactionLecon() { k_.retirerObservateur(this); }

bool RedactionLecon::ecrire(const Lecon& l, const CheminFichier& chemin) {
    // An empty error string means the file was written; otherwise the error is shown only when a
    // user interface is present, and false is returned.
    const QString erreur = ecrireFichierLecon(chemin, l);
    if (erreur.isEmpty()) return true;
    if (k_.ui) k_.ui->message(TITRE().toStdString(), erreur.toStdString());
    return false;
}

bool RedactionLecon::nouvelle(const CheminFichier& chemin, const EtapeEcrite& premiere) {
    if (k_.volEnCours) return false;
    Lecon l;
    l.titre = premiere.titre.toStdString();
    l.introduction = premiere.introduction.toStdString();
    l.etapes.push_back(surLaSituation(k_, premiere.etape));
    if (!ecrire(l, chemin)) return false;
    lecon_ = std::move(l);
    chemin_ = chemin;
    suivre();
    return true;
}

bool RedactionLecon::ajouter(const EtapeLecon& etape) {
    if (k_.volEnCours || !lecon_) return false;
    // The step limit is checked before anything is written, so a full lesson is never rewritten.
    if (static_cast<int>(lecon_->etapes.size()) >= ETAPES_MAX) {
        if (k_.ui)
            k_.ui->message(TITRE().toStdString(),
                           traduireQt("RedactionLecon", "Une leçon a au plus %1 étapes.")
                               .arg(ETAPES_MAX)
                               .toStdString());
        return false;
    }
    // The step is added to a copy, so lecon_ keeps its old steps if writing the file fails.
    Lecon l = *lecon_;
    l.etapes.push_back(surLaSituation(k_, etape));
    if (!ecrire(l, chemin_)) return false;
    lecon_ = std::move(l);
    return true;
}

void RedactionLecon::suivre() {
    nouvelle_->setEnabled(!k_.volEnCours);
    ajouter_->setEnabled(!k_.volEnCours && lecon_.has_value());
}

void RedactionLecon::debutVol(Modele&, bool) { suivre(); }
void RedactionLecon::finVol(Modele&) { suivre(); }

}  // namespace kestrune
