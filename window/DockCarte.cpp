#include "DockCarte.h"

#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <cstring>

#include "AvertissementEcriture.h"
#include "BandeauLegende.h"
#include "ControleVue.h"
#include "EcritureSure.h"
#include "Fenetre.h"
#include "Legende.h"
#include "MenuVue.h"
#include "OngletsPanneaux.h"
#include "QtSurface.h"
#include "Traduction.h"
#include "Traduire.h"

namespace kestrune {

namespace {

constexpr double DPI = 96;  // 15 twips a logical pixel

// «12,5° N» with the decimal comma (a point in English).
QString degres(double v, const QString& positif, const QString& negatif) {
    QString nombre = QString::number(std::abs(v), 'f', 1);
    if (!pointDecimal()) nombre.replace('.', ',');
    return QStringLiteral("%1° %2").arg(nombre, v >= 0 ? positif : negatif);
}

}  // namespace

VueCarte::VueCarte(const SuiviCarte& suivi, const Cotes* cotes, QWidget* parent)
    : QWidget(parent), suivi_(suivi), cotes_(cotes) {
    setObjectName(QStringLiteral("vueCarte"));
    setAccessibleName(traduireQt("DockCarte", "Carte des traces au sol"));
    setMouseTracking(true);
    setMinimumSize(240, 140);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CadreCarte VueCarte::cadre() const { return cadreCarte(width() * 15.0, height() * 15.0); }

void VueCarte::resizeEvent(QResizeEvent*) {
    surface_.reset();  // made again at the new size, its background with it
    if (isVisible()) actualiser(true);  // else when shown
}

// During a run only the track's new points are added to the picture; everything is drawn
// again, arrows included, for a new size, a new run, "Efface", a thinning of the track, and
// when asked (the end of a run).
void VueCarte::actualiser(bool toujours) {
    if (!toujours && version_ == suivi_.version() && surface_) return;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    const TraceCarte* courante = suivi_.courante();
    bool toutRefaire = toujours || !surface_ || surface_->image().size() != pixels ||
                       generation_ != suivi_.generation();
    if (!surface_ || surface_->image().size() != pixels) {
        surface_ = std::make_unique<QtSurface>(pixels.width(), pixels.height(), DPI * ratio,
                                               couleurs_carte::FOND);
        surface_->allure(allure_);
        fond_ = QImage();
    }
    if (toutRefaire) {
        if (fond_.isNull()) {
            dessinerFondCarte(*surface_, cadre(), &cotes());
            fond_ = surface_->image().copy();
        } else {
            // The kept background copied into the picture's own memory: no new picture.
            QImage& image = surface_->image();
            std::memcpy(image.bits(), fond_.constBits(), static_cast<size_t>(image.sizeInBytes()));
        }
        ContenuCarte contenu = suivi_.contenu(&cotes());
        contenu.pointActuel = false;  // painted over the picture
        dessinerTraces(*surface_, cadre(), contenu);
    } else if (courante) {
        dessinerSuiteTrace(*surface_, cadre(), courante->points, dessines_);
    }
    dessines_ = courante ? courante->points.size() : 0;
    version_ = suivi_.version();
    generation_ = suivi_.generation();
    update();
}

QImage VueCarte::image(QSize taille) const {
    QtSurface surface(taille.width(), taille.height(), DPI, couleurs_carte::FOND);
    surface.allure(allure_);
    dessinerCarte(surface, cadreCarte(taille.width() * 15.0, taille.height() * 15.0),
                  suivi_.contenu(&cotes()));
    return surface.image();
}

void VueCarte::allure(Allure a) {
    if (a == allure_) return;
    allure_ = a;
    surface_.reset();  // made again in the new look, its kept background with it
    if (isVisible()) actualiser(true);
}

void VueCarte::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    if (!surface_) {
        peintre.fillRect(rect(), Qt::white);
        return;
    }
    // The picture is in device pixels (ratio 1, so that the surface draws into it 1:1): shown
    // over the widget's logical size, pixel for pixel on the screen.
    const QImage& image = surface_->image();
    peintre.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size()) / devicePixelRatioF()), image);
    ContenuCarte contenu = suivi_.contenu(nullptr);
    if (!contenu.pointActuel) return;
    // The current sub-satellite point, as the map draws it: a square of 7 pixels (wider in
    // projector mode).
    PointEcran a = versCarte(cadre(), longitudeCarte(contenu.actuel.lon), contenu.actuel.lat);
    const double cote = plumeAllure(allure_, 7);
    const Couleur c = couleurAllure(allure_, couleurs_carte::ACTUEL);
    peintre.fillRect(QRectF(a.x / 15 - cote / 2, a.y / 15 - cote / 2, cote, cote),
                     QColor(rouge(c), vert(c), bleu(c)));
}

bool VueCarte::sousLePointeur(QPoint p, PointGeo& geo) const {
    CadreCarte c = cadre();
    double x = p.x() * 15.0, y = p.y() * 15.0;
    if (x < c.x || x > c.x + c.largeur || y < c.y || y > c.y + c.hauteur) return false;
    geo = depuisCarte(c, x, y);
    return true;
}

QString VueCarte::texteSous(QPoint p) const {
    PointGeo g;
    if (!sousLePointeur(p, g)) return QString();
    //: West (ouest), after a longitude under the pointer.
    const QString ouest = traduireQt("DockCarte", "O");
    return degres(g.lat, QStringLiteral("N"), QStringLiteral("S")) + QStringLiteral("  ") +
           degres(g.lon, QStringLiteral("E"), ouest);
}

void VueCarte::mouseMoveEvent(QMouseEvent* e) {
    if (survol) survol(texteSous(e->position().toPoint()));
}

void VueCarte::leaveEvent(QEvent*) {
    if (survol) survol(QString());
}

DockCarte::DockCarte(Contexte& k, QWidget* parent, const Cotes* cotes)
    : QDockWidget(traduireQt("DockCarte", "Carte"), parent), k_(k) {
    setObjectName(QStringLiteral("dockCarte"));
    auto* contenu = new QWidget(this);
    auto* colonne = new QVBoxLayout(contenu);
    vue_ = new VueCarte(suivi_, cotes, contenu);
    colonne->addWidget(vue_, 1);
    avertissement_ = new QLabel(contenu);
    avertissement_->setObjectName(QStringLiteral("avertissementCarte"));
    avertissement_->setTextFormat(Qt::PlainText);
    avertissement_->setWordWrap(true);
    avertissement_->hide();  // told when the map is first shown
    colonne->addWidget(avertissement_);
    coordonnees_ = new QLabel(contenu);
    coordonnees_->setObjectName(QStringLiteral("coordonneesCarte"));
    coordonnees_->setTextFormat(Qt::PlainText);
    coordonnees_->setAccessibleName(
        traduireQt("DockCarte", "Latitude et longitude sous le pointeur"));
    colonne->addWidget(coordonnees_);
    auto* exporter =
        new QPushButton(traduireQt("DockCarte", "&Enregistrer la carte (PNG)…"), contenu);
    exporter->setObjectName(QStringLiteral("exporterCarte"));
    colonne->addWidget(exporter);
    setWidget(defilable(contenu));
    vue_->survol = [this](const QString& t) { coordonnees_->setText(t); };
    connect(exporter, &QPushButton::clicked, this, [this] { demanderImage(); });
    k_.ajouterObservateur(&suivi_);
    k_.ajouterObservateur(this);
}

DockCarte::~DockCarte() {
    delete grande_;  // the big picture's map reads the track record, which goes with this object
    k_.retirerObservateur(this);
    k_.retirerObservateur(&suivi_);
}

void DockCarte::apresPas(Modele&, const Pas& p) {
    // Only while the map is shown, in the dock or as the big picture.
    if (!Cadence::pasDeLecture(p.numero) || !montree() || !cadence_.echue()) return;
    actualiser();
}

void DockCarte::actualiser() {
    if (!montree()) return;  // drawn when shown
    cadence_.noter();
    ++rafraichissements_;
    if (isVisible()) vue_->actualiser();
    if (grandeMontree()) grande_->actualiser();
}

void DockCarte::finVol(Modele&) {
    if (!montree()) return;
    ++rafraichissements_;
    // With the arrows along the whole track.
    if (isVisible()) vue_->actualiser(true);
    if (grandeMontree()) grande_->actualiser(true);
}

VueCarte* DockCarte::vueEnGrand(QWidget* parent) {
    if (!grande_) {
        grande_ = new VueCarte(suivi_, vue_->cotesDonnees(), parent);
        grande_->setObjectName(QStringLiteral("vueCarteEnGrand"));
        grande_->allure(vue_->allure());
    }
    return grande_;
}

void DockCarte::allure(Allure a) {
    vue_->allure(a);
    if (grande_) grande_->allure(a);
}

void DockCarte::showEvent(QShowEvent* e) {
    QDockWidget::showEvent(e);
    const Cotes& cotes = vue_->cotes();
    if (cotes.vide()) {
        avertissement_->setText(
            traduireQt("DockCarte", "Côtes non disponibles (paquet gmt-gshhg-low) : ") +
            QString::fromStdString(cotes.erreur));
    }
    avertissement_->setVisible(cotes.vide());
    vue_->actualiser(true);
}

bool DockCarte::enregistrerImage(const QString& fichier) {
    QSize taille = vue_->size().width() >= 600 ? vue_->size() : QSize(1200, 640);
    // With the caption of the window's pictures: the case, the conditions, the run time.
    erreurEcriture_ = ecrireImagePng(fichier, avecLegende(vue_->image(taille), legendeDuVol(k_)));
    return erreurEcriture_.isEmpty();
}

void DockCarte::demanderImage() {
    QString fichier = QFileDialog::getSaveFileName(
        this, traduireQt("DockCarte", "Enregistrer la carte"), traduireQt("DockCarte", "carte.png"),
        traduireQt("DockCarte", "Images PNG (*.png)"));
    if (fichier.isEmpty() || enregistrerImage(fichier)) return;
    avertirEchecEcriture(this, traduireQt("DockCarte", "Carte"), erreurEcriture_);
}

DockCarte* attacherCarte(Fenetre& fenetre, Contexte& k) {
    auto* dock = new DockCarte(k, &fenetre);
    fenetre.addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->hide();
    rangerEnOnglets(fenetre, dock);
    return dock;
}

void installerCarte(Fenetre& fenetre, Contexte& k) {
    QMenu* menu = menuVue(fenetre);
    menu->addSeparator();
    QAction* continents = menu->addAction(traduireQt("DockCarte", "C&ontinents sur le globe"));
    continents->setObjectName(QStringLiteral("mnuContinents"));
    continents->setCheckable(true);
    // Refused during nothing: like the display check boxes, it acts during a run as well.
    QObject::connect(continents, &QAction::triggered, &fenetre,
                     [&k](bool coche) { continentsSurGlobe(k, coche ? 1 : 0); });
    // A situation file may have changed it: the tick follows CONT when the menu opens.
    QObject::connect(menu, &QMenu::aboutToShow, continents,
                     [&k, continents] { continents->setChecked(k.e.CONT == 1); });
    DockCarte* dock = fenetre.panneaux.carte = attacherCarte(fenetre, k);
    QAction* carte = dock->toggleViewAction();
    carte->setText(traduireQt("DockCarte", "&Carte"));
    carte->setObjectName(QStringLiteral("mnuCarte"));
    menu->addAction(carte);
    QObject::connect(carte, &QAction::triggered, dock, [dock](bool coche) {
        if (coche) dock->raise();
    });
}

}  // namespace kestrune
