/*
 * Keeps the title and body of each information box in one array, in the order of the TexteInfo
 * enumerators, and hands them out by enumerator through texteInfo. Each text is wrapped in
 * QT_TRANSLATE_NOOP with the context "Informations". That macro only marks the text for Qt's
 * translation tools, so the array itself holds the French source texts. The static_assert compares
 * the array's length with TexteInfo::Nombre, so an enumerator added without a text, or a text
 * added without an enumerator, stops the build. Reordering entries silently gives a box another
 * box's text, because lookup is by position alone.
 */
#include "TextesInfo.h"

#include "Traduire.h"

namespace kestrune {

namespace {

// The texts of the information boxes. A line that ends with "\r" is followed by a carriage
// return (character 13, no line feed), which the message box shows as a line break; the
// blanks, the asterisks and the apostrophes are part of the texts.
// clang-format off
const Message TEXTES[] = {
    // Infogéné1: 9 lines
    {QT_TRANSLATE_NOOP("Informations", "Généralités * Voir également les informations relatives à chaque cas particulier"),
     QT_TRANSLATE_NOOP("Informations",
     " ************** Lire attentivement le fichier.doc joint à ce document ***********************" "\r"
     "Représentation de Kestrune dans le référentiel Géocentrique" "\r"
     "ou le Référentiel Terrestre.******* Voir informations relatives à chaque cas particulier.*******" "\r"
     "*Possibilité de créer l'animation de la rotation terrestre en cochant la case correspondante." "\r"
     "*Choix et représentation des conditions initiales dans l'un ou l'autre des 2 référentiels." "\r"
     "*Possib.de modifier la vitesse en cours de déplact. * Voir toutes les séquences dans les 2 référentiels" "\r"
     "Faire tourner l'image pour visualiser sous tous les angles la trace d'une trajectoire après enregistrement." "\r"
     " *** UTILISER LE CLIC GAUCHE de la SOURIS au centre de l'écran POUR CHANGER l'ANGLE de VUE ****" "\r"
     " ************************** Utiliser le CLIC DROIT pour modifier le ZOOM  **********************" "\r")},
    // Infogéné2: 5 lines
    {QT_TRANSLATE_NOOP("Informations", "Situation initiale"),
     QT_TRANSLATE_NOOP("Informations",
     "*** Situation de départ: Chute sans vitesse init./RG ***  Actions possibles :" "\r"
     "* Raz puis augmenter la vitesse pour atteindre la satellisation * Changer l'azimut et le plan de l'orbite." "\r"
     "* Avec AZ = 0 lancer des satellites dans le plan méridien et voir les trajectoires dans RT." "\r"
     "Modifier la latitude  * Comparer les traject. dans les 2 référentiels pour une latitude +/- 90°(axe polaire)" "\r"
     "Comparer systématiquement les vecteurs Vitesse Initiale dans les 2 référentiels et interpréter leurs différences")},
    // Infogéost: 4 lines
    {QT_TRANSLATE_NOOP("Informations", "Satellite Géostationnaire"),
     QT_TRANSLATE_NOOP("Informations",
     "Noter l'altitude et la durée d'une révolution (option Arrêt au Pt de Départ dans RG)" "\r"
     "Interpréter la situation dans RT. Noter les vitesses / RG et / RT." "\r"
     "Observations dans RT : Prendre VI/RT = 0. Constater * Modifier l'altitude initiale et/ou la vit.en vol" "\r"
     "Une curiosité: Angle de tir = +/- 90°, VI/RT = 0.1km/s puis 0.2 etc.." "\r")},
    // InfoMPSG: 4 lines
    {QT_TRANSLATE_NOOP("Informations", "Mise à poste d'un satellite Géostationnaire"),
     QT_TRANSLATE_NOOP("Informations",
     "Principe général de la mise à poste d'un satellite géostationnaire" "\r"
     "Opérations faites en pilotage automatique." "\r"
     "Observer et noter les différentes phases du lancement." "\r"
     "Faire cette observation dans chacun des deux référentiels." "\r")},
    // Infogeosync1: 4 lines
    {QT_TRANSLATE_NOOP("Informations", "Satellite Géosynchrone "),
     QT_TRANSLATE_NOOP("Informations",
     "Noter l'altitude et la vitesse initiales. Contrairement au satellite  géostationnaire, l'orbite n'est plus dans le plan équatorial" "\r"
     "Observer la trajectoire dans le Réf.Terrestre. On pourra zoomer fortement et cocher l'option Projection sur le globe terrestre." "\r"
     "Evaluer les latitudes extrêmes de la courbe en 8 sachant que les parallèles sur le globe sont distants de 30°." "\r"
     "Superposer les courbes obtenues en changeant l'azimut.Chercher le lien entre l'azimut et les extrema de la courbe en 8." "\r")},
    // InfoSpothélio: 6 lines
    {QT_TRANSLATE_NOOP("Informations", "Satellite de type Héliosynchrone"),
     QT_TRANSLATE_NOOP("Informations",
     "Vérifier que la durée d'une révolution est égale dans ce cas à 1 h 36 min" "\r"
     "En se plaçant dans RT vérifier qu'au bout d'un temps TT = 24 h le satellite reprend exactement" "\r"
     "la même trajectoire et dans le même sens." "\r"
     "Le satellite repasse en un même point tous les jours à la même heure dans le même sens." "\r"
     "Chercher à obtenir une trajectoire circulaire . TT est alors modifié." "\r"
     "Ce genre de configuration est utilisé pour des satellites de type SPOT.")},
    // Infomissile: 5 lines
    {QT_TRANSLATE_NOOP("Informations", "Tir de missile balistique"),
     QT_TRANSLATE_NOOP("Informations",
     "Un missile est lançé depuis un sous marin dans l'hémisphère Sud . A 40 km d'altitude le moteur de propulsion est coupé." "\r"
     "La trajectoire du projectile est alors orientée E-NE et fait un angle de 45° avec le plan horizontal." "\r"
     "La cible située dans l'hémisphère nord est atteinte environ 4h plus tard." "\r"
     "Voir la trajectoire sous différents angles dans RT puis dans RG (en augmentant dt)." "\r"
     "En activant les touches V+ et V- on peut rallumer les propulseurs (ou des rétropropulseurs) pendant le tir.")},
    // InfoTirVertic: 6 lines
    {QT_TRANSLATE_NOOP("Informations", "Tir vertical en sortie d'atmosphère"),
     QT_TRANSLATE_NOOP("Informations",
     "La vitesse initiale doit être exprimée dans le référentiel terrestre. Augmenter progressivement" "\r"
     "cette vitesse jusque vers 11 km/s en ajustant le zoom.Observer dans les 2 référentiels." "\r"
     " Observer la situation particulière avec VI/RT = 10.715 km/s" "\r"
     "Avec VI/RT = 11.08 km/s le mobile revient au bout d'une vingtaine de jours. (Prendre dt = 10 s)" "\r"
     "Observer les trajectoires en modifiant la latitude du pt de lancement." "\r"
     "Avec VI = 11.2 le mobile ne revient plus. Nous sommes au delà de la vitesse de libération.")},
    // InfoCirE: 5 lines
    {QT_TRANSLATE_NOOP("Informations", "Mise en orbite circulaire. Tir vers l'Est"),
     QT_TRANSLATE_NOOP("Informations",
     "Recherche de la vit.Init./RT pour orbite circulaire. Approche expérimentale : Se placer dans RT et" "\r"
     "chercher à obtenir le trait le plus fin possible après plusieurs tours.(Vérif 4.76 km/s)" "\r"
     "Autre approche : Calculer la vitesse d'entraînement Ve due à la rotation terrestre (pour cette" "\r"
     "altitude dans le plan équatorial). Ici VI = Vc/RT = Vc/RG - Ve." "\r"
     "On pourra calculer et vérifier la période de l'orbite circulaire dans RT.")},
    // InfoCirW: 4 lines
    {QT_TRANSLATE_NOOP("Informations", "Mise en orbite circulaire. Tir vers l'Ouest"),
     QT_TRANSLATE_NOOP("Informations",
     "Utiliser la même approche expérimentale que pour le tir vers l'Est." "\r"
     "Calcul théorique: On aura ici VI = Vc/RT = Vc/RG + Ve avec Ve = w * (RT + h)" "\r"
     "Reflexion sur la mise en évidence de l'effet d'entraînement de la rotation terrestre." "\r"
     "Ici Vit. de circularisation/RT proche de 6.58 km/s." "\r")},
    // InfoTour: 5 lines
    {QT_TRANSLATE_NOOP("Informations", "Chute depuis une hypertour"),
     QT_TRANSLATE_NOOP("Informations",
     "Voir fichier.doc joint. * La tour construite sur l'équateur a une hauteur de 12500 km." "\r"
     "La rentrée dans l'atmosphère se fait à 8.97 km/s après 1 h13 min d'une chute déviée vers l'Est." "\r"
     "Chercher à partir de quelle altitude le mobile passe à côté de la terre.Obsrv la forme des trajectoires. " "\r"
     "Voir pour l'altitude 23 625 km. Donner maintenant à la tour une hauteur de 35785 km. Que se passe-t-il ? " "\r"
     "Augmenter ensuite cette hauteur. Faire des essais en construisant des tours sous d'autres latitudes.")},
};
// clang-format on

static_assert(sizeof(TEXTES) / sizeof(TEXTES[0]) == static_cast<int>(TexteInfo::Nombre),
              "one text per information box");

}  // namespace

// Indexes the array by the enumerator's integer value: Géné1 is 0 and gives the first entry, and
// Tour is 10 and gives the eleventh. t must be one of the enumerators before Nombre. The returned
// reference points into a namespace-scope constant array, so it stays valid for the whole run and
// may be kept. The texts come back as stored, in French, with their "\r" line breaks.
const Message& texteInfo(TexteInfo t) { return TEXTES[static_cast<int>(t)]; }

}  // namespace kestrune
