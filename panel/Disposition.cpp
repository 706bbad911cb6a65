/*
 * Builds four read-only tables: one row per drawn control, the ranges of the two scroll bars, the
 * menu tree and the focus order. Each is a function-local static, filled on the first call and
 * returned by reference from then on. Rows name controls by Ctl, the same identifiers the handlers
 * and the in-memory controls use. Captions and tooltips are marked with QT_TRANSLATE_NOOP under
 * the context "Disposition", which only records them for translation, so they are stored
 * untranslated and must be looked up under that same context when shown.
 */
#include "Disposition.h"

#include "PasDeTemps.h"
#include "Traduire.h"

namespace kestrune {

namespace {

// Colours shared by many rows; colours used only once are written inline with RGB. MARINE is the
// usual background of text boxes, labels and check boxes, and BLANC their usual ink.
constexpr Couleur BLANC = RGB(255, 255, 255);
constexpr Couleur NOIR = RGB(0, 0, 0);
constexpr Couleur MARINE = RGB(0, 0, 128);

// Each font is Police{points, gras, etroite}. P825 is 8.25 pt regular, P825G is the same in bold,
// and P975 is 9.75 pt regular. NARROW1125G is 11.25 pt bold in the narrow face and is used only by
// CommandRef.
constexpr Police P825{8.25, false, false};
constexpr Police P825G{8.25, true, false};
constexpr Police P975{9.75, false, false};
// Rows given FEN, such as both scroll bars and the V - / V + buttons, use the window's own font.
constexpr Police FEN = POLICE_FENETRE;
constexpr Police NARROW1125G{11.25, true, true};

// bouton gives a coloured button with black text. boutonSysteme leaves fond at 0 and sets
// sansCouleur, which asks for the system's button colour instead; CmdVar2 and CmdReprise use it.
// sur sets both background and ink, as the dark-backed text boxes, labels and check boxes need.
constexpr Teintes bouton(Couleur fond) { return {fond, NOIR, false}; }
constexpr Teintes boutonSysteme() { return {0, NOIR, true}; }
constexpr Teintes sur(Couleur fond, Couleur encre) { return {fond, encre, false}; }

// Short aliases for the alignment column of the rows below.
constexpr Alignement G = Alignement::Gauche;
constexpr Alignement C = Alignement::Centre;
constexpr Alignement D = Alignement::Droite;

}  // namespace

// Each row gives the control, its kind, its caption or starting text, its place and size {left,
// top, width, height} in twips, colours, font, alignment, border, tooltip and accessible role.
// CmdVar0, 1 and 2 sit at x 0 with tops 240, 600 and 960, which puts the 255-high buttons 360
// twips apart; CmdVar3 to 5 mirror them at x 9600. Scroll bars have an empty caption and default
// Teintes. Output boxes such as TextJ start empty, and TextDT5's " d t (s)" is replaced once
// appliquerPas writes the step.
const std::vector<DescriptionControle>& controlesDessines() {
    using Gn = Genre;
    // clang-format off
    static const std::vector<DescriptionControle> table = {
        {Ctl::CmdVar0, Gn::Bouton, QT_TRANSLATE_NOOP("Disposition", "Altitude Initiale"), {0, 240, 2295, 255}, bouton(BLANC), P825, C,
         true, nullptr, nullptr},
        {Ctl::CmdVar1, Gn::Bouton, QT_TRANSLATE_NOOP("Disposition", "Vitesse Init. / Réf.Géoc."), {0, 600, 2295, 255}, bouton(BLANC),
         P825, C, true, nullptr, nullptr},
        {Ctl::CmdVar2, Gn::Bouton, QT_TRANSLATE_NOOP("Disposition", "Vit. Init. / Réf. Ter."), {0, 960, 2295, 255}, boutonSysteme(),
         P825, C, true, nullptr, nullptr},
        {Ctl::CmdVar3, Gn::Bouton, QT_TRANSLATE_NOOP("Disposition", "Latitude du pt. de départ"), {9600, 240, 1935, 255},
         bouton(BLANC), P825, C, true,
         QT_TRANSLATE_NOOP("Disposition", "Latitude de la projection du point de lancement sur la sphère terrestre"), nullptr},
        {Ctl::CmdVar4, Gn::Bouton, QT_TRANSLATE_NOOP("Disposition", "Azimut"), {9600, 600, 1575, 255}, bouton(BLANC), P825, C, true,
         QT_TRANSLATE_NOOP("Disposition", "Repérage angulaire par rapport au méridien local"), nullptr},
        {Ctl::CmdVar5, Gn::Bouton, QT_TRANSLATE_NOOP("Disposition", "Angle de tir"), {9600, 960, 1935, 255}, bouton(BLANC), P825, C,
         true, QT_TRANSLATE_NOOP("Disposition", "Repérage par rapport au plan horizontal du poinr de lancement."), nullptr},
        {Ctl::HSDT, Gn::Defilement, "", {2400, 120, 1335, 255}, {}, FEN, G, true, nullptr,
         QT_TRANSLATE_NOOP("Disposition", "Réglage du pas d'intégration")},
        {Ctl::TextDT5, Gn::Texte, QT_TRANSLATE_NOOP("Disposition", " d t (s)"), {2400, 480, 1335, 285}, sur(MARINE, BLANC), FEN, C,
         true, QT_TRANSLATE_NOOP("Disposition", "Pas d'intégration relatif au calcul numérique"), QT_TRANSLATE_NOOP("Disposition", "Pas d'intégration")},
        {Ctl::TextVmin, Gn::Texte, QT_TRANSLATE_NOOP("Disposition", "Vmin"), {4200, 120, 600, 300}, sur(RGB(0, 0, 192), BLANC), P825,
         C, true, nullptr, QT_TRANSLATE_NOOP("Disposition", "Borne inférieure")},
        {Ctl::HSU, Gn::Defilement, "", {5040, 120, 3255, 255}, {}, FEN, G, true, nullptr,
         QT_TRANSLATE_NOOP("Disposition", "Réglage de la valeur")},
        {Ctl::TextVmax, Gn::Texte, QT_TRANSLATE_NOOP("Disposition", "Vmax"), {8640, 120, 600, 300}, sur(MARINE, BLANC), P825, C, true,
         nullptr, QT_TRANSLATE_NOOP("Disposition", "Borne supérieure")},
        {Ctl::TextComment, Gn::Texte, "", {4440, 480, 3135, 285}, sur(RGB(0, 0, 255), BLANC), P825,
         C, true, nullptr, QT_TRANSLATE_NOOP("Disposition", "Grandeur modifiée")},
        {Ctl::TextSaisie, Gn::Texte, "", {7680, 480, 855, 285}, sur(RGB(0, 0, 255), BLANC), P825G,
         G, true, nullptr, QT_TRANSLATE_NOOP("Disposition", "Saisie de la valeur")},
        {Ctl::CmdValidation, Gn::Bouton, QT_TRANSLATE_NOOP("Disposition", "Valid."), {8640, 480, 615, 285}, bouton(RGB(255, 128, 0)),
         P825, C, true, nullptr, nullptr},
        {Ctl::CmdInvAzim, Gn::Bouton, QT_TRANSLATE_NOOP("Disposition", "+/-"), {11160, 600, 375, 255}, bouton(RGB(192, 255, 192)),
         P975, C, true, QT_TRANSLATE_NOOP("Disposition", "Inversion du vecteur vitesse initiale dans le référentiel choisi"),
         nullptr},
        {Ctl::CommandRef, Gn::Bouton, QT_TRANSLATE_NOOP("Disposition", "Ref.Géoc."), {2400, 840, 1095, 375},
         bouton(RGB(192, 255, 255)), NARROW1125G, C, true,
         QT_TRANSLATE_NOOP("Disposition", "Cliquer ici pour modifier le référentiel d'observation"), nullptr},
        {Ctl::CommandVmoins, Gn::Bouton, QT_TRANSLATE_NOOP("Disposition", "V -"), {3600, 840, 615, 335}, bouton(RGB(255, 224, 192)),
         FEN, C, true, nullptr, nullptr},
        {Ctl::CommandVplus, Gn::Bouton, QT_TRANSLATE_NOOP("Disposition", "V +"), {4320, 840, 615, 335}, bouton(RGB(192, 255, 192)),
         FEN, C, true, nullptr, nullptr},
        {Ctl::Cmd_MA, Gn::Bouton, QT_TRANSLATE_NOOP("Disposition", "Lance"), {5400, 840, 855, 375}, bouton(RGB(128, 255, 128)), P825G,
         C, true, nullptr, nullptr},
        {Ctl::Cmdstop, Gn::Bouton, QT_TRANSLATE_NOOP("Disposition", "Stop"), {6480, 840, 855, 375}, bouton(BLANC), P825G, C, true,
         nullptr, nullptr},
        {Ctl::CmdReprise, Gn::Bouton, QT_TRANSLATE_NOOP("Disposition", "Reprise"), {7560, 840, 855, 375}, boutonSysteme(), P825G, C,
         true, nullptr, nullptr},
        {Ctl::CmdEfface, Gn::Bouton, QT_TRANSLATE_NOOP("Disposition", "Efface"), {8640, 840, 855, 375}, bouton(RGB(192, 255, 255)),
         P825G, C, true, nullptr, nullptr},
        {Ctl::CheckTrajectoire, Gn::Case, QT_TRANSLATE_NOOP("Disposition", "Affiche trajectoire seule"), {11760, 120, 2655, 375},
         sur(MARINE, BLANC), P825, G, false, QT_TRANSLATE_NOOP("Disposition", "Trajectoire seule ou Mobile + Trajectoire"), nullptr},
        {Ctl::CheckRot_Terre, Gn::Case, QT_TRANSLATE_NOOP("Disposition", "Rotation Terre (Ref.Géoc.)"), {11760, 480, 2655, 375},
         sur(MARINE, BLANC), P825, G, false, nullptr, nullptr},
        {Ctl::CheckAPD, Gn::Case, QT_TRANSLATE_NOOP("Disposition", "Arrêt au Pt. de Départ (Réf G.)"), {11760, 960, 2655, 255},
         sur(MARINE, BLANC), P825, G, false, nullptr, nullptr},
        {Ctl::Checktrace, Gn::Case, QT_TRANSLATE_NOOP("Disposition", "Projection sur globe terrestre"), {11760, 1200, 2655, 495},
         sur(MARINE, BLANC), P825, G, false, nullptr, nullptr},
        {Ctl::ChecktraceSeule, Gn::Case, QT_TRANSLATE_NOOP("Disposition", "Projection sans trajectoire"), {11760, 1680, 2415, 255},
         sur(MARINE, BLANC), P825, G, false, nullptr, nullptr},
        {Ctl::TextJ, Gn::Texte, "", {120, 1320, 615, 300}, sur(MARINE, BLANC), FEN, C, true,
         nullptr, QT_TRANSLATE_NOOP("Disposition", "Temps écoulé, jours")},
        {Ctl::TextTh, Gn::Texte, "", {720, 1320, 615, 300}, sur(MARINE, BLANC), P825G, C, true,
         nullptr, QT_TRANSLATE_NOOP("Disposition", "Temps écoulé, heures")},
        {Ctl::TextOM, Gn::Texte, "", {1320, 1320, 735, 300}, sur(MARINE, BLANC), P825G, C, true,
         nullptr, QT_TRANSLATE_NOOP("Disposition", "Temps écoulé, minutes")},
        {Ctl::Label1, Gn::Etiquette, QT_TRANSLATE_NOOP("Disposition", "Altitude"), {2400, 1320, 735, 300}, sur(MARINE, BLANC), P825G,
         D, false, nullptr, nullptr},
        {Ctl::TextAlt, Gn::Texte, "", {3240, 1320, 615, 300}, sur(MARINE, BLANC), P825G, G, false,
         nullptr, QT_TRANSLATE_NOOP("Disposition", "Altitude (km)")},
        {Ctl::Label2, Gn::Etiquette, QT_TRANSLATE_NOOP("Disposition", "km"), {3960, 1320, 495, 300}, sur(MARINE, BLANC), P825G, G,
         false, nullptr, nullptr},
        {Ctl::Label6, Gn::Etiquette, QT_TRANSLATE_NOOP("Disposition", "Vit. / Ref.Géoc."), {4440, 1320, 1215, 375},
         sur(MARINE, BLANC), P825, D, false, nullptr, nullptr},
        {Ctl::TextVit, Gn::Texte, "", {5640, 1320, 615, 375}, sur(MARINE, BLANC), P825G, C, true,
         nullptr, QT_TRANSLATE_NOOP("Disposition", "Vitesse / Réf.Géoc. (km/s)")},
        {Ctl::Label5, Gn::Etiquette, QT_TRANSLATE_NOOP("Disposition", "km/s"), {6240, 1320, 495, 375}, sur(MARINE, BLANC), FEN, G,
         false, nullptr, nullptr},
        {Ctl::Label8, Gn::Etiquette, QT_TRANSLATE_NOOP("Disposition", "Vit. / Ref.Terre."), {6960, 1320, 1215, 375},
         sur(MARINE, RGB(255, 255, 128)), P825, D, false, nullptr, nullptr},
        {Ctl::TextVit2, Gn::Texte, "", {8160, 1320, 735, 375}, sur(MARINE, RGB(255, 255, 0)), P825G,
         C, false, nullptr, QT_TRANSLATE_NOOP("Disposition", "Vitesse / Réf.Terr. (km/s)")},
        {Ctl::Label7, Gn::Etiquette, QT_TRANSLATE_NOOP("Disposition", "km/s"), {8880, 1320, 495, 375},
         sur(MARINE, RGB(255, 255, 128)), FEN, G, false, nullptr, nullptr},
        {Ctl::TextVlib, Gn::Texte, "", {9840, 1320, 855, 375}, sur(MARINE, BLANC), P825G, D, false,
         QT_TRANSLATE_NOOP("Disposition", "Vitesse de libération / Réf.Géocentrique"), QT_TRANSLATE_NOOP("Disposition", "Vitesse de libération (km/s)")},
        {Ctl::Label11, Gn::Etiquette, QT_TRANSLATE_NOOP("Disposition", "km/s"), {10800, 1320, 495, 375}, sur(MARINE, BLANC), FEN, G,
         false, nullptr, nullptr},
        {Ctl::TextVcir, Gn::Texte, "", {9840, 1680, 855, 375}, sur(MARINE, BLANC), P825G, C, false,
         QT_TRANSLATE_NOOP("Disposition", "Vitesse de circularisation / Ref.Géocentrique"),
         QT_TRANSLATE_NOOP("Disposition", "Vitesse de circularisation (km/s)")},
        {Ctl::Label10, Gn::Etiquette, QT_TRANSLATE_NOOP("Disposition", "km/s"), {10800, 1680, 495, 375}, sur(MARINE, BLANC), FEN, G,
         false, nullptr, nullptr},
        {Ctl::TextMAP, Gn::Texte, "", {240, 1800, 3135, 375},
         sur(RGB(64, 64, 64), RGB(255, 255, 0)), P975, G, false, nullptr,
         QT_TRANSLATE_NOOP("Disposition", "Message : cas ou phase en cours")},
    };
    // clang-format on
    return table;
}

// HSDT is counted in tenths of a second. Its start, DIXIEMES_PAS_DEPART, is also where the
// in-memory controls put the bar, so a headless run begins on the designed step. HSU spans 0 to
// 180 for every slot, matching HSU_MIN and HSU_MAX in the editor. On a linear slot such as the
// speed (0 to 15 km/s), position 36 gives 0 + 36 × 15 / 180 = 3.0. The altitude slot uses a
// logarithmic grid over the same positions instead.
const std::vector<DescriptionDefilement>& defilementsDessines() {
    static const std::vector<DescriptionDefilement> table = {
        {Ctl::HSDT, DIXIEMES_PAS_MIN, DIXIEMES_PAS_MAX, DIXIEMES_PAS_DEPART},
        {Ctl::HSU, 0, 180, 0},
    };
    // The vector lives until the program ends, so a caller may keep the reference.
    return table;
}

// Entries form a tree through parent. Items whose parent is Form1 go on the menu bar, and only
// entries with sousMenu set have children. MenuOrbCirc is itself a child of MnuCaspart, giving a
// third level for its East, West and same-altitude entries. Each entry comes after its parent, so
// a pass in table order meets every parent before its children.
const std::vector<DescriptionMenu>& menusDessines() {
    // barre is read only while the static table is built on the first call; later calls skip the
    // initializer.
    const Ctl barre = Ctl::Form1;
    // The & in "&Quitter" marks the keyboard mnemonic letter of that menu entry.
    static const std::vector<DescriptionMenu> table = {
        {Ctl::mnuQuitter, QT_TRANSLATE_NOOP("Disposition", "&Quitter"), barre, false},
        {Ctl::MenuComment, QT_TRANSLATE_NOOP("Disposition", "Informations"), barre, false},
        {Ctl::MnuCaspart, QT_TRANSLATE_NOOP("Disposition", "Cas Particuliers"), barre, true},
        {Ctl::MnuGeostat, QT_TRANSLATE_NOOP("Disposition", "Satellite Géostationnaire"),
         Ctl::MnuCaspart, false},
        {Ctl::MnuMAPSGéo, QT_TRANSLATE_NOOP("Disposition", "Mise à poste d'un Sat.Géost."),
         Ctl::MnuCaspart, false},
        {Ctl::MenuGéosynchrone, QT_TRANSLATE_NOOP("Disposition", "Satellite Géosynchrone"),
         Ctl::MnuCaspart, false},
        {Ctl::MnuSpothélio, QT_TRANSLATE_NOOP("Disposition", "Satellite Héliosynchrone"),
         Ctl::MnuCaspart, false},
        {Ctl::MnuTirVertic, QT_TRANSLATE_NOOP("Disposition", "Tir à la verticale"), Ctl::MnuCaspart,
         false},
        {Ctl::MenuOrbCirc, QT_TRANSLATE_NOOP("Disposition", "Orbite circulaire"), Ctl::MnuCaspart,
         true},
        {Ctl::MenuOrbCircE, QT_TRANSLATE_NOOP("Disposition", "Tir vers l' Est"), Ctl::MenuOrbCirc,
         false},
        {Ctl::MenuOrbCircW, QT_TRANSLATE_NOOP("Disposition", "Tir vers l' Ouest"), Ctl::MenuOrbCirc,
         false},
        {Ctl::MenuOrbCircAlt,
         QT_TRANSLATE_NOOP("Disposition", "Orbite circulaire à cette altitude"), Ctl::MenuOrbCirc,
         false},
        {Ctl::MenuMissile, QT_TRANSLATE_NOOP("Disposition", "Missile Balistique"), Ctl::MnuCaspart,
         false},
        {Ctl::Menu7pétales, QT_TRANSLATE_NOOP("Disposition", "Exple de chute d'une  hypertour"),
         Ctl::MnuCaspart, false},
        {Ctl::MnuMVT, QT_TRANSLATE_NOOP("Disposition", "Modif.de vit.sur trajectoire"), barre,
         true},
        {Ctl::MnuCMVAct, QT_TRANSLATE_NOOP("Disposition", "Commandes Actives"), Ctl::MnuMVT, false},
        {Ctl::MnuCmVinact, QT_TRANSLATE_NOOP("Disposition", "Commandes Inactives"), Ctl::MnuMVT,
         false},
        {Ctl::mnuRaz, QT_TRANSLATE_NOOP("Disposition", "Raz"), barre, false},
        {Ctl::MnuAdaptEcran, QT_TRANSLATE_NOOP("Disposition", "Adaptation à l'écran"), barre, true},
        {Ctl::MnuAjustHoriz, QT_TRANSLATE_NOOP("Disposition", "Centrage de l'imagel"),
         Ctl::MnuAdaptEcran, false},
    };
    return table;
}

// This is focus order, not screen order. It starts at Cmd_MA, runs the editor's buttons from
// CmdVar5 down to CmdVar0, and ends at TextJ. Every control of the drawn table except the
// Etiquette labels appears here exactly once.
const std::vector<Ctl>& ordreTabulation() {
    // clang-format off
    static const std::vector<Ctl> ordre = {
        Ctl::Cmd_MA, Ctl::TextDT5, Ctl::Cmdstop, Ctl::CmdEfface, Ctl::TextTh,
        Ctl::TextVit, Ctl::TextOM, Ctl::CmdReprise, Ctl::TextVit2, Ctl::TextVcir,
        Ctl::TextVlib, Ctl::CheckAPD, Ctl::Checktrace, Ctl::CommandVplus, Ctl::CommandVmoins,
        Ctl::CommandRef, Ctl::CmdVar5, Ctl::CmdVar4, Ctl::CmdVar3, Ctl::CmdVar2,
        Ctl::CmdVar1, Ctl::CmdVar0, Ctl::CmdValidation, Ctl::TextComment, Ctl::TextVmax,
        Ctl::TextVmin, Ctl::TextSaisie, Ctl::HSU, Ctl::HSDT, Ctl::TextMAP,
        Ctl::CheckRot_Terre, Ctl::CmdInvAzim, Ctl::CheckTrajectoire, Ctl::TextAlt,
        Ctl::ChecktraceSeule, Ctl::TextJ};
    // clang-format on
    return ordre;
}

}  // namespace kestrune
