// Lesson files that cannot be trusted: each bad file is refused with one French message and
// changes nothing; a value out of its bounds is brought back as the editor does; a file that
// cannot be written leaves the old one whole.
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "cases/Banc.h"
#include "FichierSituation.h"
#include "SituationProgramme.h"

namespace kestrune {
namespace {

// One refused file: nom names the test case and is all that gets printed, contenu is written to
// disk byte for byte, and raison must appear somewhere in the error text.
struct Refuse {
    const char* nom;
    std::string contenu;
    const char* raison;  // part of the message
};

// gtest looks this overload up in the same namespace and prints the parameter by name, rather than
// dumping contenu, which can run to 70000 bytes or hold raw binary.
void PrintTo(const Refuse& r, std::ostream* os) { *os << r.nom; }

// The smallest header the reader accepts; entries that start with it get past the version check
// and fail on the later check that their raison names.
const std::string V1 = "[Kestrune]\nversion=1\n";

const Refuse REFUSES[] = {
    {"vide", "", "n'est pas une situation Kestrune"},
    {"binaire", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
     "n'est pas une situation Kestrune"},
    {"octets_sans_sens", "\xff\xfe\x80\x81[[[=]]\n===\n\xc3", "n'est pas une situation Kestrune"},
    {"enorme", V1 + "[Kestrune]\ncommentaire=" + std::string(70000, 'a') + "\n", "trop grand"},
    {"sans_version", "[Conditions]\naltitude_km=400\n", "n'est pas une situation Kestrune"},
    {"version_texte", "[Kestrune]\nversion=un\n", "n'est pas une situation Kestrune"},
    {"version_plus_recente", "[Kestrune]\nversion=2\n[Conditions]\naltitude_km=400\n",
     "version plus récente de Kestrune (format 2)"},
    {"nan", V1 + "[Conditions]\naltitude_km=nan\n", "« nan » de « Conditions/altitude_km »"},
    {"infini", V1 + "[Conditions]\nvitesse_rg_kms=inf\n", "n'est pas un nombre"},
    {"moins_infini", V1 + "[Vue]\nzoom=-inf\n", "n'est pas un nombre"},
    {"texte_pour_un_nombre", V1 + "[Conditions]\npas_s=douze\n", "n'est pas un nombre"},
    {"deux_signes", V1 + "[Conditions]\naltitude_km=+-400\n", "n'est pas un nombre"},
    {"virgule_decimale", V1 + "[Conditions]\nazimut_deg=\"7,5\"\n", "n'est pas un nombre"},
    {"mot_inconnu", V1 + "[Affichage]\nreferentiel=lune\n", "attendu : geo, terr"},
    {"cas_inconnu", V1 + "[Conditions]\ncas=lune\n", "le cas « lune » n'existe pas"},
    // Names the program does not write, and time steps off the grid: said, never dropped.
    {"cles_inconnues", V1 + "[Autre]\nx=1\n[Conditions]\ncouleur=rouge\naltitude_km=400\n",
     "ligne 4 : la clé « x » du groupe [Autre] n'est pas une clé des situations Kestrune."},
    {"pas_hors_de_la_grille", V1 + "[Conditions]\npas_s=0.37\n", "« 0.37 » de « Conditions/pas_s »"},
    {"pas_au_dessus", V1 + "[Conditions]\npas_s=12\n", "n'est pas un pas de temps de 0,1 à 10 s"},
    {"pas_au_dessous", V1 + "[Conditions]\npas_s=0.01\n", "n'est pas un pas de temps de 0,1 à 10 s"},
};

// Banc supplies the program context k and the controls ui; the temporary folder and the bad file
// inside it are removed after each case.
class FichierRefuse : public Banc, public ::testing::WithParamInterface<Refuse> {
  protected:
    QTemporaryDir dossier;
};

// Opened as the window opens a file: read, then set only when it is a situation.
TEST_P(FichierRefuse, UnMessageEtRienNeChange) {
    // The file name is checked again in the message prefix below, so it must stay
    // mauvais.kestrune.
    QString chemin = dossier.filePath("mauvais.kestrune");
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Writes with an explicit size so that NUL bytes inside contenu reach the file.
    f.write(GetParam().contenu.data(), qint64(GetParam().contenu.size()));
    f.close();
    // A case is set before the read, so the comparison is made against a state the program
    // produced itself.
    evenement(k, Ctl::MenuMissile);
    Situation avant = capturerSituation(k);
    // The message field is recorded so the test can show that a refused read leaves the panel text
    // untouched.
    std::string messageAvant = ui.texte(Ctl::TextMAP);

    // Only reads, never applies, as the window does with a file that is not a situation; the two
    // checks below show the read alone changed nothing in k.
    SituationLue lue = lireFichierSituation(chemin);
    ASSERT_FALSE(lue.situation);
    EXPECT_NE(
        lue.erreur.toStdString().find("Impossible d'ouvrir la situation « mauvais.kestrune » : "),
        std::string::npos);
    EXPECT_NE(lue.erreur.toStdString().find(GetParam().raison), std::string::npos)
        << lue.erreur.toStdString();
    // Compared in key form, the same form the file uses.
    EXPECT_EQ(versCles(capturerSituation(k)), versCles(avant));
    EXPECT_EQ(ui.texte(Ctl::TextMAP), messageAvant);
}

// gtest test names may hold only letters, digits and underscores, which is why every nom is
// written with underscores.
INSTANTIATE_TEST_SUITE_P(Table, FichierRefuse, ::testing::ValuesIn(REFUSES),
                         [](const auto& p) { return std::string(p.param.nom); });

// Three ways a file cannot be read: it does not exist, it is a folder, or its permissions forbid
// reading.
TEST(FichierIllisible, AbsentDossierOuSansDroitDeLecture) {
    QTemporaryDir dossier;
    EXPECT_NE(
        lireFichierSituation(dossier.filePath("absent.kestrune")).erreur.indexOf("n'existe pas"),
        -1);
    EXPECT_NE(lireFichierSituation(dossier.path()).erreur.indexOf("ce n'est pas un fichier"), -1);
    // root ignores permission bits, so the last check would read the file anyway.
    if (geteuid() == 0) GTEST_SKIP() << "root reads a file without read permission";
    QString chemin = dossier.filePath("ferme.kestrune");
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Kestrune]\nversion=1\n");
    f.close();
    // Mode 0 removes every permission, including the owner's read permission.
    chmod(chemin.toLocal8Bit().constData(), 0);
    EXPECT_NE(lireFichierSituation(chemin).erreur.indexOf("ne peut pas être lu"), -1);
}

// Keys the reader must accept: unknown keys ignored, missing keys at the start-up values or the
// case's, numbers out of bounds brought back to the bound.
struct Accepte {
    const char* nom;
    std::string cles;
    // Holds the EXPECTs for one entry; it runs against the situation read back.
    std::function<void(const Situation&)> verifier;
};

void PrintTo(const Accepte& a, std::ostream* os) { *os << a.nom; }

// Bounds traced from the entries: altitude 50000 becomes 40000 and 1 becomes 40, zoom 9 becomes 5
// and 0 becomes 0.25, centrage 2 becomes 1.5 and -1 becomes 0.8, azimut 400 becomes 180,
// vitesse_rt -3 becomes 0; 1e400 goes to 90 like any large latitude, and -1e-400 gives azimut 0.
const Accepte ACCEPTES[] = {
    {"version_seule", "",
     [](const Situation& s) {
         EXPECT_EQ(s.cas, "");
         EXPECT_FALSE(s.altitude || s.vitesseRG || s.dt || s.zoom);
         EXPECT_EQ(s.referentiel, Referentiel::DuCas);
     }},
    {"au_dessus_des_bornes",
     "[Conditions]\naltitude_km=50000\nvitesse_rg_kms=99\nlatitude_deg=91\nazimut_deg=400\n"
     "angle_deg=1e300\n[Vue]\nazimut_deg=95\nelevation_deg=1000\nzoom=9\ncentrage=2\n",
     [](const Situation& s) {
         EXPECT_EQ(s.altitude, 40000);
         EXPECT_EQ(s.vitesseRG, 15);
         EXPECT_EQ(s.latitude, 90);
         EXPECT_EQ(s.azimut, 180);
         EXPECT_EQ(s.angle, 90);
         EXPECT_EQ(s.azimutVue, 90);
         EXPECT_EQ(s.elevationVue, 90);
         EXPECT_EQ(s.zoom, 5);
         EXPECT_EQ(s.centrage, 1.5);
     }},
    {"au_dessous_des_bornes",
     "[Conditions]\naltitude_km=1\nvitesse_rt_kms=-3\nlatitude_deg=-91\nazimut_deg=-181\n"
     "[Vue]\nzoom=0\ncentrage=-1\n",
     [](const Situation& s) {
         EXPECT_EQ(s.altitude, 40);
         EXPECT_EQ(s.vitesseRT, 0);
         EXPECT_EQ(s.latitude, -90);
         EXPECT_EQ(s.azimut, -180);
         EXPECT_EQ(s.zoom, 0.25);
         EXPECT_EQ(s.centrage, 0.8);
     }},
    // Beyond what a double holds: brought back to the bound as 1e308 is, not refused.
    {"hors_des_doubles",
     "[Conditions]\nlatitude_deg=1e400\naltitude_km=1e308\nangle_deg=-1E+999\nazimut_deg=-1e-400\n",
     [](const Situation& s) {
         EXPECT_EQ(s.latitude, 90);
         EXPECT_EQ(s.altitude, 40000);
         EXPECT_EQ(s.angle, -90);
         EXPECT_EQ(s.azimut, 0);
     }},
    {"nombres_ecrits_autrement", "[Conditions]\naltitude_km= +4.5e2 \nvitesse_rg_kms=\n",
     [](const Situation& s) {
         EXPECT_EQ(s.altitude, 450);
         EXPECT_FALSE(s.vitesseRG);  // empty: no value
     }},
    {"cas_sans_conditions", "[Conditions]\ncas=missile\n",
     [](const Situation& s) {
         EXPECT_EQ(s.cas, "missile");
         EXPECT_FALSE(s.altitude);  // the case's 40 km when set
     }},
    {"arret_au_depart_en_terrestre", "[Affichage]\nreferentiel=terr\narret_depart=1\n",
     [](const Situation& s) { EXPECT_FALSE(s.arretDepart); }},
    {"projection_en_geocentrique", "[Affichage]\nreferentiel=geo\nprojection=seule\n",
     [](const Situation& s) { EXPECT_EQ(s.traceSol, TraceSol::Aucune); }},
};

// No Banc is needed, because these cases only read and never touch a program.
class FichierAccepte : public ::testing::TestWithParam<Accepte> {};

TEST_P(FichierAccepte, LuEtBorne) {
    QTemporaryDir dossier;
    QString chemin = dossier.filePath("lecon.kestrune");
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // V1 is put in front here, so each entry gives only its groups and keys.
    f.write(QByteArray::fromStdString(V1 + GetParam().cles));
    f.close();
    SituationLue lue = lireFichierSituation(chemin);
    ASSERT_TRUE(lue.situation) << lue.erreur.toStdString();
    // The entry's EXPECTs run inside this test and are reported under its name.
    GetParam().verifier(*lue.situation);
}

INSTANTIATE_TEST_SUITE_P(Table, FichierAccepte, ::testing::ValuesIn(ACCEPTES),
                         [](const auto& p) { return std::string(p.param.nom); });

// A file of the version alone, opened in a used program, gives the panel of the start-up.
TEST_F(Banc, FichierMinimalRameneAuDemarrage) {
    QTemporaryDir dossier;
    QString chemin = dossier.filePath("vide.kestrune");
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Kestrune]\nversion=1\n");
    f.close();
    // Captured before MenuMissile, so the comparison below shows that the minimal file undoes the
    // case just set.
    Situation depart = capturerSituation(k);
    evenement(k, Ctl::MenuMissile);
    SituationLue lue = lireFichierSituation(chemin);
    ASSERT_TRUE(lue.situation);
    // The result is not checked; the comparison of keys that follows is what proves the state.
    appliquerSituation(k, *lue.situation);
    EXPECT_EQ(versCles(capturerSituation(k)), versCles(depart));
}

// Built by a lambda run once; only the altitude and the comment are set, and every other optional
// is left empty.
const Situation SITUATION = [] {
    Situation s;
    s.altitude = 400;
    s.commentaire = "nouvelle";
    return s;
}();

// A file that cannot be opened gives a text of its own, so a lost file never compares equal to
// "ancien".
QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(illisible)");
}

TEST(EcritureRatee, MessageEtAncienFichierGarde) {
    QTemporaryDir dossier;
    QString fichier = dossier.filePath("fichier");
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ancien");
    f.close();
    // A folder that is a file: nothing can be created under it.
    QString message = ecrireFichierSituation(fichier + "/lecon.kestrune", SITUATION);
    EXPECT_NE(message.indexOf("Impossible d'enregistrer"), -1);
    EXPECT_NE(message.indexOf("L'ancien fichier, s'il existait, est resté tel quel."), -1);
    // A folder is never replaced by the file (nor a device: the same test).
    EXPECT_NE(ecrireFichierSituation(dossier.path(), SITUATION).indexOf("pas un fichier ordinaire"),
              -1);
    EXPECT_TRUE(QFileInfo(dossier.path()).isDir());
    EXPECT_EQ(contenu(fichier), QByteArray("ancien"));
}

TEST(EcritureRatee, DossierEnLectureSeule) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    QTemporaryDir dossier;
    QString chemin = dossier.filePath("lecon.kestrune");
    // ecrireFichier, like ecrireFichierSituation, returns an empty QString on success.
    ASSERT_EQ(ecrireFichier(chemin, "ancien"), QString());
    // Mode 0555 keeps read and search permission but drops write, so no file can be created in the
    // folder or renamed inside it.
    chmod(dossier.path().toLocal8Bit().constData(), 0555);
    EXPECT_NE(ecrireFichierSituation(chemin, SITUATION).indexOf("Impossible d'enregistrer"), -1);
    // Write permission is put back so that QTemporaryDir can delete the folder's contents when the
    // test ends.
    chmod(dossier.path().toLocal8Bit().constData(), 0755);
    EXPECT_EQ(contenu(chemin), QByteArray("ancien"));
}

}  // namespace
}  // namespace kestrune
