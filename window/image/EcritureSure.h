#pragma once
// The program's one safe writer of files (situations, pictures, timelines, tables, the graphs and
// their data) and the system's reasons in French words. Files are named by their bytes, handled
// through the system's calls.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <functional>

namespace kestrune {

// A file's name as the system knows it: its bytes. A name from a dialog is encoded as the system
// encodes names; one from the command line is kept as given, even when it is not UTF-8.
struct CheminFichier {
    QByteArray octets;
    CheminFichier(const QString& chemin) : octets(QFile::encodeName(chemin)) {}
    CheminFichier(const char* chemin) : octets(chemin) {}
    CheminFichier(const QByteArray& chemin) : octets(chemin) {}
    QString affiche() const { return QFile::decodeName(octets); }  // for the messages
};

// The one safe writer. The bytes go into a new file beside the target, each write checked and
// the file flushed to the disk, which then replaces the target; on any failure (full disk,
// file-size limit, no permission) the new file is removed and the old one stays as it was. A
// folder or a device is never replaced: refused, or with versPeripherique written into directly.
// "" when written, else the message.
QString ecrireFichier(const CheminFichier& chemin, const QByteArray& contenu,
                      bool versPeripherique = false);

// The same, the content written piece by piece by `ecrire` into the descriptor it is given; it
// returns 0, or the error number of the write that failed. A signal that ends the program while
// the new file is written (Ctrl+C, kill) removes that file first.
using Ecrivain = std::function<int(int fd)>;
QString ecrireFichierPar(const CheminFichier& chemin, const Ecrivain& ecrire,
                         bool versPeripherique = false);

// A picture encoded as PNG, then written by ecrireFichier: "" when written, else the message (an
// encoding that failed is told, and nothing is written).
QString ecrireImagePng(const CheminFichier& chemin, const QImage& image,
                       bool versPeripherique = false);

// The message of a file that could not be written for `raison` (the old file kept).
QString refusEcriture(const CheminFichier& chemin, const QString& raison);

// The system's reason for an error number, in French words a teacher understands.
QString raisonSysteme(int erreur);

// A file descriptor closed when it goes out of scope.
class Descripteur {
  public:
    explicit Descripteur(int fd) : fd_(fd) {}
    ~Descripteur();
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    int fd() const { return fd_; }
    // Closes now: 0, or the error number of the close (a write the system could not finish).
    int fermer();

  private:
    int fd_;
};

}  // namespace kestrune
