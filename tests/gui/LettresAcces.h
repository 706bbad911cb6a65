#pragma once
// The access letters of a dialog: those of its buttons and of the labels that lead to a field.
#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace kestrune::test {

// The letters in the order met (lower case); `double_` gets the first text whose letter was
// already taken ("" when all differ).
inline QString lettresAcces(const QWidget& dialogue, QString& double_) {
    QStringList textes;
    for (QAbstractButton* b : dialogue.findChildren<QAbstractButton*>()) textes << b->text();
    for (QLabel* l : dialogue.findChildren<QLabel*>())
        if (l->buddy()) textes << l->text();
    QString lettres;
    double_.clear();
    for (const QString& t : textes) {
        const int i = t.indexOf('&');
        if (i < 0 || i + 1 >= t.size()) continue;
        const QChar lettre = t.at(i + 1).toLower();
        if (lettres.contains(lettre) && double_.isEmpty()) double_ = t;
        lettres += lettre;
    }
    return lettres;
}

}  // namespace kestrune::test
