#pragma once
// Lesson files on disk: a situation read from and written to an INI file with QSettings, and any
// file written atomically (QSaveFile: the old file stays whole when writing fails). The keys and
// their checks are FormatSituation's; here only the file is handled. Messages are French.
#include <QByteArray>
#include <QString>
#include <optional>

#include "FormatSituation.h"

namespace kestrune {

constexpr qint64 TAILLE_MAX_SITUATION = 64 * 1024;  // bytes: a situation holds about 600

struct SituationLue {
    std::optional<Situation> situation;
    QString erreur;  // when no situation: one sentence for the user
};

// Never trusts the file: missing, unreadable, too large, binary, not a situation, newer, or with
// a value that cannot be read gives the message and no situation.
SituationLue lireFichierSituation(const QString& chemin);

// "" when written, else the message (the old file, if any, is kept).
QString ecrireFichierSituation(const QString& chemin, const Situation& s);
QString ecrireFichier(const QString& chemin, const QByteArray& contenu);

}  // namespace kestrune
