#pragma once
// The small dialog in which the teacher chooses what the worksheet shows (the blocks, the
// figures, the paper, a page of answers), remembered in the user's settings; "Aperçu" shows the
// sheet as it would come out before it is saved or printed.
#include <QDialog>
#include <functional>

#include "FicheTravail.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QRadioButton;
class QSpinBox;

namespace kestrune {

class DialogueFiche : public QDialog {
  public:
    // `action`: the caption of the button that goes on ("&Enregistrer…", "&Imprimer…").
    DialogueFiche(QWidget* parent, const ChoixFiche& choix, const QString& action);

    ChoixFiche choix() const;
    // "Aperçu": the sheet of the choice as it stands in the dialog.
    std::function<void(const ChoixFiche&)> apercu;

  private:
    void poser(const ChoixFiche& c);
    void suivre();  // what cannot be chosen given the rest is unavailable

    QCheckBox *question_, *conditions_, *image_, *carte_, *graphiques_, *figures_, *corrige_;
    QRadioButton *mesures_, *resultats_, *portrait_, *paysage_;
    QListWidget* lectures_;
    QSpinBox* lignes_;
    QComboBox* papier_;
};

// The choice kept in the user's settings (the defaults the first time), and keeping a new one.
ChoixFiche choixFicheRetenu();
void retenirChoixFiche(const ChoixFiche& c);

}  // namespace kestrune
