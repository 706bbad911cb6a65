#include "FormatSituation.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <vector>

#include "PasDeTemps.h"
#include "TexteSituation.h"
#include "Traduire.h"

namespace kestrune {

namespace {

// A value that makes the whole file unreadable.
struct Refus {
    std::string texte;
};

// The words of a key with several choices, in the order of the enumeration after DuCas.
const std::vector<const char*> MOTS_REFERENTIEL = {"geo", "terr"};
const std::vector<const char*> MOTS_VITESSE = {"rg", "rt"};
const std::vector<const char*> MOTS_MODE = {"mobile", "trace"};
const std::vector<const char*> MOTS_PROJECTION = {"aucune", "avec-trajectoire", "seule"};
const std::vector<const char*> MOTS_IMAGE = {"globe", "carte", "graphiques"};
// The vectors, in the order of their bits (VECTEUR_VITESSE_RG, _RT, VECTEUR_PESANTEUR).
const std::vector<const char*> MOTS_VECTEURS = {"vitesse-rg", "vitesse-rt", "pesanteur"};


// A number written right but beyond what a double holds (1e400, 1e-400): as far as a double goes
// that way, the largest or zero with its sign, so that it is then brought back to the bounds of
// its key as 1e308 is.
double horsDesDoubles(const std::string& texte) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));  // a decimal point
    double x = c ? strtod_l(texte.c_str(), nullptr, c) : std::strtod(texte.c_str(), nullptr);
    if (x == 0) return 0;  // -1e-400 as 0, not written back as "-0"
    return std::isinf(x) ? std::copysign(DBL_MAX, x) : x;
}

// A decimal number with a point and an optional exponent, nothing else; never NaN or infinite.
double nombre(const std::string& cle, const std::string& brut) {
    std::string t = sansBlancs(brut);
    const char* debut = t.data();
    if (t.size() > 1 && t[0] == '+' && t[1] != '-') ++debut;  // from_chars takes no plus sign
    double x = 0;
    auto [fin, err] = std::from_chars(debut, t.data() + t.size(), x, std::chars_format::general);
    bool lu = (err == std::errc() || err == std::errc::result_out_of_range) &&
              fin == t.data() + t.size() && !t.empty();
    if (lu && err == std::errc::result_out_of_range) x = horsDesDoubles(std::string(debut, fin));
    if (!lu || !std::isfinite(x))
        //: %1: the value as the file holds it, %2: its key, both quoted.
        throw Refus{remplir(traduire("Situations", "la valeur %1 de %2 n'est pas un nombre."),
                            {guillemets(brut), guillemets(cle)})};
    return x;
}

std::optional<double> nombreOptionnel(const ClesSituation& c, const std::string& cle) {
    auto i = c.find(cle);
    if (i == c.end() || sansBlancs(i->second).empty()) return std::nullopt;
    return nombre(cle, i->second);
}

// Index of the word among the choices (0 for the first), or -1 when the key is missing.
int mot(const ClesSituation& c, const std::string& cle, const std::vector<const char*>& mots) {
    auto i = c.find(cle);
    if (i == c.end()) return -1;
    std::string t = sansBlancs(i->second);
    std::string liste;
    for (std::size_t n = 0; n < mots.size(); ++n) {
        if (t == mots[n]) return static_cast<int>(n);
        liste += (n ? ", " : "") + std::string(mots[n]);
    }
    //: %1: the value, %2: its key, %3: the words the key takes.
    throw Refus{
        remplir(traduire("Situations", "la valeur %1 de %2 n'est pas reconnue (attendu : %3)."),
                {guillemets(i->second), guillemets(cle), liste})};
}

template <class Enum>
Enum choix(const ClesSituation& c, const std::string& cle, const std::vector<const char*>& mots) {
    return static_cast<Enum>(mot(c, cle, mots) + 1);  // -1 (missing) gives DuCas
}

// A box ticked or not: 0 or 1 (a number between is taken to the nearer).
bool coche(const ClesSituation& c, const std::string& cle) {
    std::optional<double> x = nombreOptionnel(c, cle);
    return x && std::clamp(*x, 0.0, 1.0) >= 0.5;
}

std::string casLu(const ClesSituation& c) {
    auto i = c.find("Conditions/cas");
    if (i == c.end()) return "";
    std::string nom = sansBlancs(i->second);
    if (nom.empty() || nom == "aucun") return "";
    if (trouverCas(nom)) return nom;
    std::string liste = "aucun";
    for (const CasNomme& cas : casNommes()) liste += ", " + std::string(cas.nom);
    throw Refus{remplir(traduire("Situations", "le cas %1 n'existe pas (attendu : %2)."),
                        {guillemets(i->second), liste})};
}

void version(const ClesSituation& c) {
    auto i = c.find("Kestrune/version");
    double v = 0;
    if (i == c.end())
        throw Refus{traduire("Situations", "ce fichier n'est pas une situation Kestrune.")};
    try {
        v = nombre(i->first, i->second);
    } catch (const Refus&) {
        throw Refus{traduire("Situations", "ce fichier n'est pas une situation Kestrune.")};
    }
    if (v < 1 || v != std::floor(v))
        throw Refus{traduire("Situations", "ce fichier n'est pas une situation Kestrune.")};
    if (v > VERSION_SITUATION)
        throw Refus{remplir(traduire("Situations",
                                     "cette situation vient d'une version plus récente de "
                                     "Kestrune (format %1) ; ce programme lit le format %2."),
                            {texteExact(v), std::to_string(VERSION_SITUATION)})};
}

Situation lire(const ClesSituation& c) {
    version(c);
    Situation s;
    auto i = c.find("Kestrune/commentaire");
    if (i != c.end()) s.commentaire = i->second;
    std::string refus = refusCommentaire(s.commentaire);
    if (!refus.empty()) throw Refus{refus};
    s.cas = casLu(c);
    s.altitude = nombreOptionnel(c, "Conditions/altitude_km");
    s.vitesseRG = nombreOptionnel(c, "Conditions/vitesse_rg_kms");
    s.vitesseRT = nombreOptionnel(c, "Conditions/vitesse_rt_kms");
    s.latitude = nombreOptionnel(c, "Conditions/latitude_deg");
    s.azimut = nombreOptionnel(c, "Conditions/azimut_deg");
    s.angle = nombreOptionnel(c, "Conditions/angle_deg");
    s.vitesseDans = choix<Referentiel>(c, "Conditions/vitesse_donnee", MOTS_VITESSE);
    s.dt = nombreOptionnel(c, "Conditions/pas_s");
    // On the grid, as the command line's --dt: a step off it is not brought there silently.
    if (s.dt && !surLaGrilleDuPas(*s.dt))
        throw Refus{
            remplir(traduire("Situations",
                             "la valeur %1 de %2 n'est pas un pas de temps de 0,1 à "
                             "10 s par pas de 0,1 s."),
                    {guillemets(c.at("Conditions/pas_s")), guillemets("Conditions/pas_s")})};
    s.referentiel = choix<Referentiel>(c, "Affichage/referentiel", MOTS_REFERENTIEL);
    s.affichage = choix<Affichage>(c, "Affichage/mode", MOTS_MODE);
    s.traceSol = choix<TraceSol>(c, "Affichage/projection", MOTS_PROJECTION);
    s.rotation = coche(c, "Affichage/rotation_terre");
    s.arretDepart = coche(c, "Affichage/arret_depart");
    s.continents = coche(c, "Affichage/continents");  // absent from older files: unticked
    // A look of the room rather than of the situation: absent, the mode in force stays.
    if (c.count("Affichage/projecteur")) s.projecteur = coche(c, "Affichage/projecteur");
    s.image = choix<ImageVoulue>(c, "Affichage/image_principale", MOTS_IMAGE);
    auto v = c.find("Affichage/vecteurs");
    if (v != c.end()) {
        std::optional<int> vecteurs = vecteursDuTexte(v->second);
        if (!vecteurs)
            throw Refus{remplir(traduire("Situations",
                                         "la valeur %1 de %2 n'est pas une liste de "
                                         "vitesse-rg, vitesse-rt, pesanteur (ou aucun)."),
                                {guillemets(v->second), guillemets("Affichage/vecteurs")})};
        s.vecteurs = *vecteurs;
    }
    s.aires = coche(c, "Affichage/aires");
    if (auto n = nombreOptionnel(c, "Affichage/aires_secteurs")) s.secteurs = static_cast<int>(std::clamp(std::round(*n), 4.0, 12.0));
    if (auto d = nombreOptionnel(c, "Affichage/aires_duree_s")) s.dureeSecteurs = std::clamp(*d, 0.0, DUREE_SECTEURS_MAX);
    s.azimutVue = nombreOptionnel(c, "Vue/azimut_deg");
    s.elevationVue = nombreOptionnel(c, "Vue/elevation_deg");
    s.zoom = nombreOptionnel(c, "Vue/zoom");
    s.centrage = nombreOptionnel(c, "Vue/centrage");
    bornerSituation(s);
    return s;
}

void borner(std::optional<double>& x, double min, double max) {
    if (x) x = std::clamp(*x, min, max);
}

std::string texteOptionnel(const std::optional<double>& x) { return x ? texteExact(*x) : ""; }

template <class Enum>
void ecrireChoix(ClesSituation& c, const std::string& cle, Enum valeur,
                 const std::vector<const char*>& mots) {
    int n = static_cast<int>(valeur) - 1;
    if (n >= 0) c[cle] = mots[n];
}

}  // namespace

std::string sansBlancs(const std::string& t) {
    std::string::size_type debut = t.find_first_not_of(" \t\r\n");
    if (debut == std::string::npos) return "";
    return t.substr(debut, t.find_last_not_of(" \t\r\n") - debut + 1);
}

// A text of the file quoted in a message, cut after its 60th character (never inside one).
std::string guillemets(const std::string& t) {
    constexpr std::size_t MONTRES = 60;
    std::size_t caracteres = 0, i = 0;
    for (; i < t.size(); ++i) {
        bool debut = (static_cast<unsigned char>(t[i]) & 0xC0) != 0x80;
        if (debut && ++caracteres > MONTRES) break;
    }
    //: Quotes around a value or a key of a file in the messages.
    return remplir(traduire("Situations", "« %1 »"), {t.substr(0, i) + (i < t.size() ? "…" : "")});
}

// 15 significant digits when they read back as x, else 16 or 17; written with to_chars, whose
// decimal separator is the point whatever the user's locale (LC_NUMERIC) says.
std::string texteExact(double x) {
    char texte[40];
    char* fin = texte;
    for (int chiffres = 15; chiffres <= 17; ++chiffres) {
        fin =
            std::to_chars(texte, texte + sizeof texte, x, std::chars_format::general, chiffres).ptr;
        double relu = 0;
        std::from_chars(texte, fin, relu);
        if (relu == x) break;
    }
    return std::string(texte, fin);
}

void bornerSituation(Situation& s) {
    borner(s.altitude, 40, 40000);  // km
    borner(s.vitesseRG, 0, 15);     // km/s
    borner(s.vitesseRT, 0, 15);
    borner(s.latitude, -90, 90);  // degrees
    borner(s.azimut, -180, 180);
    borner(s.angle, -90, 90);
    if (s.dt) s.dt = pasEcrit(dixiemesDuPas(*s.dt));  // on the grid of the time step
    borner(s.azimutVue, -90, 90);
    borner(s.elevationVue, -90, 90);
    borner(s.zoom, 0.25, 5);
    borner(s.centrage, 0.8, 1.5);
    bool terrestre = referentielDuVol(s) == 1;
    if (terrestre) s.arretDepart = false;
    if (!terrestre && s.traceSol != TraceSol::DuCas) s.traceSol = TraceSol::Aucune;
    if (terrestre) s.aires = false;  // the areas are the geocentric frame's
    s.vecteurs &= 7;
    s.secteurs = std::clamp(s.secteurs, 4, 12);
    if (!(s.dureeSecteurs > 0)) s.dureeSecteurs = 0;
    if (s.dureeSecteurs > 0) s.dureeSecteurs = std::clamp(s.dureeSecteurs, 1.0, DUREE_SECTEURS_MAX);
}

std::optional<int> vecteursDuTexte(const std::string& texte) {
    int vecteurs = 0;
    std::string::size_type debut = 0;
    while (debut <= texte.size()) {
        std::string::size_type fin = texte.find(',', debut);
        if (fin == std::string::npos) fin = texte.size();
        std::string mot = sansBlancs(texte.substr(debut, fin - debut));
        auto i = std::find_if(MOTS_VECTEURS.begin(), MOTS_VECTEURS.end(),
                              [&](const char* m) { return mot == m; });
        if (i != MOTS_VECTEURS.end())
            vecteurs |= 1 << (i - MOTS_VECTEURS.begin());
        else if (mot != "aucun" || texte.find(',') != std::string::npos)
            return std::nullopt;
        debut = fin + 1;
    }
    return vecteurs;
}

std::string texteDesVecteurs(int vecteurs) {
    std::string texte;
    for (std::size_t i = 0; i < MOTS_VECTEURS.size(); ++i)
        if (vecteurs & (1 << i)) texte += (texte.empty() ? "" : ",") + std::string(MOTS_VECTEURS[i]);
    return texte.empty() ? "aucun" : texte;
}

ClesSituation versCles(const Situation& s) {
    ClesSituation c;
    c["Kestrune/version"] = std::to_string(VERSION_SITUATION);
    c["Kestrune/commentaire"] = s.commentaire;
    c["Conditions/cas"] = s.cas.empty() ? "aucun" : s.cas;
    c["Conditions/altitude_km"] = texteOptionnel(s.altitude);
    c["Conditions/vitesse_rg_kms"] = texteOptionnel(s.vitesseRG);
    c["Conditions/vitesse_rt_kms"] = texteOptionnel(s.vitesseRT);
    c["Conditions/latitude_deg"] = texteOptionnel(s.latitude);
    c["Conditions/azimut_deg"] = texteOptionnel(s.azimut);
    c["Conditions/angle_deg"] = texteOptionnel(s.angle);
    ecrireChoix(c, "Conditions/vitesse_donnee", s.vitesseDans, MOTS_VITESSE);
    c["Conditions/pas_s"] = texteOptionnel(s.dt);
    ecrireChoix(c, "Affichage/referentiel", s.referentiel, MOTS_REFERENTIEL);
    ecrireChoix(c, "Affichage/mode", s.affichage, MOTS_MODE);
    ecrireChoix(c, "Affichage/projection", s.traceSol, MOTS_PROJECTION);
    c["Affichage/rotation_terre"] = s.rotation ? "1" : "0";
    c["Affichage/arret_depart"] = s.arretDepart ? "1" : "0";
    c["Affichage/continents"] = s.continents ? "1" : "0";
    if (s.projecteur) c["Affichage/projecteur"] = *s.projecteur ? "1" : "0";
    ecrireChoix(c, "Affichage/image_principale", s.image, MOTS_IMAGE);
    if (s.vecteurs != 0) c["Affichage/vecteurs"] = texteDesVecteurs(s.vecteurs);
    if (s.aires) c["Affichage/aires"] = "1";
    if (s.secteurs != 8) c["Affichage/aires_secteurs"] = std::to_string(s.secteurs);
    if (s.dureeSecteurs > 0) c["Affichage/aires_duree_s"] = texteExact(s.dureeSecteurs);
    if (s.azimutVue) c["Vue/azimut_deg"] = texteExact(*s.azimutVue);
    if (s.elevationVue) c["Vue/elevation_deg"] = texteExact(*s.elevationVue);
    if (s.zoom) c["Vue/zoom"] = texteExact(*s.zoom);
    if (s.centrage) c["Vue/centrage"] = texteExact(*s.centrage);
    return c;
}

bool cleDesSituations(const std::string& nom) {
    static const char* const CLES[] = {
        "Kestrune/version",          "Kestrune/commentaire",       "Conditions/cas",
        "Conditions/altitude_km",    "Conditions/vitesse_rg_kms",  "Conditions/vitesse_rt_kms",
        "Conditions/latitude_deg",   "Conditions/azimut_deg",      "Conditions/angle_deg",
        "Conditions/vitesse_donnee", "Conditions/pas_s",           "Affichage/referentiel",
        "Affichage/mode",            "Affichage/projection",       "Affichage/rotation_terre",
        "Affichage/arret_depart",    "Affichage/continents",       "Affichage/projecteur",      "Affichage/image_principale",
        "Affichage/vecteurs",        "Affichage/aires",            "Affichage/aires_secteurs",
        "Affichage/aires_duree_s",   "Vue/azimut_deg",
        "Vue/elevation_deg",         "Vue/zoom",                   "Vue/centrage"};
    for (const char* cle : CLES)
        if (nom == cle) return true;
    return false;
}

LectureSituation depuisCles(const ClesSituation& cles) {
    try {
        return {lire(cles), ""};
    } catch (const Refus& r) {
        return {std::nullopt, r.texte};
    }
}

}  // namespace kestrune
