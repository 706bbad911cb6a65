/*
 * Builds the notes window on the first call, as a dialog deleted when closed, and on every call
 * shows, raises and activates the window that exists.
 */
#include "DialogueNotes.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "NotesEnseignant.h"
#include "Traduction.h"

namespace kestrune {

void montrerNotesEnseignant(QWidget* parent) {
    // The QPointer becomes null once the dialog deletes itself on close, so the next call builds a
    // fresh window instead of using a freed one.
    static QPointer<QDialog> ouvert;
    if (!ouvert) {
        auto* dialogue = new QDialog(parent);
        dialogue->setObjectName(QStringLiteral("NotesEnseignant"));
        dialogue->setWindowTitle(traduireQt("Notes", TITRE_NOTES));
        dialogue->setAttribute(Qt::WA_DeleteOnClose);
        auto* texte = new QPlainTextEdit(dialogue);  // plain text only, word-wrapped
        texte->setReadOnly(true);
        texte->setPlainText(QString::fromStdString(texteNotes()));
        auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, dialogue);
        QObject::connect(boutons, &QDialogButtonBox::rejected, dialogue, &QDialog::close);
        auto* colonne = new QVBoxLayout(dialogue);
        colonne->addWidget(texte);
        colonne->addWidget(boutons);
        dialogue->resize(640, 520);
        ouvert = dialogue;
    }
    ouvert->show();
    ouvert->raise();
    ouvert->activateWindow();
}

}  // namespace kestrune
