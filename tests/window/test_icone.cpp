// The program finds its icon in the folder "share" beside its own folder: <prefix>/share from
// <prefix>/bin once installed, build/share from build/app in a build tree.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "IconeProgramme.h"

namespace kestrune {
namespace {

// A prefix with bin/ and the given icon files (paths relative to the prefix).
struct Prefixe {
    QTemporaryDir racine;
    explicit Prefixe(const QStringList& fichiers) {
        QDir(racine.path()).mkpath("bin");
        for (const QString& f : fichiers) {
            QDir(racine.path()).mkpath(QFileInfo(f).path());
            QFile fichier(racine.filePath(f));
            fichier.open(QIODevice::WriteOnly);
        }
    }
    QString bin() const { return racine.filePath("bin"); }
};

TEST(IconeProgramme, TrouveLesIconesDuThemeHicolorAuCoteDuProgramme) {
    Prefixe p({"share/icons/hicolor/48x48/apps/fr.kestrune.Kestrune.png",
               "share/icons/hicolor/scalable/apps/fr.kestrune.Kestrune.svg",
               "share/icons/hicolor/48x48/apps/autre.png"});
    EXPECT_EQ(dossierPartage(p.bin()), p.racine.filePath("share"));
    const QStringList attendus = {
        p.racine.filePath("share/icons/hicolor/scalable/apps/fr.kestrune.Kestrune.svg"),
        p.racine.filePath("share/icons/hicolor/48x48/apps/fr.kestrune.Kestrune.png")};
    EXPECT_EQ(fichiersIcone(p.bin()), attendus);
}

}  // namespace
}  // namespace kestrune
