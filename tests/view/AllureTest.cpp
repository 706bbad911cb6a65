// The looks of the picture: as designed, for a projector, for paper. What a class must see is
// measured as contrast (WCAG's ratio of relative luminances) against the background it lies on.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Allure.h"
#include "Calque.h"
#include "Carte.h"
#include "Dessin.h"

namespace kestrune {
namespace {

double lineaire(int composante) {
    double c = composante / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Couleur c) {
    return 0.2126 * lineaire(rouge(c)) + 0.7152 * lineaire(vert(c)) + 0.0722 * lineaire(bleu(c));
}

double contraste(Couleur a, Couleur b) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colours drawn over the globe's backgrounds (black, navy): lines, dots, arrows, markers.
std::vector<Couleur> traitsDuGlobe() {
    std::vector<Couleur> c;
    for (int i = 2; i < 16; ++i) c.push_back(QBColor(i));
    c.insert(c.end(), {COULEUR_CONTINENTS, MAGENTA_VIF, ORANGE_CLAIR});
    return c;
}

std::vector<Couleur> couleursDuProgramme() {
    std::vector<Couleur> c = traitsDuGlobe();
    namespace cc = couleurs_carte;
    c.insert(c.end(), {QBColor(0), QBColor(1), cc::MER, cc::TERRE, cc::COTE, cc::GRILLE,
                       cc::GRILLE_FORTE, cc::ETIQUETTE, cc::FOND, cc::TRACE, cc::TRACE_ANCIENNE,
                       cc::LANCEMENT, cc::ACTUEL});
    return c;
}

TEST(Allure, LeDocumentDessineCeQueLeProgrammeDemande) {
    for (Couleur c : couleursDuProgramme()) EXPECT_EQ(couleurAllure(Allure::Document, c), c);
    for (int l : {1, 2, 5, 7}) {
        EXPECT_EQ(plumeAllure(Allure::Document, l), l);
        EXPECT_EQ(plumeAllure(Allure::Encre, l), l);
        EXPECT_EQ(plumeAllure(Allure::Projecteur, l), 2 * l);
    }
}

// No dark blue or dark red on black: every line reads at 4.5:1 on black and 3:1 on navy, where
// the designed pure blue (2.4:1 on black) and half-intensity colours do not.
TEST(Allure, AuProjecteurChaqueTraitSeDetacheDesDeuxFonds) {
    EXPECT_LT(contraste(QBColor(9), QBColor(0)), 3);  // the designed disc outline
    for (Couleur c : traitsDuGlobe()) {
        Couleur p = couleurAllure(Allure::Projecteur, c);
        EXPECT_GE(contraste(p, QBColor(0)), 4.5) << std::hex << c;
        EXPECT_GE(contraste(p, QBColor(1)), 3) << std::hex << c;
    }
    EXPECT_EQ(couleurAllure(Allure::Projecteur, QBColor(0)), QBColor(0));  // the frames told apart
    EXPECT_EQ(couleurAllure(Allure::Projecteur, QBColor(1)), QBColor(1));
}

// On paper the backgrounds are white and every line reads at 3:1 on it (yellow, cyan, white
// lines would not).
TEST(Allure, AEncreLeFondEstBlancEtChaqueTraitSeLit) {
    EXPECT_EQ(couleurAllure(Allure::Encre, QBColor(0)), RGB(255, 255, 255));
    EXPECT_EQ(couleurAllure(Allure::Encre, QBColor(1)), RGB(255, 255, 255));
    for (Couleur c : traitsDuGlobe()) {
        EXPECT_GE(contraste(couleurAllure(Allure::Encre, c), RGB(255, 255, 255)), 3)
            << std::hex << c;
    }
}

// The vectors and sectors over the picture read on both backgrounds on a projector and on white
// paper in their inks, and none takes a colour of the trajectory or the globe.
TEST(Allure, LesVecteursSeDetachentDesFondsEtDesTraits) {
    using namespace couleurs_calque;
    for (Couleur c : {VITESSE_RG, VITESSE_RT, ENTRAINEMENT, PESANTEUR, SECTEUR_PAIR, SECTEUR_IMPAIR, LEGENDE}) {
        EXPECT_GE(contraste(couleurCalque(Allure::Projecteur, c), QBColor(0)), 4.5) << std::hex << c;
        EXPECT_GE(contraste(couleurCalque(Allure::Projecteur, c), QBColor(1)), 3) << std::hex << c;
        EXPECT_GE(contraste(couleurCalque(Allure::Encre, c), RGB(255, 255, 255)), 3) << std::hex << c;
        for (Couleur p : couleursDuProgramme()) EXPECT_NE(c, p) << std::hex << c;
    }
}

// A picture shown in any look becomes the same ink picture: no two colours of the program are
// drawn alike in a look (the ink colour of each pixel is then never in doubt).
TEST(Allure, UneImageDeChaqueAllurePasseAEncre) {
    for (Allure a : {Allure::Document, Allure::Projecteur, Allure::Encre}) {
        for (Couleur c : couleursDuProgramme()) {
            EXPECT_EQ(versEncre(a, couleurAllure(a, c)), couleurAllure(Allure::Encre, c))
                << int(a) << " " << std::hex << c;
        }
    }
    EXPECT_EQ(versEncre(Allure::Document, RGB(1, 2, 3)), RGB(1, 2, 3));  // caption text stays
}

}  // namespace
}  // namespace kestrune
