#pragma once
// The run's markers on one graph of "Mesures": a thin dashed vertical line at each marker's
// time, its first words written beside it at the top of the plot (numbers when they crowd), and
// the full text shown when the pointer comes near the line, anywhere along it.
#include <QFont>
#include <QObject>
#include <QPointF>
#include <QString>
#include <vector>

#include "Enregistreur.h"

class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QValueAxis;

namespace kestrune {

class MarquesGraphique : public QObject {
  public:
    MarquesGraphique(QChart* chart, QChartView* vue, QValueAxis* temps, QValueAxis* valeurs,
                     const QFont& police);

    // The markers, at most `maximum`, on a time axis in units of `secondes` s, lines from bas to
    // haut in the values' unit.
    void poser(const std::vector<Marque>& marques, std::size_t maximum, double secondes,
               double bas, double haut);

    // The labels written on the plot, and the text the pointer shows at a place of the view,
    // "" far from every marker (tests).
    std::vector<QString> etiquettesEcrites() const;
    QString texteAuPointeur(QPointF dansLaVue) const;

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    void placerEtiquettes();
    double abscisse(double t) const;

    QChart* chart_;
    QChartView* vue_;
    QValueAxis* temps_;
    QValueAxis* valeurs_;
    QFont police_;
    std::vector<QLineSeries*> lignes_;
    std::vector<QGraphicsSimpleTextItem*> etiquettes_;
    std::vector<double> temps_marques_;     // in the time axis's unit
    std::vector<std::string> libelles_;
    std::vector<QString> bulles_;
    bool bulleMontree_ = false;
};

}  // namespace kestrune
