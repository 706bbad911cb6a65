/*
 * Builds the step dialog from an EtapeLecon and reads it back into one. The figure box lists
 * "aucune" first and then FIGURES in order, so index i > 0 stands for FIGURES[i - 1] in suivre and
 * in etape(). suivre enables the tolerance, the example and the unit label only while a figure is
 * chosen. accept() closes the dialog only when the title (first step only) is filled and etape()
 * yields a step. etape() writes the reason for a refusal into the error label.
 */
#include "DialogueEtape.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "NombreSaisi.h"
#include "Simulation.h"  // DUREE_MAX
#include "TexteSituation.h"
#include "Traduction.h"

namespace kestrune {

namespace {

// The constructor selects item static_cast<int>(figure) + 1, so each figure's position here must
// equal its enum value, or the box would show another figure than the step holds.
constexpr FigureLecon FIGURES[] = {
    FigureLecon::Periode, FigureLecon::DemiGrandAxe, FigureLecon::Excentricite,
    FigureLecon::Perigee, FigureLecon::Apogee,       FigureLecon::Portee,
    FigureLecon::Kepler,  FigureLecon::AltitudeMax,  FigureLecon::Duree};

// Every text field of the dialog shares the same length cap, COMMENTAIRE_MAX characters.
QLineEdit* ligne(const char* nom, const std::string& texte = {}) {
    auto* l = new QLineEdit(QString::fromStdString(texte));
    l->setObjectName(QString::fromLatin1(nom));
    l->setMaxLength(static_cast<int>(COMMENTAIRE_MAX));
    return l;
}

// A lesson's texts are one line each: a line break pasted becomes a blank.
std::string uneLigne(const QLineEdit* l) {
    QString t = l->text();
    // Control characters (tab, CR, LF) and Unicode line and paragraph separators each become one
    // space, then both ends are trimmed: "a\nb " gives "a b".
    for (QChar& c : t)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = ' ';
    return t.trimmed().toStdString();
}

}  // namespace

DialogueEtape::DialogueEtape(QWidget* parent, bool premiere, int numero, const EtapeLecon& e)
    : QDialog(parent) {
    setObjectName(QStringLiteral("DialogueEtape"));
    //: %1 the step's number.
    setWindowTitle(premiere ? traduireQt("DialogueEtape", "Nouvelle leçon")
                            : traduireQt("DialogueEtape", "Étape %1 de la leçon").arg(numero));
    auto* formulaire = new QFormLayout;
    // Title and introduction exist only for the first step; otherwise titre_ and introduction_
    // stay null, which titre(), introduction() and accept() test.
    if (premiere) {
        titre_ = ligne("EtapeTitre");
        introduction_ = ligne("EtapeIntroduction");
        formulaire->addRow(traduireQt("DialogueEtape", "&Titre de la leçon :"), titre_);
        formulaire->addRow(traduireQt("DialogueEtape", "&Introduction :"), introduction_);
    }
    // Question, hint and note start from the step given, while the title and introduction always
    // start empty.
    question_ = ligne("EtapeQuestion", e.question);
    formulaire->addRow(traduireQt("DialogueEtape", "&Question :"), question_);
    figure_ = new QComboBox;
    figure_->setObjectName(QStringLiteral("EtapeFigure"));
    figure_->addItem(traduireQt("DialogueEtape", "aucune (une étape pour observer)"));
    for (FigureLecon f : FIGURES) {
        const std::string unite = uniteDeLaFigure(f);
        figure_->addItem(
            QString::fromStdString(nomDeLaFigure(f) + (unite.empty() ? "" : " (" + unite + ")")));
    }
    // With no figure the box stays on index 0, "aucune", the first item added.
    if (e.figure) figure_->setCurrentIndex(static_cast<int>(*e.figure) + 1);
    formulaire->addRow(traduireQt("DialogueEtape", "&Figure qui répond :"), figure_);
    tolerance_ = new QDoubleSpinBox;
    tolerance_->setObjectName(QStringLiteral("EtapeTolerance"));
    // QDoubleSpinBox clamps setValue to this range, so a stored 0 % would show as 0.1 %.
    tolerance_->setRange(0.1, 100);
    tolerance_->setDecimals(1);
    tolerance_->setSuffix(QStringLiteral(" %"));
    tolerance_->setValue(e.tolerancePct);
    formulaire->addRow(traduireQt("DialogueEtape", "Tolé&rance :"), tolerance_);
    // Seventeen significant digits let a double come back unchanged when read again: 0.1 shows as
    // 0.10000000000000001. A step with no example leaves the field empty.
    exemple_ =
        ligne("EtapeExemple", e.exemple ? QString::number(*e.exemple, 'g', 17).toStdString() : "");
    unite_ = new QLabel;
    auto* exemple = new QHBoxLayout;
    exemple->addWidget(exemple_, 1);
    exemple->addWidget(unite_);
    auto* libelleExemple = new QLabel(traduireQt("DialogueEtape", "Prévision d'e&xemple :"));
    libelleExemple->setBuddy(exemple_);
    formulaire->addRow(libelleExemple, exemple);
    auto* commandes = new QGroupBox(traduireQt("DialogueEtape", "Commandes laissées à la classe"));
    auto* grille = new QGridLayout(commandes);
    const QString noms[6] = {
        traduireQt("DialogueEtape", "Altit&ude"),     traduireQt("DialogueEtape", "&Vitesse"),
        traduireQt("DialogueEtape", "&Latitude"),     traduireQt("DialogueEtape", "Azi&mut"),
        traduireQt("DialogueEtape", "An&gle du tir"), traduireQt("DialogueEtape", "&Pas de temps")};
    // Six boxes in two rows of three: box i sits at row i / 3, column i % 3, so box 4 is at row 1,
    // column 1. Index i is also the CommandeLecon value.
    for (int i = 0; i < 6; ++i) {
        commandes_[i] = new QCheckBox(noms[i]);
        commandes_[i]->setObjectName(QStringLiteral("EtapeCommande%1").arg(i));
        grille->addWidget(commandes_[i], i / 3, i % 3);
    }
    // Each command's enum value must be below 6, the number of boxes, since it indexes commandes_
    // directly.
    for (CommandeLecon c : e.commandes) commandes_[static_cast<int>(c)]->setChecked(true);
    indice_ = ligne("EtapeIndice", e.indice);
    note_ = ligne("EtapeNote", e.note);
    formulaire->addRow(traduireQt("DialogueEtape", "Indic&e :"), indice_);
    formulaire->addRow(traduireQt("DialogueEtape", "&Note pour l'enseignant :"), note_);
    duree_ = new QDoubleSpinBox;
    duree_->setObjectName(QStringLiteral("EtapeDuree"));
    // Whole seconds from 1 to DUREE_MAX; with no decimals the shown and returned value is rounded.
    duree_->setRange(1, DUREE_MAX);
    duree_->setDecimals(0);
    duree_->setSuffix(QStringLiteral(" s"));
    duree_->setValue(e.duree);
    formulaire->addRow(traduireQt("DialogueEtape", "&Durée du vol de l'étape :"), duree_);
    erreur_ = new QLabel;
    erreur_->setObjectName(QStringLiteral("EtapeErreur"));
    // Plain text, so an example the user typed, quoted in the message, is never read as markup.
    erreur_->setTextFormat(Qt::PlainText);
    erreur_->setWordWrap(true);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(formulaire);
    colonne->addWidget(commandes);
    colonne->addWidget(erreur_);
    colonne->addWidget(boutons);
    // Setting the index earlier emitted no connected signal, so the direct call below sets the
    // enabled state for the starting figure.
    connect(figure_, &QComboBox::currentIndexChanged, this, [this] { suivre(); });
    suivre();
    question_->setFocus();
}

void DialogueEtape::suivre() {
    const int i = figure_->currentIndex();
    tolerance_->setEnabled(i > 0);
    exemple_->setEnabled(i > 0);
    // An empty unit leaves the label blank.
    unite_->setText(i > 0 ? QString::fromUtf8(uniteDeLaFigure(FIGURES[i - 1])) : QString());
}

std::optional<EtapeLecon> DialogueEtape::etape() const {
    EtapeLecon e;
    e.question = uneLigne(question_);
    // The question is the only required field; an all-blank one counts as empty, since uneLigne
    // trims it.
    if (e.question.empty()) {
        erreur_->setText(traduireQt("DialogueEtape", "Écrivez la question de l'étape."));
        return std::nullopt;
    }
    // Tolerance and example are read only with a figure chosen; otherwise they keep EtapeLecon's
    // defaults.
    if (figure_->currentIndex() > 0) {
        e.figure = FIGURES[figure_->currentIndex() - 1];
        e.tolerancePct = tolerance_->value();
        // A blank example is allowed and leaves e.exemple empty; only non-blank text that
        // nombreSaisi cannot read refuses the step.
        if (!exemple_->text().trimmed().isEmpty()) {
            e.exemple = nombreSaisi(exemple_->text());
            if (!e.exemple) {
                erreur_->setText(traduireQt("DialogueEtape",
                                            "La prévision d'exemple « %1 » n'est pas un nombre.")
                                     .arg(exemple_->text()));
                return std::nullopt;
            }
        }
    }
    // Commands are pushed in box order, so the list comes out sorted by enum value, whatever order
    // the step had.
    for (int i = 0; i < 6; ++i)
        if (commandes_[i]->isChecked()) e.commandes.push_back(static_cast<CommandeLecon>(i));
    e.indice = uneLigne(indice_);
    e.note = uneLigne(note_);
    e.duree = duree_->value();
    // A step read without error clears any earlier message.
    erreur_->clear();
    return e;
}

QString DialogueEtape::titre() const {
    return titre_ ? QString::fromStdString(uneLigne(titre_)) : QString();
}

QString DialogueEtape::introduction() const {
    return introduction_ ? QString::fromStdString(uneLigne(introduction_)) : QString();
}

void DialogueEtape::accept() {
    // The title is checked first, so its message is shown instead of the question's when both are
    // missing.
    if (titre_ && titre().isEmpty()) {
        erreur_->setText(traduireQt("DialogueEtape", "Écrivez le titre de la leçon."));
        return;
    }
    // etape() is used here only to decide; its value is dropped.
    if (etape()) QDialog::accept();
}

}  // namespace kestrune
