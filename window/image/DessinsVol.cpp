#include "DessinsVol.h"

#include <algorithm>

#include "Carte.h"
#include "Cotes.h"
#include "Dessin.h"
#include "Figures.h"
#include "PeintureCalque.h"
#include "SurfacePeintre.h"

namespace kestrune {

namespace {

constexpr double TWIPS_PAR_PIXEL = 15;  // the picture's pixels: 96 dpi at scale 1
// On paper, whatever the size of the picture on the page: the layer's labels in letters of
// 7 points, the program's one-pixel lines (coastlines, graticule) at least 0.15 mm wide.
constexpr double POINTS_TEXTE = 7;
constexpr double TRAIT_FIN_MM = 0.15;

// The painter's transform that shows `champ` (twips) whole in `cadre`, centred, clipped to the
// picture; the picture's size in pixels and the painter's units per pixel of it.
struct Placement {
    QSizeF pixels;
    double echelle;
};
Placement placer(QPainter& p, const QRectF& cadre, const QRectF& champ) {
    const QSizeF pixels(champ.width() / TWIPS_PAR_PIXEL, champ.height() / TWIPS_PAR_PIXEL);
    const double echelle =
        std::min(cadre.width() / pixels.width(), cadre.height() / pixels.height());
    p.translate(cadre.center());
    p.scale(echelle, echelle);
    p.translate(-pixels.width() / 2, -pixels.height() / 2);
    p.setClipRect(QRectF(QPointF(0, 0), pixels), Qt::IntersectClip);
    return {pixels, echelle};
}

// Painter's units of the device per mm and per point.
double unitesParMm(const QPainter& p) { return p.device()->logicalDpiX() / 25.4; }

// The program's record and surface given back as they were, whatever happens while it draws.
class SurfacePretee {
  public:
    SurfacePretee(Contexte& k, Surface& s) : k_(k), garde_(k.e), ecran_(k.surface) {
        k.surface = &s;
    }
    ~SurfacePretee() {
        k_.surface = ecran_;
        k_.e = garde_;
    }
    SurfacePretee(const SurfacePretee&) = delete;
    SurfacePretee& operator=(const SurfacePretee&) = delete;

  private:
    Contexte& k_;
    const Etat garde_;  // the program draws into its record's scratch fields
    Surface* ecran_;
};

}  // namespace

QRectF champDeLImage(const Etat& e) {
    // At start-up, the 15810 x 12120 twips of kestrune-sim's picture (the designed drawing area).
    const double largeur = 1.2648 * (e.XXM - e.XX0), hauteur = 1.515 * (e.YYM - e.YY0);
    return {e.XXI - largeur / 2, e.YYI - hauteur / 2, largeur, hauteur};
}

void peindreImageDuVol(QPainter& p, const QRectF& cadre, Contexte& k) {
    const QRectF champ = champDeLImage(k.e);
    if (champ.width() <= 0 || champ.height() <= 0) return;
    p.save();
    const Placement place = placer(p, cadre, champ);
    const double mm = unitesParMm(p) / place.echelle;  // picture's pixels per mm on the page
    Echelle echelle;
    echelle.origine = -champ.left() / TWIPS_PAR_PIXEL;
    // y: the surface's twips from its top; the picture starts at the field's top.
    p.translate(0, -champ.top() / TWIPS_PAR_PIXEL);
    const QRectF image(0, champ.top() / TWIPS_PAR_PIXEL, place.pixels.width(),
                       place.pixels.height());
    const Couleur fond = k.surface ? k.surface->fond() : QBColor(k.e.REF);
    {
        SurfacePeintre surface(p, image, echelle, Allure::Encre, fond,
                               std::max(0.6, TRAIT_FIN_MM * mm));
        SurfacePretee pret(k, surface);
        Dessin(k);
    }
    PeintureCalque peinture;
    peinture.echelle = echelle;
    peinture.pixelsTexte = POINTS_TEXTE * 25.4 / 72 * mm;
    peinture.allure = Allure::Encre;
    peinture.fond = couleurAllure(Allure::Encre, fond);
    peinture.cadre = image;
    peindreCalque(p, calqueDuProgramme(k), peinture);
    p.restore();
}

void peindreCarteDuVol(QPainter& p, const QRectF& cadre, const SuiviCarte& suivi) {
    const QRectF champ(0, 0, 2 * 10800, 10800);  // 2:1, as the map is drawn
    p.save();
    const Placement place = placer(p, cadre, champ);
    const double mm = unitesParMm(p) / place.echelle;
    SurfacePeintre surface(p, QRectF(QPointF(0, 0), place.pixels), Echelle{}, Allure::Document,
                           RGB(255, 255, 255), std::max(0.6, TRAIT_FIN_MM * mm));
    const Cotes& cotes = cotesTerrestres();
    dessinerCarte(surface, cadreCarte(champ.width(), champ.height()),
                  suivi.contenu(cotes.vide() ? nullptr : &cotes));
    p.restore();
}

}  // namespace kestrune
