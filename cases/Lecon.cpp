/*
 * Reads and writes lesson files on top of the situation text format. lireLecon has
 * lireTexteSituation split the bytes into keys. lire then checks the version, refuses any key
 * outside the lesson's groups while noting the highest step number, and reads steps 1 to that
 * number with etapeLue. Every check throws a Refus carrying the user's message; lire prefixes it
 * with the step's number and lireLecon turns it into a LectureLecon error, so the first refusal
 * ends the reading. ecrireLecon writes the same groups back.
 */
#include "Lecon.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "TexteSituation.h"
#include "Traduire.h"

namespace kestrune {

namespace {

// One row of the figures' table: the enum value, the word a lesson file uses, the name marked for
// translation and the unit.
struct Mot {
    FigureLecon figure;
    const char* mot;
    const char* nom;  // translated where shown
    const char* unite;
};
const Mot FIGURES[] = {
    {FigureLecon::Periode, "periode", QT_TRANSLATE_NOOP("Lecon", "Période"), "s"},
    {FigureLecon::DemiGrandAxe, "demi_grand_axe", QT_TRANSLATE_NOOP("Lecon", "Demi-grand axe"),
     "km"},
    {FigureLecon::Excentricite, "excentricite", QT_TRANSLATE_NOOP("Lecon", "Excentricité"), ""},
    {FigureLecon::Perigee, "perigee", QT_TRANSLATE_NOOP("Lecon", "Altitude du périgée"), "km"},
    {FigureLecon::Apogee, "apogee", QT_TRANSLATE_NOOP("Lecon", "Altitude de l'apogée"), "km"},
    {FigureLecon::Portee, "portee", QT_TRANSLATE_NOOP("Lecon", "Portée"), "km"},
    {FigureLecon::Kepler, "kepler", QT_TRANSLATE_NOOP("Lecon", "T²/a³"), "s²/km³"},
    {FigureLecon::AltitudeMax, "altitude_max", QT_TRANSLATE_NOOP("Lecon", "Altitude la plus haute"),
     "km"},
    {FigureLecon::Duree, "duree", QT_TRANSLATE_NOOP("Lecon", "Durée du vol"), "s"},
};

// Indexed by CommandeLecon's value both ways (the cast in commandesLues and motDeLaCommande), so
// the words must stay in the enum's order.
const char* const COMMANDES[] = {"altitude", "vitesse", "latitude", "azimut", "angle", "pas"};

// The keys of a step's own group.
const char* const CLES_ETAPE[] = {"situation", "question", "figure", "tolerance_pct", "exemple",
                                  "commandes", "indice",   "note",   "duree_s"};
// The groups of a situation written inline, after the step's name.
const char* const GROUPES_SITUATION[] = {"Conditions", "Affichage", "Vue"};

// Linear search; a value missing from FIGURES gets the first row.
const Mot& motDe(FigureLecon f) {
    for (const Mot& m : FIGURES)
        if (m.figure == f) return m;
    return FIGURES[0];
}

// Thrown by every check below with the message for the user; caught only in lire, which adds the
// step's number, and in lireLecon.
struct Refus {
    std::string texte;
};

// "Etape 12" -> 12; "Etape 12 Conditions" -> 12 and "Conditions"; 0 when not a step's group.
int numeroEtape(const std::string& groupe, std::string* suite) {
    const std::string debut = "Etape ";
    if (groupe.rfind(debut, 0) != 0) return 0;
    std::size_t fin = debut.size();
    while (fin < groupe.size() && std::isdigit(static_cast<unsigned char>(groupe[fin]))) ++fin;
    const std::string chiffres = groupe.substr(debut.size(), fin - debut.size());
    // One or two digits without a leading zero, so each step has one spelling: "Etape 07" and
    // "Etape 100" give 0, and std::stoi below cannot overflow.
    if (chiffres.empty() || chiffres.size() > 2 || chiffres[0] == '0') return 0;
    *suite = fin < groupe.size() ? groupe.substr(fin) : "";
    return std::stoi(chiffres);
}

// Whether the key is one a lesson file holds; the step's number in *etape (0 for none).
bool cleDesLecons(const std::string& nom, int* etape) {
    *etape = 0;
    if (nom == "Kestrune/version" || nom == "Lecon/titre" || nom == "Lecon/introduction")
        return true;
    const std::size_t barre = nom.find('/');
    std::string suite;
    const int n = numeroEtape(nom.substr(0, barre), &suite);
    // A step above ETAPES_MAX is refused here as an unknown key.
    if (n < 1 || n > ETAPES_MAX) return false;
    *etape = n;
    const std::string cle = nom.substr(barre + 1);
    if (suite.empty())
        return std::find(std::begin(CLES_ETAPE), std::end(CLES_ETAPE), cle) != std::end(CLES_ETAPE);
    // suite keeps its leading blank, hence the " " + g; the key is checked as the situation reader
    // checks its own groups, "Etape 2 Vue/x" as "Vue/x".
    for (const char* g : GROUPES_SITUATION)
        if (suite == std::string(" ") + g) return cleDesSituations(std::string(g) + "/" + cle);
    return false;
}

// Reads one step's keys from the whole lesson's map; it keeps a reference, so it must not outlive
// that map, which etapeLue ensures by keeping it local.
class LecteurEtape {
  public:
    LecteurEtape(const ClesSituation& cles, int n)
        : cles_(cles), groupe_("Etape " + std::to_string(n)) {}

    std::optional<std::string> texte(const char* cle) const {
        auto i = cles_.find(groupe_ + "/" + cle);
        if (i == cles_.end()) return std::nullopt;
        return i->second;
    }
    // Absent or blank gives nullopt, so the caller keeps its default. Otherwise the whole trimmed
    // text must be one finite number: "5 %" and "5,5" stop before the end, "1e999" is out of range
    // and "inf" is not finite, each refused with the raw value quoted.
    std::optional<double> nombre(const char* cle) const {
        std::optional<std::string> t = texte(cle);
        if (!t || sansBlancs(*t).empty()) return std::nullopt;
        const std::string s = sansBlancs(*t);
        double x = 0;
        auto [fin, err] =
            std::from_chars(s.data(), s.data() + s.size(), x, std::chars_format::general);
        if (err != std::errc() || fin != s.data() + s.size() || !std::isfinite(x))
            throw Refus{remplir(traduire("Lecon", "la valeur %1 de %2 n'est pas un nombre."),
                                {guillemets(*t), guillemets(cle)})};
        return x;
    }
    // The keys of the situation written inline, as a situation file holds them.
    ClesSituation situation() const {
        ClesSituation s;
        for (const char* g : GROUPES_SITUATION) {
            const std::string prefixe = groupe_ + " " + g + "/";
            // The map is ordered, so the prefixed keys follow each other from lower_bound on and
            // the loop stops at the first that lacks the prefix; "Etape 2 Conditions/x" becomes
            // "Conditions/x".
            for (auto i = cles_.lower_bound(prefixe);
                 i != cles_.end() && i->first.rfind(prefixe, 0) == 0; ++i)
                s[std::string(g) + "/" + i->first.substr(prefixe.size())] = i->second;
        }
        return s;
    }

  private:
    const ClesSituation& cles_;
    std::string groupe_;
};

// refusCommentaire gives "" for an acceptable text, otherwise the message to refuse it with.
void verifierTexte(const std::string& t) {
    std::string refus = refusCommentaire(t);
    if (!refus.empty()) throw Refus{refus};
}

// Splits a comma list, trims each word and keeps each command once, in order of first mention; a
// blank list gives none. In "altitude, pas" the first comma is at 8, the last item runs to the
// size 13, and debut 14 ends the loop; "altitude," ends with an empty word, which is refused.
std::vector<CommandeLecon> commandesLues(const std::string& liste) {
    std::vector<CommandeLecon> c;
    std::size_t debut = 0;
    while (debut <= liste.size() && !sansBlancs(liste).empty()) {
        std::size_t fin = std::min(liste.find(',', debut), liste.size());
        const std::string mot = sansBlancs(liste.substr(debut, fin - debut));
        auto i = std::find_if(std::begin(COMMANDES), std::end(COMMANDES),
                              [&](const char* m) { return mot == m; });
        if (i == std::end(COMMANDES))
            throw Refus{remplir(traduire("Lecon",
                                         "la commande %1 n'est pas l'une de : altitude, "
                                         "vitesse, latitude, azimut, angle, pas."),
                                {guillemets(mot)})};
        const auto commande = static_cast<CommandeLecon>(i - std::begin(COMMANDES));
        if (std::find(c.begin(), c.end(), commande) == c.end()) c.push_back(commande);
        debut = fin + 1;
    }
    return c;
}

// The checks run in a fixed order, so the message names the first fault: question, texts, figure,
// tolerance, example, duration, commands, then the situation. Keys left out keep EtapeLecon's
// defaults.
EtapeLecon etapeLue(const ClesSituation& cles, int n, const SituationVoisine& voisine) {
    LecteurEtape l(cles, n);
    EtapeLecon e;
    e.question = sansBlancs(l.texte("question").value_or(""));
    // A blank question counts as missing; lire relies on this to refuse a gap in the steps, since
    // a skipped number has no keys at all.
    if (e.question.empty()) throw Refus{traduire("Lecon", "elle n'a pas de question.")};
    verifierTexte(e.question);
    e.indice = l.texte("indice").value_or("");
    e.note = l.texte("note").value_or("");
    verifierTexte(e.indice);
    verifierTexte(e.note);
    if (auto mot = l.texte("figure"); mot && !sansBlancs(*mot).empty()) {
        e.figure = figureDuMot(sansBlancs(*mot));
        if (!e.figure)
            throw Refus{remplir(traduire("Lecon",
                                         "la figure %1 n'est pas l'une de : periode, "
                                         "demi_grand_axe, excentricite, perigee, apogee, "
                                         "portee, kepler, altitude_max, duree."),
                                {guillemets(*mot)})};
    }
    if (auto t = l.nombre("tolerance_pct")) {
        // Open at 0: "0" is refused, "100" accepted.
        if (!(*t > 0 && *t <= 100))
            throw Refus{traduire("Lecon", "la tolérance doit être comprise entre 0 et 100 %.")};
        e.tolerancePct = *t;
    }
    e.exemple = l.nombre("exemple");
    if (auto d = l.nombre("duree_s")) {
        if (!(*d > 0 && *d <= DUREE_MAX))
            throw Refus{traduire("Lecon", "la durée doit être comprise entre 0 et 31622400 s.")};
        e.duree = *d;
    }
    e.commandes = commandesLues(l.texte("commandes").value_or(""));
    e.fichierSituation = sansBlancs(l.texte("situation").value_or(""));
    LectureSituation s;
    if (!e.fichierSituation.empty()) {
        // The name must stay a file beside the lesson: no '/', and neither "." nor ".."; the
        // caller's voisine reads it.
        if (e.fichierSituation.find('/') != std::string::npos || e.fichierSituation == "." ||
            e.fichierSituation == "..")
            throw Refus{remplir(traduire("Lecon",
                                         "la situation %1 doit être un fichier placé à "
                                         "côté de la leçon (un nom sans « / »)."),
                                {guillemets(e.fichierSituation)})};
        s = voisine(e.fichierSituation);
    } else {
        ClesSituation inline_ = l.situation();
        if (inline_.empty())
            throw Refus{traduire("Lecon", "elle n'a ni fichier de situation ni situation écrite.")};
        // The step's groups carry no version key, so the current situation version is added before
        // depuisCles reads them as a file.
        inline_["Kestrune/version"] = std::to_string(VERSION_SITUATION);
        s = depuisCles(inline_);
    }
    if (!s.situation) throw Refus{s.erreur};
    e.situation = *s.situation;
    return e;
}

// The value is trimmed and only VERSION_LECON's digits pass. Any other all-digit value, such as
// "2", is taken for a newer version; a missing or non-numeric value means the file is not a
// lesson.
void verifierVersion(const ClesSituation& cles) {
    auto i = cles.find("Kestrune/version");
    if (i == cles.end()) throw Refus{traduire("Lecon", "ce fichier n'est pas une leçon Kestrune.")};
    const std::string v = sansBlancs(i->second);
    if (v == std::to_string(VERSION_LECON)) return;
    if (!v.empty() && v.find_first_not_of("0123456789") == std::string::npos)
        throw Refus{traduire("Lecon", "cette leçon vient d'une version plus récente de Kestrune.")};
    throw Refus{traduire("Lecon", "ce fichier n'est pas une leçon Kestrune.")};
}

// Every key is checked first, so an unknown key is reported with its line before any step is read.
// With only Etape 1 and Etape 3 present, step 2 is still read and refused for lack of a question.
Lecon lire(const TexteLu& lu, const SituationVoisine& voisine) {
    verifierVersion(lu.cles);
    int derniere = 0;
    for (const auto& [nom, valeur] : lu.cles) {
        int etape = 0;
        if (!cleDesLecons(nom, &etape))
            throw Refus{remplir(
                traduire("Lecon", "ligne %1 : la clé %2 n'est pas une clé des leçons Kestrune."),
                {std::to_string(lu.lignes.at(nom)), guillemets(nom)})};
        derniere = std::max(derniere, etape);
    }
    Lecon l;
    // The title is trimmed and required; the introduction is kept as written and may be empty.
    l.titre = sansBlancs(lu.cles.count("Lecon/titre") ? lu.cles.at("Lecon/titre") : "");
    l.introduction = lu.cles.count("Lecon/introduction") ? lu.cles.at("Lecon/introduction") : "";
    if (l.titre.empty()) throw Refus{traduire("Lecon", "la leçon n'a pas de titre.")};
    verifierTexte(l.titre);
    verifierTexte(l.introduction);
    if (derniere == 0) throw Refus{traduire("Lecon", "la leçon n'a aucune étape.")};
    for (int n = 1; n <= derniere; ++n) {
        try {
            l.etapes.push_back(etapeLue(lu.cles, n, voisine));
        } catch (const Refus& r) {
            //: %1: the step's number, %2: why it is refused.
            throw Refus{remplir(traduire("Lecon", "étape %1 : %2"), {std::to_string(n), r.texte})};
        }
    }
    return l;
}

}  // namespace

const char* motDeLaFigure(FigureLecon f) { return motDe(f).mot; }
std::string nomDeLaFigure(FigureLecon f) { return traduire("Lecon", motDe(f).nom); }
const char* uniteDeLaFigure(FigureLecon f) { return motDe(f).unite; }
const char* motDeLaCommande(CommandeLecon c) { return COMMANDES[static_cast<int>(c)]; }

std::optional<FigureLecon> figureDuMot(const std::string& mot) {
    for (const Mot& m : FIGURES)
        if (mot == m.mot) return m.figure;
    return std::nullopt;
}

// A syntax error from the INI reader is returned as it stands; a Refus from any later check
// becomes the error, and no lesson is given.
LectureLecon lireLecon(std::string_view octets, const SituationVoisine& voisine) {
    TexteLu lu = lireTexteSituation(octets);
    if (!lu.lu) return {std::nullopt, lu.erreur};
    try {
        return {lire(lu, voisine), ""};
    } catch (const Refus& r) {
        return {std::nullopt, r.texte};
    }
}

// The version group comes first, then the lesson's group, then one group per step numbered from 1
// in vector order, each block after an empty line. Tolerance and duration are always written;
// optional keys only when set.
std::string ecrireLecon(const Lecon& l) {
    std::string texte = ecrireTexteSituation({{"Kestrune/version", std::to_string(VERSION_LECON)}});
    texte += "\n" + ecrireTexteSituation(
                        {{"Lecon/titre", l.titre}, {"Lecon/introduction", l.introduction}});
    for (std::size_t i = 0; i < l.etapes.size(); ++i) {
        const EtapeLecon& e = l.etapes[i];
        const std::string g = "Etape " + std::to_string(i + 1);
        ClesSituation cles{{g + "/question", e.question},
                           {g + "/tolerance_pct", texteExact(e.tolerancePct)},
                           {g + "/duree_s", texteExact(e.duree)}};
        if (!e.fichierSituation.empty()) cles[g + "/situation"] = e.fichierSituation;
        if (e.figure) cles[g + "/figure"] = motDeLaFigure(*e.figure);
        if (e.exemple) cles[g + "/exemple"] = texteExact(*e.exemple);
        std::string commandes;
        for (CommandeLecon c : e.commandes)
            commandes += (commandes.empty() ? "" : ",") + std::string(motDeLaCommande(c));
        if (!commandes.empty()) cles[g + "/commandes"] = commandes;
        if (!e.indice.empty()) cles[g + "/indice"] = e.indice;
        if (!e.note.empty()) cles[g + "/note"] = e.note;
        texte += "\n" + ecrireTexteSituation(cles);
        // A step naming a file writes no inline groups: the reader reads that file instead.
        if (!e.fichierSituation.empty()) continue;
        // Each group gets the situation's keys that carry its prefix, renamed "Etape N
        // Conditions/..." and so on; keys outside the three groups are not written, and a group
        // with no keys is left out.
        for (const char* groupe : GROUPES_SITUATION) {
            ClesSituation situation;
            for (const auto& [nom, valeur] : versCles(e.situation))
                if (nom.rfind(std::string(groupe) + "/", 0) == 0) situation[g + " " + nom] = valeur;
            if (!situation.empty()) texte += "\n" + ecrireTexteSituation(situation);
        }
    }
    return texte;
}

}  // namespace kestrune
