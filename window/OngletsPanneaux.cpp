#include "OngletsPanneaux.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <memory>

#include "DockCarte.h"
#include "DockResultats.h"
#include "Fenetre.h"
#include "Mesures.h"

namespace kestrune {

// At its first showing, docked, a panel joins the tabs of a panel shown in its area, and comes in
// front. Tabbed only once shown: a tab bar of hidden panels would still take the keyboard focus.
// Later showings keep it where the user put it.
void rangerEnOnglets(Fenetre& fenetre, QDockWidget* panneau) {
    auto connexion = std::make_shared<QMetaObject::Connection>();
    *connexion = QObject::connect(
        panneau, &QDockWidget::visibilityChanged, panneau, [&fenetre, panneau, connexion](bool vu) {
            if (!vu) return;
            QObject::disconnect(*connexion);
            if (panneau->isFloating()) return;
            // At least the width its content asks for, as far as the picture's smallest size
            // leaves room (the main window's layout keeps that bound); later the user's width.
            int voulue = panneau->widget() ? panneau->widget()->sizeHint().width() : 0;
            if (panneau->width() < voulue) fenetre.resizeDocks({panneau}, {voulue}, Qt::Horizontal);
            Qt::DockWidgetArea zone = fenetre.dockWidgetArea(panneau);
            const Panneaux& p = fenetre.panneaux;
            QDockWidget* panneaux[] = {p.mesuresVol ? p.mesuresVol->dock() : nullptr, p.resultats,
                                       p.carte};
            for (QDockWidget* autre : panneaux) {
                if (!autre || autre == panneau || autre->isHidden() || autre->isFloating()) continue;
                if (fenetre.dockWidgetArea(autre) != zone) continue;
                fenetre.tabifyDockWidget(autre, panneau);
                panneau->raise();
                return;
            }
        });
}

namespace {

// A scroll area that asks for its content's smallest width (a vertical scroll bar's beside it)
// when the room is there, and gives it up when it is not.
class Defilement : public QScrollArea {
  public:
    QSize sizeHint() const override {
        QSize contenu = widget() ? widget()->minimumSizeHint() : QSize();
        int barre = verticalScrollBar()->sizeHint().width();
        return QSize(contenu.width() + barre, QScrollArea::sizeHint().height());
    }
};

}  // namespace

QWidget* defilable(QWidget* contenu) {
    auto* defilement = new Defilement;
    defilement->setObjectName(contenu->objectName() + QStringLiteral("Defilement"));
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setWidgetResizable(true);
    defilement->setWidget(contenu);
    return defilement;
}

}  // namespace kestrune
