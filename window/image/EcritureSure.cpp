#include "EcritureSure.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "Traduction.h"

namespace kestrune {

Descripteur::~Descripteur() {
    if (fd_ >= 0) ::close(fd_);
}

int Descripteur::fermer() {
    int r = ::close(fd_);
    fd_ = -1;
    return r == 0 ? 0 : errno;
}

namespace {

// Every byte written, or the error number of the write that failed.
int toutEcrire(int fd, const QByteArray& contenu) {
    const char* p = contenu.constData();
    qint64 reste = contenu.size();
    while (reste > 0) {
        ssize_t n = ::write(fd, p, static_cast<size_t>(std::min<qint64>(reste, 1 << 30)));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        p += n;
        reste -= n;
    }
    return 0;
}

// A file-size limit (ulimit -f) would end the program at the first write beyond it: the write
// fails with EFBIG instead, and is told.
void ignorerLimiteDeTaille() {
    static const bool fait = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)fait;
}

mode_t droitsNouveauFichier() {
    mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}

// The new file being written, until it replaces the target: a signal that ends the program in
// between (Ctrl+C, a logout, kill) removes it before the program ends as that signal asks, so no
// half-written "kestrune.XXXXXX" stays beside the target.
const int SIGNAUX_DE_FIN[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
char nomEnCours[PATH_MAX + 1];
volatile std::sig_atomic_t fichierEnCours = 0;
struct sigaction reponsesDuProgramme[NSIG];
std::mutex uneEcritureALaFois;  // one name kept for the signals: writes in turn

extern "C" void retirerLeNouveauFichier(int signal) {
    if (fichierEnCours) ::unlink(nomEnCours);
    fichierEnCours = 0;
    // Then the signal ends the program, as it would have.
    ::sigaction(signal, &reponsesDuProgramme[signal], nullptr);
    ::raise(signal);
}

class NouveauFichier {
  public:
    // Creates the new file from the model "…/kestrune.XXXXXX" (its X replaced): the descriptor,
    // or -1 with errno. The signals that end the program are held while the name is recorded.
    // The handlers are in place before the file exists, whichever thread a signal reaches.
    explicit NouveauFichier(QByteArray& modele) : verrou_(uneEcritureALaFois) {
        suivre();
        sigset_t fin, avant;
        sigemptyset(&fin);
        for (int s : SIGNAUX_DE_FIN) sigaddset(&fin, s);
        pthread_sigmask(SIG_BLOCK, &fin, &avant);
        fd_ = ::mkostemp(modele.data(), O_CLOEXEC);
        int erreur = errno;
        if (fd_ >= 0 && static_cast<std::size_t>(modele.size()) < sizeof nomEnCours) {
            std::memcpy(nomEnCours, modele.constData(), modele.size() + 1);
            fichierEnCours = 1;
        }
        pthread_sigmask(SIG_SETMASK, &avant, nullptr);
        errno = erreur;
    }
    // The file has replaced the target, or was removed: no more to remove. A handler the program
    // put in place meanwhile stays.
    ~NouveauFichier() {
        fichierEnCours = 0;
        for (int s : SIGNAUX_DE_FIN) {
            struct sigaction maintenant {};
            if (!suivis_[s] || ::sigaction(s, nullptr, &maintenant) != 0) continue;
            bool notre = !(maintenant.sa_flags & SA_SIGINFO) &&
                         maintenant.sa_handler == retirerLeNouveauFichier;
            if (notre) ::sigaction(s, &reponsesDuProgramme[s], nullptr);
        }
    }
    NouveauFichier(const NouveauFichier&) = delete;
    NouveauFichier& operator=(const NouveauFichier&) = delete;
    int fd() const { return fd_; }

  private:
    // Only the signals that would end the program: one it ignores (nohup) or answers itself
    // lets the write go on to its end.
    void suivre() {
        for (int s : SIGNAUX_DE_FIN) {
            struct sigaction nouvelle {};
            ::sigaction(s, nullptr, &reponsesDuProgramme[s]);
            if ((reponsesDuProgramme[s].sa_flags & SA_SIGINFO) ||
                reponsesDuProgramme[s].sa_handler != SIG_DFL)
                continue;
            nouvelle.sa_handler = retirerLeNouveauFichier;
            sigfillset(&nouvelle.sa_mask);
            suivis_[s] = ::sigaction(s, &nouvelle, nullptr) == 0;
        }
    }
    std::lock_guard<std::mutex> verrou_;
    int fd_ = -1;
    bool suivis_[NSIG] = {};
};

QString versPeripheriqueDirect(const CheminFichier& chemin, const Ecrivain& ecrire) {
    // Not blocking at the opening: a pipe without a reader is an error, not a wait.
    int fd = ::open(chemin.octets.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return refusEcriture(chemin, raisonSysteme(errno) + '.');
    Descripteur f(fd);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    int erreur = ecrire(fd);
    if (erreur == 0) erreur = f.fermer();
    return erreur == 0 ? QString() : refusEcriture(chemin, raisonSysteme(erreur) + '.');
}

}  // namespace

QString refusEcriture(const CheminFichier& chemin, const QString& raison) {
    return traduireQt("EcritureSure",
                      "Impossible d'enregistrer « %1 » : %2\nL'ancien fichier, s'il existait, "
                      "est resté tel quel.")
        .arg(chemin.affiche(), raison);
}

QString raisonSysteme(int erreur) {
    switch (erreur) {
        case ENOENT:
            return traduireQt("EcritureSure", "le fichier ou son dossier n'existe pas");
        case EACCES:
        case EPERM:
            return traduireQt("EcritureSure", "permission refusée");
        case ENOSPC:
            return traduireQt("EcritureSure", "le disque est plein");
        case EDQUOT:
            return traduireQt("EcritureSure", "le quota de disque est atteint");
        case EFBIG:
            return traduireQt(
                "EcritureSure",
                "le fichier dépasserait la taille permise (limite de taille des fichiers)");
        case EROFS:
            return traduireQt("EcritureSure", "le disque ne peut pas être écrit (lecture seule)");
        case EISDIR:
            return traduireQt("EcritureSure", "c'est un dossier");
        case ENOTDIR:
            return traduireQt("EcritureSure", "une partie du chemin n'est pas un dossier");
        case ELOOP:
            return traduireQt("EcritureSure",
                              "le chemin tourne en rond (boucle de liens symboliques)");
        case ENAMETOOLONG:
            return traduireQt("EcritureSure", "le nom est trop long");
        case EIO:
            return traduireQt("EcritureSure", "erreur de lecture ou d'écriture sur le disque");
        case EMFILE:
        case ENFILE:
            return traduireQt("EcritureSure", "trop de fichiers sont déjà ouverts");
        case EBUSY:
        case ETXTBSY:
            return traduireQt("EcritureSure", "le fichier est occupé");
        case ENOMEM:
            return traduireQt("EcritureSure", "la mémoire manque");
        case ENXIO:
            return traduireQt("EcritureSure", "le périphérique ou le tube n'a pas de lecteur");
        case EPIPE:
            return traduireQt("EcritureSure", "le tube a été fermé par son lecteur");
        default:
            return traduireQt("EcritureSure", "erreur du système n° %1").arg(erreur);
    }
}

QString ecrireFichier(const CheminFichier& chemin, const QByteArray& contenu,
                      bool versPeripherique) {
    return ecrireFichierPar(chemin, [&contenu](int fd) { return toutEcrire(fd, contenu); },
                            versPeripherique);
}

QString ecrireFichierPar(const CheminFichier& chemin, const Ecrivain& ecrire,
                         bool versPeripherique) {
    ignorerLimiteDeTaille();
    if (chemin.octets.isEmpty() || chemin.octets.contains('\0'))
        return refusEcriture(chemin,
                             traduireQt("EcritureSure", "le nom du fichier est vide ou invalide."));
    QByteArray cible = chemin.octets;
    mode_t droits = droitsNouveauFichier();
    struct stat s;
    // A link to no file: writing there would replace the link itself with a file.
    if (::lstat(cible.constData(), &s) == 0 && S_ISLNK(s.st_mode) &&
        ::stat(cible.constData(), &s) != 0 && errno == ENOENT)
        return refusEcriture(chemin, traduireQt("EcritureSure",
                                                "c'est un lien symbolique vers un fichier "
                                                "qui n'existe pas."));
    if (::stat(cible.constData(), &s) == 0) {
        if (S_ISDIR(s.st_mode))
            return refusEcriture(
                chemin,
                traduireQt("EcritureSure", "ce n'est pas un fichier ordinaire, c'est un dossier."));
        if (!S_ISREG(s.st_mode)) {
            if (versPeripherique) return versPeripheriqueDirect(chemin, ecrire);
            return refusEcriture(chemin,
                                 traduireQt("EcritureSure", "ce n'est pas un fichier ordinaire."));
        }
        // A file the user may not write is not replaced, even in a folder where they may
        // create files (the replacement would be allowed by the folder, not by the file).
        if (::access(cible.constData(), W_OK) != 0)
            return refusEcriture(chemin, traduireQt("EcritureSure",
                                                    "le fichier est protégé en écriture : il "
                                                    "n'est pas remplacé."));
        // Its permissions, but not setuid, setgid nor sticky: a new file is no program.
        droits = s.st_mode & 0777;
        // A symbolic link: the file it names is replaced, the link stays.
        if (char* reel = ::realpath(cible.constData(), nullptr)) {
            cible = reel;
            std::free(reel);
        }
    } else if (errno != ENOENT) {
        return refusEcriture(chemin, raisonSysteme(errno) + '.');
    }
    // The new file beside the target under a short name of its own: a target whose name has
    // the longest length a folder takes can still be written.
    int barre = cible.lastIndexOf('/');
    QByteArray modele = (barre < 0 ? QByteArray() : cible.left(barre + 1)) + "kestrune.XXXXXX";
    NouveauFichier nouveau(modele);
    if (nouveau.fd() < 0) return refusEcriture(chemin, raisonSysteme(errno) + '.');
    Descripteur f(nouveau.fd());
    int fd = f.fd();
    int erreur = ::fchmod(fd, droits) == 0 ? 0 : errno;
    if (erreur == 0) erreur = ecrire(fd);
    // Flushed to the disk: a full disk seen only then is still a failure.
    if (erreur == 0 && ::fsync(fd) != 0) erreur = errno;
    int fermeture = f.fermer();
    if (erreur == 0) erreur = fermeture;
    if (erreur == 0 && ::rename(modele.constData(), cible.constData()) != 0) erreur = errno;
    if (erreur == 0) {
        fichierEnCours = 0;  // it is the target now
        return QString();
    }
    ::unlink(modele.constData());
    return refusEcriture(chemin, raisonSysteme(erreur) + '.');
}

QString ecrireImagePng(const CheminFichier& chemin, const QImage& image, bool versPeripherique) {
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    if (!image.save(&tampon, "PNG") || png.isEmpty())
        return refusEcriture(
            chemin, traduireQt("EcritureSure", "l'image n'a pas pu être mise au format PNG."));
    return ecrireFichier(chemin, png, versPeripherique);
}

}  // namespace kestrune
