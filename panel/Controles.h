#pragma once
// What the program needs of the window: the state of its controls, the event pass, the dialogs
// and the pointer. The window supplies the real one (window/); the headless one
// (ControlesMemoire) keeps the same states in memory. It is the pupitre of the runs: the live
// readouts and the message line are its controls' texts.
#include <functional>
#include <string>

#include "Allure.h"
#include "Couleur.h"
#include "Pupitre.h"

namespace kestrune {

// Every control of the window, and the window itself (Form1). Menu entries are controls too.
enum class Ctl {
    Form1,
    CmdVar0, CmdVar1, CmdVar2, CmdVar3, CmdVar4, CmdVar5,
    HSDT, TextDT5, TextVmin, HSU, TextVmax, TextComment, TextSaisie,
    CmdValidation, CmdInvAzim, CommandRef, CommandVmoins, CommandVplus,
    Cmd_MA, Cmdstop, CmdReprise, CmdEfface,
    CheckTrajectoire, CheckRot_Terre, CheckAPD, Checktrace, ChecktraceSeule,
    TextJ, TextTh, TextOM, Label1, TextAlt, Label2, Label6, TextVit, Label5,
    Label8, TextVit2, Label7, TextVlib, Label11, TextVcir, Label10, TextMAP,
    mnuQuitter, MenuComment, MnuCaspart, MnuGeostat, MnuMAPSGéo, MenuGéosynchrone,
    MnuSpothélio, MnuTirVertic, MenuOrbCirc, MenuOrbCircE, MenuOrbCircW, MenuMissile,
    Menu7pétales, MnuMVT, MnuCMVAct, MnuCmVinact, mnuRaz, MnuAdaptEcran, MnuAjustHoriz,
    MenuOrbCircAlt,  // "Orbite circulaire à cette altitude", added after the designed entries
    Nombre  // count of controls, not a control
};

constexpr int NB_CTL = static_cast<int>(Ctl::Nombre);

// CmdVar(i) for i in 0..5.
inline Ctl CmdVar(int i) { return static_cast<Ctl>(static_cast<int>(Ctl::CmdVar0) + i); }
// Index of a CmdVar member, or -1.
inline int indiceCmdVar(Ctl c) {
    int i = static_cast<int>(c) - static_cast<int>(Ctl::CmdVar0);
    return (i >= 0 && i < 6) ? i : -1;
}

// The object name of a control ("CmdVar_0" ... "CmdVar_5", "TextDT_5" for the indexed ones).
const char* nomControle(Ctl c);

enum class Pointeur { Fleche, Deplacement };

// Position and size of a control, twips.
struct Geometrie {
    double gauche = 0, haut = 0, largeur = 0, hauteur = 0;
};

class Controles : public Pupitre {
public:
    virtual ~Controles() = default;

    // Caption of a button, check box, label, menu entry or window; text of a text box (UTF-8).
    virtual void definirTexte(Ctl c, const std::string& texte) = 0;
    virtual std::string texte(Ctl c) const = 0;
    virtual void activer(Ctl c, bool actif) = 0;
    virtual bool actif(Ctl c) const = 0;
    // Background colour. For Form1 this is the drawing surface's background: a different colour
    // clears the drawing.
    virtual void definirFond(Ctl c, Couleur couleur) = 0;
    virtual Couleur fond(Ctl c) const = 0;
    // Value of a check box (0/1) or position of a scroll bar. A new value runs the control's
    // click or change handler before returning; the same value runs nothing.
    virtual void definirValeur(Ctl c, int valeur) = 0;
    // Shows a value the program has set already (a check box reflecting its option): no
    // handler runs.
    virtual void refleterValeur(Ctl c, int valeur) = 0;
    virtual int valeur(Ctl c) const = 0;
    virtual void placer(Ctl c, const Geometrie& g) = 0;
    virtual Geometrie geometrie(Ctl c) const = 0;

    // Lets pending user events run once; false when the window has been closed.
    bool passeEvenements() override = 0;
    // The short visible wait of the animation (about half a millisecond in the window).
    void pause() override = 0;
    // The text of TextJ, TextTh, TextOM, TextAlt, TextVit, TextVit2 or TextMAP.
    void afficher(Indicateur i, const std::string& texte) override;
    virtual void message(const std::string& titre, const std::string& texte) = 0;
    // Returns the answer, or "" when cancelled.
    virtual std::string saisie(const std::string& invite, const std::string& titre,
                               const std::string& defaut) = 0;
    virtual void pointeur(Pointeur p) = 0;
    // The look of the program changed (projector mode): the controls and panels show their text
    // as the look asks (larger on a projector), within their designed boxes.
    virtual void allure(Allure) {}
    // What the drawing area below the controls shows changed (IMGP: 0 the globe, 1 the map of
    // the ground track, 2 the graphs of the measurements).
    virtual void imagePrincipale(int) {}
    // Ends the program at once: the window closes and the next event pass returns false.
    virtual void fermer() = 0;

    // Where the handlers of clicks and changes go: set by the window's logic.
    std::function<void(Ctl)> gestionnaire;

protected:
    void declencher(Ctl c) {
        compterEvenement();
        if (gestionnaire) gestionnaire(c);
    }
    // The user changed a control without a handler (typing in a text box).
    void signalerModification() { compterEvenement(); }
};

}  // namespace kestrune
