#pragma once
// What the window tests do as a user would: type an initial condition into the editor (the
// condition's button, the entry box, "Valid."), set up a low orbit that lasts until stopped.
#include <QLineEdit>
#include <QString>
#include <QtTest>

#include "Fenetre.h"

namespace kestrune {

inline void cliquer(Fenetre& f, Ctl c) { QTest::mouseClick(f.widget(c), Qt::LeftButton); }

inline void saisir(Fenetre& f, Ctl condition, const QString& valeur) {
    cliquer(f, condition);
    auto* boite = qobject_cast<QLineEdit*>(f.widget(Ctl::TextSaisie));
    boite->selectAll();
    QTest::keyClick(boite, Qt::Key_Backspace);
    QTest::keyClicks(boite, valeur);
    cliquer(f, Ctl::CmdValidation);
}

// A low orbit: the body never comes down, the run lasts until it is stopped.
inline void preparerOrbite(Fenetre& f) {
    saisir(f, Ctl::CmdVar0, QStringLiteral("400"));
    saisir(f, Ctl::CmdVar1, QStringLiteral("7.7"));
}

}  // namespace kestrune
