/*
 * The "Résultats" dock keeps its own TableResultats and shows it through a Qt table model that
 * reads the table by reference. The table is registered as an observer of the context. Each change
 * it reports, and each deletion or emptying done here, resets the model and then rewrites the kept
 * file when one is set. conserverDans must run before anything is kept: it reads the file and
 * keeps its path, or drops keeping for the session when the file is not recognised whole. Copy and
 * CSV export format the current rows through the Resultats functions.
 */
#include "DockResultats.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "AvertissementEcriture.h"
#include "DialogueCSV.h"
#include "EcritureSure.h"
#include "Fenetre.h"
#include "Mesures.h"
#include "OngletsPanneaux.h"
#include "TableConservee.h"
#include "Traduction.h"

namespace kestrune {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ModeleResultats::ModeleResultats(const TableResultats& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

int ModeleResultats::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invisible root has rows, so a valid parent gets none.
    return parent.isValid() ? 0 : static_cast<int>(table_.lignes().size());
}

int ModeleResultats::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : nombreColonnesResultats();
}

QVariant ModeleResultats::data(const QModelIndex& index, int role) const {
    // rowCount() here takes the default root index, so a row past the table's end (after a
    // deletion) gives an empty value.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::TextAlignmentRole) {  // figures to the right, texts to the left
        // Columns 1, 8 and 10 are aligned left; every other column is aligned right.
        bool texte = index.column() == 1 || index.column() == 8 || index.column() == 10;
        return QVariant::fromValue((texte ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) return {};
    // The whole row is formatted on each cell request, and only the asked column is used.
    std::vector<std::string> champs = champsAffiches(table_.lignes()[index.row()]);
    return q(champs[index.column()]);  // shown as plain text
}

QVariant ModeleResultats::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole || o != Qt::Horizontal) return {};
    return q(colonnesResultats()[section]);
}

// The model holds no copy of the rows, so a reset with nothing in between makes every view ask
// again for the table's current rows.
void ModeleResultats::recharger() {
    beginResetModel();
    endResetModel();
}

DockResultats::DockResultats(Contexte& k, QWidget* parent)
    : QDockWidget(traduireQt("DockResultats", "Résultats"), parent), k_(k) {
    setObjectName(QStringLiteral("dockResultats"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    auto* contenu = new QWidget(this);
    auto* colonne = new QVBoxLayout(contenu);
    modele_ = new ModeleResultats(table_, this);
    vue_ = new QTableView(contenu);
    vue_->setObjectName(QStringLiteral("tableResultats"));
    vue_->setModel(modele_);
    vue_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Each cell on one line, its column as wide as its widest figure: an exponent is never cut
    // off. A lesson's columns come first; the last one takes what is left of the panel's width.
    vue_->setWordWrap(false);
    vue_->setTextElideMode(Qt::ElideNone);
    QHeaderView* entete = vue_->horizontalHeader();
    entete->setSectionResizeMode(QHeaderView::ResizeToContents);
    entete->setStretchLastSection(true);
    // Each move shifts the visual places of the others, so the current visual index is looked up
    // each time. For an order {3, 0}, column 3 goes to place 0, then column 0 to place 1.
    const std::vector<int>& ordre = ordreAffichage();
    for (int place = 0; place < static_cast<int>(ordre.size()); ++place)
        entete->moveSection(entete->visualIndex(ordre[place]), place);
    vue_->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(vue_->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { menuColonnes(p); });
    colonne->addWidget(vue_);
    auto* boutons = new QHBoxLayout;
    // Used only in the constructor: it captures the layout and the content widget by reference.
    auto bouton = [&](const QString& texte, const char* nom, auto action) {
        auto* b = new QPushButton(texte, contenu);
        b->setObjectName(QString::fromLatin1(nom));
        connect(b, &QPushButton::clicked, this, action);
        boutons->addWidget(b);
    };
    bouton(traduireQt("DockResultats", "&Supprimer"), "btnSupprimerResultats",
           [this] { supprimerSelection(); });
    bouton(traduireQt("DockResultats", "&Vider"), "btnViderResultats", [this] { vider(); });
    bouton(traduireQt("DockResultats", "E&xporter CSV…"), "btnExporterResultats",
           [this] { demanderExport(); });
    bouton(traduireQt("DockResultats", "C&opier"), "btnCopierResultats", [this] { copier(); });
    colonne->addLayout(boutons);
    avertissement_ = new QLabel(contenu);
    avertissement_->setObjectName(QStringLiteral("avertissementResultats"));
    avertissement_->setTextFormat(Qt::PlainText);
    avertissement_->setWordWrap(true);
    avertissement_->hide();
    colonne->addWidget(avertissement_);
    setWidget(defilable(contenu));
    // Changes the table reports itself (a run's row, for example) reset the view and rewrite the
    // kept file, as the buttons do.
    table_.aChange = [this] {
        modele_->recharger();
        conserver();
    };
    // The destructor removes this registration, so the context does not reach the table after the
    // dock is gone.
    k_.ajouterObservateur(&table_);
}

DockResultats::~DockResultats() { k_.retirerObservateur(&table_); }

void DockResultats::supprimerSelection() {
    std::vector<int> lignes;
    for (const QModelIndex& i : vue_->selectionModel()->selectedRows()) lignes.push_back(i.row());
    // Deleting from the highest row down keeps the lower indices valid: for rows 2 and 5, removing
    // 5 first leaves row 2 where it was.
    std::sort(lignes.rbegin(), lignes.rend());
    for (int l : lignes) table_.supprimer(static_cast<std::size_t>(l));
    modele_->recharger();
    // Nothing selected means nothing changed, so the file is not written.
    if (!lignes.empty()) conserver();
}

void DockResultats::vider() {
    table_.vider();
    modele_->recharger();
    conserver();
}

void DockResultats::conserverDans(const QString& chemin) {
    fichierConserve_ = chemin;
    QFile f(chemin);
    // A kept table is a few hundred bytes a row; a larger file is not the program's.
    constexpr qint64 TAILLE_MAX = 8 << 20;
    // With no file yet, the path stays set and the first change creates the file.
    if (!f.exists()) return;
    TableRelue lue;
    // A file that cannot be opened or is over the limit is not parsed, and `lue` keeps its
    // default.
    if (f.open(QIODevice::ReadOnly) && f.size() <= TAILLE_MAX)
        lue = lireTableConservee(f.read(TAILLE_MAX).toStdString());
    if (lue.reconnue && lue.lignesIgnorees == 0) {
        // The next run number is taken from the file too, so numbering goes on from the last
        // session.
        table_.reprendre(std::move(lue.lignes), lue.prochainNumero);
        modele_->recharger();
        return;
    }
    // A file this program did not write whole (another version, damaged lines): not written
    // over, and said; the table is not kept this session.
    fichierConserve_.clear();
    avertissement_->setText(traduireQt("DockResultats",
                                       "Le tableau gardé (%1) n'a pas été reconnu en entier : "
                                       "il est laissé tel quel et ce tableau ne sera pas gardé.")
                                .arg(chemin));
    avertissement_->show();
}

void DockResultats::conserver() {
    if (fichierConserve_.isEmpty()) return;
    QString erreur =
        ecrireFichier(CheminFichier(fichierConserve_),
                      QByteArray::fromStdString(
                          texteTableConservee(table_.lignes(), table_.prochainNumero())));
    // A successful write clears an earlier write failure's message. The "not recognised" message
    // stays, because conserver() stops before this point.
    avertissement_->setText(
        erreur.isEmpty() ? QString()
                         : traduireQt("DockResultats",
                                      "Le tableau ne sera pas gardé pour la prochaine séance : ") +
                               erreur);
    avertissement_->setVisible(!erreur.isEmpty());
}

void DockResultats::copier() const {
    // The same rows that CSV export uses, as tab-separated text.
    QApplication::clipboard()->setText(q(texteTabuleResultats(table_.lignes())));
}

QString DockResultats::ecrireCSV(const QString& chemin, FormeCSV forme) const {
    return ecrireFichier(CheminFichier(chemin),
                         QByteArray::fromStdString(csvResultats(table_.lignes(), forme)));
}

void DockResultats::demanderExport() {
    std::optional<FichierCSV> f =
        demanderFichierCSV(this, traduireQt("DockResultats", "Exporter les résultats"),
                           traduireQt("DockResultats", "resultats.csv"));
    // A dialog that is cancelled gives no file and writes nothing.
    if (!f) return;
    avertirEchecEcriture(this, traduireQt("DockResultats", "Résultats"),
                         ecrireCSV(f->chemin, f->forme));
}

void DockResultats::menuColonnes(const QPoint& p) {
    QMenu menu(this);
    // One checkable entry per column, checked while the column is shown. The menu lives on the
    // stack, and exec() returns once it closes.
    const std::vector<std::string> colonnes = colonnesResultats();
    for (int c = 0; c < static_cast<int>(colonnes.size()); ++c) {
        QAction* a = menu.addAction(q(colonnes[c]));
        a->setCheckable(true);
        a->setChecked(!vue_->isColumnHidden(c));
        connect(a, &QAction::toggled, this, [this, c](bool vue) { vue_->setColumnHidden(c, !vue); });
    }
    menu.exec(vue_->horizontalHeader()->mapToGlobal(p));
}

DockResultats* installerResultats(Fenetre& fenetre, Contexte& k) {
    auto* dock = new DockResultats(k, &fenetre);
    fenetre.addDockWidget(Qt::RightDockWidgetArea, dock);
    // Hidden at start; its entry in "Mesures" shows it.
    dock->hide();
    QMenu* menu = menuMesures(fenetre);
    // Stored in the window's panels so conserverResultats can find it later.
    fenetre.panneaux.resultats = dock;
    // The dock's own toggle action: its check mark follows whether the dock is shown.
    QAction* entree = dock->toggleViewAction();
    entree->setText(traduireQt("DockResultats", "&Résultats"));
    entree->setObjectName(QStringLiteral("mnuResultats"));
    menu->addAction(entree);
    rangerEnOnglets(fenetre, dock);
    // Opened from the menu: in front of the panels it shares its tabs with.
    QObject::connect(entree, &QAction::triggered, dock, [dock](bool coche) {
        if (coche) dock->raise();
    });
    return dock;
}

void conserverResultats(Fenetre& fenetre) {
    DockResultats* dock = fenetre.panneaux.resultats;
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without the dock, a writable data folder or a folder that can be created, the table is not
    // kept this session.
    if (!dock || dossier.isEmpty() || !QDir().mkpath(dossier)) return;
    dock->conserverDans(QDir(dossier).filePath(QStringLiteral("resultats.txt")));
}

}  // namespace kestrune
