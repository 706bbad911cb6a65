/*
 * Builds the teacher's notes. paragraphes translates each paragraph in the "Notes" context, then
 * passes it through insecables, which swaps chosen spaces for U+00A0. texteNotes joins the
 * paragraphs with an empty line between them. The spacing rules run after translation, so they
 * apply to whichever language traduire returns.
 */
#include "NotesEnseignant.h"

#include "Traduire.h"

namespace kestrune {

namespace {

constexpr const char* INSECABLE = "\u00a0";  // no-break space, UTF-8

bool chiffre(char c) { return c >= '0' && c <= '9'; }
// Any byte with the high bit set counts as a letter, so a UTF-8 character such as "é" or "μ" after
// a digit and a blank also keeps that blank.
bool lettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c & 0x80); }

// French typography, so that no line breaks inside a figure: a blank after a digit and before a
// digit or a letter (35 796 km, 0,5 s), before : ; % and », after «, becomes a no-break space.
std::string insecables(const std::string& texte) {
    std::string r;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        // Before the first and after the last character, a blank is assumed, so the text's edges
        // never count as digits.
        char avant = i > 0 ? texte[i - 1] : ' ', apres = i + 1 < texte.size() ? texte[i + 1] : ' ';
        // « and » take two bytes each in UTF-8, hence the two-byte compares. In "massif : la" only
        // the blank before ':' becomes no-break; in "« Mesures »" both inner blanks do; in "35 796
        // km" both blanks do, one between digits and one between a digit and a letter.
        bool insecable = texte[i] == ' ' &&
                         ((chiffre(avant) && (chiffre(apres) || lettre(apres))) || apres == ':' ||
                          apres == ';' || apres == '%' || texte.compare(i + 1, 2, "»") == 0 ||
                          (i >= 2 && texte.compare(i - 2, 2, "«") == 0));
        r += insecable ? INSECABLE : std::string(1, texte[i]);
    }
    return r;
}

// The paragraph order is the order paragraphesNotes promises: the introduction first, then one per
// simplification.
std::vector<std::string> paragraphes() {
    std::vector<std::string> texte = {
        traduire(
            "Notes",
            "Le modèle simplifie la physique en quelques points qu'une classe peut remarquer dans "
            "les chiffres de « Mesures ». Les valeurs citées ici sont celles que donne le "
            "programme."),

        traduire(
            "Notes",
            "La Terre du programme. La Terre est un point massif : la pesanteur vaut "
            "G0 × RT² / r², avec G0 = 9,8005 m/s² et RT = 6380 km. Ce μ = G0 × RT² dépasse de "
            "0,081 % celui de la Terre réelle : l'orbite circulaire d'un jour sidéral est à "
            "35 796 km d'altitude, et non à 35 786 km, et le cas « Satellite Géostationnaire » a "
            "une période de Kepler de 86 163,2 s pour un jour sidéral de 86 164 s. Les lois de "
            "Kepler se vérifient exactement avec ce μ ; pour comparer avec les tables, dire que la "
            "Terre du programme est un peu plus "
            "lourde que la vraie."),

        traduire(
            "Notes",
            "Une pesanteur qui dépend du référentiel affiché. Un mobile lancé sans vitesse par "
            "rapport à la Terre à plus de 25 000 km d'altitude, le référentiel terrestre affiché, "
            "vole avec G0 = 9,793 m/s², pour que le satellite géostationnaire reste immobile à "
            "l'écran. Le même départ à 35 785 km donne alors e = 0,000016 et T = 86 166,8 s avec "
            "le référentiel terrestre affiché, mais e = 0,00075 et T = 86 035 s avec le "
            "référentiel géocentrique. « Mesures » le signale sous ses lectures. Pour comparer les "
            "deux référentiels, donner la vitesse dans le référentiel géocentrique (3,08 km/s, cas "
            "« Satellite Géostationnaire »)."),

        traduire(
            "Notes",
            "La mise à poste automatique. Au premier apogée de l'orbite de transfert, le "
            "programme ramène le satellite à l'altitude géostationnaire, sans message : le périgée "
            "passe de 200 à 126 km et l'énergie totale baisse de 0,05 MJ/kg. La mise à poste "
            "s'achève sur une orbite de 35 742 × 36 055 km et de 86 480 s, proche de l'orbite "
            "géostationnaire sans l'être : le satellite dérive lentement. Les lectures de "
            "« Mesures » (périgée, apogée, période) le montrent."),

        traduire(
            "Notes",
            "Une Terre sans aplatissement. Sans le renflement de l'équateur, le plan de l'orbite "
            "du cas « Satellite Héliosynchrone » ne tourne pas : dans ce modèle, il n'est pas "
            "héliosynchrone, bien que sa période (5745,1 s) et son inclinaison (98°) soient celles "
            "d'un vrai. Sa trace au sol revient chaque jour sidéral, après 14,998 révolutions. "
            "C'est l'aplatissement de la Terre réelle qui fait tourner ce plan d'environ 1° par "
            "jour."),

        traduire(
            "Notes",
            "La dérive due au pas de temps. Le calcul pas à pas ne conserve pas exactement "
            "l'énergie, d'autant moins que le pas est grand. En 30 jours, l'énergie totale de "
            "l'orbite basse de 200 km (7,79 km/s vers l'est) varie de 0,000024 % au pas de 0,5 s, "
            "mais de 0,19 % au pas de 10 s ; en un an au pas de 10 s, son apogée monte de 212 à "
            "357 km. « Mesures » le signale quand la « Variation de l'énergie totale » dépasse "
            "0,1 % (une manœuvre, « V + » ou « V - », la change aussi). Pour l'éviter, prendre un "
            "pas plus petit."),

        traduire(
            "Notes",
            "La vitesse par rapport à la Terre. C'est la distance parcourue pendant le dernier pas "
            "divisée par le pas : une vitesse moyenne sur le pas. Au pas de 10 s, un tir vertical "
            "à 8 km/s l'affiche jusqu'à 0,05 km/s trop haute en montant et trop basse en "
            "retombant. La vitesse initiale par rapport à la Terre, sur son bouton, vient d'un "
            "premier pas d'essai : 7,92 km/s au lieu de 8,01 km/s pour ce tir (8 km/s donnés dans "
            "le référentiel géocentrique). Un pas plus petit réduit ces écarts."),

        traduire(
            "Notes",
            "Le retour au point de départ. L'« Arrêt au Pt. de Départ » le détecte sur l'écran, "
            "quand le mobile repasse à quelques twips (1/1440 de pouce) de son point de départ : "
            "l'arrêt dépend donc du zoom et de l'écran ; au zoom 1,5, une révolution du satellite "
            "géostationnaire s'arrête environ 17 s avant sa période de Kepler. Quand l'écran ne "
            "voit pas le retour (orbite trop petite à l'écran, pas trop grand), le vol s'arrête au "
            "retour calculé, et la ligne de message l'écrit. La « Période mesurée » de « Mesures » "
            "est toujours celle du retour calculé, le passage du mobile dans la direction de son "
            "point de départ : elle ne dépend ni du zoom ni de l'écran."),
    };
    // The spacing is done on each paragraph separately, so no rule ever looks across the blank
    // line that texteNotes adds.
    for (std::string& p : texte) p = insecables(p);
    return texte;
}

}  // namespace

// The paragraphs are built anew at each call, so each call translates with whatever traduire gives
// at that moment.
std::vector<std::string> paragraphesNotes() { return paragraphes(); }

// The separators go only between paragraphs: the text neither starts nor ends with an empty line.
std::string texteNotes() {
    std::string texte;
    for (const std::string& p : paragraphesNotes()) texte += (texte.empty() ? "" : "\n\n") + p;
    return texte;
}

}  // namespace kestrune
