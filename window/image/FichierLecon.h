#pragma once
// Lesson files on disk: a lesson read with the situations its steps name beside it, and written
// through the safe writer. The text and its keys are Lecon's; here only the files are handled.
#include <QString>
#include <optional>

#include "EcritureSure.h"
#include "Lecon.h"

namespace kestrune {

// Thirty steps of three texts of 4000 characters each, with room: more is not a lesson.
constexpr qint64 TAILLE_MAX_LECON = 2 * 1024 * 1024;

struct LeconLue {
    std::optional<Lecon> lecon;
    QString erreur;  // when none: one sentence for the user
};

// Never trusts the file (as lireFichierSituation); a step's situation file is read from the
// lesson's folder, with the same refusals.
LeconLue lireFichierLecon(const CheminFichier& chemin);

// "" when written, else the message (the old file, if any, is kept).
QString ecrireFichierLecon(const CheminFichier& chemin, const Lecon& l);

}  // namespace kestrune
