#pragma once
// The window Form1: a tool window whose client area is the drawing surface, with every control
// of the layout on top of it and the menu bar above. It creates the surface and the controls'
// adapter and hands them to the context (k.ui, k.surface) for its whole life.
//
// Size: the client area follows the window's size at one scale, the largest at which the
// designed client area fits (Echelle); the controls, their fonts and the picture follow it, and
// the scene is drawn again at the new scale. The picture never grows beyond the screen.
#include <QMainWindow>
#include <memory>

#include "Contexte.h"
#include "QtControles.h"
#include "QtSurface.h"

class QMenu;

namespace kestrune {

class DockCarte;
class DockLecon;
class DockResultats;
class MenuFichier;
class SuiviMesures;
class ZoneDessin;

// The menus and panels after the designed ones, each set by its installer (construireFenetre);
// nullptr until then. The main window owns them.
struct Panneaux {
    MenuFichier* fichier = nullptr;        // "&Fichier"
    QMenu* mesures = nullptr;              // "Me&sures"
    SuiviMesures* mesuresVol = nullptr;    // the record and the panel "Mesures"
    DockResultats* resultats = nullptr;    // "Résultats"
    QMenu* vue = nullptr;                  // "&Vue"
    DockCarte* carte = nullptr;            // "Carte"
    DockLecon* lecon = nullptr;            // "Leçon"
};

class Fenetre : public QMainWindow {
  public:
    Panneaux panneaux;

    explicit Fenetre(Contexte& k);
    ~Fenetre() override;

    QtControles& controles() { return *controles_; }
    QtSurface& surface() { return *surface_; }
    ZoneDessin* zone() const { return zone_; }
    // The widget or the menu entry of a control (nullptr when it has none of that kind).
    QWidget* widget(Ctl c) const { return elements_.widgets[static_cast<int>(c)]; }
    QAction* action(Ctl c) const { return elements_.actions[static_cast<int>(c)]; }
    // The text a control shows on screen now (during a run it may lag behind texte()).
    QString texteAffiche(Ctl c) const;
    // A menu of the menu bar after the designed ones (features beyond the designed window).
    QMenu* ajouterMenu(const QString& titre, const QString& nomObjet);
    // The size the window takes when it is not maximised: the designed client area at the scale
    // that fits the screen's available area.
    QSize tailleNormale() const;

  protected:
    void closeEvent(QCloseEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;

  private:
    void creerControles();
    QWidget* creerControle(const DescriptionControle& d);
    void creerDefilements();
    void creerMenus();
    void ordonnerTabulation();
    void suivreLaTaille();
    void redessiner();

    Contexte& k_;
    std::unique_ptr<QtSurface> surface_;
    ZoneDessin* zone_ = nullptr;
    ElementsFenetre elements_;
    std::unique_ptr<QtControles> controles_;
    bool suitEcran_ = false;  // the native window's change of screen is followed
};

}  // namespace kestrune
