#pragma once
// The panel "Mesures": the orbit's figures and the measured extremes and period as labelled
// readouts, three graphs against the run time (altitude; speeds in both frames; kinetic,
// potential and total energies) with the run's speed changes and messages marked, and the saving
// of the graphs as a captioned PNG picture and of their data as CSV. It only reads the record
// (Enregistreur); it is refreshed from outside (SuiviMesures) and closing it never touches a run.
// It lays itself out to the room it is given: the graphs share the height left by the readouts,
// never below the height at which their titles read in full; below that, it scrolls.
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Allure.h"
#include "Enregistreur.h"
#include "FormeCSV.h"
#include "Graduation.h"
#include "MarquesGraphique.h"

class QChart;
class QChartView;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineSeries;
class QScrollArea;
class QValueAxis;

namespace kestrune {

class FenetreMesures : public QWidget {
  public:
    FenetreMesures(const Enregistreur& enregistreur, QWidget* parent);

    // Readouts, and graphs unless told otherwise, from the record as it is now.
    void rafraichir(bool graphiques = true);
    long rafraichissements() const { return rafraichissements_; }

    // Échap inside the panel: what closes it.
    std::function<void()> fermer;
    // The caption of the saved graphs (the case, the conditions, the run time).
    std::function<std::vector<std::string>()> legende;

    // The three graphs as one PNG picture with its caption; the CSV of the series in the form
    // given. false when the file could not be written.
    bool enregistrerImage(const QString& fichier);
    bool enregistrerDonnees(const QString& fichier, FormeCSV forme = CSV_TABLEUR);
    const QString& erreurEcriture() const { return erreurEcriture_; }  // of the last one refused
    QImage imageDesGraphiques();

    // Projector mode: the panel's text larger, the curves wider; Document gives them back.
    void allure(Allure a);

    // "Ajuster aux valeurs": each axis zoomed to its data rather than from 0.
    void ajusterAuxValeurs(bool oui);

    // The text a readout shows, and its label (tests).
    QString valeur(int ligne) const;
    QString libelle(int ligne) const;
    std::vector<QChartView*> vues() const;
    // The remark under the readouts, "" when there is none (tests).
    QString remarque() const;
    // The markers' labels written on the energies' graph, the text near a marker (tests).
    const MarquesGraphique& marquesEnergies() const { return *graphes_[2].marques; }

  protected:
    bool event(QEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;

  private:
    QString erreurEcriture_;
    struct Graphique {
        QChart* chart = nullptr;
        QChartView* vue = nullptr;
        QValueAxis* temps = nullptr;
        QValueAxis* valeurs = nullptr;
        bool avecZero = true;         // the axis reaches 0 even when zoomed (the energies)
        QLineSeries* zero = nullptr;  // the line E = 0, drawn under the curves
        // Zoomed on this curve alone (with 0) when "Ajuster aux valeurs" is ticked; else on all.
        std::optional<Grandeur> ajusteSur;
        std::vector<std::pair<Grandeur, QLineSeries*>> courbes;
        MarquesGraphique* marques = nullptr;
        Axe axeValeurs, axeTemps;           // as last put on the axes
    };
    QWidget* creerLectures();
    QWidget* creerGraphiques();
    QWidget* creerBoutons();
    void disposerLectures(int colonnes);
    Graphique creerGraphique(const char* nom, const QString& titre,
                             const std::vector<std::pair<Grandeur, QString>>& courbes,
                             bool ligneZero = false);
    void tracerZero(Graphique& g);
    void donnerHauteurMinimale(Graphique& g, const QFont& petite);
    void tracer(Graphique& g, const AxeTemps& temps);
    void demanderImage();
    void demanderDonnees();

    const Enregistreur& enregistreur_;
    QScrollArea* lectures_ = nullptr;
    QGridLayout* grilleLectures_ = nullptr;
    std::vector<QLabel*> libelles_, valeurs_, titres_;
    int colonnesLectures_ = 0;
    QLabel* remarque_ = nullptr;
    QWidget* graphiques_ = nullptr;
    QCheckBox* ajuster_ = nullptr;
    std::array<Graphique, 3> graphes_;
    Allure allure_ = Allure::Document;
    long rafraichissements_ = 0;
};

// Puts the range and graduations of `axe` on a chart's axis; nothing is done when they are
// those already there (`actuel`).
void poserGraduations(QValueAxis& cible, const Axe& axe, Axe& actuel);

}  // namespace kestrune
