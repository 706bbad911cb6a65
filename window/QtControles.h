#pragma once
// The controls of the window seen through kestrune::Controles.
//
// Handlers: a user's click on a button, a check box or a menu entry, and every change of a
// scroll bar (one unit per arrow or trough click, once at the end of a thumb drag), run the
// handler once through action(). A value set from the program runs the handler before
// returning, only when the value changes.
//
// Repaint rate: during a run the loop writes its readouts and plots a dot at every step. The dot
// goes into the picture at once and texte() always gives the latest text, but the controls and
// the drawing are repainted from a 16 ms timer only, so that painting never holds the loop back.
// Outside a run every change shows at once, and the picture and texts left by a run are on
// screen as soon as the handler that ran it returns.
#include <QRect>
#include <QTimer>
#include <array>
#include <chrono>
#include <functional>
#include <optional>

#include "Apparence.h"
#include "Contexte.h"
#include "Controles.h"

class QAction;
class QWidget;

namespace kestrune {

class QtSurface;

// The widgets of the window, by control (nullptr where a control has none of that kind).
struct ElementsFenetre {
    QWidget* fenetre = nullptr;
    QWidget* zone = nullptr;  // the drawing surface's widget
    std::array<QWidget*, NB_CTL> widgets{};
    std::array<QAction*, NB_CTL> actions{};
};

// The short wait of the animation: about half a millisecond of wall-clock time.
constexpr std::chrono::microseconds DUREE_PAUSE{500};
// Shortest time between two repaints during a run: about 60 per second at most.
constexpr std::chrono::milliseconds PERIODE_RAFRAICHISSEMENT{16};

class QtControles : public Controles {
  public:
    // Gives every control its designed caption, place, colours and font.
    QtControles(const ElementsFenetre& elements, QtSurface& surface, Contexte& k);
    ~QtControles() override;
    QtControles(const QtControles&) = delete;
    QtControles& operator=(const QtControles&) = delete;

    void definirTexte(Ctl c, const std::string& texte) override;
    std::string texte(Ctl c) const override;
    void activer(Ctl c, bool actif) override;
    bool actif(Ctl c) const override;
    void definirFond(Ctl c, Couleur couleur) override;
    Couleur fond(Ctl c) const override;
    void definirValeur(Ctl c, int valeur) override;
    void refleterValeur(Ctl c, int valeur) override;
    int valeur(Ctl c) const override;
    void placer(Ctl c, const Geometrie& g) override;
    Geometrie geometrie(Ctl c) const override;

    bool passeEvenements() override;
    void pause() override;
    void message(const std::string& titre, const std::string& texte) override;
    std::string saisie(const std::string& invite, const std::string& titre,
                       const std::string& defaut) override;
    void pointeur(Pointeur p) override;
    void fermer() override;
    // Text boxes and labels larger in projector mode (where their text fits); the panels are
    // told through allureChangee.
    void allure(Allure a) override;
    Allure allureEnForce() const { return allure_; }
    std::function<void(Allure)> allureChangee;
    // The big picture below the controls (IMGP).
    void imagePrincipale(int image) override {
        if (imagePrincipaleChangee) imagePrincipaleChangee(image);
    }
    std::function<void(int)> imagePrincipaleChangee;

    // The scale of the client area changed (QtSurface::echelle): every control takes its place,
    // size and font again.
    void reechelonner();
    // A user's action on control c: runs its handler, then shows what it left when no run is on.
    void action(Ctl c);
    // Writes the texts kept back during a run into their controls and repaints the drawing.
    void rafraichir();
    // The window has been closed (by the user or by fermer()): the event pass now says so.
    void fenetreFermee();
    bool fermee() const { return ferme_; }

  private:
    void ecrire(Ctl c, const std::string& texte);
    void passerLeFocus(Ctl c);
    void styler(Ctl c);
    double facteur() const;
    double agrandissement() const;
    void policeSelonLaPlace(Ctl c, QWidget& w, const QString& texte);
    void surfaceChangee(const QRect& zone);
    void demanderRafraichissement();
    QWidget* widget(Ctl c) const { return elements_.widgets[static_cast<int>(c)]; }
    QAction* actionMenu(Ctl c) const { return elements_.actions[static_cast<int>(c)]; }
    Apparence& apparence(Ctl c) { return apparences_[static_cast<int>(c)]; }
    const Apparence& apparence(Ctl c) const { return apparences_[static_cast<int>(c)]; }

    ElementsFenetre elements_;
    QtSurface& surface_;
    Contexte& k_;
    std::array<Apparence, NB_CTL> apparences_{};
    std::array<Geometrie, NB_CTL> geometries_{};
    std::array<std::optional<std::string>, NB_CTL> textesEnAttente_{};
    QRect zoneEnAttente_;
    QTimer minuterie_;
    Couleur couleurSysteme_ = 0;
    bool ferme_ = false;
    Allure allure_ = Allure::Document;
    std::array<bool, NB_CTL> agrandissementRefuse_{};  // projector mode: kept at the designed size
};

}  // namespace kestrune
