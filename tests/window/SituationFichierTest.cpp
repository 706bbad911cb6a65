// Lesson files: a situation taken from the program, written, read back and set again gives the
// same situation to the last bit, the same panel and the same run; a bad file changes nothing.
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <ostream>

#include "cases/Banc.h"
#include "ControleVue.h"
#include "Editeur.h"
#include "FichierSituation.h"
#include "LieuFrancais.h"
#include "SituationProgramme.h"

namespace kestrune {
namespace {

// Every field, doubles to the bit (hexadecimal).
std::string decrire(const Situation& s) {
    std::string t = "cas=" + s.cas;
    auto nombre = [&](const char* nom, const std::optional<double>& x) {
        char texte[64] = "-";
        if (x) std::snprintf(texte, sizeof texte, "%a", *x);
        t += std::string(" ") + nom + '=' + texte;
    };
    nombre("alt", s.altitude);
    nombre("vrg", s.vitesseRG);
    nombre("vrt", s.vitesseRT);
    nombre("lat", s.latitude);
    nombre("az", s.azimut);
    nombre("angle", s.angle);
    nombre("dt", s.dt);
    nombre("AD", s.azimutVue);
    nombre("AE", s.elevationVue);
    nombre("F", s.zoom);
    nombre("centrage", s.centrage);
    t += " mdvi=" + std::to_string(int(s.vitesseDans)) +
         " ref=" + std::to_string(int(s.referentiel)) +
         " mode=" + std::to_string(int(s.affichage)) + " sol=" + std::to_string(int(s.traceSol)) +
         " rot=" + std::to_string(s.rotation) + " apd=" + std::to_string(s.arretDepart) +
         " commentaire=" + s.commentaire;
    return t;
}

// A situation made by hand in the window: typed values off the scroll bars' grids, a view turned
// and zoomed with the mouse, the image centred, the terrestrial frame with the ground track alone.
void situationFaiteMain(Contexte& k) {
    auto taper = [&](int slot, const char* texte) {
        evenement(k, CmdVar(slot));
        k.ui->definirTexte(Ctl::TextSaisie, texte);
        evenement(k, Ctl::CmdValidation);
    };
    k.ui->definirValeur(Ctl::HSDT, 37);
    k.ui->definirValeur(Ctl::CheckRot_Terre, 1);
    MnuAjustHoriz_Click(k);  // the answer below: 1.23
    evenement(k, Ctl::CommandRef);
    taper(0, "123.456");
    taper(1, "7.39");
    taper(2, "0.30000000000000004");
    taper(3, "-12.3456789012345");
    taper(5, "1e-7");
    taper(4, "44.44");
    k.ui->definirValeur(Ctl::CheckTrajectoire, 1);
    k.ui->definirValeur(Ctl::ChecktraceSeule, 1);
    Form_MouseMove(k, 1, 0, k.e.XXI + 1234.5, k.e.YYI - 777.7);
    Form_MouseMove(k, 2, 0, k.e.XXI + 2345.6, k.e.YYI);
}

class AllerRetour : public Banc, public ::testing::WithParamInterface<int> {
  protected:
    // Parameter 0 to 8: the preset case of that rank; 9: the hand-made situation.
    void poser(Contexte& c, ControlesMemoire& u) {
        if (GetParam() < 9) {
            evenement(c, casNommes()[GetParam()].menu);
        } else {
            u.reponses.push_back("1.23");
            situationFaiteMain(c);
        }
    }
    QTemporaryDir dossier;
};

std::string nomDuParametre(const ::testing::TestParamInfo<int>& p) {
    if (p.param == 9) return "fait_main";
    std::string nom = casNommes()[p.param].nom;
    for (char& c : nom)
        if (c == '-') c = '_';
    return nom;
}

TEST_P(AllerRetour, ChaqueChampRelu) {
    poser(k, ui);
    Situation s = capturerSituation(k);
    s.commentaire = "Première heure : « satellites », 2nde B";
    ASSERT_EQ(depuisCles(versCles(s)).situation.has_value(), true);
    EXPECT_EQ(decrire(*depuisCles(versCles(s)).situation), decrire(s));

    QString chemin = dossier.filePath("lecon.kestrune");
    ASSERT_EQ(ecrireFichierSituation(chemin, s), QString());
    SituationLue lue = lireFichierSituation(chemin);
    ASSERT_TRUE(lue.situation) << lue.erreur.toStdString();
    EXPECT_EQ(decrire(*lue.situation), decrire(s));
}

// Under a French locale (decimal comma) the file is the one written in the C locale, and it
// reads back to the bit.
TEST_P(AllerRetour, LocaleFrancaiseMemeFichier) {
    poser(k, ui);
    Situation s = capturerSituation(k);
    QString enC = dossier.filePath("c.kestrune"), enFrancais = dossier.filePath("fr.kestrune");
    ASSERT_EQ(ecrireFichierSituation(enC, s), QString());
    LieuFrancais fr;
    if (!fr.pret()) GTEST_SKIP() << LieuFrancais::ABSENT;
    ASSERT_EQ(ecrireFichierSituation(enFrancais, s), QString());
    SituationLue lue = lireFichierSituation(enFrancais);
    ASSERT_TRUE(lue.situation) << lue.erreur.toStdString();
    EXPECT_EQ(decrire(*lue.situation), decrire(s));
    QFile a(enC), b(enFrancais);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll().toStdString(), a.readAll().toStdString());
}

// The texts and states of the panel that a situation sets.
std::string panneau(const Contexte& k) {
    std::string t;
    for (int i = 0; i < NB_CTL; ++i) {
        Ctl c = static_cast<Ctl>(i);
        if (c == Ctl::Form1) continue;  // its caption tells a click on a condition, nothing more
        t += std::string(nomControle(c)) + "=" + k.ui->texte(c) + "|" +
             std::to_string(k.ui->valeur(c)) + "|" + std::to_string(k.ui->actif(c)) + "\n";
    }
    return t;
}

// Lines of readouts of a run, step by step, stopped after `duree` seconds of run time.
std::vector<std::string> voler(Contexte& k, double duree) {
    std::vector<std::string> lignes;
    SuiviVol suivi(duree, 1, [&](const std::string& l) { lignes.push_back(l); });
    k.ajouterObservateur(&suivi);
    evenement(k, Ctl::Cmd_MA);
    k.retirerObservateur(&suivi);
    suivi.terminer();
    return lignes;
}

// A program the teacher has used: another case, the view turned, the image centred, another time
// step, the rotation shown, a speed relative to the Earth typed.
void programmeUtilise(Contexte& k, ControlesMemoire& ui) {
    evenement(k, Ctl::MenuMissile);
    ui.reponses.push_back("0.9");
    MnuAjustHoriz_Click(k);
    Form_MouseMove(k, 3, 0, k.e.XXI - 500, k.e.YYI + 300);
    evenement(k, Ctl::CommandRef);
    ui.definirValeur(Ctl::HSDT, 30);
    ui.definirValeur(Ctl::CheckRot_Terre, 1);
    evenement(k, Ctl::CmdVar2);
    ui.definirTexte(Ctl::TextSaisie, "3.5");
    evenement(k, Ctl::CmdValidation);
}

// Opened in a program already used, the file gives what its situation gives on a program just
// started: the same situation, the same panel, the same run step by step.
TEST_P(AllerRetour, OuvertDansUnProgrammeUtiliseCommeAuDemarrage) {
    SansFenetre modele;
    modele.demarrer();
    poser(modele.k, modele.ui);
    Situation s = capturerSituation(modele.k);
    QString chemin = dossier.filePath("lecon.kestrune");
    ASSERT_EQ(ecrireFichierSituation(chemin, s), QString());

    programmeUtilise(k, ui);
    SituationLue lue = lireFichierSituation(chemin);
    ASSERT_TRUE(lue.situation);
    ASSERT_TRUE(appliquerSituation(k, *lue.situation));

    SansFenetre neuf;
    neuf.demarrer();
    poserSituation(neuf, *lue.situation);
    EXPECT_EQ(decrire(capturerSituation(k)), decrire(s));
    EXPECT_EQ(panneau(k), panneau(neuf.k));
    // The editor's bar shows where the selected slot's value lies, so that its next step goes
    // from there.
    EXPECT_EQ(ui.valeur(Ctl::HSU), positionGrille(k.e, k.e.VALVAR[k.e.NVAR]));
    EXPECT_EQ(voler(k, 3000), voler(neuf.k, 3000));
}

INSTANTIATE_TEST_SUITE_P(NeufCasEtUnFaitMain, AllerRetour, ::testing::Range(0, 10), nomDuParametre);

}  // namespace
}  // namespace kestrune
