// The one safe writer and the situation reader against a failing system: a write cut by a
// file-size limit or a full disk leaves the old file byte for byte, with a French message; names
// that are not UTF-8 are used as given; links that loop, pipes and folders are refused in words.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <vector>

#include "FichierSituation.h"

namespace kestrune {
namespace {

QByteArray lire(const QByteArray& chemin) {
    int fd = ::open(chemin.constData(), O_RDONLY);
    if (fd < 0) return "(absent)";
    QByteArray octets;
    char tampon[4096];
    for (ssize_t n; (n = ::read(fd, tampon, sizeof tampon)) > 0;) octets.append(tampon, n);
    ::close(fd);
    return octets;
}

// The names in a folder as bytes (QDir leaves out those it cannot decode).
std::vector<QByteArray> nomsDuDossier(const QByteArray& chemin) {
    std::vector<QByteArray> noms;
    DIR* d = ::opendir(chemin.constData());
    while (dirent* e = d ? ::readdir(d) : nullptr)
        if (e->d_name[0] != '.') noms.emplace_back(e->d_name);
    if (d) ::closedir(d);
    return noms;
}

void poser(const QByteArray& chemin, const QByteArray& octets) {
    int fd = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, octets.constData(), octets.size()), octets.size());
    ::close(fd);
}

// The process's file-size limit for the time of one test.
class LimiteDeTaille {
  public:
    explicit LimiteDeTaille(rlim_t octets) {
        getrlimit(RLIMIT_FSIZE, &avant_);
        rlimit l = avant_;
        l.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~LimiteDeTaille() { setrlimit(RLIMIT_FSIZE, &avant_); }

  private:
    rlimit avant_{};
};

Situation situation() {
    Situation s;
    s.cas = "missile";
    s.altitude = 400;
    s.commentaire = "Nouvelle leçon";
    return s;
}

// The writes of the program, each small (below any buffer), over an existing file.
struct Ecriture {
    const char* nom;
    std::function<QString(const QByteArray& chemin)> ecrire;
};

void PrintTo(const Ecriture& e, std::ostream* os) { *os << e.nom; }

// A picture whose PNG takes far more than the 200 bytes allowed below: noise does not compress.
QImage imageBruitee() {
    QImage image(40, 30, QImage::Format_RGB32);
    quint32 x = 12345;
    for (int i = 0; i < image.height(); ++i)
        for (int j = 0; j < image.width(); ++j) {
            x = x * 1664525u + 1013904223u;
            image.setPixel(j, i, x >> 8);
        }
    return image;
}

const Ecriture ECRITURES[] = {
    {"situation", [](const QByteArray& c) { return ecrireFichierSituation(c, situation()); }},
    {"image", [](const QByteArray& c) { return ecrireImagePng(c, imageBruitee()); }},
    {"csv", [](const QByteArray& c) { return ecrireFichier(c, QByteArray(900, ',')); }},
};

class EcritureRatee : public ::testing::TestWithParam<Ecriture> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        cible = QFile::encodeName(dossier.filePath("ancien"));
        ancien = QByteArray("[Kestrune]\nversion=1\ncommentaire=ancienne leçon\n");
        poser(cible, ancien);
    }
    // Nothing left in the folder but the old file, as it was.
    void verifierIntact() {
        EXPECT_EQ(lire(cible), ancien);
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"ancien"});
    }
    QTemporaryDir dossier;
    QByteArray cible, ancien;
};

// A file-size limit of 200 bytes (ulimit -f): the first write of the new file is cut short.
TEST_P(EcritureRatee, LimiteDeTailleAncienGarde) {
    QString message;
    {
        LimiteDeTaille limite(200);
        message = GetParam().ecrire(cible);
    }
    EXPECT_TRUE(message.startsWith("Impossible d'enregistrer « " + dossier.filePath("ancien") +
                                   " » : le fichier dépasserait la taille permise"))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith("L'ancien fichier, s'il existait, est resté tel quel."));
    verifierIntact();
}

// A disk that is full (a small tmpfs, mounted by root only; skipped elsewhere).
TEST_P(EcritureRatee, DisquePleinAncienGarde) {
    QByteArray point = cible + "-disque";
    ASSERT_EQ(::mkdir(point.constData(), 0755), 0);
    if (::mount("tmpfs", point.constData(), "tmpfs", 0, "size=16k") != 0) {
        ::rmdir(point.constData());
        GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
    }
    QByteArray fichier = point + "/lecon";
    poser(fichier, ancien);
    // Filled to the last block.
    int fd = ::open((point + "/remplissage").constData(), O_WRONLY | O_CREAT, 0644);
    QByteArray bloc(512, 'x');
    while (::write(fd, bloc.constData(), bloc.size()) > 0) {
    }
    ::close(fd);
    QString message = GetParam().ecrire(fichier);
    EXPECT_NE(message.indexOf("le disque est plein"), -1) << message.toStdString();
    EXPECT_EQ(lire(fichier), ancien);
    EXPECT_EQ(QDir(QFile::decodeName(point)).entryList(QDir::Files | QDir::Hidden),
              QStringList({"lecon", "remplissage"}));
    ::umount(point.constData());
    ::rmdir(point.constData());
}

INSTANTIATE_TEST_SUITE_P(Table, EcritureRatee, ::testing::ValuesIn(ECRITURES),
                         [](const auto& p) { return std::string(p.param.nom); });

// The bytes of a name that is not UTF-8 (Latin-1 "leçon"): written and read under that very
// name, and no other file made.
TEST(NomNonUtf8, EcritEtLitSousCeNom) {
    QTemporaryDir dossier;
    QByteArray nom = QFile::encodeName(dossier.path()) + "/le\xe7on.kestrune";
    ASSERT_EQ(ecrireFichierSituation(nom, situation()), QString());
    struct stat s;
    EXPECT_EQ(::stat(nom.constData(), &s), 0);
    EXPECT_EQ(nomsDuDossier(QFile::encodeName(dossier.path())),
              std::vector<QByteArray>{"le\xe7on.kestrune"});
    SituationLue lue = lireFichierSituation(nom);
    ASSERT_TRUE(lue.situation) << lue.erreur.toStdString();
    EXPECT_EQ(lue.situation->commentaire, "Nouvelle leçon");
    EXPECT_EQ(ecrireFichier(nom, "autre"), QString());
    EXPECT_EQ(lire(nom), QByteArray("autre"));
}

// What is not a plain readable file, told in words and never waited for.
TEST(FichierIllisible, BoucleTubeEtDossierEnMots) {
    QTemporaryDir dossier;
    QByteArray d = QFile::encodeName(dossier.path());
    ASSERT_EQ(::symlink("b", (d + "/a").constData()), 0);
    ASSERT_EQ(::symlink("a", (d + "/b").constData()), 0);
    ASSERT_EQ(::mkfifo((d + "/tube").constData(), 0644), 0);
    const std::pair<QByteArray, QString> CAS[] = {
        {d + "/a", "boucle de liens symboliques"},
        {d + "/tube", "ce n'est pas un fichier ordinaire"},
        {d, "ce n'est pas un fichier, c'est un dossier."},
        {d + "/absent", "le fichier n'existe pas."},
    };
    for (const auto& [chemin, raison] : CAS) {
        QString erreur = lireFichierSituation(chemin).erreur;
        EXPECT_NE(erreur.indexOf(raison), -1) << erreur.toStdString();
        EXPECT_EQ(erreur.indexOf("No such"), -1);
    }
    EXPECT_NE(ecrireFichier(d + "/a", "x").indexOf("boucle de liens symboliques"), -1);
    EXPECT_NE(ecrireFichier(d + "/tube", "x").indexOf("pas un fichier ordinaire"), -1);
}

// A file whose size changes between its size check and its reading is read within the bound
// all the same: a file of the system's that says 0 bytes and holds megabytes.
TEST(FichierIllisible, TailleAnnonceeFausseLectureBornee) {
    struct stat s;
    if (::stat("/proc/kallsyms", &s) != 0 || s.st_size != 0 || ::access("/proc/kallsyms", R_OK))
        GTEST_SKIP() << "no /proc/kallsyms here";
    QString erreur = lireFichierSituation("/proc/kallsyms").erreur;
    EXPECT_NE(erreur.indexOf("trop grand pour une situation (65537 octets, 65536 au plus)"), -1)
        << erreur.toStdString();
}

// The old file's permissions are kept; a link is followed and stays a link.
TEST(EcritureReussie, DroitsEtLienGardes) {
    QTemporaryDir dossier;
    QByteArray d = QFile::encodeName(dossier.path());
    poser(d + "/vrai", "ancien");
    ::chmod((d + "/vrai").constData(), 0640);
    ASSERT_EQ(::symlink("vrai", (d + "/lien").constData()), 0);
    ASSERT_EQ(ecrireFichier(d + "/lien", "nouveau"), QString());
    struct stat s;
    ASSERT_EQ(::lstat((d + "/lien").constData(), &s), 0);
    EXPECT_TRUE(S_ISLNK(s.st_mode));
    ASSERT_EQ(::stat((d + "/vrai").constData(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0640u);
    EXPECT_EQ(lire(d + "/vrai"), QByteArray("nouveau"));
}

// A name of the longest length a folder takes (255 bytes) is written; the setuid and setgid
// bits of a replaced file are not carried over; a link to no file is refused in words and stays
// a link.
TEST(EcritureReussie, NomsLongsDroitsSpeciauxEtLienMort) {
    QTemporaryDir dossier;
    QByteArray d = QFile::encodeName(dossier.path());
    QByteArray long255 = d + "/" + QByteArray(251, 'n') + ".png";
    ASSERT_EQ(ecrireFichier(long255, "ancien"), QString());
    ASSERT_EQ(ecrireFichier(long255, "nouveau"), QString());
    EXPECT_EQ(lire(long255), QByteArray("nouveau"));
    poser(d + "/programme", "ancien");
    ASSERT_EQ(::chmod((d + "/programme").constData(), 06755), 0);
    ASSERT_EQ(ecrireFichier(d + "/programme", "nouveau"), QString());
    struct stat s;
    ASSERT_EQ(::stat((d + "/programme").constData(), &s), 0);
    EXPECT_EQ(s.st_mode & 07777, 0755u);
    ASSERT_EQ(::symlink("absent", (d + "/mort").constData()), 0);
    QString erreur = ecrireFichier(d + "/mort", "nouveau");
    EXPECT_NE(erreur.indexOf(QStringLiteral("lien symbolique vers un fichier qui n'existe pas")), -1)
        << erreur.toStdString();
    ASSERT_EQ(::lstat((d + "/mort").constData(), &s), 0);
    EXPECT_TRUE(S_ISLNK(s.st_mode));
    EXPECT_EQ(lire(d + "/absent"), QByteArray("(absent)"));
    // No new file left behind by any of them.
    std::vector<QByteArray> noms = nomsDuDossier(d);
    EXPECT_EQ(noms.size(), 3u);
}

// A write-protected file in a writable folder is not replaced, and the reason says so (root may
// write any file: the rule is the system's own).
TEST(EcritureRatee, FichierProtegeGarde) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write a write-protected file";
    QTemporaryDir dossier;
    QByteArray nom = QFile::encodeName(dossier.filePath(QStringLiteral("lecon.kestrune")));
    poser(nom, "ancien");
    ASSERT_EQ(::chmod(nom.constData(), 0444), 0);
    QString erreur = ecrireFichier(nom, "nouveau");
    EXPECT_NE(erreur.indexOf(QStringLiteral("protégé en écriture")), -1) << erreur.toStdString();
    EXPECT_EQ(lire(nom), QByteArray("ancien"));
}

// A signal that ends the program in the middle of a write (Ctrl+C, kill): the half-written new
// file is removed and the program ends by that signal, the old file as it was. A signal the
// program ignores lets the write end. Each write in a child process that signals itself.
struct Interruption {
    const char* nom;
    int signal;
    bool ignore;  // the program ignores the signal (nohup)
};
void PrintTo(const Interruption& i, std::ostream* os) { *os << i.nom; }

class EcritureInterrompue : public ::testing::TestWithParam<Interruption> {};

TEST_P(EcritureInterrompue, NouveauFichierRetire) {
    const Interruption& cas = GetParam();
    QTemporaryDir dossier;
    QByteArray d = QFile::encodeName(dossier.path());
    poser(d + "/image.png", "ancien");
    pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        if (cas.ignore) std::signal(cas.signal, SIG_IGN);
        QString erreur = ecrireFichierPar(d + "/image.png", [&cas](int fd) {
            if (::write(fd, "nou", 3) != 3) return EIO;
            ::raise(cas.signal);
            return ::write(fd, "veau", 4) == 4 ? 0 : EIO;
        });
        ::_exit(erreur.isEmpty() ? 0 : 1);
    }
    int etat = 0;
    ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
    if (cas.ignore) {
        EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
        EXPECT_EQ(lire(d + "/image.png"), QByteArray("nouveau"));
    } else {
        EXPECT_TRUE(WIFSIGNALED(etat) && WTERMSIG(etat) == cas.signal) << etat;
        EXPECT_EQ(lire(d + "/image.png"), QByteArray("ancien"));
    }
    EXPECT_EQ(nomsDuDossier(d), std::vector<QByteArray>{"image.png"});
}

const Interruption INTERRUPTIONS[] = {
    {"sigterm", SIGTERM, false},
    {"sigint", SIGINT, false},
    {"sighup", SIGHUP, false},
    {"sighup_ignore", SIGHUP, true},
};
INSTANTIATE_TEST_SUITE_P(Table, EcritureInterrompue, ::testing::ValuesIn(INTERRUPTIONS),
                         [](const auto& i) { return std::string(i.param.nom); });

// A picture that cannot be encoded is told as such, and the old file stays byte for byte.
TEST(ImagePng, CodageRateAncienGarde) {
    QTemporaryDir dossier;
    QByteArray nom = QFile::encodeName(dossier.filePath(QStringLiteral("image.png")));
    ASSERT_EQ(ecrireFichier(nom, "ancien"), QString());
    QString erreur = ecrireImagePng(nom, QImage());  // a null picture: no PNG to write
    EXPECT_TRUE(erreur.contains(QStringLiteral("format PNG"))) << erreur.toStdString();
    QFile f(QFile::decodeName(nom));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("ancien"));
    EXPECT_EQ(ecrireImagePng(nom, QImage(4, 3, QImage::Format_RGB32)), QString());
    EXPECT_EQ(QImage(QFile::decodeName(nom)).size(), QSize(4, 3));
}

}  // namespace
}  // namespace kestrune
