#include "FenetreMesures.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "FichierSituation.h"
#include "LecturesMesures.h"

namespace kestrune {

namespace {

// The unit of the time axis, after the length of the run.
struct UniteTemps {
    double secondes;  // seconds per unit
    const char* titre;
};

// Points drawn per curve: about one lowest and one highest point per pixel column of the graph.
constexpr std::size_t POINTS_AFFICHES = 800;

UniteTemps uniteTemps(double duree) {
    if (duree <= 2 * 3600) return {1, "Temps (s)"};
    if (duree <= 3 * 86400) return {3600, "Temps (h)"};
    return {86400, "Temps (J)"};
}

QString texte(const std::string& s) { return QString::fromStdString(s); }

// The range [bas, haut] on an axis, graduated every 1, 2 or 5 times a power of ten, about five
// graduations in all, anchored at 0; the range itself is kept as it is. The axis goes through
// fixed graduations while its range changes: an interval left from the old range would otherwise
// be laid over the new one, with millions of graduations when the range grows by that much.
void graduer(QValueAxis& axe, double bas, double haut) {
    if (!std::isfinite(bas) || !std::isfinite(haut) || !(haut > bas)) return;
    double brut = (haut - bas) / 5;
    double puissance = std::pow(10.0, std::floor(std::log10(brut)));
    double pas = puissance;
    for (double facteur : {2.0, 5.0, 10.0})
        if (pas < brut) pas = facteur * puissance;
    axe.setTickType(QValueAxis::TicksFixed);
    axe.setRange(bas, haut);
    axe.setTickAnchor(0);
    axe.setTickInterval(pas);
    axe.setTickType(QValueAxis::TicksDynamic);
}

}  // namespace

FenetreMesures::FenetreMesures(const Enregistreur& enregistreur, QWidget* parent)
    // A tool window: it stays above the main window, which is maximised.
    : QWidget(parent, Qt::Tool), enregistreur_(enregistreur) {
    setObjectName(QStringLiteral("Mesures"));
    setWindowTitle(QStringLiteral("Mesures"));
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(creerLectures());
    colonne->addWidget(creerGraphiques(), 1);
    auto* boutons = new QHBoxLayout;
    auto* image = new QPushButton(QStringLiteral("Enregistrer les graphiques (PNG)…"), this);
    image->setObjectName(QStringLiteral("enregistrerImage"));
    connect(image, &QPushButton::clicked, this, [this] { demanderImage(); });
    auto* donnees = new QPushButton(QStringLiteral("Enregistrer les données (CSV)…"), this);
    donnees->setObjectName(QStringLiteral("enregistrerDonnees"));
    connect(donnees, &QPushButton::clicked, this, [this] { demanderDonnees(); });
    boutons->addWidget(image);
    boutons->addWidget(donnees);
    colonne->addLayout(boutons);
    resize(740, 900);
    rafraichir();
}

namespace {

// The readouts in groups, each under its title: the index of their first line and the title.
struct Groupe {
    std::size_t debut;
    const char* titre;
    int colonne;  // 0 left, 1 right
};
const Groupe GROUPES[] = {
    {0, "Orbite du mobile (dernier pas)", 0},
    {7, "Énergies par kilogramme", 1},
    {11, "Mesuré pendant le vol", 1},
};

QLabel* titre(const char* texte, QWidget* parent) {
    auto* l = new QLabel(QString::fromUtf8(texte), parent);
    l->setStyleSheet(QStringLiteral("font-weight: bold"));
    return l;
}

}  // namespace

QWidget* FenetreMesures::creerLectures() {
    auto* panneau = new QWidget(this);
    auto* grille = new QGridLayout(panneau);
    grille->setContentsMargins(0, 0, 0, 0);
    grille->setHorizontalSpacing(8);
    grille->setVerticalSpacing(2);
    std::vector<Lecture> lectures = lecturesMesures(enregistreur_);
    int lignes[2] = {0, 0};  // next free line of each column
    for (std::size_t i = 0; i < lectures.size(); ++i) {
        const Groupe* groupe = nullptr;
        for (const Groupe& g : GROUPES)
            if (g.debut <= i) groupe = &g;
        int c = 2 * groupe->colonne;
        if (groupe->debut == i)
            grille->addWidget(titre(groupe->titre, panneau), lignes[groupe->colonne]++, c, 1, 2);
        auto* libelle = new QLabel(texte(lectures[i].libelle + " :"), panneau);
        auto* valeur = new QLabel(panneau);
        valeur->setObjectName(QStringLiteral("valeur%1").arg(i));
        valeur->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A long value never widens the window beyond its place beside the main one.
        valeur->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        valeur->setMinimumWidth(110);
        valeur->setAccessibleName(libelle->text());
        int ligne = lignes[groupe->colonne]++;
        grille->addWidget(libelle, ligne, c);
        grille->addWidget(valeur, ligne, c + 1);
        valeurs_.push_back(valeur);
    }
    grille->setColumnStretch(1, 1);
    grille->setColumnStretch(3, 1);
    return panneau;
}

QWidget* FenetreMesures::creerGraphiques() {
    graphiques_ = new QWidget(this);
    graphiques_->setObjectName(QStringLiteral("graphiques"));
    auto* colonne = new QVBoxLayout(graphiques_);
    colonne->setContentsMargins(0, 0, 0, 0);
    graphes_[0] = creerGraphique(QStringLiteral("Altitude"), QStringLiteral("Altitude (km)"),
                                 {{Grandeur::Altitude, QStringLiteral("Altitude")}});
    graphes_[1] = creerGraphique(QStringLiteral("Vitesses"), QStringLiteral("Vitesse (km/s)"),
                                 {{Grandeur::VitesseRG, QStringLiteral("Réf. géocentrique")},
                                  {Grandeur::VitesseRT, QStringLiteral("Réf. terrestre")}});
    graphes_[2] =
        creerGraphique(QStringLiteral("Énergies par kilogramme"), QStringLiteral("Énergie (MJ/kg)"),
                       {{Grandeur::Cinetique, QStringLiteral("Cinétique")},
                        {Grandeur::Potentielle, QStringLiteral("Potentielle")},
                        {Grandeur::Totale, QStringLiteral("Totale")}});
    for (Graphique& g : graphes_) {
        auto* vue = new QChartView(g.chart, graphiques_);
        vue->setRenderHint(QPainter::Antialiasing, false);
        vue->setMinimumSize(400, 180);
        colonne->addWidget(vue);
    }
    return graphiques_;
}

FenetreMesures::Graphique FenetreMesures::creerGraphique(
    const QString& titre, const QString& axe,
    const std::vector<std::pair<Grandeur, QString>>& courbes) {
    Graphique g;
    g.chart = new QChart;
    g.chart->setObjectName(titre);  // no title drawn: the axis titles say it all
    g.chart->setAnimationOptions(QChart::NoAnimation);
    g.chart->legend()->setVisible(courbes.size() > 1);
    g.chart->legend()->setAlignment(Qt::AlignTop);
    g.chart->setMargins(QMargins(4, 4, 4, 4));
    g.temps = new QValueAxis;
    g.temps->setTitleText(QStringLiteral("Temps (s)"));
    g.temps->setLabelFormat(QStringLiteral("%.6g"));
    QFont police = g.temps->titleFont();
    police.setBold(false);
    g.temps->setTitleFont(police);
    g.valeurs = new QValueAxis;
    g.valeurs->setTitleText(axe);
    g.valeurs->setLabelFormat(QStringLiteral("%.6g"));
    g.valeurs->setTitleFont(police);
    g.chart->addAxis(g.temps, Qt::AlignBottom);
    g.chart->addAxis(g.valeurs, Qt::AlignLeft);
    for (const auto& [grandeur, nom] : courbes) {
        auto* serie = new QLineSeries;
        serie->setName(nom);
        g.chart->addSeries(serie);
        // One-pixel lines: the raster engine draws them directly, where it would stroke the
        // theme's two-pixel lines point by point (most of the cost of a refresh).
        QPen crayon = serie->pen();
        crayon.setWidth(1);
        crayon.setCosmetic(true);
        serie->setPen(crayon);
        serie->attachAxis(g.temps);
        serie->attachAxis(g.valeurs);
        g.courbes.emplace_back(grandeur, serie);
    }
    return g;
}

void FenetreMesures::tracer(Graphique& g, double echelleTemps) {
    double bas = INFINITY, haut = -INFINITY, fin = 0;
    for (auto& [grandeur, serie] : g.courbes) {
        const SerieDecimee& s = enregistreur_.serie(grandeur);
        std::vector<PointSerie> points = reduire(s.points(), POINTS_AFFICHES);
        QList<QPointF> liste;
        liste.reserve(static_cast<qsizetype>(points.size()));
        for (const PointSerie& p : points) liste.append(QPointF(p.t / echelleTemps, p.v));
        serie->replace(liste);
        if (points.empty()) continue;
        bas = std::min(bas, s.minimum());
        haut = std::max(haut, s.maximum());
        fin = std::max(fin, points.back().t / echelleTemps);
    }
    if (!(bas <= haut)) bas = 0, haut = 1;
    double marge = (haut - bas) * 0.05;
    if (marge == 0) marge = std::max(1e-3, std::fabs(haut) * 0.01);
    graduer(*g.valeurs, bas - marge, haut + marge);
    graduer(*g.temps, 0, fin > 0 ? fin : 1);
}

void FenetreMesures::rafraichir(bool graphiques) {
    ++rafraichissements_;
    std::vector<Lecture> lectures = lecturesMesures(enregistreur_);
    for (std::size_t i = 0; i < lectures.size() && i < valeurs_.size(); ++i) {
        QString v = texte(lectures[i].valeur);
        if (valeurs_[i]->text() != v) valeurs_[i]->setText(v);
    }
    if (!graphiques) return;
    UniteTemps unite = uniteTemps(enregistreur_.vide() ? 0 : enregistreur_.dernier().t);
    QString titre = QString::fromUtf8(unite.titre);
    for (Graphique& g : graphes_) {
        if (g.temps->titleText() != titre) g.temps->setTitleText(titre);
        tracer(g, unite.secondes);
    }
}

QString FenetreMesures::valeur(int ligne) const { return valeurs_.at(ligne)->text(); }

void FenetreMesures::showEvent(QShowEvent* evenement) {
    rafraichir();  // nothing is drawn while the window is closed
    QWidget::showEvent(evenement);
}

QImage FenetreMesures::imageDesGraphiques() { return graphiques_->grab().toImage(); }

// Both files are written whole or not at all, never over a device or a folder (ecrireFichier).
bool FenetreMesures::enregistrerImage(const QString& fichier) {
    rafraichir();
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    erreurEcriture_ = imageDesGraphiques().save(&tampon, "PNG")
                          ? ecrireFichier(fichier, png)
                          : QStringLiteral("L'image des graphiques n'a pas pu être préparée.");
    return erreurEcriture_.isEmpty();
}

bool FenetreMesures::enregistrerDonnees(const QString& fichier) {
    erreurEcriture_ = ecrireFichier(fichier, QByteArray::fromStdString(csvSeries(enregistreur_)));
    return erreurEcriture_.isEmpty();
}

namespace {

// The writer's message, the file's name in it shown as it is, never as markup.
void avertir(QWidget* parent, const QString& texte) {
    QMessageBox boite(QMessageBox::Warning, QStringLiteral("Mesures"), texte, QMessageBox::Ok,
                      parent);
    boite.setTextFormat(Qt::PlainText);
    boite.exec();
}

}  // namespace

void FenetreMesures::demanderImage() {
    QString fichier = QFileDialog::getSaveFileName(
        this, QStringLiteral("Enregistrer les graphiques"), QStringLiteral("mesures.png"),
        QStringLiteral("Images PNG (*.png)"));
    if (fichier.isEmpty()) return;
    if (!enregistrerImage(fichier)) avertir(this, erreurEcriture_);
}

void FenetreMesures::demanderDonnees() {
    QString fichier = QFileDialog::getSaveFileName(this, QStringLiteral("Enregistrer les données"),
                                                   QStringLiteral("mesures.csv"),
                                                   QStringLiteral("Fichiers CSV (*.csv)"));
    if (fichier.isEmpty()) return;
    if (!enregistrerDonnees(fichier)) avertir(this, erreurEcriture_);
}

}  // namespace kestrune
