#include "FenetreMesures.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFileDialog>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "Apparence.h"
#include "AvertissementEcriture.h"
#include "BandeauLegende.h"
#include "DialogueCSV.h"
#include "EcritureSure.h"
#include "LecturesMesures.h"
#include "OngletsPanneaux.h"
#include "RemarqueMesures.h"
#include "Traduction.h"
#include "Traduire.h"

namespace kestrune {

namespace {

// A readout's name before its value: «Période mesurée :», "Measured period:".
QString avecDeuxPoints(const std::string& libelle) {
    //: A readout's name (%1) before its value.
    return traduireQt("FenetreMesures", "%1 :").arg(QString::fromStdString(libelle));
}

// Points drawn per curve: about one lowest and one highest point per pixel column of the graph.
constexpr std::size_t POINTS_AFFICHES = 800;
// Markers drawn on each graph at most (the CSV has them all).
constexpr std::size_t MARQUES_AFFICHEES = 40;
// Width from which the readouts stand in two columns, pixels.
constexpr int LARGEUR_DEUX_COLONNES = 620;

QString texte(const std::string& s) { return QString::fromStdString(s); }

// The readouts in groups, each under its title: the index of their first line and the title.
struct Groupe {
    std::size_t debut;
    const char* titre;
    int colonne;  // in two columns: 0 left, 1 right
};
const Groupe GROUPES[] = {
    {0, QT_TRANSLATE_NOOP("FenetreMesures", "Orbite du mobile (dernier pas)"), 0},
    {8, QT_TRANSLATE_NOOP("FenetreMesures", "Énergies par kilogramme"), 1},
    {12, QT_TRANSLATE_NOOP("FenetreMesures", "Mesuré pendant le vol"), 1},
};

const Groupe& groupeDe(std::size_t ligne) {
    const Groupe* groupe = &GROUPES[0];
    for (const Groupe& g : GROUPES)
        if (g.debut <= ligne) groupe = &g;
    return *groupe;
}

QLabel* etiquette(const QString& texte, QWidget* parent) {
    auto* l = new QLabel(texte, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

bool memesGraduations(const Axe& a, const Axe& b) {
    if (a.bas != b.bas || a.haut != b.haut || a.graduations.size() != b.graduations.size())
        return false;
    for (std::size_t i = 0; i < a.graduations.size(); ++i)
        if (a.graduations[i].texte != b.graduations[i].texte) return false;
    return true;
}

}  // namespace

void poserGraduations(QValueAxis& cible, const Axe& axe, Axe& actuel) {
    if (memesGraduations(axe, actuel)) return;
    actuel = axe;
    // Fixed graduations while the range changes: an interval left from the old range would
    // otherwise be laid over the new one, with millions of graduations when it grows that much.
    cible.setTickType(QValueAxis::TicksFixed);
    cible.setRange(axe.bas, axe.haut);
    cible.setTickAnchor(axe.bas);
    cible.setTickInterval(axe.pas);
    cible.setTickType(QValueAxis::TicksDynamic);
    // As many decimals as the step needs; the chart writes them the French way (localized).
    cible.setLabelFormat(QStringLiteral("%.%1f").arg(decimalesDuPas(axe.pas)));
}

FenetreMesures::FenetreMesures(const Enregistreur& enregistreur, QWidget* parent)
    : QWidget(parent), enregistreur_(enregistreur) {
    setObjectName(QStringLiteral("Mesures"));
    setWindowTitle(traduireQt("FenetreMesures", "Mesures"));
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(4, 4, 4, 4);
    // The readouts at their full height when the panel is high enough, else they scroll: the
    // graphs keep the height at which they read in full and share what is left.
    auto* defilement = new QScrollArea(this);
    defilement->setObjectName(QStringLiteral("defilementLectures"));
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setWidgetResizable(true);
    defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    defilement->setWidget(creerLectures());
    defilement->setMinimumHeight(60);
    lectures_ = defilement;
    colonne->addWidget(defilement);
    remarque_ = etiquette(QString(), this);  // a simplification of the model behind the figures
    remarque_->setObjectName(QStringLiteral("remarque"));
    remarque_->setWordWrap(true);
    remarque_->hide();
    colonne->addWidget(remarque_);
    colonne->addWidget(creerGraphiques(), 1);
    colonne->addWidget(creerBoutons());
    rafraichir();
}

QWidget* FenetreMesures::creerLectures() {
    auto* panneau = new QWidget(this);
    grilleLectures_ = new QGridLayout(panneau);
    grilleLectures_->setContentsMargins(0, 0, 0, 0);
    grilleLectures_->setHorizontalSpacing(8);
    grilleLectures_->setVerticalSpacing(1);
    std::vector<Lecture> lectures = lecturesMesures(enregistreur_);
    for (const Groupe& g : GROUPES) {
        QLabel* t = etiquette(traduireQt("FenetreMesures", g.titre), panneau);
        t->setStyleSheet(QStringLiteral("font-weight: bold"));
        titres_.push_back(t);
    }
    for (std::size_t i = 0; i < lectures.size(); ++i) {
        QLabel* libelle = etiquette(avecDeuxPoints(lectures[i].libelle), panneau);
        QLabel* valeur = etiquette(QString(), panneau);
        valeur->setObjectName(QStringLiteral("valeur%1").arg(i));
        valeur->setTextInteractionFlags(Qt::TextSelectableByMouse);
        valeur->setWordWrap(true);
        valeur->setAccessibleName(texte(lectures[i].libelle));
        libelles_.push_back(libelle);
        valeurs_.push_back(valeur);
    }
    disposerLectures(1);
    return panneau;
}

// One column of readouts in a narrow panel, two side by side in a wide one.
void FenetreMesures::disposerLectures(int colonnes) {
    if (colonnes == colonnesLectures_) return;
    colonnesLectures_ = colonnes;
    for (QLabel* l : titres_) grilleLectures_->removeWidget(l);
    for (std::size_t i = 0; i < valeurs_.size(); ++i) {
        grilleLectures_->removeWidget(libelles_[i]);
        grilleLectures_->removeWidget(valeurs_[i]);
    }
    int lignes[2] = {0, 0};
    for (std::size_t i = 0; i < valeurs_.size(); ++i) {
        const Groupe& g = groupeDe(i);
        int col = colonnes == 2 ? g.colonne : 0;
        if (g.debut == i)
            grilleLectures_->addWidget(titres_[&g - GROUPES], lignes[col]++, 2 * col, 1, 2);
        int ligne = lignes[col]++;
        grilleLectures_->addWidget(libelles_[i], ligne, 2 * col);
        grilleLectures_->addWidget(valeurs_[i], ligne, 2 * col + 1);
    }
    grilleLectures_->setColumnStretch(1, 1);
    grilleLectures_->setColumnStretch(3, colonnes == 2 ? 1 : 0);
}

QWidget* FenetreMesures::creerGraphiques() {
    graphiques_ = new QWidget(this);
    graphiques_->setObjectName(QStringLiteral("graphiques"));
    auto* colonne = new QVBoxLayout(graphiques_);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(2);
    graphes_[0] = creerGraphique(QT_TRANSLATE_NOOP("FenetreMesures", "Altitude"),
                                 traduireQt("FenetreMesures", "Altitude (km)"),
                                 {{Grandeur::Altitude, traduireQt("FenetreMesures", "Altitude")}});
    graphes_[1] =
        creerGraphique(QT_TRANSLATE_NOOP("FenetreMesures", "Vitesses"),
                       traduireQt("FenetreMesures", "Vitesse (km/s)"),
                       {{Grandeur::VitesseRG, traduireQt("FenetreMesures", "Réf. géocentrique")},
                        {Grandeur::VitesseRT, traduireQt("FenetreMesures", "Réf. terrestre")}});
    // The energies' sign is the escape lesson: their axis always reaches E = 0, and zoomed it
    // stands on the total, so that a total just above 0 shows above the line.
    graphes_[2] =
        creerGraphique(QT_TRANSLATE_NOOP("FenetreMesures", "Énergies par kilogramme"),
                       traduireQt("FenetreMesures", "Énergie (MJ/kg)"),
                       {{Grandeur::Cinetique, traduireQt("FenetreMesures", "Cinétique")},
                        {Grandeur::Potentielle, traduireQt("FenetreMesures", "Potentielle")},
                        {Grandeur::Totale, traduireQt("FenetreMesures", "Totale")}},
                       true);
    graphes_[2].ajusteSur = Grandeur::Totale;
    graphes_[0].avecZero = graphes_[1].avecZero = false;
    for (Graphique& g : graphes_) colonne->addWidget(g.vue, 1);
    return graphiques_;
}

QWidget* FenetreMesures::creerBoutons() {
    auto* rangee = new QWidget(this);
    auto* boutons = new QHBoxLayout(rangee);
    boutons->setContentsMargins(0, 0, 0, 0);
    ajuster_ = new QCheckBox(traduireQt("FenetreMesures", "A&juster aux valeurs"), rangee);
    ajuster_->setObjectName(QStringLiteral("ajusterAuxValeurs"));
    ajuster_->setToolTip(
        traduireQt("FenetreMesures",
                   "Chaque axe resserré sur les valeurs du vol, au lieu de partir de 0 ; "
                   "les énergies sur l'énergie totale et E = 0"));
    connect(ajuster_, &QCheckBox::toggled, this, [this] { rafraichir(); });
    auto* image = new QPushButton(traduireQt("FenetreMesures", "Graphiques (&PNG)…"), rangee);
    image->setObjectName(QStringLiteral("enregistrerImage"));
    image->setToolTip(
        traduireQt("FenetreMesures", "Enregistrer les graphiques et leur légende en image PNG"));
    connect(image, &QPushButton::clicked, this, [this] { demanderImage(); });
    auto* donnees = new QPushButton(traduireQt("FenetreMesures", "&Données (CSV)…"), rangee);
    donnees->setObjectName(QStringLiteral("enregistrerDonnees"));
    donnees->setToolTip(
        traduireQt("FenetreMesures", "Enregistrer les données des graphiques pour un tableur"));
    connect(donnees, &QPushButton::clicked, this, [this] { demanderDonnees(); });
    boutons->addWidget(ajuster_);
    boutons->addStretch(1);
    boutons->addWidget(image);
    boutons->addWidget(donnees);
    return rangee;
}

FenetreMesures::Graphique FenetreMesures::creerGraphique(
    const char* nom, const QString& titre, const std::vector<std::pair<Grandeur, QString>>& courbes,
    bool ligneZero) {
    Graphique g;
    g.chart = new QChart;
    // The program's name of the chart; no title drawn: the axis titles say it all.
    g.chart->setObjectName(QString::fromUtf8(nom));
    g.chart->setAnimationOptions(QChart::NoAnimation);
    g.chart->legend()->setVisible(courbes.size() > 1);
    g.chart->legend()->setAlignment(Qt::AlignTop);
    g.chart->setMargins(QMargins(2, 2, 2, 2));
    g.chart->setLocalizeNumbers(true);  // "35 000", "0,5"; in English "35,000", "0.5"
    g.chart->setLocale(pointDecimal() ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                      : QLocale(QLocale::French, QLocale::France));
    g.chart->setBackgroundRoundness(0);
    g.chart->layout()->setContentsMargins(0, 0, 0, 0);
    g.temps = new QValueAxis;
    g.valeurs = new QValueAxis;
    QFont petite = font();
    petite.setPointSizeF(std::max(7.0, 0.9 * petite.pointSizeF()));
    g.chart->legend()->setFont(petite);
    for (QValueAxis* axe : {g.temps, g.valeurs}) {
        axe->setTitleFont(petite);
        axe->setLabelsFont(petite);
    }
    g.temps->setTitleText(traduireQt("FenetreMesures", "Temps (s)"));
    g.valeurs->setTitleText(titre);
    g.chart->addAxis(g.temps, Qt::AlignBottom);
    g.chart->addAxis(g.valeurs, Qt::AlignLeft);
    if (ligneZero) tracerZero(g);  // first, so that every curve is drawn over it
    for (const auto& [grandeur, libelle] : courbes) {
        auto* serie = new QLineSeries;
        serie->setName(libelle);
        g.chart->addSeries(serie);
        // One-pixel lines: the raster engine draws them directly, where it would stroke the
        // theme's two-pixel lines point by point (most of the cost of a refresh).
        QPen crayon = serie->pen();
        crayon.setWidth(grandeur == Grandeur::Totale ? 2 : 1);  // the total over E = 0
        crayon.setCosmetic(true);
        serie->setPen(crayon);
        serie->attachAxis(g.temps);
        serie->attachAxis(g.valeurs);
        g.courbes.emplace_back(grandeur, serie);
    }
    g.vue = new QChartView(g.chart, graphiques_);
    g.vue->setRenderHint(QPainter::Antialiasing, false);
    g.marques = new MarquesGraphique(g.chart, g.vue, g.temps, g.valeurs, petite);
    donnerHauteurMinimale(g, petite);
    g.vue->setAccessibleName(traduireQt("FenetreMesures", nom));
    return g;
}

// The value axis's title stands along the plot's height: the graph is never made lower than what
// it needs in full, with the legend, the time axis and its title, in the font `petite`.
void FenetreMesures::donnerHauteurMinimale(Graphique& g, const QFont& petite) {
    QFontMetrics mesure(petite);
    int legende = g.chart->legend()->isVisible() ? mesure.height() * 11 / 5 : 0;
    int hauteur =
        mesure.horizontalAdvance(g.valeurs->titleText()) + legende + mesure.height() * 18 / 5 + 24;
    g.vue->setMinimumSize(280, hauteur);
    // Room on the right for half the time axis's last label, which the chart would cut.
    g.chart->setMargins(QMargins(2, 2, 2 + mesure.horizontalAdvance(QStringLiteral("00")), 2));
}

void FenetreMesures::allure(Allure a) {
    if (a == allure_) return;
    allure_ = a;
    agrandirTexte(*this, a == Allure::Projecteur ? AGRANDISSEMENT_PROJECTEUR : 1);
    QFont petite = font();
    petite.setPointSizeF(std::max(7.0, 0.9 * petite.pointSizeF()));
    for (Graphique& g : graphes_) {
        g.chart->legend()->setFont(petite);
        for (QValueAxis* axe : {g.temps, g.valeurs}) {
            axe->setTitleFont(petite);
            axe->setLabelsFont(petite);
        }
        for (auto& [grandeur, serie] : g.courbes) {
            QPen crayon = serie->pen();
            crayon.setWidth(plumeAllure(a, grandeur == Grandeur::Totale ? 2 : 1));
            serie->setPen(crayon);
        }
        if (g.zero) {
            QPen crayon = g.zero->pen();
            crayon.setWidth(plumeAllure(a, 1));
            g.zero->setPen(crayon);
        }
        donnerHauteurMinimale(g, petite);
    }
    // The readouts' rows are higher now: laid out again for the room they have.
    disposerLectures(width() >= LARGEUR_DEUX_COLONNES ? 2 : 1);
    lectures_->setMaximumHeight(lectures_->widget()->sizeHint().height() + 2);
    updateGeometry();
}

// The line E = 0, under the curves, across the whole time axis.
void FenetreMesures::tracerZero(Graphique& g) {
    g.zero = new QLineSeries;
    g.zero->setName(QStringLiteral("E = 0"));
    QPen crayon(Qt::black, 1);
    crayon.setCosmetic(true);
    g.zero->setPen(crayon);
    g.chart->addSeries(g.zero);
    g.zero->attachAxis(g.temps);
    g.zero->attachAxis(g.valeurs);
}

void FenetreMesures::tracer(Graphique& g, const AxeTemps& temps) {
    bool ajuste = ajuster_ && ajuster_->isChecked();
    double bas = INFINITY, haut = -INFINITY;
    for (auto& [grandeur, serie] : g.courbes) {
        const SerieDecimee& s = enregistreur_.serie(grandeur);
        std::vector<PointSerie> points = reduire(s.points(), POINTS_AFFICHES);
        QList<QPointF> liste;
        liste.reserve(static_cast<qsizetype>(points.size()));
        for (const PointSerie& p : points) liste.append(QPointF(p.t / temps.secondes, p.v));
        serie->replace(liste);
        if (points.empty() || (ajuste && g.ajusteSur && grandeur != *g.ajusteSur)) continue;
        bas = std::min(bas, s.minimum());
        haut = std::max(haut, s.maximum());
    }
    if (!(bas <= haut)) bas = 0, haut = 1;
    poserGraduations(*g.valeurs, axeDesValeurs(bas, haut, g.avecZero || !ajuste), g.axeValeurs);
    poserGraduations(*g.temps, temps.axe, g.axeTemps);
    if (g.zero) g.zero->replace({QPointF(temps.axe.bas, 0), QPointF(temps.axe.haut, 0)});
    g.marques->poser(enregistreur_.marques(), MARQUES_AFFICHEES, temps.secondes, g.axeValeurs.bas,
                     g.axeValeurs.haut);
}

void FenetreMesures::rafraichir(bool graphiques) {
    ++rafraichissements_;
    std::vector<Lecture> lectures = lecturesMesures(enregistreur_);
    for (std::size_t i = 0; i < lectures.size() && i < valeurs_.size(); ++i) {
        QString v = texte(lectures[i].valeur), l = avecDeuxPoints(lectures[i].libelle);
        if (valeurs_[i]->text() != v) valeurs_[i]->setText(v);
        if (libelles_[i]->text() != l) libelles_[i]->setText(l);
    }
    QString remarque = texte(remarqueMesures(figuresRemarque(enregistreur_)));
    if (remarque_->text() != remarque) remarque_->setText(remarque);
    remarque_->setVisible(!remarque.isEmpty());
    if (!graphiques) return;
    AxeTemps temps = axeDuTemps(enregistreur_.vide() ? 0 : enregistreur_.dernier().t);
    for (Graphique& g : graphes_) {
        QString titre = texte(temps.titre);
        if (g.temps->titleText() != titre) g.temps->setTitleText(titre);
        tracer(g, temps);
    }
}

void FenetreMesures::ajusterAuxValeurs(bool oui) { ajuster_->setChecked(oui); }

QString FenetreMesures::valeur(int ligne) const { return valeurs_.at(ligne)->text(); }
QString FenetreMesures::libelle(int ligne) const { return libelles_.at(ligne)->text(); }
QString FenetreMesures::remarque() const { return remarque_->text(); }

std::vector<QChartView*> FenetreMesures::vues() const {
    std::vector<QChartView*> v;
    for (const Graphique& g : graphes_) v.push_back(g.vue);
    return v;
}

// Échap is the main window's shortcut for "Stop": inside the panel it closes the panel, and a
// second Échap, back in the main window, stops the run.
bool FenetreMesures::event(QEvent* evenement) {
    return (fermer && prendreEchap(evenement)) || QWidget::event(evenement);
}

void FenetreMesures::keyPressEvent(QKeyEvent* evenement) {
    if (evenement->key() == Qt::Key_Escape && evenement->modifiers() == Qt::NoModifier && fermer) {
        fermer();
        return;
    }
    QWidget::keyPressEvent(evenement);
}

void FenetreMesures::resizeEvent(QResizeEvent* evenement) {
    disposerLectures(width() >= LARGEUR_DEUX_COLONNES ? 2 : 1);
    // As high as the readouts need, or what the graphs leave.
    int voulue = lectures_->widget()->sizeHint().height() + 2;
    if (lectures_->maximumHeight() != voulue) lectures_->setMaximumHeight(voulue);
    QWidget::resizeEvent(evenement);
}

void FenetreMesures::showEvent(QShowEvent* evenement) {
    rafraichir();  // nothing is drawn while the panel is closed
    QWidget::showEvent(evenement);
}

// The graphs exported at a printable size whatever the panel's (the caption below them): laid
// out again at that size for the picture, then given back their place before anything is drawn.
constexpr QSize TAILLE_EXPORT(1600, 1200);

QImage FenetreMesures::imageDesGraphiques() {
    QSize place = graphiques_->size();
    auto disposer = [this](QSize taille) {
        graphiques_->resize(taille);
        if (graphiques_->layout()) graphiques_->layout()->activate();
    };
    disposer(TAILLE_EXPORT);
    QImage image = graphiques_->grab().toImage();
    disposer(place);
    return legende ? avecLegende(image, legende()) : image;
}

// Both files are written whole or not at all, never over a device or a folder (ecrireFichier).
bool FenetreMesures::enregistrerImage(const QString& fichier) {
    rafraichir();
    erreurEcriture_ = ecrireImagePng(fichier, imageDesGraphiques());
    return erreurEcriture_.isEmpty();
}

bool FenetreMesures::enregistrerDonnees(const QString& fichier, FormeCSV forme) {
    erreurEcriture_ =
        ecrireFichier(fichier, QByteArray::fromStdString(csvSeries(enregistreur_, forme)));
    return erreurEcriture_.isEmpty();
}

void FenetreMesures::demanderImage() {
    QString fichier = QFileDialog::getSaveFileName(
        this, traduireQt("FenetreMesures", "Enregistrer les graphiques"),
        traduireQt("FenetreMesures", "mesures.png"),
        traduireQt("FenetreMesures", "Images PNG (*.png)"));
    if (fichier.isEmpty()) return;
    if (!enregistrerImage(fichier))
        avertirEchecEcriture(this, traduireQt("FenetreMesures", "Mesures"), erreurEcriture_);
}

void FenetreMesures::demanderDonnees() {
    auto choix = demanderFichierCSV(this, traduireQt("FenetreMesures", "Enregistrer les données"),
                                    traduireQt("FenetreMesures", "mesures.csv"));
    if (!choix) return;
    if (!enregistrerDonnees(choix->chemin, choix->forme))
        avertirEchecEcriture(this, traduireQt("FenetreMesures", "Mesures"), erreurEcriture_);
}

}  // namespace kestrune
