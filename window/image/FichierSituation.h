#pragma once
// Lesson files on disk: a situation read from and written to its file (through the safe writer).
// The text of the file and its keys are TexteSituation's and FormatSituation's; here only the file
// is handled, through the system's calls on the name's bytes. Messages are French.
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "EcritureSure.h"
#include "FormatSituation.h"

namespace kestrune {

constexpr qint64 TAILLE_MAX_SITUATION = 64 * 1024;  // bytes: a situation holds about 600

struct SituationLue {
    std::optional<Situation> situation;
    QString erreur;  // when no situation: one sentence for the user
};

// Never trusts the file: missing, unreadable, not a plain file, too large, binary, not a
// situation, newer, or with a value that cannot be read gives the message and no situation. The
// file is opened once and read whole into memory (at most TAILLE_MAX_SITUATION bytes), however it
// changes meanwhile.
SituationLue lireFichierSituation(const CheminFichier& chemin);

// The bytes of a file the program reads (situations, lessons), at most `maximum`: opened once,
// never waiting on a pipe; nothing, or the reason they cannot be had (in French words; a file
// larger than `maximum` gets tropGrand's sentence).
std::optional<QString> lireOctets(const CheminFichier& chemin, std::string& octets, qint64 maximum,
                                  const std::function<QString(qint64 taille)>& tropGrand);

// "" when written, else the message (the old file, if any, is kept).
QString ecrireFichierSituation(const CheminFichier& chemin, const Situation& s);

}  // namespace kestrune
