#pragma once
// The window "Mesures": beside the main window, not modal. The orbit's figures and the measured
// extremes and period as labelled readouts, three graphs against the run time (altitude; speeds
// in both frames; kinetic, potential and total energies), and the saving of the graphs as a PNG
// picture and of their data as CSV. It only reads the record (Enregistreur); it is refreshed
// from outside (SuiviMesures) and closing it never touches a run.
#include <QString>
#include <QWidget>
#include <array>

#include "Enregistreur.h"

class QChart;
class QLabel;
class QLineSeries;
class QValueAxis;

namespace kestrune {

class FenetreMesures : public QWidget {
  public:
    FenetreMesures(const Enregistreur& enregistreur, QWidget* parent);

    // Readouts, and graphs unless told otherwise, from the record as it is now.
    void rafraichir(bool graphiques = true);
    long rafraichissements() const { return rafraichissements_; }

    // The three graphs as one PNG picture; the CSV of the series (a point as decimal separator).
    // false when the file could not be written.
    bool enregistrerImage(const QString& fichier);
    bool enregistrerDonnees(const QString& fichier);
    const QString& erreurEcriture() const { return erreurEcriture_; }  // of the last one refused
    QImage imageDesGraphiques();

    // The text a readout shows (tests).
    QString valeur(int ligne) const;

  protected:
    void showEvent(QShowEvent* evenement) override;

  private:
    QString erreurEcriture_;
    struct Graphique {
        QChart* chart = nullptr;
        QValueAxis* temps = nullptr;
        QValueAxis* valeurs = nullptr;
        std::vector<std::pair<Grandeur, QLineSeries*>> courbes;
    };
    QWidget* creerLectures();
    QWidget* creerGraphiques();
    Graphique creerGraphique(const QString& titre, const QString& axe,
                             const std::vector<std::pair<Grandeur, QString>>& courbes);
    void tracer(Graphique& g, double echelleTemps);
    void demanderImage();
    void demanderDonnees();

    const Enregistreur& enregistreur_;
    std::vector<QLabel*> valeurs_;
    QWidget* graphiques_ = nullptr;
    std::array<Graphique, 3> graphes_;
    long rafraichissements_ = 0;
};

}  // namespace kestrune
