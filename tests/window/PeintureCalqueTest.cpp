// The layer over the picture painted and the part of the widget it touches: every pixel it
// paints lies in that part, so that a repaint of the picture never leaves a piece of it out.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "Calque.h"
#include "PeintureCalque.h"

namespace kestrune {
namespace {

// Fonts need a GUI application (offscreen under the tests).
QGuiApplication& application() {
    static int argc = 1;
    static char nom[] = "test_window";
    static char* argv[] = {nom, nullptr};
    static auto* app = new QGuiApplication(argc, argv);
    return *app;
}

TEST(PeintureCalque, ToutCeQuiEstPeintEstDansSaZone) {
    application();
    Calque c;
    AplatCalque secteur{{}, couleurs_calque::SECTEUR_PAIR, 255};
    secteur.polygones.commencer();
    for (auto [x, y] : {std::pair{3000.0, 3000.0}, {9000.0, 3500.0}, {7000.0, 8000.0}})
        secteur.polygones.ajouter(x, y);
    c.aplats.push_back(secteur);
    TraitCalque fleche{{}, couleurs_calque::VITESSE_RG, 2};
    fleche.chemins.commencer();
    fleche.chemins.ajouter(1000, 9000);
    fleche.chemins.ajouter(5000, 500);
    c.traits.push_back(fleche);
    c.textes.push_back({9500, 9000, "v (RG) 7,73 km/s", couleurs_calque::VITESSE_RG, Ancrage::Droite});
    c.legende.push_back({0, 0, "Vitesses : 1 km/s = 2000 km", couleurs_calque::LEGENDE});

    QImage image(800, 700, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    PeintureCalque p;
    p.cadre = QRectF(0, 0, image.width(), image.height());
    {
        QPainter peintre(&image);
        peindreCalque(peintre, c, p);
    }
    QRegion zone = zoneCalque(c, p);
    int peints = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0) continue;
            ++peints;
            ASSERT_TRUE(zone.contains(QPoint(x, y))) << x << ", " << y;
        }
    EXPECT_GT(peints, 10000);  // the sector alone is about 400 x 330 pixels
    EXPECT_LT(zone.boundingRect().width() * zone.boundingRect().height(),
              image.width() * image.height());
}

}  // namespace
}  // namespace kestrune
