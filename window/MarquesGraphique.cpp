/*
 * Draws a run's markers on one chart and shows their texts near the pointer. poser creates line
 * series and text items as they are needed and reuses them on later calls, emptying or hiding the
 * extra ones. It fills three index-parallel lists: times on the axis, labels and tooltip texts.
 * placerEtiquettes asks etiquettesMarques for each label's text and row, and runs after poser and
 * whenever the plot area changes. An event filter on the view's viewport turns pointer moves into
 * tooltips built from bulles_.
 */
#include "MarquesGraphique.h"

#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QToolTip>
#include <QValueAxis>
#include <cmath>

#include "EtiquettesMarques.h"

namespace kestrune {

namespace {

constexpr double PROCHE_PX = 8;  // the pointer this near a marker's line shows its text, pixels
const QColor GRIS_MARQUE(90, 90, 90);

}  // namespace

// Parented to the view, so it is destroyed with it. Mouse tracking lets the viewport send moves
// without a button held.
MarquesGraphique::MarquesGraphique(QChart* chart, QChartView* vue, QValueAxis* temps,
                                   QValueAxis* valeurs, const QFont& police)
    : QObject(vue), chart_(chart), vue_(vue), temps_(temps), valeurs_(valeurs), police_(police) {
    // A resize or a new axis range moves the lines in pixels, so the labels are placed again.
    connect(chart_, &QChart::plotAreaChanged, this, [this] { placerEtiquettes(); });
    vue_->viewport()->setMouseTracking(true);
    vue_->viewport()->installEventFilter(this);
}

void MarquesGraphique::poser(const std::vector<Marque>& marques, std::size_t maximum,
                             double secondes, double bas, double haut) {
    // Only the first `maximum` markers are drawn; series already made beyond n are cleared below,
    // not deleted.
    std::size_t n = std::min(marques.size(), maximum);
    while (lignes_.size() < n) {
        auto* ligne = new QLineSeries;
        QPen crayon(GRIS_MARQUE, 1, Qt::DashLine);
        // A cosmetic pen stays one pixel wide whatever the chart's transform.
        crayon.setCosmetic(true);
        ligne->setPen(crayon);
        chart_->addSeries(ligne);
        ligne->attachAxis(temps_);
        ligne->attachAxis(valeurs_);
        // Hidden so the markers do not appear in the chart's legend.
        for (QLegendMarker* m : chart_->legend()->markers(ligne)) m->setVisible(false);
        lignes_.push_back(ligne);
        auto* etiquette = new QGraphicsSimpleTextItem(chart_);
        etiquette->setFont(police_);
        etiquette->setBrush(GRIS_MARQUE.darker(130));
        etiquette->setZValue(20);  // above the curves
        etiquettes_.push_back(etiquette);
    }
    temps_marques_.clear();
    libelles_.clear();
    for (std::size_t i = 0; i < lignes_.size(); ++i) {
        if (i >= n) {
            lignes_[i]->clear();
            continue;
        }
        // Marker time in seconds divided by the axis unit: 120 s with secondes = 60 gives 2.
        double t = marques[i].t / secondes;
        temps_marques_.push_back(t);
        libelles_.push_back(marques[i].libelle);
        lignes_[i]->setName(QString::fromStdString(marques[i].libelle));
        // Two points at the same time from bas to haut make the vertical line.
        lignes_[i]->replace({QPointF(t, bas), QPointF(t, haut)});
    }
    placerEtiquettes();
}

// Where time t (the axis's unit) falls across the chart, pixels.
double MarquesGraphique::abscisse(double t) const {
    // Needs at least one series; callers use it only for times in temps_marques_, which exist only
    // when lines do. All series share the same axes.
    return chart_->mapToPosition(QPointF(t, 0), lignes_.front()).x();
}

// Each label just right of its line, in its row below the plot's top edge.
void MarquesGraphique::placerEtiquettes() {
    QRectF zone = chart_->plotArea();
    std::vector<double> x;
    // Positions relative to the plot's left edge, as etiquettesMarques takes them.
    for (double t : temps_marques_) x.push_back(abscisse(t) - zone.left());
    QFontMetricsF mesure(police_);
    PlaceMarques place;
    place.largeurCaractere = mesure.averageCharWidth();
    std::vector<EtiquetteMarque> places = etiquettesMarques(x, libelles_, place);
    bulles_.clear();
    for (std::size_t i = 0; i < etiquettes_.size(); ++i) {
        QGraphicsSimpleTextItem* e = etiquettes_[i];
        // A label is hidden when it has no place, is not to be written, or the plot has no width.
        bool ecrite = i < places.size() && places[i].ecrite && zone.width() > 0;
        e->setVisible(ecrite);
        if (i < places.size()) bulles_.push_back(QString::fromStdString(places[i].bulle));
        if (!ecrite) continue;
        e->setText(QString::fromStdString(places[i].texte));
        // Two pixels right of the line, rows one font height apart: row 2 sits at top + 1 + 2 ×
        // height.
        e->setPos(zone.left() + x[i] + 2, zone.top() + 1 + places[i].rangee * mesure.height());
    }
}

std::vector<QString> MarquesGraphique::etiquettesEcrites() const {
    std::vector<QString> ecrites;
    for (const QGraphicsSimpleTextItem* e : etiquettes_)
        if (e->isVisible()) ecrites.push_back(e->text());
    return ecrites;
}

// Every marker whose line passes within a few pixels of the pointer, inside the plot.
QString MarquesGraphique::texteAuPointeur(QPointF dansLaVue) const {
    // Pointer taken from view coordinates to scene coordinates to chart coordinates, the same
    // frame as plotArea and mapToPosition.
    QPointF p = chart_->mapFromScene(vue_->mapToScene(dansLaVue.toPoint()));
    // Widened only sideways by PROCHE_PX, so a line on the plot's edge can still be reached from
    // just outside it.
    QRectF zone = chart_->plotArea().adjusted(-PROCHE_PX, 0, PROCHE_PX, 0);
    if (!zone.contains(p)) return {};
    QStringList textes;
    for (std::size_t i = 0; i < temps_marques_.size() && i < bulles_.size(); ++i) {
        double x = abscisse(temps_marques_[i]);
        // Every marker within 8 pixels is listed, one per line, when lines crowd together.
        if (std::abs(x - p.x()) <= PROCHE_PX) textes << bulles_[i];
    }
    return textes.join(QLatin1Char('\n'));
}

bool MarquesGraphique::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::MouseMove) {
        auto* souris = static_cast<QMouseEvent*>(evenement);
        QString texte = texteAuPointeur(souris->position());
        if (!texte.isEmpty()) {
            // The markers' texts as plain text, one per line.
            QString html = texte.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
            QToolTip::showText(souris->globalPosition().toPoint(),
                               QStringLiteral("<p style='white-space:pre'>") + html +
                                   QStringLiteral("</p>"),
                               vue_);
            bulleMontree_ = true;
        } else if (bulleMontree_) {
            QToolTip::hideText();
            bulleMontree_ = false;
        }
    }
    // The event is passed on, not consumed, so the chart view still gets its mouse moves.
    return QObject::eventFilter(objet, evenement);
}

}  // namespace kestrune
