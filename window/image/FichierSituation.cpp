/*
 * Reads a file's bytes under a size limit, refusing folders, devices and pipes, and builds the
 * reading of situation files on it. Writing checks the comment, turns the situation into its keys
 * and text, and writes only if that text reads back as the same keys within the size limit. Read
 * refusals are one sentence, which lireFichierSituation wraps with the file's bare name.
 */
#include "FichierSituation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "TexteSituation.h"
#include "Traduction.h"

namespace kestrune {

namespace {

QString refusOuverture(const CheminFichier& chemin, const QString& raison) {
    QString nom = chemin.affiche();
    nom = nom.mid(nom.lastIndexOf(QLatin1Char('/')) + 1);
    return traduireQt("FichierSituation", "Impossible d'ouvrir la situation « %1 » : %2")
        .arg(nom, raison);
}

}  // namespace

// Returns nothing when the bytes are in `octets`, else the reason; tropGrand words the too-large
// case from the size found.
std::optional<QString> lireOctets(const CheminFichier& chemin, std::string& octets, qint64 maximum,
                                  const std::function<QString(qint64 taille)>& tropGrand) {
    // Not blocking at the opening: a pipe without a writer is refused below, not waited for.
    int fd = ::open(chemin.octets.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        int e = errno;
        if (e == ENOENT) return traduireQt("FichierSituation", "le fichier n'existe pas.");
        return traduireQt("FichierSituation", "le fichier ne peut pas être lu (%1).")
            .arg(raisonSysteme(e));
    }
    Descripteur f(fd);
    struct stat s;
    if (::fstat(fd, &s) != 0)
        return traduireQt("FichierSituation", "le fichier ne peut pas être lu (%1).")
            .arg(raisonSysteme(errno));
    if (S_ISDIR(s.st_mode))
        return traduireQt("FichierSituation", "ce n'est pas un fichier, c'est un dossier.");
    if (!S_ISREG(s.st_mode))
        return traduireQt("FichierSituation",
                          "ce n'est pas un fichier ordinaire (c'est un périphérique ou un tube).");
    // A file already larger than the limit is refused before any read.
    if (s.st_size > maximum) return tropGrand(s.st_size);
    // The size may change after fstat: what is read is bounded all the same.
    octets.resize(static_cast<std::size_t>(maximum) + 1);
    std::size_t lus = 0;
    while (lus < octets.size()) {
        ssize_t n = ::read(fd, octets.data() + lus, octets.size() - lus);
        // EAGAIN is retried because the descriptor was opened non-blocking and is never switched
        // back.
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0)
            return traduireQt("FichierSituation", "le fichier ne peut pas être lu (%1).")
                .arg(raisonSysteme(errno));
        // End of file before the buffer is full is the normal end for a file within the limit.
        if (n == 0) break;
        lus += static_cast<std::size_t>(n);
    }
    octets.resize(lus);
    if (lus > static_cast<std::size_t>(maximum)) return tropGrand(qint64(lus));
    return std::nullopt;
}

SituationLue lireFichierSituation(const CheminFichier& chemin) {
    std::string octets;
    auto tropGrand = [](qint64 taille) {
        return traduireQt("FichierSituation",
                          "le fichier est trop grand pour une situation (%1 octets, %2 au plus).")
            .arg(taille)
            .arg(TAILLE_MAX_SITUATION);
    };
    if (std::optional<QString> raison = lireOctets(chemin, octets, TAILLE_MAX_SITUATION, tropGrand))
        return {std::nullopt, refusOuverture(chemin, *raison)};
    // The bytes are parsed as situation text; a parse failure's own message is shown after the
    // file name.
    LectureSituation lu = lireSituationDepuisTexte(octets);
    if (!lu.situation)
        return {std::nullopt, refusOuverture(chemin, QString::fromStdString(lu.erreur))};
    return {lu.situation, QString()};
}

QString ecrireFichierSituation(const CheminFichier& chemin, const Situation& s) {
    std::string refus = refusCommentaire(s.commentaire);
    // A comment refused by refusCommentaire stops the write before any text is made.
    if (!refus.empty()) return refusEcriture(chemin, QString::fromStdString(refus));
    ClesSituation cles = versCles(s);
    std::string texte = ecrireTexteSituation(cles);
    // What is written must read back as these keys exactly.
    TexteLu relu = lireTexteSituation(texte);
    if (!relu.lu || relu.cles != cles ||
        texte.size() > static_cast<std::size_t>(TAILLE_MAX_SITUATION))
        return refusEcriture(chemin,
                             traduireQt("FichierSituation",
                                        "cette situation ne peut pas être écrite telle quelle."));
    return ecrireFichier(chemin, QByteArray::fromStdString(texte));
}

}  // namespace kestrune
