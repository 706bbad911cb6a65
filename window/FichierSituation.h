#pragma once
// Lesson files on disk: a situation read from and written to its file, and the program's one safe
// writer of files (situations, pictures, timelines, the graphs and their data). The text of the
// file and its keys are TexteSituation's and FormatSituation's; here only the file is handled,
// through the system's calls on the name's bytes. Messages are French.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

#include "FormatSituation.h"

namespace kestrune {

constexpr qint64 TAILLE_MAX_SITUATION = 64 * 1024;  // bytes: a situation holds about 600

// A file's name as the system knows it: its bytes. A name from a dialog is encoded as the system
// encodes names; one from the command line is kept as given, even when it is not UTF-8.
struct CheminFichier {
    QByteArray octets;
    CheminFichier(const QString& chemin) : octets(QFile::encodeName(chemin)) {}
    CheminFichier(const char* chemin) : octets(chemin) {}
    CheminFichier(const QByteArray& chemin) : octets(chemin) {}
    QString affiche() const { return QFile::decodeName(octets); }  // for the messages
};

struct SituationLue {
    std::optional<Situation> situation;
    QString erreur;  // when no situation: one sentence for the user
};

// Never trusts the file: missing, unreadable, not a plain file, too large, binary, not a
// situation, newer, or with a value that cannot be read gives the message and no situation. The
// file is opened once and read whole into memory (at most TAILLE_MAX_SITUATION bytes), however it
// changes meanwhile.
SituationLue lireFichierSituation(const CheminFichier& chemin);

// "" when written, else the message (the old file, if any, is kept).
QString ecrireFichierSituation(const CheminFichier& chemin, const Situation& s);

// The one safe writer. The bytes go into a new file beside the target, each write checked and
// the file flushed to the disk, which then replaces the target; on any failure (full disk,
// file-size limit, no permission) the new file is removed and the old one stays as it was. A
// folder or a device is never replaced: refused, or with versPeripherique written into directly.
QString ecrireFichier(const CheminFichier& chemin, const QByteArray& contenu,
                      bool versPeripherique = false);

// The system's reason for an error number, in French words a teacher understands.
QString raisonSysteme(int erreur);

}  // namespace kestrune
