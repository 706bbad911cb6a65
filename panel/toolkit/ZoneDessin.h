#pragma once
// The client area of the window: shows the drawing surface's picture behind the controls and
// reports the mouse moves over it in twips. Its size is the window's; the window chooses the
// scale and the picture's size from it (tailleChangee).
#include <QWidget>
#include <functional>

namespace kestrune {

class QtSurface;

class ZoneDessin : public QWidget {
  public:
    ZoneDessin(QtSurface& surface, QWidget* parent = nullptr);

    // boutons: 1 left + 2 right + 4 middle; maj: 1 shift + 2 control + 4 alt; x, y in twips.
    std::function<void(int boutons, int maj, double x, double y)> mouvementSouris;
    // Told after every change of the widget's size.
    std::function<void()> tailleChangee;

  protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

  private:
    QtSurface& surface_;
};

}  // namespace kestrune
