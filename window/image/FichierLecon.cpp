/*
 * Reads and writes lesson files. Reading takes the bytes through lireOctets under the lesson size
 * limit, then hands them to lireLecon with a callback that reads each named situation from the
 * lesson's own folder. Writing serializes the lesson and passes it to the safe writer. Each
 * refusal becomes one message naming the file without its folder.
 */
#include "FichierLecon.h"

#include <string>

#include "FichierSituation.h"
#include "Traduction.h"

namespace kestrune {

namespace {

// Keeps the name after the last slash; with no slash, lastIndexOf gives -1 and the whole name is
// kept.
QString nomSeul(const CheminFichier& chemin) {
    const QString nom = chemin.affiche();
    return nom.mid(nom.lastIndexOf(QLatin1Char('/')) + 1);
}

QString refusOuverture(const CheminFichier& chemin, const QString& raison) {
    return traduireQt("FichierLecon", "Impossible d'ouvrir la leçon « %1 » : %2")
        .arg(nomSeul(chemin), raison);
}

}  // namespace

LeconLue lireFichierLecon(const CheminFichier& chemin) {
    std::string octets;
    auto tropGrand = [](qint64 taille) {
        return traduireQt("FichierLecon",
                          "le fichier est trop grand pour une leçon (%1 octets, %2 au plus).")
            .arg(taille)
            .arg(TAILLE_MAX_LECON);
    };
    if (std::optional<QString> raison = lireOctets(chemin, octets, TAILLE_MAX_LECON, tropGrand))
        return {std::nullopt, refusOuverture(chemin, *raison)};
    // The folder of the lesson, as bytes: the situations beside it are named from there.
    const QByteArray& c = chemin.octets;
    const int barre = c.lastIndexOf('/');
    // A bare name such as "a.lecon" has no slash, so the folder is empty and each situation is
    // opened by its name alone, relative to the working directory.
    const QByteArray dossier = barre < 0 ? QByteArray() : c.left(barre + 1);
    auto voisine = [&dossier](const std::string& nom) -> LectureSituation {
        SituationLue lue =
            lireFichierSituation(CheminFichier(dossier + QByteArray::fromStdString(nom)));
        return {lue.situation, lue.erreur.toStdString()};
    };
    LectureLecon lue = lireLecon(octets, voisine);
    if (!lue.lecon)
        return {std::nullopt, refusOuverture(chemin, QString::fromStdString(lue.erreur))};
    return {lue.lecon, QString()};
}

QString ecrireFichierLecon(const CheminFichier& chemin, const Lecon& l) {
    const std::string texte = ecrireLecon(l);
    if (texte.size() > static_cast<std::size_t>(TAILLE_MAX_LECON))
        return refusEcriture(
            chemin, traduireQt("FichierLecon", "la leçon est trop longue pour être écrite."));
    return ecrireFichier(chemin, QByteArray::fromStdString(texte));
}

}  // namespace kestrune
