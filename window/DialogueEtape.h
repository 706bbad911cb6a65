#pragma once
// The small dialog in which the teacher writes a step of a lesson over the situation now set: the
// question, the figure that answers it with its tolerance, an example prediction, the controls
// left to the class, a hint, a note for the teacher and how long the step flies. For the first
// step it also asks for the lesson's title and introduction.
#include <QDialog>

#include "Lecon.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;

namespace kestrune {

class DialogueEtape : public QDialog {
  public:
    // `premiere`: the first step of a new lesson (its title and introduction asked too).
    // `numero`: the step's number, from 1; `etape`: the values shown at first.
    DialogueEtape(QWidget* parent, bool premiere, int numero, const EtapeLecon& etape);

    // The step as the dialog stands (situation left to the caller); nothing while the question
    // is empty or the example is not a number (said in the dialog).
    std::optional<EtapeLecon> etape() const;
    QString titre() const;
    QString introduction() const;

    void accept() override;  // refused while etape() gives nothing

  private:
    void suivre();  // the tolerance and the example only with a figure

    QLineEdit *titre_ = nullptr, *introduction_ = nullptr;
    QLineEdit *question_, *exemple_, *indice_, *note_;
    QComboBox* figure_;
    QDoubleSpinBox *tolerance_, *duree_;
    QCheckBox* commandes_[6];
    QLabel *unite_, *erreur_;
};

}  // namespace kestrune
