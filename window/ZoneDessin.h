#pragma once
// The client area of the window: shows the drawing surface's picture behind the controls and
// reports the mouse moves over it in twips. Its size is the window's; the window chooses the
// scale and the picture's size from it (tailleChangee).
#include <QWidget>
#include <functional>

#include "Calque.h"
#include "PeintureCalque.h"

namespace kestrune {

class QtSurface;

class ZoneDessin : public QWidget {
  public:
    ZoneDessin(QtSurface& surface, QWidget* parent = nullptr);

    // boutons: 1 left + 2 right + 4 middle; maj: 1 shift + 2 control + 4 alt; x, y in twips.
    std::function<void(int boutons, int maj, double x, double y)> mouvementSouris;
    // A key pressed while the drawing area itself has the focus (not one of its controls);
    // returns whether the key was used.
    std::function<bool(QKeyEvent* evenement)> toucheClavier;
    // Told after every change of the widget's size.
    std::function<void()> tailleChangee;

    // The layer painted over the picture (vectors, swept areas); a change repaints the part of
    // the widget the old and the new layer cover. It is rendered once per change (or change of
    // scale or look) into an image of its own, which each repaint of the picture lays over it:
    // during a run the picture is repainted far more often than the layer changes.
    const Calque& calque() const { return calque_; }
    void montrerCalque(Calque c);
    // How the layer is painted on the widget (logical pixels), or on the surface's image
    // (device pixels: the picture saved or copied).
    PeintureCalque peinture() const;
    PeintureCalque peintureImage() const;

  protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void focusInEvent(QFocusEvent* evenement) override;
    void focusOutEvent(QFocusEvent* evenement) override;

  private:
    void rendreCalque();

    QtSurface& surface_;
    Calque calque_;
    QImage imageCalque_;      // the layer alone, transparent elsewhere, device pixels
    QRegion zoneCalque_;      // logical pixels it covers
    PeintureCalque rendue_;   // how it was rendered
    bool calqueRendu_ = false;
};

}  // namespace kestrune
