#pragma once
// The big picture: the drawing area below the designed controls shows the globe (as designed),
// the map of the ground track or the panel of measurements with its graphs, each over the whole
// area. Menu "Vue" → "Image principale" (Globe, Carte, Graphiques) and the key F7 (the next one).
// The globe goes on being drawn underneath, so that it is there at once when it comes back; the
// map and the graphs follow a run as the panels do. The designed controls keep their place and
// scale. Échap in the map or the graphs gives the globe back.
#include <QWidget>

class QAction;
class QStackedLayout;

namespace kestrune {

struct Contexte;
class Fenetre;
class FenetreMesures;
class VueCarte;

class ImagePrincipale : public QWidget {
  public:
    ImagePrincipale(Fenetre& fenetre, Contexte& k);

    // Shows the picture IMGP asks for (0: none of its own, the globe shows through).
    void montrer(int image);
    // Takes the part of the drawing area below the designed controls, but for the side the
    // lesson's panel may take on its right (CoteImage.h).
    void placer();

  protected:
    bool event(QEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;

  private:
    QWidget* vue(int image);
    void rendreLeClavier();

    Fenetre& fenetre_;
    Contexte& k_;
    QStackedLayout* pile_ = nullptr;
    VueCarte* carte_ = nullptr;
    QWidget* graphiques_ = nullptr;  // the panel "Mesures" in its scrolling frame
    FenetreMesures* mesures_ = nullptr;
};

// Pixels from the top of the drawing area to just below the designed controls, at the window's
// scale: where the big picture and its side begin.
int hautSousLesControles(Fenetre& fenetre);

// The widget over the drawing area, its menu entries and the key F7.
ImagePrincipale* installerImagePrincipale(Fenetre& fenetre, Contexte& k);

}  // namespace kestrune
