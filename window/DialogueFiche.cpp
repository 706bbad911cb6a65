/*
 * Shows the worksheet dialog's choices, turns them into a ChoixFiche and back, and keeps the last
 * choice in the program's settings. The constructor builds the widgets, fills them from the given
 * choice with poser, and only then connects the toggles and calls suivre. suivre enables the
 * readings list and the line count only under the figures source each belongs to. choix() reads
 * every widget back, and the preview button hands that reading to the apercu callback without
 * closing the dialog. choixFicheRetenu and retenirChoixFiche read and write the same choice under
 * one settings group, through lireChoixFiche and reglagesFiche.
 */
#include "DialogueFiche.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include "LecturesMesures.h"
#include "OngletsPanneaux.h"
#include "Traduction.h"

namespace kestrune {

namespace {

// Every key of the worksheet choice is read and written under this settings group.
const QString GROUPE = QStringLiteral("fiche");

// Sets the object name and hands the widget back, so a widget is made, named and stored in one
// expression.
template <class W>
W* nomme(W* w, const char* nom) {
    w->setObjectName(QString::fromLatin1(nom));
    return w;
}

QCheckBox* case_(const QString& texte, const char* nom) { return nomme(new QCheckBox(texte), nom); }

}  // namespace

DialogueFiche::DialogueFiche(QWidget* parent, const ChoixFiche& choix, const QString& action)
    : QDialog(parent) {
    setObjectName(QStringLiteral("DialogueFiche"));
    setWindowTitle(traduireQt("DialogueFiche", "Fiche de travail"));
    auto* contenu = new QGroupBox(traduireQt("DialogueFiche", "Ce que la fiche montre"));
    question_ =
        case_(traduireQt("DialogueFiche",
                         "&Question : le commentaire de la situation, avec des lignes de réponse"),
              "FicheQuestion");
    conditions_ =
        case_(traduireQt("DialogueFiche", "&Conditions initiales, pas de temps et référentiel"),
              "FicheConditions");
    image_ =
        case_(traduireQt("DialogueFiche", "Image du &vol (en traits, couleurs pour l'impression)"),
              "FicheImage");
    carte_ = case_(traduireQt("DialogueFiche", "Carte de la trace au so&l (quand le vol en a une)"),
                   "FicheCarte");
    graphiques_ =
        case_(traduireQt("DialogueFiche", "&Graphiques de « Mesures »"), "FicheGraphiques");
    figures_ = case_(traduireQt("DialogueFiche", "&Figures :"), "FicheFigures");
    mesures_ = nomme(new QRadioButton(traduireQt("DialogueFiche",
                                                 "lectures de « &Mesures » cochées ci-dessous")),
                     "FicheMesures");
    resultats_ =
        nomme(new QRadioButton(traduireQt("DialogueFiche", "dernières lignes de « &Résultats »")),
              "FicheResultats");
    auto* source = new QButtonGroup(this);
    source->addButton(mesures_);
    source->addButton(resultats_);
    lectures_ = nomme(new QListWidget, "FicheLectures");
    lectures_->setAccessibleName(
        traduireQt("DialogueFiche", "Lectures de « Mesures » sur la fiche"));
    // One unchecked row per reading, in the order lecturesMesures gives. A row's index is what
    // ChoixFiche::lectures stores and what the settings keep, so that order must stay the same
    // between runs.
    for (const Lecture& l : lecturesMesures(Enregistreur(SeriesDesGraphes::Omises))) {
        auto* ligne = new QListWidgetItem(QString::fromStdString(l.libelle), lectures_);
        // No ItemIsSelectable: a row can be ticked but not selected.
        ligne->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        ligne->setCheckState(Qt::Unchecked);
    }
    // Six rows high, measured from the first row's height.
    lectures_->setMinimumHeight(lectures_->sizeHintForRow(0) * 6);
    lignes_ = nomme(new QSpinBox, "FicheLignes");
    // A stored count outside 1 to LIGNES_RESULTATS_MAX is clamped when poser sets it.
    lignes_->setRange(1, LIGNES_RESULTATS_MAX);
    auto* nombre = new QLabel(traduireQt("DialogueFiche", "&Nombre de lignes :"));
    nombre->setBuddy(lignes_);
    corrige_ = case_(traduireQt("DialogueFiche",
                                "C&orrigé pour l'enseignant (seconde page : les figures mesurées)"),
                     "FicheCorrige");

    auto* lignesBox = new QHBoxLayout;
    // Indented by 24 pixels, like the sources, to show the count belongs under the figures option.
    lignesBox->addSpacing(24);
    lignesBox->addWidget(nombre);
    lignesBox->addWidget(lignes_);
    lignesBox->addStretch();
    auto* colonne = new QVBoxLayout(contenu);
    for (QWidget* w : {static_cast<QWidget*>(question_), static_cast<QWidget*>(conditions_),
                       static_cast<QWidget*>(image_), static_cast<QWidget*>(carte_),
                       static_cast<QWidget*>(graphiques_), static_cast<QWidget*>(figures_)})
        colonne->addWidget(w);
    auto* retrait = new QVBoxLayout;
    // The two sources and the readings list sit 24 pixels in, under "Figures".
    retrait->setContentsMargins(24, 0, 0, 0);
    retrait->addWidget(mesures_);
    retrait->addWidget(lectures_);
    retrait->addWidget(resultats_);
    colonne->addLayout(retrait);
    colonne->addLayout(lignesBox);
    colonne->addWidget(corrige_);

    auto* page = new QGroupBox(traduireQt("DialogueFiche", "Page"));
    papier_ = nomme(new QComboBox, "FichePapier");
    papier_->addItem(QStringLiteral("A4"));
    papier_->addItem(traduireQt("DialogueFiche", "Letter (États-Unis)"));
    portrait_ = nomme(new QRadioButton(traduireQt("DialogueFiche", "Portrai&t")), "FichePortrait");
    paysage_ = nomme(new QRadioButton(traduireQt("DialogueFiche", "Pa&ysage")), "FichePaysage");
    auto* sens = new QButtonGroup(this);
    sens->addButton(portrait_);
    sens->addButton(paysage_);
    auto* formulaire = new QFormLayout(page);
    auto* etiquettePapier = new QLabel(traduireQt("DialogueFiche", "&Papier :"));
    etiquettePapier->setBuddy(papier_);
    formulaire->addRow(etiquettePapier, papier_);
    auto* sensBox = new QHBoxLayout;
    sensBox->addWidget(portrait_);
    sensBox->addWidget(paysage_);
    sensBox->addStretch();
    formulaire->addRow(traduireQt("DialogueFiche", "Orientation :"), sensBox);

    auto* boutons = new QDialogButtonBox;
    // The action role means a click neither accepts nor closes the dialog; it only calls apercu.
    QPushButton* voir = nomme(
        boutons->addButton(traduireQt("DialogueFiche", "Aperç&u"), QDialogButtonBox::ActionRole),
        "FicheApercu");
    // The accepting button carries the caller's wording, given as action.
    QPushButton* faire =
        nomme(boutons->addButton(action, QDialogButtonBox::AcceptRole), "FicheFaire");
    boutons->addButton(QDialogButtonBox::Cancel);
    faire->setDefault(true);
    // apercu may be left empty; a click then does nothing.
    connect(voir, &QPushButton::clicked, this, [this] {
        if (apercu) apercu(this->choix());
    });
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* tout = new QVBoxLayout(this);
    tout->addWidget(contenu);
    tout->addWidget(page);
    tout->addWidget(boutons);
    // poser runs before the toggled signals are connected, so filling the widgets calls no suivre
    // per box; the single call below does it once.
    poser(choix);
    // Only these three buttons change what suivre enables.
    for (QAbstractButton* b :
         {static_cast<QAbstractButton*>(figures_), static_cast<QAbstractButton*>(mesures_),
          static_cast<QAbstractButton*>(resultats_)})
        connect(b, &QAbstractButton::toggled, this, [this] { suivre(); });
    suivre();
}

void DialogueFiche::poser(const ChoixFiche& c) {
    question_->setChecked(c.question);
    conditions_->setChecked(c.conditions);
    image_->setChecked(c.image);
    carte_->setChecked(c.carte);
    graphiques_->setChecked(c.graphiques);
    figures_->setChecked(c.figures);
    (c.source == SourceFigures::Resultats ? resultats_ : mesures_)->setChecked(true);
    // Indices outside the list are skipped, since item(i) then gives null. Rows not listed keep
    // the unchecked state they got at construction.
    for (int i : c.lectures)
        if (QListWidgetItem* ligne = lectures_->item(i)) ligne->setCheckState(Qt::Checked);
    lignes_->setValue(c.lignesResultats);
    corrige_->setChecked(c.corrige);
    // Any paper other than Letter shows A4, index 0.
    papier_->setCurrentIndex(c.papier == Papier::Letter ? 1 : 0);
    (c.paysage ? paysage_ : portrait_)->setChecked(true);
}

void DialogueFiche::suivre() {
    const bool figures = figures_->isChecked();
    mesures_->setEnabled(figures);
    resultats_->setEnabled(figures);
    // The readings list is usable only with figures ticked and Mesures as the source; the line
    // count only with figures ticked and Résultats as the source.
    lectures_->setEnabled(figures && mesures_->isChecked());
    lignes_->setEnabled(figures && resultats_->isChecked());
}

ChoixFiche DialogueFiche::choix() const {
    ChoixFiche c;
    c.question = question_->isChecked();
    c.conditions = conditions_->isChecked();
    c.image = image_->isChecked();
    c.carte = carte_->isChecked();
    c.graphiques = graphiques_->isChecked();
    c.figures = figures_->isChecked();
    c.source = resultats_->isChecked() ? SourceFigures::Resultats : SourceFigures::Mesures;
    // Cleared so that only the rows ticked now are listed, in ascending row order: rows 14 and 1
    // ticked give {1, 14}.
    c.lectures.clear();
    for (int i = 0; i < lectures_->count(); ++i)
        if (lectures_->item(i)->checkState() == Qt::Checked) c.lectures.push_back(i);
    // The line count and readings are read even while disabled, so a later switch back to that
    // source finds them as they were.
    c.lignesResultats = lignes_->value();
    c.corrige = corrige_->isChecked();
    c.papier = papier_->currentIndex() == 1 ? Papier::Letter : Papier::A4;
    c.paysage = paysage_->isChecked();
    return c;
}

// Each key lireChoixFiche asks for is answered as text; a key missing from the settings answers
// nullopt.
ChoixFiche choixFicheRetenu() {
    QSettings r = reglagesDuProgramme();
    r.beginGroup(GROUPE);
    return lireChoixFiche([&r](const std::string& cle) -> std::optional<std::string> {
        const QVariant v = r.value(QString::fromStdString(cle));
        if (!v.isValid()) return std::nullopt;
        // «lectures=1,2,14» written by hand, without quotes, reads as a list.
        if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(',').toStdString();
        // Any other stored value is read in its text form.
        return v.toString().toStdString();
    });
}

// Every value is stored as a string, the form the reader above turns back into text.
void retenirChoixFiche(const ChoixFiche& c) {
    QSettings r = reglagesDuProgramme();
    r.beginGroup(GROUPE);
    for (const auto& [cle, valeur] : reglagesFiche(c))
        r.setValue(QString::fromStdString(cle), QString::fromStdString(valeur));
}

}  // namespace kestrune
