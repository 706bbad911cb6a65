#include "Traduction.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "Traduire.h"

namespace kestrune {

namespace {

// The program's translation, kept by the program itself so that its texts are translated with or
// without an application; also installed into the application when there is one.
std::unique_ptr<QTranslator> traductionDuProgramme;
std::unique_ptr<QTranslator> traductionDeQt;
Langue derniereLangue = Langue::Francais;

void retirer(std::unique_ptr<QTranslator>& traduction) {
    if (!traduction) return;
    if (QCoreApplication::instance()) QCoreApplication::removeTranslator(traduction.get());
    traduction.reset();
}

std::unique_ptr<QTranslator> charger(const QString& nom, const QString& dossier) {
    auto traduction = std::make_unique<QTranslator>();
    if (!traduction->load(nom, dossier)) return nullptr;
    return traduction;
}

// The Qt-free layers' texts, in UTF-8 both ways.
std::string traduireParLeProgramme(const char* contexte, const char* texte) {
    return traduireQt(contexte, texte).toStdString();
}

}  // namespace

QString traduireQt(const char* contexte, const char* texte) {
    if (traductionDuProgramme) {
        QString t = traductionDuProgramme->translate(contexte, texte);
        if (!t.isNull()) return t;
    }
    return QString::fromUtf8(texte);
}

bool traduireQtEnFrancais(QCoreApplication& application) {
    retirer(traductionDeQt);
    traductionDeQt =
        charger(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return traductionDeQt && application.installTranslator(traductionDeQt.get());
}

bool installerLangue(QCoreApplication* application, Langue langue) {
    retirer(traductionDuProgramme);
    retirer(traductionDeQt);
    // French until the other language is loaded: a translation that cannot be loaded leaves the
    // program wholly in French, numbers included.
    derniereLangue = Langue::Francais;
    choisirPointDecimal(false);
    installerTraducteur(nullptr);
    if (langue == Langue::Francais)
        return application == nullptr || traduireQtEnFrancais(*application);
    traductionDuProgramme =
        charger(QStringLiteral("kestrune_%1").arg(QLatin1String(codeLangue(langue))),
                QStringLiteral(":/i18n"));
    if (!traductionDuProgramme) return false;
    derniereLangue = langue;
    choisirPointDecimal(true);
    installerTraducteur(&traduireParLeProgramme);
    return application == nullptr || application->installTranslator(traductionDuProgramme.get());
}

LireVariable lireEnvironnement() {
    return [](const char* nom) -> std::optional<std::string> {
        if (!qEnvironmentVariableIsSet(nom)) return std::nullopt;
        return qEnvironmentVariable(nom).toStdString();
    };
}

Langue langueInstallee() { return derniereLangue; }

}  // namespace kestrune
