#pragma once
// "Résultats": a dock of the main window with the table of runs (one row per run that ends),
// tabbed with "Mesures" when both are docked. Columns can be hidden (the header's context menu),
// rows deleted; "Vider" empties the table; "Exporter CSV…" writes it in either form through the
// program's safe writer; "Copier" puts it on the clipboard as tab-separated text. The table
// outlives "Raz", the cases and the situations opened, and is never saved in a situation.
#include <QAbstractTableModel>
#include <QDockWidget>

#include "Resultats.h"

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

  private:
    void demanderExport();
    void menuColonnes(const QPoint& p);

    Contexte& k_;
    TableResultats table_;
    ModeleResultats* modele_;
    QTableView* vue_;
};

// The dock (hidden) and its entry in the menu "Mesures".
DockResultats* installerResultats(Fenetre& fenetre, Contexte& k);

}  // namespace kestrune
