#include "QtControles.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <thread>
#include <utility>

#include "QtSurface.h"
#include "ToucheAcces.h"
#include "Traduire.h"

namespace kestrune {

namespace {

Couleur depuisQt(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

// The message texts break their lines with carriage returns alone.
QString avecSautsDeLigne(const std::string& texte) {
    QString q = QString::fromStdString(texte);
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return q;
}

// A text taller than the screen (a lesson's long comment) scrolls inside the box, so that the
// box and its button stay on the screen; shorter texts are shown as they always were.
void tenirDansLEcran(QMessageBox& boite) {
    QScreen* ecran = boite.screen();
    auto* etiquette = boite.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grille = qobject_cast<QGridLayout*>(boite.layout());
    if (!ecran || !etiquette || !grille) return;
    // Its height wrapped at 500 pixels, about the narrowest a message box lays its text in.
    QRect texte = QFontMetrics(etiquette->font())
                      .boundingRect(QRect(0, 0, 500, 1 << 24), Qt::TextWordWrap, boite.text());
    if (texte.height() <= ecran->availableGeometry().height() * 3 / 5) return;
    int ligne = 0, colonne = 0, lignes = 1, colonnes = 1;
    grille->getItemPosition(grille->indexOf(etiquette), &ligne, &colonne, &lignes, &colonnes);
    grille->removeWidget(etiquette);
    auto* defilement = new QScrollArea(&boite);
    defilement->setObjectName(QStringLiteral("defilementMessage"));
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setWidgetResizable(true);
    defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    defilement->setWidget(etiquette);
    grille->addWidget(defilement, ligne, colonne, lignes, colonnes);
    // The box turns the wrapping off while it sizes itself when shown: on again once it is.
    QTimer::singleShot(0, etiquette, [etiquette] { etiquette->setWordWrap(true); });
}

QString texteDuWidget(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* t = qobject_cast<const QLineEdit*>(w)) return t->text();
    return QString();
}

}  // namespace

QtControles::QtControles(const ElementsFenetre& elements, QtSurface& surface, Contexte& k)
    : elements_(elements), surface_(surface), k_(k) {
    couleurSysteme_ = depuisQt(elements_.fenetre->palette().color(QPalette::Button));
    minuterie_.setSingleShot(true);
    minuterie_.setInterval(PERIODE_RAFRAICHISSEMENT);
    QObject::connect(&minuterie_, &QTimer::timeout, [this] { rafraichir(); });
    surface_.apresDessin = [this](const QRect& zone) { surfaceChangee(zone); };

    geometries_[static_cast<int>(Ctl::Form1)] = PLACE_FENETRE;
    for (const DescriptionControle& d : controlesDessines()) {
        apparence(d.ctl) = Apparence{d.genre, d.teintes, d.police, d.bordure};
        placer(d.ctl, d.place);
        if (QWidget* w = widget(d.ctl)) w->setFont(policeQt(d.police, false, facteur()));
        styler(d.ctl);
        ecrire(d.ctl, traduire("Disposition", d.legende));
        if (auto* t = qobject_cast<QLineEdit*>(widget(d.ctl))) {
            // Typing replaces what the program wrote: the flight loop writes its readouts again.
            Ctl c = d.ctl;
            QObject::connect(t, &QLineEdit::textEdited, [this, c] {
                textesEnAttente_[static_cast<int>(c)].reset();
                signalerModification();
            });
        }
    }
    ecrire(Ctl::Form1, TITRE_FENETRE);
}

QtControles::~QtControles() { surface_.apresDessin = nullptr; }

void QtControles::definirTexte(Ctl c, const std::string& texte) {
    if (k_.volEnCours && widget(c) != nullptr) {
        textesEnAttente_[static_cast<int>(c)] = texte;
        demanderRafraichissement();
        return;
    }
    textesEnAttente_[static_cast<int>(c)].reset();
    ecrire(c, texte);
}

std::string QtControles::texte(Ctl c) const {
    const auto& enAttente = textesEnAttente_[static_cast<int>(c)];
    if (enAttente) return *enAttente;
    if (c == Ctl::Form1) return elements_.fenetre->windowTitle().toStdString();
    if (QAction* a = actionMenu(c)) return sansToucheAcces(c, a->text()).toStdString();
    return texteDuWidget(widget(c)).toStdString();
}

void QtControles::ecrire(Ctl c, const std::string& texte) {
    QString q = QString::fromStdString(texte);
    if (c == Ctl::Form1) {
        elements_.fenetre->setWindowTitle(q);
        return;
    }
    if (QAction* a = actionMenu(c)) {
        a->setText(avecToucheAcces(c, q));
        return;
    }
    QWidget* w = widget(c);
    if (!w) return;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(q);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(q);
    } else if (auto* t = qobject_cast<QLineEdit*>(w)) {
        if (t->text() != q) t->setText(q);
    }
    policeSelonLaPlace(c, *w, q);
    Genre g = apparence(c).genre;
    if (g != Genre::Texte && g != Genre::Defilement) w->setAccessibleName(q);
}

void QtControles::activer(Ctl c, bool actif) {
    if (c == Ctl::Form1) {
        elements_.fenetre->setEnabled(actif);
    } else if (QAction* a = actionMenu(c)) {
        a->setEnabled(actif);
    } else if (QWidget* w = widget(c)) {
        if (!actif && elements_.fenetre->focusWidget() == w) passerLeFocus(c);
        w->setEnabled(actif);
    }
}

// The control that holds the focus is being disabled: the focus goes where a keyboard user
// expects it, not to the next control of the tab order (a readout): from "Lance" or "Reprise" to
// "Stop" as a run starts, from "Stop" back to "Lance" as it ends, else to whichever of the two is
// available.
void QtControles::passerLeFocus(Ctl c) {
    Ctl suivants[2] = {Ctl::Cmd_MA, Ctl::Cmdstop};
    if (c == Ctl::Cmd_MA || c == Ctl::CmdReprise) std::swap(suivants[0], suivants[1]);
    for (Ctl s : suivants) {
        QWidget* w = widget(s);
        if (s != c && w && w->isEnabled()) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

bool QtControles::actif(Ctl c) const {
    if (c == Ctl::Form1) return elements_.fenetre->isEnabled();
    if (QAction* a = actionMenu(c)) return a->isEnabled();
    if (QWidget* w = widget(c)) return w->isEnabled();
    return false;
}

void QtControles::definirFond(Ctl c, Couleur couleur) {
    if (c == Ctl::Form1) {
        surface_.fond(couleur);
        return;
    }
    if (!widget(c)) return;
    Teintes& t = apparence(c).teintes;
    if (!t.sansCouleur && t.fond == couleur) return;
    t.fond = couleur;
    t.sansCouleur = false;
    styler(c);
}

Couleur QtControles::fond(Ctl c) const {
    if (c == Ctl::Form1) return surface_.fond();
    const Teintes& t = apparence(c).teintes;
    return t.sansCouleur ? couleurSysteme_ : t.fond;
}

void QtControles::styler(Ctl c) {
    QWidget* w = widget(c);
    if (w) habiller(*w, apparence(c), couleurSysteme_);
}

void QtControles::definirValeur(Ctl c, int valeur) {
    QWidget* w = widget(c);
    if (auto* caseACocher = qobject_cast<QCheckBox*>(w)) {
        bool coche = valeur != 0;
        if (caseACocher->isChecked() == coche) return;
        caseACocher->setChecked(coche);
        declencher(c);
    } else if (auto* barre = qobject_cast<QScrollBar*>(w)) {
        // The change signal runs the handler (see Fenetre), once, only for a new position.
        barre->setValue(valeur);
    }
}

void QtControles::refleterValeur(Ctl c, int valeur) {
    QWidget* w = widget(c);
    if (auto* caseACocher = qobject_cast<QCheckBox*>(w)) {
        caseACocher->setChecked(valeur != 0);  // its handler follows clicks only
    } else if (auto* barre = qobject_cast<QScrollBar*>(w)) {
        QSignalBlocker muette(barre);
        barre->setValue(valeur);
    }
}

int QtControles::valeur(Ctl c) const {
    QWidget* w = widget(c);
    if (auto* caseACocher = qobject_cast<QCheckBox*>(w)) return caseACocher->isChecked() ? 1 : 0;
    if (auto* barre = qobject_cast<QScrollBar*>(w)) return barre->value();
    return 0;
}

void QtControles::placer(Ctl c, const Geometrie& g) {
    geometries_[static_cast<int>(c)] = g;
    QWidget* w = widget(c);
    if (!w) return;
    // Both edges rounded to pixels, so that neighbours stay edge to edge at any scale.
    const Echelle& e = surface_.echelle();
    int gauche = e.pixelXEntier(g.gauche), haut = e.pixelYEntier(g.haut);
    w->setGeometry(gauche, haut, e.pixelXEntier(g.gauche + g.largeur) - gauche,
                   e.pixelYEntier(g.haut + g.hauteur) - haut);
    agrandissementRefuse_[static_cast<int>(c)] = false;  // a new box: its enlargement tried again
    policeSelonLaPlace(c, *w, texteDuWidget(w));
}

// In projector mode a text that once did not fit enlarged keeps the box at the designed size
// until the look or the scale changes: a readout whose digits grow during a run does not jump
// from one size to the other.
void QtControles::policeSelonLaPlace(Ctl c, QWidget& w, const QString& texte) {
    bool& refuse = agrandissementRefuse_[static_cast<int>(c)];
    double agrandi = refuse ? 1 : agrandissement();
    bool agrandie = ajusterPolice(w, apparence(c), texte, facteur(), agrandi);
    if (agrandi > 1 && !agrandie) refuse = true;
}

double QtControles::agrandissement() const {
    return allure_ == Allure::Projecteur ? AGRANDISSEMENT_PROJECTEUR : 1;
}

void QtControles::allure(Allure a) {
    if (a == allure_) return;
    allure_ = a;
    reechelonner();  // every box tries its enlargement afresh
    if (allureChangee) allureChangee(a);
}

double QtControles::facteur() const { return surface_.echelle().facteur; }

void QtControles::reechelonner() {
    for (const DescriptionControle& d : controlesDessines()) placer(d.ctl, geometrie(d.ctl));
}

Geometrie QtControles::geometrie(Ctl c) const { return geometries_[static_cast<int>(c)]; }

bool QtControles::passeEvenements() {
    if (ferme_) return false;
    QCoreApplication::processEvents();
    return !ferme_;
}

void QtControles::pause() { std::this_thread::sleep_for(DUREE_PAUSE); }

void QtControles::message(const std::string& titre, const std::string& texte) {
    if (ferme_) return;
    QMessageBox boite(QMessageBox::NoIcon, QString::fromStdString(titre), avecSautsDeLigne(texte),
                      QMessageBox::Ok, elements_.fenetre);
    boite.setObjectName(QStringLiteral("message"));
    // Texts from a file (a comment, a refused value) are shown as they are, never as markup.
    boite.setTextFormat(Qt::PlainText);
    tenirDansLEcran(boite);
    boite.exec();
}

std::string QtControles::saisie(const std::string& invite, const std::string& titre,
                                const std::string& defaut) {
    if (ferme_) return "";
    QInputDialog boite(elements_.fenetre);
    boite.setObjectName(QStringLiteral("saisie"));
    boite.setInputMode(QInputDialog::TextInput);
    boite.setWindowTitle(QString::fromStdString(titre));
    boite.setLabelText(QString::fromStdString(invite));
    boite.setTextValue(QString::fromStdString(defaut));
    if (boite.exec() != QDialog::Accepted) return "";
    return boite.textValue().toStdString();
}

void QtControles::pointeur(Pointeur p) {
    Qt::CursorShape forme = p == Pointeur::Deplacement ? Qt::SizeAllCursor : Qt::ArrowCursor;
    if (elements_.zone->cursor().shape() != forme) elements_.zone->setCursor(forme);
}

void QtControles::fermer() {
    if (ferme_) return;
    ferme_ = true;
    elements_.fenetre->close();
    QCoreApplication::quit();
}

void QtControles::fenetreFermee() {
    ferme_ = true;
    minuterie_.stop();
    QCoreApplication::quit();
}

void QtControles::action(Ctl c) {
    declencher(c);
    if (!k_.volEnCours) rafraichir();
}

void QtControles::rafraichir() {
    minuterie_.stop();
    for (int i = 0; i < NB_CTL; ++i) {
        if (!textesEnAttente_[i]) continue;
        std::string t = std::move(*textesEnAttente_[i]);
        textesEnAttente_[i].reset();
        ecrire(static_cast<Ctl>(i), t);
    }
    if (!zoneEnAttente_.isEmpty()) {
        elements_.zone->update(zoneEnAttente_);
        zoneEnAttente_ = QRect();
    }
}

void QtControles::surfaceChangee(const QRect& zone) {
    if (k_.volEnCours) {
        zoneEnAttente_ |= zone;
        demanderRafraichissement();
    } else {
        elements_.zone->update();
    }
}

void QtControles::demanderRafraichissement() {
    if (!minuterie_.isActive()) minuterie_.start();
}

}  // namespace kestrune
