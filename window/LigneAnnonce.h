#pragma once
// A status line for screen readers only: one pixel in the corner of the drawing area, no text
// painted; its accessible name is the last announcement (the end of a run).
#include <QLabel>

namespace kestrune {

class LigneAnnonce : public QLabel {
  public:
    explicit LigneAnnonce(QWidget* parent);

    // Gives the line its new name: the screen reader is told once, also when the text is the
    // same as the last one (a second run that ends as the first did).
    void annoncer(const QString& texte);

    int nombreAnnonces() const { return annonces_; }

  private:
    int annonces_ = 0;
};

}  // namespace kestrune
