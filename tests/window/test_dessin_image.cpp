// The scene drawn on the window's own image surface, read back pixel by pixel.
#include <gtest/gtest.h>

#include <cmath>

#include <set>

#include "ControleVue.h"
#include "Dessin.h"
#include "Encre.h"
#include "Programme.h"
#include "Projection.h"
#include "QtSurface.h"
#include "SansFenetre.h"

namespace kestrune {
namespace {

class DessinImage : public ::testing::Test {
protected:
    QtSurface surface{1054, 808, 96};  // 15 twips per pixel
    SansFenetre programme{&surface};
    Etat& e = programme.k.e;

    void SetUp() override { programme.demarrer(); }

    Couleur pixel(double xTwips, double yTwips) const {
        const Echelle& ech = surface.echelle();
        return surface.image().pixel(ech.pixelsEntiers(xTwips), ech.pixelsEntiers(yTwips)) & 0xffffff;
    }
    // The colour found within one pixel of a place, if any.
    bool autour(double x, double y, Couleur c) const {
        for (double dx : {-15.0, 0.0, 15.0})
            for (double dy : {-15.0, 0.0, 15.0})
                if (pixel(x + dx, y + dy) == c) return true;
        return false;
    }
    // A point of the meridian L = 0 at latitude 45° (no parallel passes there), as drawn.
    PointEcran meridienZero() const {
        double b = e.PI / 4;
        return projeter(e, std::cos(b) * e.RT, 0, std::sin(b) * e.RT, e.DX).ecran;
    }
};

TEST_F(DessinImage, ContourBleuClairAuDemarrage) {
    // Radius 1701.4 twips around (7250, 6000), on the four sides.
    const double r = 1701.4;
    EXPECT_TRUE(autour(7250 + r, 6000, QBColor(9)));
    EXPECT_TRUE(autour(7250 - r, 6000, QBColor(9)));
    EXPECT_TRUE(autour(7250, 6000 - r, QBColor(9)));
    EXPECT_TRUE(autour(7250, 6000 + r, QBColor(9)));
    EXPECT_EQ(pixel(7250 + r + 150, 6000), QBColor(0));  // 10 pixels outside: the black sky
}

TEST_F(DessinImage, MeridienOrigineBlancSurDeuxPixels) {
    e.DX = 0;  // as the start-up drawing projected
    PointEcran p = meridienZero();
    e.DX = 10;
    int x = surface.echelle().pixelsEntiers(p.x), y = surface.echelle().pixelsEntiers(p.y);
    int blancs = 0;
    for (int dx = -2; dx <= 2; ++dx) blancs += (surface.image().pixel(x + dx, y) & 0xffffff) == QBColor(15);
    EXPECT_EQ(blancs, 2);
}

TEST_F(DessinImage, ModeEffacementNoircitLaGrilleEtGardeLeContour) {
    PointEcran p = meridienZero();
    Dessin(programme.k);  // drawn again with the offset of 10 m
    ASSERT_EQ(pixel(p.x, p.y), QBColor(15));
    e.EFTR = 1;
    Dessin(programme.k);
    EXPECT_EQ(pixel(p.x, p.y), QBColor(0));
    EXPECT_TRUE(autour(7250 + 1701.4, 6000, QBColor(9)));
    // The positive half of the polar axis turns black, its negative half stays dark grey.
    PointEcran haut = projeter(e, 0, 0, 1.3 * e.RT, e.DX).ecran;
    PointEcran bas = projeter(e, 0, 0, -1.3 * e.RT, e.DX).ecran;
    EXPECT_TRUE(autour(haut.x, haut.y, QBColor(0)));
    EXPECT_FALSE(autour(haut.x, haut.y, QBColor(13)));
    EXPECT_TRUE(autour(bas.x, bas.y, QBColor(8)));
}

TEST_F(DessinImage, PointsStockesDessinesOuNon) {
    struct Cas {
        int aftr, rtg;
        bool visible;
    };
    for (Cas c : {Cas{1, 0, true}, Cas{1, 1, false}, Cas{0, 0, false}}) {
        surface.effacer();
        e.TABX[7] = 0, e.TABY[7] = 2.5 * e.RT, e.TABZ[7] = 2 * e.RT;  // far from the globe
        e.AFTR = c.aftr, e.RTG = c.rtg;
        Dessin(programme.k);
        PointEcran p = projeter(e, 0, 2.5 * e.RT, 2 * e.RT, e.DX).ecran;
        EXPECT_EQ(pixel(p.x, p.y) == QBColor(14), c.visible) << c.aftr << c.rtg;
    }
}

// Projector mode: the white meridian twice as wide, the outline lightened; back to the designed
// look, the picture is the designed one, pixel for pixel.
TEST_F(DessinImage, AuProjecteurLesTraitsDoublentEtLeDocumentRevientTelQuel) {
    effacerSurface(programme.k);
    Dessin(programme.k);  // drawn again with the offset of 10 m, as every later drawing
    const QImage depart = surface.image().copy();
    PointEcran p = meridienZero();
    modeProjecteur(programme.k, 1);
    EXPECT_EQ(surface.allure(), Allure::Projecteur);
    EXPECT_EQ(surface.fond(), QBColor(0));  // the program's own colour, as before
    int x = surface.echelle().pixelsEntiers(p.x), y = surface.echelle().pixelsEntiers(p.y);
    int blancs = 0;
    for (int dx = -4; dx <= 4; ++dx) blancs += (surface.image().pixel(x + dx, y) & 0xffffff) == QBColor(15);
    EXPECT_EQ(blancs, 4);
    const Couleur contour = couleurAllure(Allure::Projecteur, QBColor(9));
    EXPECT_TRUE(autour(7250 + 1701.4, 6000, contour));
    EXPECT_FALSE(autour(7250 + 1701.4, 6000, QBColor(9)));
    modeProjecteur(programme.k, 0);
    EXPECT_EQ(surface.image(), depart);
}

// Every pixel of a whole run drawn on a projector is a colour of the projector look: no drawing
// path (scene, marker, wiping, trajectory, impact) goes round the look.
TEST_F(DessinImage, UnVolAuProjecteurNeLaisseQueDesCouleursDuProjecteur) {
    modeProjecteur(programme.k, 1);
    evenement(programme.k, Ctl::MenuMissile);
    evenement(programme.k, Ctl::Cmd_MA);
    ASSERT_EQ(programme.k.fin, FinVol::Impact);
    std::set<Couleur> permises;
    for (int i = 0; i < 16; ++i) permises.insert(couleurAllure(Allure::Projecteur, QBColor(i)));
    for (Couleur c : {COULEUR_CONTINENTS, MAGENTA_VIF, ORANGE_CLAIR}) permises.insert(c);
    std::set<Couleur> vues;
    const QImage& image = surface.image();
    for (int j = 0; j < image.height(); ++j)
        for (int i = 0; i < image.width(); ++i) vues.insert(image.pixel(i, j) & 0xffffff);
    for (Couleur c : vues) EXPECT_TRUE(permises.count(c)) << std::hex << c;
    EXPECT_GT(vues.size(), 5u);
}

// The ink picture of the designed picture is the scene drawn in ink, pixel for pixel.
TEST_F(DessinImage, LImageAEncreEstLaSceneDessineeAEncre) {
    e.CONT = 1;  // the coastlines too
    effacerSurface(programme.k);
    Dessin(programme.k);
    const QImage encre = enEncre(surface.image(), Allure::Document);
    surface.allure(Allure::Encre);
    Dessin(programme.k);
    EXPECT_EQ(encre, surface.image());
    EXPECT_EQ(surface.image().pixel(2, 2) & 0xffffff, RGB(255, 255, 255));
}

}  // namespace
}  // namespace kestrune
