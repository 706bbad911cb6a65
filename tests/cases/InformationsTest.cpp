// The menu "Informations": the general presentation, the message of each preset case, and the
// clearing of the picture that follows a case's message.
#include <ostream>
#include <string>
#include <vector>

#include "Banc.h"
#include "Enregistreur.h"
#include "Informations.h"
#include "Resultats.h"

namespace kestrune {
namespace {

// One expected message box: a name streamed into failure messages to say which box failed, the
// title the box must carry, and its lines in order.
struct Boite {
    const char* nom;
    std::string titre;
    std::vector<std::string> lignes;
    bool retourFinal;  // the last line too is followed by a carriage return
};

// A run of n asterisks, used to rebuild the decorative bands of the expected texts; etoiles(3)
// gives "***".
std::string etoiles(int n) { return std::string(n, '*'); }

// The lines joined by carriage returns (character 13, no line feed).
std::string texteDe(const Boite& b) {
    std::string t;
    for (size_t i = 0; i < b.lignes.size(); ++i) {
        // The separator goes before every line but the first, so n lines give n - 1 returns: lines
        // a, b, c give a\rb\rc.
        if (i > 0) t += '\r';
        t += b.lignes[i];
    }
    // Only here can the count reach n; with the flag set, a, b, c give a\rb\rc\r.
    if (b.retourFinal) t += '\r';
    return t;
}

// Indices into boites(), in the same order as its eleven entries: GENE1 is 0 and TOUR is 10, so an
// enum value picks the box a case must show.
enum : int { GENE1, GENE2, GEOST, MPSG, GEOSYNC, HELIO, MISSILE, VERTICAL, CIR_E, CIR_W, TOUR };

// clang-format off
const std::vector<Boite>& boites() {
    // A function-local static, built on the first call and then returned by reference. Its
    // retourFinal flags follow the rule checked at the end of this file: true for the four- and
    // nine-line boxes, false for the five- and six-line ones.
    static const std::vector<Boite> B = {
{"Infogéné1", "Généralités * Voir également les informations relatives à chaque cas particulier", {
    std::string(" ") + etoiles(14) + " Lire attentivement le fichier.doc joint à ce document " + etoiles(23),
    "Représentation de Kestrune dans le référentiel Géocentrique",
    std::string("ou le Référentiel Terrestre.") + etoiles(7) + " Voir informations relatives à chaque cas particulier." + etoiles(7),
    "*Possibilité de créer l'animation de la rotation terrestre en cochant la case correspondante.",
    "*Choix et représentation des conditions initiales dans l'un ou l'autre des 2 référentiels.",
    "*Possib.de modifier la vitesse en cours de déplact. * Voir toutes les séquences dans les 2 référentiels",
    "Faire tourner l'image pour visualiser sous tous les angles la trace d'une trajectoire après enregistrement.",
    std::string(" ") + etoiles(3) + " UTILISER LE CLIC GAUCHE de la SOURIS au centre de l'écran POUR CHANGER l'ANGLE de VUE " + etoiles(4),
    std::string(" ") + etoiles(26) + " Utiliser le CLIC DROIT pour modifier le ZOOM  " + etoiles(22),
}, true},
{"Infogéné2", "Situation initiale", {
    etoiles(3) + " Situation de départ: Chute sans vitesse init./RG " + etoiles(3) + "  Actions possibles :",
    "* Raz puis augmenter la vitesse pour atteindre la satellisation * Changer l'azimut et le plan de l'orbite.",
    "* Avec AZ = 0 lancer des satellites dans le plan méridien et voir les trajectoires dans RT.",
    "Modifier la latitude  * Comparer les traject. dans les 2 référentiels pour une latitude +/- 90°(axe polaire)",
    "Comparer systématiquement les vecteurs Vitesse Initiale dans les 2 référentiels et interpréter leurs différences",
}, false},
{"Infogéost", "Satellite Géostationnaire", {
    "Noter l'altitude et la durée d'une révolution (option Arrêt au Pt de Départ dans RG)",
    "Interpréter la situation dans RT. Noter les vitesses / RG et / RT.",
    "Observations dans RT : Prendre VI/RT = 0. Constater * Modifier l'altitude initiale et/ou la vit.en vol",
    "Une curiosité: Angle de tir = +/- 90°, VI/RT = 0.1km/s puis 0.2 etc..",
}, true},
{"InfoMPSG", "Mise à poste d'un satellite Géostationnaire", {
    "Principe général de la mise à poste d'un satellite géostationnaire",
    "Opérations faites en pilotage automatique.",
    "Observer et noter les différentes phases du lancement.",
    "Faire cette observation dans chacun des deux référentiels.",
}, true},
{"Infogeosync1", "Satellite Géosynchrone ", {
    "Noter l'altitude et la vitesse initiales. Contrairement au satellite  géostationnaire, l'orbite n'est plus dans le plan équatorial",
    "Observer la trajectoire dans le Réf.Terrestre. On pourra zoomer fortement et cocher l'option Projection sur le globe terrestre.",
    "Evaluer les latitudes extrêmes de la courbe en 8 sachant que les parallèles sur le globe sont distants de 30°.",
    "Superposer les courbes obtenues en changeant l'azimut.Chercher le lien entre l'azimut et les extrema de la courbe en 8.",
}, true},
{"InfoSpothélio", "Satellite de type Héliosynchrone", {
    "Vérifier que la durée d'une révolution est égale dans ce cas à 1 h 36 min",
    "En se plaçant dans RT vérifier qu'au bout d'un temps TT = 24 h le satellite reprend exactement",
    "la même trajectoire et dans le même sens.",
    "Le satellite repasse en un même point tous les jours à la même heure dans le même sens.",
    "Chercher à obtenir une trajectoire circulaire . TT est alors modifié.",
    "Ce genre de configuration est utilisé pour des satellites de type SPOT.",
}, false},
{"Infomissile", "Tir de missile balistique", {
    "Un missile est lançé depuis un sous marin dans l'hémisphère Sud . A 40 km d'altitude le moteur de propulsion est coupé.",
    "La trajectoire du projectile est alors orientée E-NE et fait un angle de 45° avec le plan horizontal.",
    "La cible située dans l'hémisphère nord est atteinte environ 4h plus tard.",
    "Voir la trajectoire sous différents angles dans RT puis dans RG (en augmentant dt).",
    "En activant les touches V+ et V- on peut rallumer les propulseurs (ou des rétropropulseurs) pendant le tir.",
}, false},
{"InfoTirVertic", "Tir vertical en sortie d'atmosphère", {
    "La vitesse initiale doit être exprimée dans le référentiel terrestre. Augmenter progressivement",
    "cette vitesse jusque vers 11 km/s en ajustant le zoom.Observer dans les 2 référentiels.",
    " Observer la situation particulière avec VI/RT = 10.715 km/s",
    "Avec VI/RT = 11.08 km/s le mobile revient au bout d'une vingtaine de jours. (Prendre dt = 10 s)",
    "Observer les trajectoires en modifiant la latitude du pt de lancement.",
    "Avec VI = 11.2 le mobile ne revient plus. Nous sommes au delà de la vitesse de libération.",
}, false},
{"InfoCirE", "Mise en orbite circulaire. Tir vers l'Est", {
    "Recherche de la vit.Init./RT pour orbite circulaire. Approche expérimentale : Se placer dans RT et",
    "chercher à obtenir le trait le plus fin possible après plusieurs tours.(Vérif 4.76 km/s)",
    "Autre approche : Calculer la vitesse d'entraînement Ve due à la rotation terrestre (pour cette",
    "altitude dans le plan équatorial). Ici VI = Vc/RT = Vc/RG - Ve.",
    "On pourra calculer et vérifier la période de l'orbite circulaire dans RT.",
}, false},
{"InfoCirW", "Mise en orbite circulaire. Tir vers l'Ouest", {
    "Utiliser la même approche expérimentale que pour le tir vers l'Est.",
    "Calcul théorique: On aura ici VI = Vc/RT = Vc/RG + Ve avec Ve = w * (RT + h)",
    "Reflexion sur la mise en évidence de l'effet d'entraînement de la rotation terrestre.",
    "Ici Vit. de circularisation/RT proche de 6.58 km/s.",
}, true},
{"InfoTour", "Chute depuis une hypertour", {
    "Voir fichier.doc joint. * La tour construite sur l'équateur a une hauteur de 12500 km.",
    "La rentrée dans l'atmosphère se fait à 8.97 km/s après 1 h13 min d'une chute déviée vers l'Est.",
    "Chercher à partir de quelle altitude le mobile passe à côté de la terre.Obsrv la forme des trajectoires. ",
    "Voir pour l'altitude 23 625 km. Donner maintenant à la tour une hauteur de 35785 km. Que se passe-t-il ? ",
    "Augmenter ensuite cette hauteur. Faire des essais en construisant des tours sous d'autres latitudes.",
}, false},
    };
    return B;
}
// clang-format on

void attendreBoite(const std::pair<std::string, std::string>& montree, int b) {
    // b must be one of the enum values above. The box's name goes into each failure message, so a
    // mismatch names the box it came from.
    const Boite& attendue = boites()[b];
    // Title and text are compared separately, so a wrong title and a wrong body each report on
    // their own.
    EXPECT_EQ(montree.first, attendue.titre) << attendue.nom;
    EXPECT_EQ(montree.second, texteDe(attendue)) << attendue.nom;
}

// Marks every cell of the stored-point ring.
void remplirAnneau(Etat& e) {
    // Each cell of the three coordinate arrays gets 1e6 + i, a value different at every index, so
    // a shifted, partly zeroed or wholly zeroed ring can be told from an untouched one; cell 0
    // holds 1e6.
    for (int i = 0; i < NB_POINTS; ++i) e.TABX[i] = e.TABY[i] = e.TABZ[i] = 1e6 + i;
}

// True only if every cell still holds what remplirAnneau wrote. The exact comparison works because
// both sides compute the same expression, 1e6 + i.
bool anneauIntact(const Etat& e) {
    for (int i = 0; i < NB_POINTS; ++i)
        if (e.TABX[i] != 1e6 + i || e.TABY[i] != 1e6 + i || e.TABZ[i] != 1e6 + i) return false;
    return true;
}

// The cleared state expected here: cells 1 to NB_POINTS - 1 are zero in all three arrays, while
// cell 0 keeps its mark 1e6. A ring zeroed whole fails, and so does one left whole.
bool anneauEfface(const Etat& e) {
    for (int i = 1; i < NB_POINTS; ++i)
        if (e.TABX[i] != 0 || e.TABY[i] != 0 || e.TABZ[i] != 0) return false;
    return e.TABX[0] == 1e6 && e.TABY[0] == 1e6 && e.TABZ[0] == 1e6;
}

// One parameter of the suite: the suffix of the test's name, the menu command that selects the
// case, and the index of the box that case must show.
struct CasInfo {
    const char* nom;
    Ctl menu;
    int boite;
};

// Lets GoogleTest print a parameter by its name in failure output instead of dumping the struct's
// bytes.
void PrintTo(const CasInfo& c, std::ostream* os) { *os << c.nom; }

// Nine cases, covering every entry of boites() except the two general boxes; each nom becomes part
// of a test name.
const CasInfo CAS[] = {
    {"geostationnaire", Ctl::MnuGeostat, GEOST},
    {"mise_a_poste", Ctl::MnuMAPSGéo, MPSG},
    {"geosynchrone", Ctl::MenuGéosynchrone, GEOSYNC},
    {"heliosynchrone", Ctl::MnuSpothélio, HELIO},
    {"missile", Ctl::MenuMissile, MISSILE},
    {"tir_vertical", Ctl::MnuTirVertic, VERTICAL},
    {"circulaire_est", Ctl::MenuOrbCircE, CIR_E},
    {"circulaire_ouest", Ctl::MenuOrbCircW, CIR_W},
    {"hypertour", Ctl::Menu7pétales, TOUR},
};

// The members used in the tests below, such as ui, k and apresPas, are not declared here, so they
// come from Banc; each instance gets one CasInfo from CAS.
class MessageDuCas : public Banc, public ::testing::WithParamInterface<CasInfo> {};

// One box with the case's text, then the picture and the stored points are cleared, only once
// the box has been closed.
TEST_P(MessageDuCas, montreSaBoitePuisEfface) {
    // The case is selected before the messages are cleared, so a box shown while selecting it is
    // not counted.
    ui.cliquer(GetParam().menu);
    ui.messages.clear();
    // The ring is marked after the selection, so any clearing the selection does itself cannot be
    // mistaken for one done by the comment.
    remplirAnneau(k.e);
    bool intactPendantLaBoite = false;
    // The hook runs while the box is up. The ring's state recorded there tells whether the
    // clearing came before the box was closed or after.
    ui.pendantMessage = [&] { intactPendantLaBoite = anneauIntact(k.e); };

    ui.cliquer(Ctl::MenuComment);

    // ASSERT stops the test here if no box appeared, before messages[0] is read.
    ASSERT_EQ(ui.messages.size(), 1u);
    attendreBoite(ui.messages[0], GetParam().boite);
    EXPECT_TRUE(intactPendantLaBoite);
    EXPECT_TRUE(anneauEfface(k.e));
}

// Reading the case's text after its run clears the picture, not what was recorded of the run:
// the figures of "Mesures", the rows of "Résultats" and the readouts stay for the class.
TEST_P(MessageDuCas, leReleveDuVolResteApresLaBoite) {
    // Both observers are attached before the run so they record it, and they are detached at the
    // end, before these locals are destroyed, so k is left holding no pointer to them.
    Enregistreur enr;
    TableResultats table;
    k.ajouterObservateur(&enr);
    k.ajouterObservateur(&table);
    ui.cliquer(GetParam().menu);
    // The stop is clicked from inside the step hook at step 200, so the run has recorded 200 steps
    // before the comment is read.
    apresPas = [&](Contexte&, const Pas& p) {
        if (p.numero == 200) ui.cliquer(Ctl::Cmdstop);
    };
    ui.cliquer(Ctl::Cmd_MA);
    // The hook is cleared before any further click.
    apresPas = nullptr;
    // Without a recording, the before-and-after comparisons below would compare empty values and
    // prove nothing.
    ASSERT_FALSE(enr.vide());
    // Snapshots taken after the run and before the box, each compared with its value once the box
    // has been shown.
    std::size_t points = enr.serie(Grandeur::Altitude).taille(), lignes = table.lignes().size();
    std::string minutes = k.tableau[Indicateur::Minutes];

    ui.cliquer(Ctl::MenuComment);

    EXPECT_FALSE(enr.vide());
    EXPECT_EQ(enr.serie(Grandeur::Altitude).taille(), points);
    EXPECT_EQ(table.lignes().size(), lignes);
    EXPECT_EQ(k.tableau[Indicateur::Minutes], minutes);
    k.retirerObservateur(&table);
    k.retirerObservateur(&enr);
}

// The lambda names each instance after CasInfo::nom, for example
// Menu/MessageDuCas.montreSaBoitePuisEfface/missile.
INSTANTIATE_TEST_SUITE_P(Menu, MessageDuCas, ::testing::ValuesIn(CAS),
                         [](const ::testing::TestParamInfo<CasInfo>& i) { return i.param.nom; });

// Before any case, and after Raz, the two general boxes one after the other; the picture stays.
TEST_F(Banc, presentationGeneraleSansEffacer) {
    // Each check starts from an empty message list and a freshly marked ring, so the second call
    // cannot pass on the first call's boxes.
    auto verifier = [&] {
        ui.messages.clear();
        remplirAnneau(k.e);
        ui.cliquer(Ctl::MenuComment);
        ASSERT_EQ(ui.messages.size(), 2u);
        attendreBoite(ui.messages[0], GENE1);
        attendreBoite(ui.messages[1], GENE2);
        EXPECT_TRUE(anneauIntact(k.e));
    };
    verifier();
    // Selecting a case and then Raz must bring back the general presentation rather than the
    // missile's box.
    ui.cliquer(Ctl::MenuMissile);
    ui.cliquer(Ctl::mnuRaz);
    verifier();
}

// The four-line boxes and the nine-line presentation end with a line break, the five- and
// six-line boxes do not.
TEST_F(Banc, retourALaLigneFinalSelonLeNombreDeLignes) {
    // Pairs each message procedure with its expected line count; the count alone decides whether a
    // final return is expected.
    struct Procedure {
        void (*montrer)(Contexte&);
        int lignes;
    };
    const Procedure PROCEDURES[] = {
        {Infogéné1, 9},    {Infogéné2, 5},     {Infogéost, 4},   {InfoMPSG, 4},
        {Infogeosync1, 4}, {InfoSpothélio, 6}, {Infomissile, 5}, {InfoTirVertic, 6},
        {InfoCirE, 5},     {InfoCirW, 4},      {InfoTour, 5},
    };
    for (const Procedure& p : PROCEDURES) {
        ui.messages.clear();
        p.montrer(k);
        ASSERT_EQ(ui.messages.size(), 1u);
        const std::string& texte = ui.messages[0].second;
        // For a four- or nine-line box the number of returns equals the line count, with one at
        // the very end; otherwise there is one fewer and none at the end. For five lines: 4
        // returns, and the last character is not \r.
        bool retourFinal = p.lignes == 4 || p.lignes == 9;
        int retours = 0;
        for (char c : texte) retours += c == '\r';
        EXPECT_EQ(retours, retourFinal ? p.lignes : p.lignes - 1) << ui.messages[0].first;
        // The empty() test keeps back() from being called on an empty string.
        EXPECT_EQ(!texte.empty() && texte.back() == '\r', retourFinal) << ui.messages[0].first;
        // Lines are separated by carriage returns alone, so any line feed fails.
        EXPECT_EQ(texte.find('\n'), std::string::npos) << ui.messages[0].first;
    }
}

}  // namespace
}  // namespace kestrune
