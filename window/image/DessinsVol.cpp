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
constexpr double PIXELS_TEXTE = 12;     // the layer's labels, as on the screen

// The painter's transform that shows `champ` (twips) whole in `cadre`, centred; the picture's
// size in pixels.
QSizeF placer(QPainter& p, const QRectF& cadre, const QRectF& champ) {
    const QSizeF pixels(champ.width() / TWIPS_PAR_PIXEL, champ.height() / TWIPS_PAR_PIXEL);
    const double echelle = std::min(cadre.width() / pixels.width(), cadre.height() / pixels.height());
    p.translate(cadre.center());
    p.scale(echelle, echelle);
    p.translate(-pixels.width() / 2, -pixels.height() / 2);
    return pixels;
}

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
    const QSizeF pixels = placer(p, cadre, champ);
    Echelle echelle;
    echelle.origine = -champ.left() / TWIPS_PAR_PIXEL;
    // y: the surface's twips from its top; the picture starts at the field's top.
    p.translate(0, -champ.top() / TWIPS_PAR_PIXEL);
    const QRectF image(0, champ.top() / TWIPS_PAR_PIXEL, pixels.width(), pixels.height());
    const Couleur fond = k.surface ? k.surface->fond() : QBColor(k.e.REF);
    {
        SurfacePeintre surface(p, image, echelle, Allure::Encre, fond);
        // The program draws into its record's scratch fields (the point being drawn): they are
        // given back as they were, and so is the surface.
        const Etat garde = k.e;
        Surface* ecran = k.surface;
        k.surface = &surface;
        Dessin(k);
        k.surface = ecran;
        k.e = garde;
    }
    PeintureCalque peinture;
    peinture.echelle = echelle;
    peinture.pixelsTexte = PIXELS_TEXTE;
    peinture.allure = Allure::Encre;
    peinture.fond = couleurAllure(Allure::Encre, fond);
    peinture.cadre = image;
    peindreCalque(p, calqueDuProgramme(k), peinture);
    p.restore();
}

void peindreCarteDuVol(QPainter& p, const QRectF& cadre, const SuiviCarte& suivi) {
    const QRectF champ(0, 0, 2 * 10800, 10800);  // 2:1, as the map is drawn
    p.save();
    const QSizeF pixels = placer(p, cadre, champ);
    SurfacePeintre surface(p, QRectF(QPointF(0, 0), pixels), Echelle{}, Allure::Document,
                           RGB(255, 255, 255));
    const Cotes& cotes = cotesTerrestres();
    dessinerCarte(surface, cadreCarte(champ.width(), champ.height()),
                  suivi.contenu(cotes.vide() ? nullptr : &cotes));
    p.restore();
}

}  // namespace kestrune
