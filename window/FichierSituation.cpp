#include "FichierSituation.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

namespace kestrune {

namespace {

QString nomAffiche(const QString& chemin) { return QFileInfo(chemin).fileName(); }

QString refusOuverture(const QString& chemin, const QString& raison) {
    return QStringLiteral("Impossible d'ouvrir la situation « %1 » : %2")
        .arg(nomAffiche(chemin), raison);
}

QString refusEcriture(const QString& chemin, const QString& raison) {
    return QStringLiteral(
               "Impossible d'enregistrer « %1 » : %2\nL'ancien fichier, s'il existait, "
               "est resté tel quel.")
        .arg(chemin, raison);
}

// A value as text; an unquoted value with commas is read by QSettings as a list.
std::string texteDe(const QVariant& v) {
    if (v.metaType().id() == QMetaType::QStringList)
        return v.toStringList().join(", ").toStdString();
    return v.toString().toStdString();
}

// The file's bytes, or the reason it cannot be a situation.
std::optional<QString> verifierFichier(const QString& chemin) {
    QFileInfo info(chemin);
    if (!info.exists()) return QStringLiteral("le fichier n'existe pas.");
    if (!info.isFile()) return QStringLiteral("ce n'est pas un fichier.");
    if (info.size() > TAILLE_MAX_SITUATION)
        return QStringLiteral(
                   "le fichier est trop grand pour une situation (%1 octets, %2 au plus).")
            .arg(info.size())
            .arg(TAILLE_MAX_SITUATION);
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("le fichier ne peut pas être lu (%1).").arg(f.errorString());
    QByteArray contenu = f.read(TAILLE_MAX_SITUATION + 1);
    if (contenu.contains('\0'))
        return QStringLiteral("ce fichier n'est pas une situation Kestrune.");
    return std::nullopt;
}

ClesSituation lireCles(QSettings& ini) {
    ClesSituation cles;
    for (const QString& cle : ini.allKeys()) cles[cle.toStdString()] = texteDe(ini.value(cle));
    return cles;
}

// QSettings keeps what it wrote in memory under the file's name: the draft is read back through
// a copy of its bytes.
bool relireIdentique(const QString& brouillon, const ClesSituation& attendues) {
    QString copie = brouillon + QStringLiteral(".relu");
    if (!QFile::copy(brouillon, copie)) return false;
    QSettings ini(copie, QSettings::IniFormat);
    return ini.status() == QSettings::NoError && lireCles(ini) == attendues;
}

}  // namespace

SituationLue lireFichierSituation(const QString& chemin) {
    if (std::optional<QString> raison = verifierFichier(chemin))
        return {std::nullopt, refusOuverture(chemin, *raison)};
    QSettings ini(chemin, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return {
            std::nullopt,
            refusOuverture(chemin, QStringLiteral("ce fichier n'est pas une situation Kestrune."))};
    LectureSituation lu = depuisCles(lireCles(ini));
    if (!lu.situation)
        return {std::nullopt, refusOuverture(chemin, QString::fromStdString(lu.erreur))};
    return {lu.situation, QString()};
}

QString ecrireFichierSituation(const QString& chemin, const Situation& s) {
    // QSettings writes a fresh file in a folder of its own; its bytes then replace the target.
    QTemporaryDir dossier;
    if (!dossier.isValid())
        return refusEcriture(
            chemin, QStringLiteral("pas de dossier temporaire (%1).").arg(dossier.errorString()));
    QString brouillon = dossier.filePath(QStringLiteral("situation.kestrune"));
    {
        QSettings ini(brouillon, QSettings::IniFormat);
        for (const auto& [cle, valeur] : versCles(s))
            ini.setValue(QString::fromStdString(cle), QString::fromStdString(valeur));
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return refusEcriture(chemin, QStringLiteral("le brouillon n'a pas pu être écrit."));
    }
    // QSettings does not always tell a short write (a full disk): the draft is read back.
    if (!relireIdentique(brouillon, versCles(s)))
        return refusEcriture(chemin, QStringLiteral("le disque est peut-être plein."));
    QFile f(brouillon);
    if (!f.open(QIODevice::ReadOnly))
        return refusEcriture(chemin, QStringLiteral("le brouillon n'a pas pu être relu."));
    return ecrireFichier(chemin, f.readAll());
}

QString ecrireFichier(const QString& chemin, const QByteArray& contenu) {
    // A device or a folder is never replaced by a file (QSaveFile renames over what is there).
    QFileInfo cible(chemin);
    if (cible.exists() && !cible.isFile())
        return refusEcriture(chemin, QStringLiteral("ce n'est pas un fichier ordinaire."));
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly)) return refusEcriture(chemin, f.errorString() + '.');
    if (f.write(contenu) != contenu.size() || !f.commit())
        return refusEcriture(chemin, f.errorString() + '.');
    return QString();
}

}  // namespace kestrune
