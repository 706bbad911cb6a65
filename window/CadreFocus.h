#pragma once
// The keyboard focus made visible on every control of the window: a frame drawn inside the
// control that has the focus, in the control's own text colour (which stands out on its
// background by design). It lies above the controls and lets the mouse through. The drawing area
// shows its own frame when it has the focus.
#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace kestrune {

class CadreFocus : public QWidget {
  public:
    // zone: the parent of the controls; couleur: the frame's colour for a control.
    CadreFocus(QWidget* zone, std::function<QColor(const QWidget*)> couleur);

    // The control framed now (nullptr when the focus is elsewhere).
    const QWidget* cible() const { return cible_; }
    QColor couleurCadre() const { return couleurCadre_; }

    static constexpr int EPAISSEUR = 2;  // pixels
    static constexpr int RETRAIT = 1;    // pixels between the control's edge and the frame

  protected:
    void paintEvent(QPaintEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    void suivre(QWidget* focus);
    void placer();

    std::function<QColor(const QWidget*)> couleur_;
    QPointer<QWidget> cible_;
    QColor couleurCadre_;
};

}  // namespace kestrune
