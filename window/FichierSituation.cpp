/*
 * Reads and writes situation files through system calls on the name's bytes, and turns error
 * numbers into French sentences. Reading opens the file once without blocking, refuses anything
 * that is not a regular file or is over TAILLE_MAX_SITUATION, reads at most one byte past that
 * limit, and then hands the text to the situation parser. Writing first turns the situation into
 * text and checks that the text reads back as the same keys. It then goes through ecrireFichier,
 * which fills a temporary file beside the target, sets its mode, flushes it, closes it and renames
 * it over the target. On any failure the temporary file is unlinked and the target is left alone.
 */
#include "FichierSituation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

#include "TexteSituation.h"

namespace kestrune {

namespace {

// Keeps only what follows the last '/': "/home/a/vol.sit" gives "vol.sit". With no slash,
// lastIndexOf returns -1, so mid(0) keeps the whole name.
QString refusOuverture(const CheminFichier& chemin, const QString& raison) {
    QString nom = chemin.affiche();
    nom = nom.mid(nom.lastIndexOf(QLatin1Char('/')) + 1);
    return QStringLiteral("Impossible d'ouvrir la situation « %1 » : %2").arg(nom, raison);
}

// Unlike refusOuverture, this shows the full displayed path and adds that the old file is
// untouched.
QString refusEcriture(const CheminFichier& chemin, const QString& raison) {
    return QStringLiteral(
               "Impossible d'enregistrer « %1 » : %2\nL'ancien fichier, s'il existait, "
               "est resté tel quel.")
        .arg(chemin.affiche(), raison);
}

// A file descriptor closed when it goes out of scope.
class Descripteur {
  public:
    // Takes ownership of fd; a negative value means there is nothing to close.
    explicit Descripteur(int fd) : fd_(fd) {}
    ~Descripteur() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    int fd() const { return fd_; }
    // Closes now: 0, or the error number of the close (a write the system could not finish).
    int fermer() {
        // fd_ becomes -1 whatever close returns, so the destructor never closes the descriptor a
        // second time.
        int r = ::close(fd_);
        fd_ = -1;
        return r == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

// Every byte written, or the error number of the write that failed.
int toutEcrire(int fd, const QByteArray& contenu) {
    const char* p = contenu.constData();
    qint64 reste = contenu.size();
    while (reste > 0) {
        // Each call asks for at most 1 << 30 bytes, so the size_t cast stays in range; a partial
        // write just advances p and loops.
        ssize_t n = ::write(fd, p, static_cast<size_t>(std::min<qint64>(reste, 1 << 30)));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        // A write of zero bytes is reported as EIO, so the loop cannot spin forever.
        if (n == 0) return EIO;
        p += n;
        reste -= n;
    }
    return 0;
}

// A file-size limit (ulimit -f) would end the program at the first write beyond it: the write
// fails with EFBIG instead, and is told.
void ignorerLimiteDeTaille() {
    // The static initialiser runs once per process, so SIGXFSZ is ignored from the first write on;
    // a write past the limit then returns EFBIG instead of ending the program.
    static const bool fait = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)fait;
}

// The mask can only be read by setting it, so it is set to 0 and then restored. With umask 022
// this gives 0644.
mode_t droitsNouveauFichier() {
    mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}

// Writes straight into an existing non-regular file, such as a device or pipe, with no temporary
// file; the call creates nothing when the name does not exist.
QString versPeripheriqueDirect(const CheminFichier& chemin, const QByteArray& contenu) {
    // Not blocking at the opening: a pipe without a reader is an error, not a wait.
    int fd = ::open(chemin.octets.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    // For a FIFO with no reader, a non-blocking open fails with ENXIO, which raisonSysteme words
    // as "no reader".
    if (fd < 0) return refusEcriture(chemin, raisonSysteme(errno) + '.');
    Descripteur f(fd);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // O_NONBLOCK was cleared just above, so writes wait for the reader instead of failing with
    // EAGAIN, which toutEcrire would report as an error.
    int erreur = toutEcrire(fd, contenu);
    // The close is checked only after a full write, so the first error is the one reported.
    if (erreur == 0) erreur = f.fermer();
    return erreur == 0 ? QString() : refusEcriture(chemin, raisonSysteme(erreur) + '.');
}

// The bytes of the file, at most TAILLE_MAX_SITUATION + 1, or the reason they cannot be had.
std::optional<QString> lireOctets(const CheminFichier& chemin, std::string& octets) {
    // Not blocking at the opening: a pipe without a writer is refused below, not waited for.
    int fd = ::open(chemin.octets.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        int e = errno;
        // Only a missing file gets its own wording; other open errors go through raisonSysteme.
        if (e == ENOENT) return QStringLiteral("le fichier n'existe pas.");
        return QStringLiteral("le fichier ne peut pas être lu (%1).").arg(raisonSysteme(e));
    }
    Descripteur f(fd);
    struct stat s;
    if (::fstat(fd, &s) != 0)
        return QStringLiteral("le fichier ne peut pas être lu (%1).").arg(raisonSysteme(errno));
    // Because of O_NONBLOCK, a FIFO opens even with no writer; it is refused here before any read
    // could wait.
    if (S_ISDIR(s.st_mode)) return QStringLiteral("ce n'est pas un fichier, c'est un dossier.");
    if (!S_ISREG(s.st_mode))
        return QStringLiteral(
            "ce n'est pas un fichier ordinaire (c'est un périphérique ou un tube).");
    auto tropGrand = [](qint64 taille) {
        return QStringLiteral(
                   "le fichier est trop grand pour une situation (%1 octets, %2 au plus).")
            .arg(taille)
            .arg(TAILLE_MAX_SITUATION);
    };
    // A size equal to TAILLE_MAX_SITUATION (65536) is accepted; only larger sizes are refused
    // here.
    if (s.st_size > TAILLE_MAX_SITUATION) return tropGrand(s.st_size);
    // The size may change after fstat: what is read is bounded all the same.
    octets.resize(TAILLE_MAX_SITUATION + 1);
    // The buffer holds one byte more than the limit, so a file that grew after fstat is caught:
    // reading 65537 bytes means it is too big.
    std::size_t lus = 0;
    while (lus < octets.size()) {
        ssize_t n = ::read(fd, octets.data() + lus, octets.size() - lus);
        // Interrupted or would-block reads are retried instead of failing.
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0)
            return QStringLiteral("le fichier ne peut pas être lu (%1).").arg(raisonSysteme(errno));
        // End of file stops the loop before the buffer is full, which is the usual case.
        if (n == 0) break;
        lus += static_cast<std::size_t>(n);
    }
    // Trimmed to the bytes actually read. An empty file gives an empty string and no error here;
    // the parser decides about it.
    octets.resize(lus);
    // lus can only exceed the limit by reaching TAILLE_MAX_SITUATION + 1.
    if (lus > static_cast<std::size_t>(TAILLE_MAX_SITUATION)) return tropGrand(qint64(lus));
    return std::nullopt;
}

}  // namespace

// Returns a fragment without a final period; callers add '.' or put it in parentheses. An unknown
// number is shown as its value.
QString raisonSysteme(int erreur) {
    switch (erreur) {
        case ENOENT:
            return QStringLiteral("le fichier ou son dossier n'existe pas");
        case EACCES:
        case EPERM:
            return QStringLiteral("permission refusée");
        case ENOSPC:
            return QStringLiteral("le disque est plein");
        case EDQUOT:
            return QStringLiteral("le quota de disque est atteint");
        case EFBIG:
            return QStringLiteral(
                "le fichier dépasserait la taille permise (limite de taille des fichiers)");
        case EROFS:
            return QStringLiteral("le disque ne peut pas être écrit (lecture seule)");
        case EISDIR:
            return QStringLiteral("c'est un dossier");
        case ENOTDIR:
            return QStringLiteral("une partie du chemin n'est pas un dossier");
        case ELOOP:
            return QStringLiteral("le chemin tourne en rond (boucle de liens symboliques)");
        case ENAMETOOLONG:
            return QStringLiteral("le nom est trop long");
        case EIO:
            return QStringLiteral("erreur de lecture ou d'écriture sur le disque");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("trop de fichiers sont déjà ouverts");
        case EBUSY:
        case ETXTBSY:
            return QStringLiteral("le fichier est occupé");
        case ENOMEM:
            return QStringLiteral("la mémoire manque");
        case ENXIO:
            return QStringLiteral("le périphérique ou le tube n'a pas de lecteur");
        case EPIPE:
            return QStringLiteral("le tube a été fermé par son lecteur");
        default:
            return QStringLiteral("erreur du système n° %1").arg(erreur);
    }
}

// Both failure stages, unreadable bytes and text that is not a situation, are wrapped by
// refusOuverture; on success erreur is empty.
SituationLue lireFichierSituation(const CheminFichier& chemin) {
    std::string octets;
    if (std::optional<QString> raison = lireOctets(chemin, octets))
        return {std::nullopt, refusOuverture(chemin, *raison)};
    LectureSituation lu = lireSituationDepuisTexte(octets);
    if (!lu.situation)
        return {std::nullopt, refusOuverture(chemin, QString::fromStdString(lu.erreur))};
    return {lu.situation, QString()};
}

QString ecrireFichierSituation(const CheminFichier& chemin, const Situation& s) {
    std::string refus = refusCommentaire(s.commentaire);
    // A non-empty string from refusCommentaire is the reason; nothing on disk is touched.
    if (!refus.empty()) return refusEcriture(chemin, QString::fromStdString(refus));
    ClesSituation cles = versCles(s);
    std::string texte = ecrireTexteSituation(cles);
    // What is written must read back as these keys exactly.
    TexteLu relu = lireTexteSituation(texte);
    // The text must parse, give back exactly the same keys, and fit the size that
    // lireFichierSituation accepts; otherwise nothing is written.
    if (!relu.lu || relu.cles != cles ||
        texte.size() > static_cast<std::size_t>(TAILLE_MAX_SITUATION))
        return refusEcriture(
            chemin, QStringLiteral("cette situation ne peut pas être écrite telle quelle."));
    // versPeripherique keeps its default false, so a situation is never written into a device or
    // pipe.
    return ecrireFichier(chemin, QByteArray::fromStdString(texte));
}

QString ecrireFichier(const CheminFichier& chemin, const QByteArray& contenu,
                      bool versPeripherique) {
    // Done before any write, so a file-size limit shows as EFBIG.
    ignorerLimiteDeTaille();
    // An empty name or one with a NUL byte is refused: the NUL would cut the C string given to the
    // system calls.
    if (chemin.octets.isEmpty() || chemin.octets.contains('\0'))
        return refusEcriture(chemin, QStringLiteral("le nom du fichier est vide ou invalide."));
    QByteArray cible = chemin.octets;
    mode_t droits = droitsNouveauFichier();
    struct stat s;
    // stat follows symbolic links, so s describes the file a link names.
    if (::stat(cible.constData(), &s) == 0) {
        if (S_ISDIR(s.st_mode))
            return refusEcriture(
                chemin, QStringLiteral("ce n'est pas un fichier ordinaire, c'est un dossier."));
        if (!S_ISREG(s.st_mode)) {
            if (versPeripherique) return versPeripheriqueDirect(chemin, contenu);
            return refusEcriture(chemin, QStringLiteral("ce n'est pas un fichier ordinaire."));
        }
        // An existing file's mode bits, including the setuid, setgid and sticky bits, carry over
        // to its replacement; a new file gets the umask default.
        droits = s.st_mode & 07777;
        // A symbolic link: the file it names is replaced, the link stays.
        if (char* reel = ::realpath(cible.constData(), nullptr)) {
            cible = reel;
            std::free(reel);
        }
    } else if (errno != ENOENT) {
        return refusEcriture(chemin, raisonSysteme(errno) + '.');
    }
    // The temporary file sits in the target's folder, so rename stays within one file system;
    // mkostemp replaces the six X's with a unique suffix.
    QByteArray modele = cible + ".XXXXXX";
    int fd = ::mkostemp(modele.data(), O_CLOEXEC);
    if (fd < 0) return refusEcriture(chemin, raisonSysteme(errno) + '.');
    Descripteur f(fd);
    // Each step runs only if the ones before it succeeded, so erreur holds the first failure.
    int erreur = ::fchmod(fd, droits) == 0 ? 0 : errno;
    if (erreur == 0) erreur = toutEcrire(fd, contenu);
    // Flushed to the disk: a full disk seen only then is still a failure.
    if (erreur == 0 && ::fsync(fd) != 0) erreur = errno;
    // Closed even after an error, so the descriptor is released before the unlink or the rename.
    int fermeture = f.fermer();
    if (erreur == 0) erreur = fermeture;
    // rename swaps the new file in for the target in one step; a reader sees either the old file
    // or the new one.
    if (erreur == 0 && ::rename(modele.constData(), cible.constData()) != 0) erreur = errno;
    if (erreur == 0) return QString();
    ::unlink(modele.constData());
    return refusEcriture(chemin, raisonSysteme(erreur) + '.');
}

}  // namespace kestrune
