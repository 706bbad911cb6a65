/*
 * Turns a control's Apparence into Qt settings: buttons, text boxes and labels get a style sheet
 * built from their tints, check boxes get a palette, and scroll bars are left alone. Fonts are
 * chosen by measuring the text against the room the control leaves it: the regular face if it
 * fits, else the narrow one, or in projector mode an enlarged face when one fits in both width and
 * height. agrandirTexte scales a widget's font from the size it had at its first call, which is
 * stored as a property.
 */
#include "Apparence.h"

#include <QFontMetricsF>
#include <QPalette>
#include <QVariant>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace kestrune {

namespace {

QString nomCouleur(Couleur c) {
    // Only the low 24 bits are kept, as six hex digits with leading zeros: 0x1234 gives "#001234".
    return QStringLiteral("#%1").arg(static_cast<uint>(c & 0xffffffu), 6, 16, QLatin1Char('0'));
}

// Room the control leaves to its text, pixels (borders, margins, the check box's square, whose
// size the style gives whatever the scale).
int placePourTexte(const QWidget& widget, const Apparence& a) {
    int largeur = widget.width();
    switch (a.genre) {
        case Genre::Bouton:
            return largeur - 4;
        case Genre::Case:
            // A check box 100 pixels wide leaves 78 pixels to its text.
            return largeur - 22;
        case Genre::Texte:
            return largeur - (a.bordure ? 8 : 4);
        case Genre::Etiquette:
            return largeur - 1;
        case Genre::Defilement:
            return largeur;
    }
    // Reached only for a value outside the enum's five kinds.
    return largeur;
}

QColor couleurQt(Couleur c) { return QColor(rouge(c), vert(c), bleu(c)); }

void colorerCase(QWidget& w, const Teintes& t) {
    QPalette p = w.palette();
    p.setColor(QPalette::Window, couleurQt(t.fond));
    p.setColor(QPalette::Button, couleurQt(t.fond));
    // Only the ink follows the tints; disabled text, the square's white base and black mark are
    // fixed.
    p.setColor(QPalette::Active, QPalette::WindowText, couleurQt(t.encre));
    p.setColor(QPalette::Inactive, QPalette::WindowText, couleurQt(t.encre));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0xa0));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    w.setPalette(p);
    w.setAutoFillBackground(true);
}

// A disabled button's background: its colour washed two thirds towards light grey, so that a
// button out of reach ("Reprise" after a return to the departure point) never looks ready.
QString fondEteint(Couleur c) {
    // Integer mean of the channel and 200 weighted one to two: 0 gives 133 and 255 gives 218.
    auto vers = [](int x) { return (x + 2 * 200) / 3; };
    return QColor(vers(rouge(c)), vers(vert(c)), vers(bleu(c))).name();
}

QString feuilleDeStyle(const Apparence& a, Couleur systeme) {
    // With sansCouleur the background is the system colour passed in; the ink always comes from
    // the tints.
    Couleur couleur = a.teintes.sansCouleur ? systeme : a.teintes.fond;
    QString fond = nomCouleur(couleur);
    QString encre = nomCouleur(a.teintes.encre);
    switch (a.genre) {
        case Genre::Bouton:
            // White top and left borders over dark ones draw a raised edge; pressed makes them all
            // dark, and %3 is the washed background of the disabled state.
            return QStringLiteral(
                       "QPushButton { background-color: %1; color: %2; border: 1px solid #404040;"
                       " border-top-color: #ffffff; border-left-color: #ffffff; padding: 0px; }"
                       "QPushButton:pressed { border-color: #404040; }"
                       "QPushButton:focus { border-color: #000000; }"
                       "QPushButton:disabled { color: #808080; background-color: %3;"
                       " border-color: #a0a0a0; }")
                .arg(fond, encre, fondEteint(couleur));
        case Genre::Case:
        case Genre::Texte:
            return QStringLiteral("QLineEdit { background-color: %1; color: %2; %3 padding: 0px; }")
                .arg(fond, encre,
                     a.bordure ? QStringLiteral("border: 2px inset #808080;")
                               : QStringLiteral("border: none;"));
        case Genre::Etiquette:
            return QStringLiteral("QLabel { background-color: %1; color: %2; }").arg(fond, encre);
        case Genre::Defilement:
            return QString();
    }
    return QString();
}

}  // namespace

// Qt takes the first installed family of the list; the narrow face is used when the caller or the
// font itself asks for it, and the size is police.points times facteur.
QFont policeQt(const Police& police, bool etroite, double facteur) {
    QFont f;
    if (etroite || police.etroite) {
        f.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow"),
                       QStringLiteral("DejaVu Sans Condensed")});
    } else {
        f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                       QStringLiteral("DejaVu Sans")});
    }
    f.setPointSizeF(police.points * facteur);
    f.setBold(police.gras);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void habiller(QWidget& widget, const Apparence& a, Couleur systeme) {
    // Scroll bars keep the style's own look.
    if (a.genre == Genre::Defilement) return;
    if (a.genre == Genre::Case) {
        colorerCase(widget, a.teintes);
        return;
    }
    widget.setStyleSheet(feuilleDeStyle(a, systeme));
}

namespace {

// The font enlarged by `agrandi` (projector mode), regular face or else narrow, if the text fits
// the box in width and the line in height; nullopt when neither does.
std::optional<QFont> policeAgrandie(const QWidget& widget, const Apparence& a, const QString& texte,
                                    double facteur, double agrandi) {
    // Only text boxes and labels grow, and only when agrandi is above 1.
    if (agrandi <= 1 || (a.genre != Genre::Texte && a.genre != Genre::Etiquette)) return {};
    // A bordered text box loses 4 pixels of its height to the border.
    const int hauteur = widget.height() - (a.genre == Genre::Texte && a.bordure ? 4 : 0);
    // The regular face is tried first; the narrow one only when the regular face is too wide or
    // too tall.
    for (bool etroite : {false, true}) {
        QFont f = policeQt(a.police, etroite, facteur * agrandi);
        QFontMetricsF m(f);
        if (m.horizontalAdvance(texte) <= placePourTexte(widget, a) && m.height() <= hauteur) return f;
    }
    return {};
}

}  // namespace

// Returns true when the enlarged font is in use. Otherwise the narrow face is taken whenever the
// regular one is too wide, whether or not it fits.
bool ajusterPolice(QWidget& widget, const Apparence& a, const QString& texte, double facteur,
                   double agrandi) {
    if (a.genre == Genre::Defilement) return false;
    if (std::optional<QFont> grande = policeAgrandie(widget, a, texte, facteur, agrandi)) {
        if (widget.font() != *grande) widget.setFont(*grande);
        return true;
    }
    QFont ordinaire = policeQt(a.police, false, facteur);
    bool tient = QFontMetricsF(ordinaire).horizontalAdvance(texte) <= placePourTexte(widget, a);
    QFont voulue = tient ? ordinaire : policeQt(a.police, true, facteur);
    // Comparing first avoids setting a font equal to the current one.
    if (widget.font() != voulue) widget.setFont(voulue);
    return false;
}

void agrandirTexte(QWidget& widget, double facteur) {
    // Kept on the widget at the first call, so each call scales from the first size seen: base 8
    // pt with facteur 1.5 gives 12 pt, and a second call with 1.5 gives 12 pt again, not 18.
    const char* const BASE = "kestrunePointsDeBase";
    QVariant base = widget.property(BASE);
    if (!base.isValid()) {
        base = widget.font().pointSizeF();
        widget.setProperty(BASE, base);
    }
    QFont f = widget.font();
    f.setPointSizeF(base.toDouble() * facteur);
    widget.setFont(f);
}

}  // namespace kestrune
