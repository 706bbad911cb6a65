#include "Fenetre.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <cmath>
#include <map>

#include "CadreFocus.h"
#include "ControleVue.h"
#include "ToucheAcces.h"
#include "Traduction.h"
#include "ZoneDessin.h"

namespace kestrune {

namespace {

double dpiDeLEcran() {
    QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->logicalDotsPerInchX() : 96.0;
}

// Share of the screen's available area that a window that is not maximised takes, frame and
// title bar included (the window manager's, not known before the window is shown).
constexpr double PART_NORMALE = 0.9;

// The readouts of a run and of the recomputation: time, altitude, speeds, VL and Vc.
bool estLecture(Ctl c) {
    switch (c) {
        case Ctl::TextJ:
        case Ctl::TextTh:
        case Ctl::TextOM:
        case Ctl::TextAlt:
        case Ctl::TextVit:
        case Ctl::TextVit2:
        case Ctl::TextVlib:
        case Ctl::TextVcir:
            return true;
        default:
            return false;
    }
}

// The focus frame of a control: its text colour; black on a scroll bar's grey.
QColor couleurDuCadre(const ElementsFenetre& elements, const QWidget* w) {
    for (const DescriptionControle& d : controlesDessines()) {
        if (elements.widgets[static_cast<int>(d.ctl)] != w) continue;
        Couleur c = d.teintes.encre;
        return QColor(rouge(c), vert(c), bleu(c));
    }
    return Qt::black;
}

Qt::Alignment alignementQt(Alignement a) {
    switch (a) {
        case Alignement::Centre:
            return Qt::AlignHCenter;
        case Alignement::Droite:
            return Qt::AlignRight;
        case Alignement::Gauche:
            break;
    }
    return Qt::AlignLeft;
}

}  // namespace

Fenetre::Fenetre(Contexte& k) : k_(k) {
    // A tool window that the user may restore and maximise again: the client area follows.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setObjectName(QString::fromUtf8(nomControle(Ctl::Form1)));
    Echelle echelle{dpiDeLEcran()};
    QSize client(echelle.pixelsEntiers(PLACE_FENETRE.largeur),
                 echelle.pixelsEntiers(PLACE_FENETRE.hauteur));
    surface_ =
        std::make_unique<QtSurface>(client.width(), client.height(), echelle.dpi, FOND_FENETRE);
    zone_ = new ZoneDessin(*surface_, this);
    zone_->setObjectName(QStringLiteral("surface"));
    // Panels docked beside it never squeeze the client area below its smallest scale.
    Echelle minimale{echelle.dpi, FACTEUR_MINIMAL};
    zone_->setMinimumSize(minimale.pixelsEntiers(PLACE_FENETRE.largeur),
                          minimale.pixelsEntiers(PLACE_FENETRE.hauteur));
    zone_->setFont(policeQt(POLICE_FENETRE, false));
    setCentralWidget(zone_);
    elements_.fenetre = this;
    elements_.zone = zone_;

    creerControles();
    creerDefilements();
    creerMenus();
    controles_ = std::make_unique<QtControles>(elements_, *surface_, k_);
    ordonnerTabulation();
    new CadreFocus(zone_, [this](const QWidget* w) { return couleurDuCadre(elements_, w); });

    zone_->mouvementSouris = [this](int boutons, int maj, double x, double y) {
        Form_MouseMove(k_, boutons, maj, x, y);
    };
    zone_->tailleChangee = [this] { suivreLaTaille(); };
    k_.installerControles(controles_.get());
    k_.surface = surface_.get();
    resize(tailleNormale());
}

QSize Fenetre::tailleNormale() const {
    QScreen* ecran = screen();
    double dpi = surface_->echelle().dpi;
    int menus = menuBar()->sizeHint().height();
    Echelle e{dpi};
    if (ecran) {
        QSize dispo = ecran->availableGeometry().size() * PART_NORMALE;
        e = echelleQuiTient(dispo.width(), dispo.height() - menus, dpi, PLACE_FENETRE.largeur,
                            PLACE_FENETRE.hauteur);
    }
    return QSize(e.pixelsEntiers(PLACE_FENETRE.largeur),
                 e.pixelsEntiers(PLACE_FENETRE.hauteur) + menus);
}

// The picture covers the client area, bounded by the size of the screen (a window may be made
// larger than the screen; the picture, 4 bytes a device pixel, does not follow it there).
void Fenetre::suivreLaTaille() {
    QSize taille = zone_->size();
    if (QScreen* ecran = zone_->screen()) taille = taille.boundedTo(ecran->virtualSize());
    double ratio = zone_->devicePixelRatioF();
    Echelle e = echelleQuiTient(taille.width(), taille.height(), surface_->echelle().dpi,
                                PLACE_FENETRE.largeur, PLACE_FENETRE.hauteur);
    bool nouvelle = e != surface_->echelle() || ratio != surface_->ratio();
    bool scene = surface_->dessinee();
    surface_->changerEchelle(e, ratio);
    surface_->redimensionner(static_cast<int>(std::lround(taille.width() * ratio)),
                             static_cast<int>(std::lround(taille.height() * ratio)));
    if (!nouvelle) return;
    zone_->setFont(policeQt(POLICE_FENETRE, false, e.facteur));
    if (controles_) controles_->reechelonner();
    if (scene) redessiner();
}

// The scene at the new scale, from the stored points, as after a turn of the view. During a run
// this happens in the loop's event pass and the run goes on from its next step. (Before the
// start-up sequence has drawn the scene there is nothing to draw again.)
void Fenetre::redessiner() {
    effacerSurface(k_);
    dessiner(k_);
}

Fenetre::~Fenetre() {
    if (k_.ui == controles_.get()) k_.installerControles(nullptr);
    if (k_.surface == surface_.get()) k_.surface = nullptr;
    // The widgets go before the adapter and the surface they report to.
    delete takeCentralWidget();
    controles_.reset();
}

void Fenetre::creerControles() {
    for (const DescriptionControle& d : controlesDessines()) {
        if (d.genre == Genre::Defilement) continue;
        QWidget* w = creerControle(d);
        w->setObjectName(QString::fromUtf8(nomControle(d.ctl)));
        if (d.bulle) w->setToolTip(traduireQt("Disposition", d.bulle));
        if (d.role) w->setAccessibleName(traduireQt("Disposition", d.role));
        elements_.widgets[static_cast<int>(d.ctl)] = w;
    }
}

QWidget* Fenetre::creerControle(const DescriptionControle& d) {
    Ctl c = d.ctl;
    switch (d.genre) {
        case Genre::Bouton: {
            auto* b = new QPushButton(zone_);
            b->setAutoDefault(false);
            b->setFocusPolicy(Qt::StrongFocus);
            connect(b, &QPushButton::clicked, this, [this, c] { controles_->action(c); });
            return b;
        }
        case Genre::Case: {
            auto* b = new QCheckBox(zone_);
            b->setFocusPolicy(Qt::StrongFocus);
            connect(b, &QCheckBox::clicked, this, [this, c] { controles_->action(c); });
            return b;
        }
        case Genre::Texte: {
            auto* t = new QLineEdit(zone_);
            // The message line is written by the program only: an output, not an entry.
            t->setReadOnly(c == Ctl::TextMAP);
            t->setAlignment(alignementQt(d.alignement) | Qt::AlignVCenter);
            t->setFrame(d.bordure);
            // The readouts are outputs: read, selected and copied, never typed into; they keep
            // their place in the tab order.
            if (estLecture(c)) {
                t->setReadOnly(true);
                t->setFocusPolicy(Qt::StrongFocus);
            }
            return t;
        }
        case Genre::Etiquette: {
            auto* l = new QLabel(zone_);
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(alignementQt(d.alignement) | Qt::AlignTop);
            return l;
        }
        case Genre::Defilement:
            break;
    }
    return nullptr;
}

void Fenetre::creerDefilements() {
    for (const DescriptionDefilement& d : defilementsDessines()) {
        auto* barre = new QScrollBar(Qt::Horizontal, zone_);
        barre->setRange(d.minimum, d.maximum);
        barre->setValue(d.position);
        // One unit per click on an arrow or in the trough; a thumb drag counts when released.
        barre->setSingleStep(1);
        barre->setPageStep(1);
        barre->setTracking(false);
        barre->setFocusPolicy(Qt::StrongFocus);
        barre->setObjectName(QString::fromUtf8(nomControle(d.ctl)));
        Ctl c = d.ctl;
        connect(barre, &QScrollBar::valueChanged, this, [this, c] { controles_->action(c); });
        elements_.widgets[static_cast<int>(c)] = barre;
    }
    for (const DescriptionControle& d : controlesDessines()) {
        QWidget* w = elements_.widgets[static_cast<int>(d.ctl)];
        if (d.genre == Genre::Defilement && w && d.role) {
            w->setAccessibleName(traduireQt("Disposition", d.role));
        }
    }
}

void Fenetre::creerMenus() {
    std::map<Ctl, QMenu*> sousMenus;
    for (const DescriptionMenu& d : menusDessines()) {
        // A translation marks its own access letter; the French caption gets the designed one.
        QString legende = avecToucheAcces(d.ctl, traduireQt("Disposition", d.legende));
        QString nom = QString::fromUtf8(nomControle(d.ctl));
        QAction* entree = nullptr;
        if (d.sousMenu) {
            QMenu* menu = d.parent == Ctl::Form1 ? menuBar()->addMenu(legende)
                                                 : sousMenus.at(d.parent)->addMenu(legende);
            menu->setObjectName(nom);
            sousMenus[d.ctl] = menu;
            entree = menu->menuAction();
        } else {
            entree = d.parent == Ctl::Form1 ? menuBar()->addAction(legende)
                                            : sousMenus.at(d.parent)->addAction(legende);
            Ctl c = d.ctl;
            connect(entree, &QAction::triggered, this, [this, c] { controles_->action(c); });
        }
        entree->setObjectName(nom);
        elements_.actions[static_cast<int>(d.ctl)] = entree;
    }
}

void Fenetre::ordonnerTabulation() {
    const std::vector<Ctl>& ordre = ordreTabulation();
    for (size_t i = 1; i < ordre.size(); ++i) {
        setTabOrder(widget(ordre[i - 1]), widget(ordre[i]));
    }
}

QMenu* Fenetre::ajouterMenu(const QString& titre, const QString& nomObjet) {
    QMenu* menu = menuBar()->addMenu(titre);
    menu->setObjectName(nomObjet);
    menu->menuAction()->setObjectName(nomObjet);
    return menu;
}

QString Fenetre::texteAffiche(Ctl c) const {
    QWidget* w = widget(c);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* t = qobject_cast<QLineEdit*>(w)) return t->text();
    if (QAction* a = action(c)) return a->text();
    return c == Ctl::Form1 ? windowTitle() : QString();
}

// Moved to a screen of another resolution (device pixels a logical pixel), or of another size:
// the picture and the scale follow it as they follow a resize.
void Fenetre::showEvent(QShowEvent* evenement) {
    QMainWindow::showEvent(evenement);
    QWindow* fenetre = windowHandle();
    if (fenetre && !suitEcran_) {
        suitEcran_ = true;
        connect(fenetre, &QWindow::screenChanged, this, [this] { suivreLaTaille(); });
    }
}

void Fenetre::closeEvent(QCloseEvent* evenement) {
    controles_->fenetreFermee();
    evenement->accept();
}

}  // namespace kestrune
