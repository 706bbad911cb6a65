/*
 * Builds the worksheet of the situation in the window, and saves and restores the choices that
 * shape it. The choices are written as key/value pairs by reglagesFiche and read back by
 * lireChoixFiche, where any missing or unreadable value leaves the field at its default.
 * contenuFiche fills the sheet's texts from the window's conditions, from the chosen readouts or
 * the table of runs, and from an answers section. That answers section comes only from the table's
 * last row, and only when that row matches the run the record holds.
 */
#include "FicheTravail.h"

#include <algorithm>
#include <cstdlib>

#include "Controles.h"
#include "FormatSituation.h"
#include "FormeFrancaise.h"
#include "LecturesMesures.h"
#include "Legende.h"
#include "PasDeTemps.h"
#include "Traduire.h"

namespace kestrune {

bool ChoixFiche::operator==(const ChoixFiche& a) const {
    return question == a.question && conditions == a.conditions && image == a.image &&
           carte == a.carte && graphiques == a.graphiques && figures == a.figures &&
           source == a.source && lectures == a.lectures && lignesResultats == a.lignesResultats &&
           corrige == a.corrige && papier == a.papier && paysage == a.paysage;
}

namespace {

// Shown in the answers where a field of the row is empty.
constexpr const char* RIEN = "—";

// The switches of the choice, under their keys.
struct Interrupteur {
    const char* cle;
    bool ChoixFiche::*champ;
};
// Each boolean switch paired with its member pointer, so that one loop writes them all and one
// loop reads them all back under the same keys.
constexpr Interrupteur INTERRUPTEURS[] = {
    {"question", &ChoixFiche::question},     {"conditions", &ChoixFiche::conditions},
    {"image", &ChoixFiche::image},           {"carte", &ChoixFiche::carte},
    {"graphiques", &ChoixFiche::graphiques}, {"figures", &ChoixFiche::figures},
    {"corrige", &ChoixFiche::corrige},       {"paysage", &ChoixFiche::paysage}};

// Only these four spellings count; anything else yields nothing, and the caller then keeps the
// field's default.
std::optional<bool> lireOuiNon(const std::string& v) {
    if (v == "1" || v == "true") return true;
    if (v == "0" || v == "false") return false;
    return std::nullopt;
}

// A whole number from 0 to `max` written in decimal digits alone, or nothing.
std::optional<int> lireEntier(const std::string& v, int max) {
    // At most four digits, so atoi cannot overflow and values stop at 9999. Leading zeros are
    // accepted ("0012" is 12), and the bound `max` is checked after the conversion.
    if (v.empty() || v.size() > 4 || v.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    int n = std::atoi(v.c_str());
    if (n > max) return std::nullopt;
    return n;
}

// «1,2,14»: the readouts' indices, each once, in increasing order; "" for none.
std::optional<std::vector<int>> lireLectures(const std::string& v) {
    // The number of readouts, taken from an empty recorder, sets the highest index accepted:
    // nombre - 1.
    const int nombre =
        static_cast<int>(lecturesMesures(Enregistreur(SeriesDesGraphes::Omises)).size());
    std::vector<int> indices;
    std::string::size_type debut = 0;
    while (debut < v.size()) {
        std::string::size_type fin = v.find(',', debut);
        if (fin == std::string::npos) fin = v.size();
        std::optional<int> n = lireEntier(v.substr(debut, fin - debut), nombre - 1);
        if (!n) return std::nullopt;
        indices.push_back(*n);
        debut = fin + 1;
        // An empty piece such as in "1,,2" fails in lireEntier, and a trailing comma is caught
        // here. Either way the whole list is refused, not just the bad piece.
        if (fin + 1 == v.size()) return std::nullopt;  // a comma at the end
    }
    // "14,2,2" becomes {2, 14}, the form texteLectures writes back.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

std::string texteLectures(const std::vector<int>& indices) {
    std::string t;
    for (int i : indices) t += (t.empty() ? "" : ",") + std::to_string(i);
    return t;
}

// A condition's button, «Altitude Initiale :  400 km», as its label and its value.
LigneFiche conditionDuBouton(const std::string& legende) {
    // Decimal commas are applied first; the text is cut at its first colon. Without a colon, the
    // whole text is the label and the value is empty.
    const std::string texte = virgulesDecimales(legende);
    const auto deuxPoints = texte.find(':');
    if (deuxPoints == std::string::npos) return {sansBlancs(texte), ""};
    return {sansBlancs(texte.substr(0, deuxPoints)), sansBlancs(texte.substr(deuxPoints + 1))};
}

std::vector<LigneFiche> conditionsDuVol(const Contexte& k) {
    std::vector<LigneFiche> lignes;
    // The six condition buttons, CmdVar(0) to CmdVar(5), as their captions read, then the time
    // step and the frame.
    for (int i = 0; i < 6; ++i) lignes.push_back(conditionDuBouton(k.ui->texte(CmdVar(i))));
    lignes.push_back({traduire("Fiche", "Pas de temps"),
                      decimalesFrancaises(pasEcrit(dixiemesDuPas(k.e.PCI[5])), 1) + " s"});
    // REF 1 reads as terrestrial, any other value as geocentric.
    lignes.push_back({traduire("Fiche", "Référentiel"), k.e.REF == 1
                                                            ? traduire("Fiche", "terrestre")
                                                            : traduire("Fiche", "géocentrique")});
    return lignes;
}

std::vector<LigneFiche> figuresDesMesures(const Enregistreur& r, const std::vector<int>& choisies) {
    const std::vector<Lecture> lectures = lecturesMesures(r);
    std::vector<LigneFiche> lignes;
    // Indices outside the readouts of this record are skipped without a line.
    for (int i : choisies)
        if (i >= 0 && i < static_cast<int>(lectures.size()))
            lignes.push_back({lectures[i].libelle, lectures[i].valeur});
    return lignes;
}

std::string piedDePage(const std::string& fichier) {
    if (fichier.empty())
        return traduire("Fiche", "Situation non enregistrée (Fichier → Enregistrer la situation…)");
    //: The sheet's footer: %1 the situation file's name.
    return remplir(traduire("Fiche", "Situation : %1 (Kestrune, Fichier → Ouvrir une situation…)"),
                   {fichier});
}

}  // namespace

std::vector<std::pair<std::string, std::string>> reglagesFiche(const ChoixFiche& c) {
    std::vector<std::pair<std::string, std::string>> r;
    for (const Interrupteur& i : INTERRUPTEURS) r.emplace_back(i.cle, c.*i.champ ? "1" : "0");
    r.emplace_back("source", c.source == SourceFigures::Resultats ? "resultats" : "mesures");
    r.emplace_back("lectures", texteLectures(c.lectures));
    r.emplace_back("lignes_resultats", std::to_string(c.lignesResultats));
    r.emplace_back("papier", c.papier == Papier::Letter ? "letter" : "a4");
    return r;
}

// Starts from a default ChoixFiche. An unknown "source" or "papier" word, a bad list of readouts,
// or a row count below 1 leaves that field unchanged.
ChoixFiche lireChoixFiche(const ValeurReglage& valeur) {
    ChoixFiche c;
    for (const Interrupteur& i : INTERRUPTEURS)
        if (auto v = valeur(i.cle))
            if (auto b = lireOuiNon(*v)) c.*i.champ = *b;
    if (auto v = valeur("source")) {
        if (*v == "resultats") c.source = SourceFigures::Resultats;
        if (*v == "mesures") c.source = SourceFigures::Mesures;
    }
    if (auto v = valeur("lectures"))
        if (auto l = lireLectures(*v)) c.lectures = *l;
    if (auto v = valeur("lignes_resultats"))
        if (auto n = lireEntier(*v, LIGNES_RESULTATS_MAX); n && *n >= 1) c.lignesResultats = *n;
    if (auto v = valeur("papier")) {
        if (*v == "letter") c.papier = Papier::Letter;
        if (*v == "a4") c.papier = Papier::A4;
    }
    return c;
}

// US Letter is 8.5 × 11 in, which is 215.9 × 279.4 mm; A4 is 210 × 297 mm. Any value other than
// Letter is treated as A4.
double largeurPapierMm(Papier p) { return p == Papier::Letter ? 215.9 : 210; }
double hauteurPapierMm(Papier p) { return p == Papier::Letter ? 279.4 : 297; }

const std::vector<int>& colonnesFiche() {
    // N°, altitude, speed, firing angle, a, e, measured period, T²/a³, range: what a lesson
    // compares from run to run (Kepler's third law, a missile's range); then the case and the
    // speed relative to the Earth, where the page is wide enough.
    static const std::vector<int> colonnes = {0, 2, 3, 7, 12, 13, 17, 18, 19, 1, 4};
    return colonnes;
}

// at() throws if the row gives fewer fields than these column numbers. The measured period is
// shown when the row has one, otherwise Kepler's. The range is added only when the row has one.
std::vector<LigneFiche> figuresCorrige(const LigneResultat& l) {
    const std::vector<std::string> colonnes = colonnesResultats();
    const std::vector<std::string> champs = champsAffiches(l);
    auto figure = [&](int colonne) {
        const std::string& v = champs.at(colonne);
        return LigneFiche{colonnes.at(colonne), v.empty() ? RIEN : v};
    };
    // Columns of the table: 12 a, 13 e, 14 perigee, 15 apogee, 16 Kepler's period, 17 the
    // measured one, 18 T²/a³, 19 the range.
    std::vector<LigneFiche> r;
    r.push_back(figure(l.periodeMesuree ? 17 : 16));
    for (int c : {12, 13, 18, 14, 15}) r.push_back(figure(c));
    if (l.portee) r.push_back(figure(19));
    return r;
}

ContenuFiche contenuFiche(const SourcesFiche& s, const ChoixFiche& c) {
    ContenuFiche f;
    f.programme = "Kestrune";
    f.titre = nomAfficheDuCas(s.k);
    f.date = s.date;
    f.nom = traduire("Fiche", "Nom :");
    f.classe = traduire("Fiche", "Classe :");
    f.titreQuestion = traduire("Fiche", "Question");
    // The question and the conditions are filled only when chosen. The conditions also need the
    // window (k.ui), since they are read from its buttons.
    if (c.question) f.question = s.commentaire;
    f.titreConditions = traduire("Fiche", "Conditions initiales");
    if (c.conditions && s.k.ui) f.conditions = conditionsDuVol(s.k);
    f.aucunVol = traduire("Fiche", "Aucun vol n'a encore été lancé.");
    if (c.figures && c.source == SourceFigures::Mesures) {
        f.titreFigures = traduire("Fiche", "Mesures");
        f.figures = figuresDesMesures(s.record, c.lectures);
    } else if (c.figures) {
        f.titreFigures = traduire("Fiche", "Résultats");
        const std::vector<int>& colonnes = colonnesFiche();
        const std::vector<std::string> noms = colonnesResultats();
        for (int i : colonnes) f.colonnes.push_back(noms.at(i));
        // The last n rows of the table, oldest first: 5 rows with lignesResultats 3 gives rows 2,
        // 3 and 4; an empty table gives none.
        const std::size_t n = std::min<std::size_t>(s.resultats.size(), c.lignesResultats);
        for (std::size_t i = s.resultats.size() - n; i < s.resultats.size(); ++i) {
            const std::vector<std::string> champs = champsAffiches(s.resultats[i]);
            std::vector<std::string> ligne;
            for (int j : colonnes) ligne.push_back(champs.at(j));
            f.lignes.push_back(std::move(ligne));
        }
    }
    // The heading is set whenever answers are asked for, but f.corrige stays empty unless the last
    // row's duration equals the record's last time.
    if (c.corrige) {
        f.titreCorrige = traduire("Fiche", "Corrigé");
        // The table's last row, when it is the run the record holds (a row deleted, or a run
        // that added none, would give another run's answers).
        if (!s.resultats.empty() && !s.record.vide() &&
            s.resultats.back().duree == s.record.dernier().t)
            f.corrige = figuresCorrige(s.resultats.back());
    }
    f.pied = piedDePage(s.fichierSituation);
    return f;
}

}  // namespace kestrune
