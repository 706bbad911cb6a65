#pragma once
// "Résultats": a dock of the main window with the table of runs (one row per run that ends),
// tabbed with "Mesures" when both are docked. Columns can be hidden (the header's context menu),
// rows deleted; "Vider" empties the table; "Exporter CSV…" writes it in either form through the
// program's safe writer; "Copier" puts it on the clipboard as tab-separated text. The table
// outlives "Raz", the cases and the situations opened, and is never saved in a situation; kept
// in a file (conserverDans), it outlives the session too, until "Vider".
#include <QAbstractTableModel>
#include <QDockWidget>

#include "Resultats.h"

class QLabel;
class QTableView;

namespace kestrune {

class Fenetre;

class ModeleResultats : public QAbstractTableModel {
  public:
    ModeleResultats(const TableResultats& table, QObject* parent);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    void recharger();

  private:
    const TableResultats& table_;
};

class DockResultats : public QDockWidget {
  public:
    DockResultats(Contexte& k, QWidget* parent);
    ~DockResultats() override;

    TableResultats& table() { return table_; }
    QTableView* vue() const { return vue_; }
    // The rows selected go; "Vider"; the clipboard; the CSV file (empty text when written, else
    // the reason).
    void supprimerSelection();
    void vider();
    void copier() const;
    QString ecrireCSV(const QString& chemin, FormeCSV forme) const;
    // The table read from `chemin` when it holds one, then written there again, through the safe
    // writer, after every change; a write that fails is said under the table.
    void conserverDans(const QString& chemin);

  private:
    void demanderExport();
    void menuColonnes(const QPoint& p);
    void conserver();

    Contexte& k_;
    TableResultats table_;
    ModeleResultats* modele_;
    QTableView* vue_;
    QLabel* avertissement_;
    QString fichierConserve_;  // "" while the table is not kept
};

// The dock (hidden) and its entry in the menu "Mesures".
DockResultats* installerResultats(Fenetre& fenetre, Contexte& k);
// The table kept in the user's data folder (the program's, not the tests').
void conserverResultats(Fenetre& fenetre);

}  // namespace kestrune
