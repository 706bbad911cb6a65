#pragma once
// "Carte": a dock of the main window with the map of the Earth in plate carrée, its coastlines,
// and the ground tracks of the runs (the current one and, faded, the earlier ones until
// a new initial state). It follows a run at its own pace, at most ten redraws a second, shows the latitude
// and longitude under the pointer and exports the map as a PNG file. Self-contained: it keeps
// the tracks itself as an observer of the runs; attacherCarte puts it on a main window.
#include <QDockWidget>
#include <QPointer>
#include <QImage>
#include <chrono>
#include <memory>

#include "Cadence.h"
#include "Carte.h"
#include "QtSurface.h"
#include "Contexte.h"
#include "SuiviCarte.h"

class QLabel;
class QMainWindow;
class QMenu;

namespace kestrune {

class Fenetre;

// The map itself: the background drawn once for its size, the tracks over it when they change.
class VueCarte : public QWidget {
  public:
    // cotes: null for the program's coastlines, read when the map is first drawn (some 70 ms).
    VueCarte(const SuiviCarte& suivi, const Cotes* cotes, QWidget* parent);
    const Cotes& cotes() const { return cotes_ ? *cotes_ : cotesTerrestres(); }
    const Cotes* cotesDonnees() const { return cotes_; }  // null: the program's
    // Draws the tracks again if they changed since the last time (or always), and repaints.
    void actualiser(bool toujours = false);
    // The map at the given size in pixels, background and tracks, in the look in force.
    QImage image(QSize taille) const;
    // The look the map is drawn in (projector mode: wider lines); a change draws it again.
    void allure(Allure a);
    Allure allure() const { return allure_; }
    // Latitude and longitude under a point of the widget (logical pixels); false off the map.
    bool sousLePointeur(QPoint p, PointGeo& geo) const;
    // What the label under the map shows for a point of the widget: «12,5° N  3,0° E», or "".
    QString texteSous(QPoint p) const;

    std::function<void(const QString&)> survol;  // told the text under the pointer

    QSize sizeHint() const override { return QSize(560, 300); }  // labels readable at 90 twips

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;

  private:
    CadreCarte cadre() const;

    const SuiviCarte& suivi_;
    const Cotes* cotes_;
    QImage fond_;   // sea, land and graticule for the widget's size
    // The background and the tracks, without the current point (painted over): one picture
    // kept for the widget's size, drawn into in place (no copy of it at a redraw).
    std::unique_ptr<QtSurface> surface_;
    unsigned long version_ = ~0ul, generation_ = ~0ul;
    std::size_t dessines_ = 0;  // points of the current track in image_
    Allure allure_ = Allure::Document;
};

class DockCarte : public QDockWidget, public Observateur {
  public:
    static constexpr std::chrono::milliseconds PERIODE{100};  // shortest time between redraws

    DockCarte(Contexte& k, QWidget* parent, const Cotes* cotes = nullptr);
    ~DockCarte() override;

    void debutVol(Modele&, bool) override { actualiser(); }
    void apresPas(Modele& k, const Pas& p) override;
    void finVol(Modele&) override;
    void nouvelEtatInitial(Modele&) override { actualiser(); }

    const SuiviCarte& suivi() const { return suivi_; }
    VueCarte* vue() const { return vue_; }
    QLabel* coordonnees() const { return coordonnees_; }
    QLabel* avertissement() const { return avertissement_; }
    long rafraichissements() const { return rafraichissements_; }  // redraws asked of the map
    // The map written as a PNG file through the program's safe writer (whole or not at all);
    // false when refused, the writer's message then in erreurEcriture().
    bool enregistrerImage(const QString& fichier);
    const QString& erreurEcriture() const { return erreurEcriture_; }
    // A second view of the same map, for the big picture below the controls (made once), kept
    // up to date with the dock's own while it is shown.
    VueCarte* vueEnGrand(QWidget* parent);
    // The look of both views.
    void allure(Allure a);

  protected:
    void showEvent(QShowEvent*) override;

  private:
    void actualiser();
    void demanderImage();
    bool grandeMontree() const { return grande_ && grande_->isVisible(); }
    bool montree() const { return isVisible() || grandeMontree(); }  // in the dock or in big

    Contexte& k_;
    SuiviCarte suivi_;
    VueCarte* vue_ = nullptr;
    QPointer<VueCarte> grande_;
    QLabel* coordonnees_ = nullptr;
    QLabel* avertissement_ = nullptr;
    Cadence cadence_{PERIODE};
    long rafraichissements_ = 0;
    QString erreurEcriture_;  // of the last picture refused
};

// Creates the dock on the main window (right side, hidden until asked for) and returns it; its
// toggleViewAction() shows and hides it.
DockCarte* attacherCarte(Fenetre& fenetre, Contexte& k);

// The menu "Vue" gets "Continents sur le globe" (checkable, CONT, kept in situation files) and
// "Carte" (the dock, created and attached here).
void installerCarte(Fenetre& fenetre, Contexte& k);

}  // namespace kestrune
