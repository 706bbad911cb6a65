// The drawing surface read back pixel by pixel. No QApplication: the command-line runner draws
// with it the same way.
#include <QtTest>
#include <cmath>
#include <limits>

#include "QtSurface.h"

using namespace kestrune;

namespace {

constexpr Couleur NOIR = RGB(0, 0, 0);
constexpr Couleur ROUGE = RGB(255, 0, 0);
constexpr Couleur BLEU = QBColor(1);
// A twip is 1/1440 inch, so at 96 dots per inch one pixel is 1440 / 96 = 15 twips.
constexpr double TWIPS_PAR_PIXEL = 15;  // at 96 dots per inch

// QImage::pixel returns 0xAARRGGBB, and the mask keeps only the low 24 bits, so the alpha byte
// cannot stop a match with a Couleur.
Couleur lire(const QtSurface& s, int x, int y) { return s.image().pixel(x, y) & 0xffffffu; }

// Pixels of colour c, as a list of points.
QList<QPoint> pixelsDe(const QtSurface& s, Couleur c) {
    // Scans every pixel row by row, so the points come in y-then-x order and each call reads width
    // × height pixels.
    QList<QPoint> trouves;
    for (int y = 0; y < s.image().height(); ++y)
        for (int x = 0; x < s.image().width(); ++x)
            if (lire(s, x, y) == c) trouves.append(QPoint(x, y));
    return trouves;
}

// Converts pixels to twips at 96 dpi, so px(10) = 150 twips lands on pixel 10.
double px(int pixels) { return pixels * TWIPS_PAR_PIXEL; }

}  // namespace

class TestSurface : public QObject {
    Q_OBJECT

  private slots:
    void point_data() {
        QTest::addColumn<int>("plume");
        QTest::addColumn<QRect>("tache");
        // Widths 1 and 3 are centred on (10,20); the even width 2 grows up and left to cover
        // 9..10; width 5 covers 8..12.
        QTest::newRow("1 pixel") << 1 << QRect(10, 20, 1, 1);
        QTest::newRow("largeur 2") << 2 << QRect(9, 19, 2, 2);
        QTest::newRow("largeur 3") << 3 << QRect(9, 19, 3, 3);
        QTest::newRow("largeur 5") << 5 << QRect(8, 18, 5, 5);
    }
    void point() {
        QFETCH(int, plume);
        QFETCH(QRect, tache);
        QtSurface s(200, 150, 96);
        s.largeurPlume(plume);
        s.point(px(10), px(20), ROUGE);
        QList<QPoint> rouges = pixelsDe(s, ROUGE);
        // An equal count, together with the containment check below, means the spot fills its
        // rectangle exactly.
        QCOMPARE(rouges.size(), tache.width() * tache.height());
        for (const QPoint& p : rouges) QVERIFY2(tache.contains(p), "pixel hors de la tache");
        QCOMPARE(s.courantX(), px(10));
        QCOMPARE(s.courantY(), px(20));
    }

    void pointAuBordEstCoupe() {
        QtSurface s(200, 150, 96);
        s.largeurPlume(5);
        s.point(0, 0, ROUGE);
        // Width 5 centred on (0,0) spans -2..2, and only 0..2 on each axis stays inside, giving 3
        // × 3 = 9.
        QCOMPARE(pixelsDe(s, ROUGE).size(), 9);  // the quarter of the dot inside the picture
        s.point(px(-50), px(20), ROUGE);         // wholly outside: nothing, no fault
        QCOMPARE(pixelsDe(s, ROUGE).size(), 9);
    }

    void pixelsSelonLaResolution() {
        // 1440 / 120 = 12 twips per pixel, so the point at (120, 240) twips maps to pixel (10,
        // 20).
        QtSurface s(200, 150, 120);  // 12 twips per pixel
        s.point(120, 240, ROUGE);
        QCOMPARE(lire(s, 10, 20), ROUGE);
        QCOMPARE(pixelsDe(s, ROUGE).size(), 1);
    }

    void ligneHorizontale() {
        QtSurface s(200, 150, 96);
        s.ligne(px(5), px(10), px(100), px(10), ROUGE);
        for (int x = 5; x <= 100; ++x) QCOMPARE(lire(s, x, 10), ROUGE);
        QCOMPARE(lire(s, 50, 9), NOIR);
        QCOMPARE(lire(s, 50, 11), NOIR);
        // x = 4 and x = 101 are not checked, which leaves one pixel of slack at each end of the
        // line.
        QCOMPARE(lire(s, 3, 10), NOIR);
        QCOMPARE(lire(s, 102, 10), NOIR);
    }

    void ligneDiagonaleEtEpaisse() {
        QtSurface s(200, 150, 96);
        s.ligne(0, 0, px(100), px(100), ROUGE);
        for (int i = 0; i <= 100; i += 10) QCOMPARE(lire(s, i, i), ROUGE);
        // (60,40) lies off the diagonal, so a wide or misplaced line would show there.
        QCOMPARE(lire(s, 60, 40), NOIR);

        QtSurface e(200, 150, 96);
        e.largeurPlume(5);
        e.ligne(px(20), px(50), px(180), px(50), ROUGE);
        // Width 5 around y = 50 covers rows 48..52, which is why rows 47 and 53 must stay black.
        for (int dy = -2; dy <= 2; ++dy) QCOMPARE(lire(e, 100, 50 + dy), ROUGE);
        QCOMPARE(lire(e, 100, 47), NOIR);
        QCOMPARE(lire(e, 100, 53), NOIR);
    }

    // The current position: the last point, the end of the last line, the centre of the circle.
    void positionCourante_data() {
        QTest::addColumn<int>("avant");  // 0 point, 1 line, 2 circle
        QTest::addColumn<QPoint>("depart");
        QTest::newRow("apres un point") << 0 << QPoint(30, 40);
        QTest::newRow("apres une ligne") << 1 << QPoint(30, 40);
        QTest::newRow("apres un cercle") << 2 << QPoint(30, 40);
    }
    // Each setup leaves the current position at pixel (30,40): the point itself, the line's end
    // rather than its start, or the circle's centre. ligneVers must then start from there.
    void positionCourante() {
        QFETCH(int, avant);
        QFETCH(QPoint, depart);
        QtSurface s(200, 150, 96);
        Couleur bleu = RGB(0, 0, 255);
        if (avant == 0) s.point(px(30), px(40), bleu);
        if (avant == 1) s.ligne(px(150), px(140), px(30), px(40), bleu);
        if (avant == 2) s.cercle(px(30), px(40), px(20), bleu);
        s.ligneVers(px(30), px(100), ROUGE);
        QCOMPARE(lire(s, depart.x(), depart.y()), ROUGE);
        for (int y = 41; y <= 100; ++y) QCOMPARE(lire(s, 30, y), ROUGE);
        QCOMPARE(s.courantX(), px(30));
        QCOMPARE(s.courantY(), px(100));
    }

    void cercle_data() {
        QTest::addColumn<int>("plume");
        QTest::newRow("1 pixel") << 1;
        QTest::newRow("largeur 3") << 3;
    }
    void cercle() {
        QFETCH(int, plume);
        QtSurface s(200, 150, 96);
        s.largeurPlume(plume);
        s.cercle(px(100), px(75), px(40), ROUGE);
        QList<QPoint> anneau = pixelsDe(s, ROUGE);
        // A one-pixel ring of radius 40 has about 2π·40 ≈ 251 pixels, so 200 is a lower bound that
        // leaves room for rounding.
        QVERIFY(anneau.size() > 200);  // about 2 pi 40 pixels per unit of width
        for (const QPoint& p : anneau) {
            double d = std::hypot(p.x() - 100, p.y() - 75);
            // Each pixel must lie within half the pen width plus one pixel of the radius; for
            // width 3 that is 2.5 pixels.
            QVERIFY2(std::abs(d - 40) <= plume / 2.0 + 1.0, "pixel hors de l'anneau");
        }
        for (QPoint p : {QPoint(140, 75), QPoint(60, 75), QPoint(100, 35), QPoint(100, 115)})
            QCOMPARE(lire(s, p.x(), p.y()), ROUGE);
        QCOMPARE(lire(s, 100, 75), NOIR);
        QCOMPARE(s.courantX(), px(100));
        QCOMPARE(s.courantY(), px(75));
    }

    void fondDifferentEfface_fondEgalGarde() {
        QtSurface s(50, 40, 96);
        s.point(px(5), px(5), ROUGE);
        s.fond(NOIR);  // the same colour: the drawing stays
        QCOMPARE(lire(s, 5, 5), ROUGE);
        s.fond(BLEU);
        QCOMPARE(s.fond(), BLEU);
        // 50 × 40 = 2000: a different background repaints every pixel, wiping out the red point.
        QCOMPARE(pixelsDe(s, BLEU).size(), 50 * 40);
        s.point(px(6), px(6), ROUGE);
        s.effacer();
        // effacer fills with the current background BLEU, removing the point drawn at (6,6).
        QCOMPARE(pixelsDe(s, BLEU).size(), 50 * 40);
    }

    // A coordinate that cannot be represented: nothing drawn, the current position kept.
    void coordonneesImpossibles_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<double>("valeur");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // Four operations times four values gives 16 rows, named like "0 NaN" or "3 3e9".
        for (int op = 0; op < 4; ++op) {
            QByteArray nom = QByteArray::number(op);
            QTest::newRow(nom + " NaN") << op << nan;
            QTest::newRow(nom + " infini") << op << -inf;
            QTest::newRow(nom + " 1e300") << op << 1e300;
            // 3e9 twips exceeds 2 147 483 647, the largest 32-bit signed integer, while the 2e9
            // used in ligneVersUnPointLointain stays below it.
            QTest::newRow(nom + " 3e9") << op << 3e9;
        }
    }
    void coordonneesImpossibles() {
        QFETCH(int, operation);
        QFETCH(double, valeur);
        QtSurface s(200, 150, 96);
        // The blue point sets the current position to (10,10) without adding red pixels. The
        // checks below can then tell both that nothing red appeared and that the position did not
        // move.
        s.point(px(10), px(10), RGB(0, 0, 255));
        switch (operation) {
            case 0:
                s.point(valeur, px(20), ROUGE);
                break;
            case 1:
                s.ligne(px(10), px(10), px(50), valeur, ROUGE);
                break;
            case 2:
                s.ligneVers(valeur, px(20), ROUGE);
                break;
            case 3:
                s.cercle(px(50), px(50), valeur, ROUGE);
                break;
        }
        QCOMPARE(pixelsDe(s, ROUGE).size(), 0);
        QCOMPARE(s.courantX(), px(10));
        QCOMPARE(s.courantY(), px(10));
    }

    void ligneVersUnPointLointain() {
        QtSurface s(200, 150, 96);
        s.ligne(px(10), px(20), 2e9, px(20), ROUGE);  // far, but a 32-bit number of twips
        for (int x = 10; x < 200; ++x) QCOMPARE(lire(s, x, 20), ROUGE);
        QCOMPARE(lire(s, 100, 21), NOIR);
        s.ligne(-2e9, -2e9, -1e9, -1e9, ROUGE);  // wholly outside
        // The first line is clipped at the right edge, leaving pixels 10..199, which is 190; the
        // second line adds none.
        QCOMPARE(pixelsDe(s, ROUGE).size(), 190);
        // The current position follows the end point even when nothing is drawn.
        QCOMPARE(s.courantX(), -1e9);
    }

    void redimensionnerGardeLeDessin() {
        // The fourth argument is the background colour, which also fills the area added when the
        // surface grows.
        QtSurface s(50, 40, 96, BLEU);
        s.point(px(45), px(35), ROUGE);
        s.redimensionner(80, 60);
        QCOMPARE(s.image().size(), QSize(80, 60));
        QCOMPARE(lire(s, 45, 35), ROUGE);
        QCOMPARE(lire(s, 70, 50), BLEU);
        s.redimensionner(30, 30);
        // After shrinking to 30 × 30 the red point at (45,35) falls outside, and the remaining
        // pixels keep the background.
        QCOMPARE(lire(s, 10, 10), BLEU);
    }

    void signaleLesPixelsChanges() {
        QtSurface s(200, 150, 96);
        QRect signale;
        // Every report is merged into one rectangle, so the test checks only that each red pixel
        // was covered by some report, not that the reports are tight.
        s.apresDessin = [&](const QRect& r) { signale |= r; };
        s.ligne(px(20), px(30), px(60), px(90), ROUGE);
        for (const QPoint& p : pixelsDe(s, ROUGE)) QVERIFY(signale.contains(p));
        signale = QRect();
        s.fond(BLEU);
        // A background change reports the whole 200 × 150 surface.
        QCOMPARE(signale, QRect(0, 0, 200, 150));
    }
};

QTEST_APPLESS_MAIN(TestSurface)
#include "surface.moc"
