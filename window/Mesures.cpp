#include "Mesures.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <algorithm>

#include "Fenetre.h"
#include "FenetreMesures.h"

namespace kestrune {

namespace {

// Beside the main window, on its right, as high as the screen allows; against the right edge of
// the screen when the main window leaves too little room there.
void placerACote(QWidget& fenetre, const QWidget& principale) {
    QScreen* ecran = principale.screen();
    if (!ecran) return;
    QRect libre = ecran->availableGeometry();
    QRect cadre = principale.frameGeometry();
    QSize taille(fenetre.width(), std::min(fenetre.height(), libre.height() - 40));
    fenetre.resize(taille);
    int x = std::min(cadre.right() + 1, libre.right() + 1 - taille.width() - 8);
    fenetre.move(std::max(libre.left(), x), libre.top());
}

}  // namespace

void installerMesures(Fenetre& fenetre, Contexte& k) {
    auto* suivi = new SuiviMesures(fenetre, k);  // a child of the main window
    QMenu* menu = fenetre.ajouterMenu(QStringLiteral("Me&sures"), QStringLiteral("mnuMesures"));
    QAction* ouvrir = menu->addAction(QStringLiteral("&Mesures et graphiques…"));
    ouvrir->setObjectName(QStringLiteral("mnuFenetreMesures"));
    QObject::connect(ouvrir, &QAction::triggered, suivi, [suivi] { suivi->ouvrir(); });
}

SuiviMesures::SuiviMesures(Fenetre& fenetre, Contexte& k)
    : QObject(&fenetre), principale_(fenetre), k_(k) {
    setObjectName(QStringLiteral("suiviMesures"));
    k_.ajouterObservateur(&enregistreur_);
    k_.ajouterObservateur(this);
}

SuiviMesures::~SuiviMesures() {
    k_.retirerObservateur(this);
    k_.retirerObservateur(&enregistreur_);
    delete fenetre_;  // it reads the record, which goes with this object
}

void SuiviMesures::apresPas(Contexte&, const Pas& p) {
    // The clock is read once every 16 steps, and only while the window is open.
    if ((p.numero & 15) != 0 || !fenetre_ || !fenetre_->isVisible()) return;
    auto maintenant = std::chrono::steady_clock::now();
    if (maintenant - lectures_ < PERIODE_LECTURES) return;
    rafraichir(maintenant - graphiques_ >= PERIODE_GRAPHIQUES);
}

void SuiviMesures::rafraichir(bool graphiques) {
    if (!fenetre_ || !fenetre_->isVisible()) return;
    lectures_ = std::chrono::steady_clock::now();
    if (graphiques) graphiques_ = lectures_;
    fenetre_->rafraichir(graphiques);
}

void SuiviMesures::ouvrir() {
    if (!fenetre_) {
        fenetre_ = new FenetreMesures(enregistreur_, &principale_);
        placerACote(*fenetre_, principale_);
    }
    fenetre_->show();
    fenetre_->raise();
    fenetre_->activateWindow();
}

}  // namespace kestrune
