/*
 * Turns the kept table of results into text and back. texteTableConservee writes a header line
 * with the next row number, then one line of CHAMPS tab-separated fields per row.
 * lireTableConservee checks that header, then parses each following line through couper and the
 * field readers into a LigneResultat. Numbers are written with 17 significant digits and a point,
 * so from_chars reads back the same doubles under any locale. A line that does not parse is
 * counted and skipped, and reading goes on; a bad header makes the whole text unrecognised.
 */
#include "TableConservee.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kestrune {

namespace {

const std::string ENTETE = "kestrune-resultats 1";
// Fields of a row, in the fixed order that texteTableConservee writes and lireLigne reads.
constexpr std::size_t CHAMPS = 24;
// Rows kept before a lesson's prediction had its field end after the range: read as without one.
constexpr std::size_t CHAMPS_SANS_PREVISION = 23;
constexpr std::size_t LONGUEUR_CAS_MAX = 200;  // bytes of a case's name
constexpr int NUMERO_MAX = 1000000000;

// 17 significant digits with a point whatever the locale (the window runs in the user's).
std::string nombre(double x) {
    // 40 bytes hold any double in this form (sign, 17 digits, point, exponent), so to_chars never
    // runs out of room.
    char tampon[40];
    auto fin = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::general, 17).ptr;
    return std::string(tampon, fin);
}

// An absent value becomes an empty field, which lireOptionnel reads back as absent.
std::string optionnel(const std::optional<double>& x) { return x ? nombre(*x) : std::string(); }

// A case's name on one field: no tab, no line break, no control character.
std::string champTexte(const std::string& s) {
    std::string r;
    // The cut moves back while the byte at it is a UTF-8 continuation byte: with a two-byte
    // character at bytes 199 and 200, it moves to 199. Control bytes, tab and line breaks among
    // them, become spaces, so a name can never split a field or a row.
    std::size_t n = std::min(s.size(), LONGUEUR_CAS_MAX);
    while (n < s.size() && n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    for (char c : s.substr(0, n))  // cut between two characters
        r += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c;
    return r;
}

// Splits at every separator and keeps empty fields: "a\t\tb" gives three fields, and an empty text
// gives one empty field. It stops once more than CHAMPS fields are taken, so a line full of tabs
// costs at most CHAMPS + 1 fields, and lireLigne still refuses it for its count.
std::vector<std::string_view> couper(std::string_view ligne, char separateur) {
    std::vector<std::string_view> champs;
    std::size_t debut = 0;
    while (true) {
        std::size_t fin = ligne.find(separateur, debut);
        champs.push_back(ligne.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
        if (fin == std::string_view::npos) return champs;
        debut = fin + 1;
        if (champs.size() > CHAMPS) return champs;  // too many: refused by the caller
    }
}

// A finite number written whole in the field, or nothing.
bool lireNombre(std::string_view champ, double& x) {
    // Fields over 40 bytes are refused before parsing. The whole field must be used: "1.5x" parses
    // 1.5 but leaves a byte, so it fails; infinities and NaN are refused by isfinite.
    if (champ.empty() || champ.size() > 40) return false;
    auto [fin, erreur] = std::from_chars(champ.data(), champ.data() + champ.size(), x);
    return erreur == std::errc() && fin == champ.data() + champ.size() && std::isfinite(x);
}

bool lireEntier(std::string_view champ, int bas, int haut, int& n) {
    double x = 0;
    // Accepts a whole value in the range however it is spelt: "1", "1.0" and "1e0" all give 1.
    // "0.5", or a value out of range, fails and leaves n unchanged.
    if (!lireNombre(champ, x) || x != std::floor(x) || x < bas || x > haut) return false;
    n = static_cast<int>(x);
    return true;
}

// An empty field means no value and clears x; anything else must be a full finite number.
bool lireOptionnel(std::string_view champ, std::optional<double>& x) {
    if (champ.empty()) {
        x.reset();
        return true;
    }
    double v = 0;
    if (!lireNombre(champ, v)) return false;
    x = v;
    return true;
}

bool lireLigne(std::string_view texte, LigneResultat& l) {
    std::vector<std::string_view> c = couper(texte, '\t');
    // A row of 23 fields gets an empty 24th, so its prediction reads as absent.
    if (c.size() == CHAMPS_SANS_PREVISION) c.emplace_back();
    // A name longer than LONGUEUR_CAS_MAX is refused rather than cut. A shorter one still goes
    // through champTexte below, which replaces its control bytes.
    if (c.size() != CHAMPS || c[1].size() > LONGUEUR_CAS_MAX) return false;
    int terrestre = 0, fin = 0, parDuree = 0, fermee = 0, plan = 0;
    Orbite& o = l.orbite;
    // The readers write straight into l and stop at the first field that fails, leaving l partly
    // filled; the caller then drops it. The flags and the end go through locals and are converted
    // only once every field has read.
    bool lu =
        lireEntier(c[0], 1, NUMERO_MAX, l.numero) && lireNombre(c[2], l.altitude) &&
        lireNombre(c[3], l.vitesseRG) && lireNombre(c[4], l.vitesseRT) &&
        lireNombre(c[5], l.latitude) && lireNombre(c[6], l.azimut) && lireNombre(c[7], l.angle) &&
        lireEntier(c[8], 0, 1, terrestre) && lireNombre(c[9], l.dt) &&
        lireEntier(c[10], static_cast<int>(FinVol::Arret), static_cast<int>(FinVol::Depart), fin) &&
        lireEntier(c[11], 0, 1, parDuree) && lireNombre(c[12], l.duree) &&
        lireEntier(c[13], 0, 1, fermee) && lireNombre(c[14], o.a) && lireNombre(c[15], o.e) &&
        lireNombre(c[16], o.perigee) && lireNombre(c[17], o.apogee) &&
        lireNombre(c[18], o.periode) && lireEntier(c[19], 0, 1, plan) &&
        lireNombre(c[20], o.inclinaison) && lireOptionnel(c[21], l.periodeMesuree) &&
        lireOptionnel(c[22], l.portee) && lireOptionnel(c[23], l.prevision);
    if (!lu) return false;
    l.cas = champTexte(std::string(c[1]));
    l.vitesseTerrestre = terrestre == 1;
    l.fin = static_cast<FinVol>(fin);
    l.finParDuree = parDuree == 1;
    o.fermee = fermee == 1;
    o.plan = plan == 1;
    return true;
}

}  // namespace

std::string texteTableConservee(const std::vector<LigneResultat>& lignes, int prochainNumero) {
    std::string t = ENTETE + " " + std::to_string(prochainNumero) + "\n";
    std::size_t n = 0;
    for (const LigneResultat& l : lignes) {
        // Rows past LIGNES_CONSERVEES_MAX are not written, the same limit at which
        // lireTableConservee stops keeping rows.
        if (++n > LIGNES_CONSERVEES_MAX) break;
        const Orbite& o = l.orbite;
        const std::string champs[CHAMPS] = {std::to_string(l.numero),
                                            champTexte(l.cas),
                                            nombre(l.altitude),
                                            nombre(l.vitesseRG),
                                            nombre(l.vitesseRT),
                                            nombre(l.latitude),
                                            nombre(l.azimut),
                                            nombre(l.angle),
                                            l.vitesseTerrestre ? "1" : "0",
                                            nombre(l.dt),
                                            std::to_string(static_cast<int>(l.fin)),
                                            l.finParDuree ? "1" : "0",
                                            nombre(l.duree),
                                            o.fermee ? "1" : "0",
                                            nombre(o.a),
                                            nombre(o.e),
                                            nombre(o.perigee),
                                            nombre(o.apogee),
                                            nombre(o.periode),
                                            o.plan ? "1" : "0",
                                            nombre(o.inclinaison),
                                            optionnel(l.periodeMesuree),
                                            optionnel(l.portee),
                                            optionnel(l.prevision)};
        // Tabs go only between fields: CHAMPS − 1 per row, none at its end.
        for (std::size_t i = 0; i < CHAMPS; ++i) t += (i ? "\t" : "") + champs[i];
        t += '\n';
    }
    return t;
}

TableRelue lireTableConservee(std::string_view texte) {
    TableRelue r;
    std::size_t fin = texte.find('\n');
    std::string_view premiere = texte.substr(0, fin);
    // The first line must be the format name, one space, and an integer from 1 to NUMERO_MAX + 1.
    // The upper bound allows the number that follows a row numbered NUMERO_MAX. Anything else
    // gives an empty, unrecognised table, and no row is read.
    if (premiere.substr(0, ENTETE.size()) != ENTETE || premiere.size() <= ENTETE.size() + 1 ||
        premiere[ENTETE.size()] != ' ' ||
        !lireEntier(premiere.substr(ENTETE.size() + 1), 1, NUMERO_MAX + 1, r.prochainNumero))
        return TableRelue{};
    r.reconnue = true;
    std::size_t debut = fin == std::string_view::npos ? texte.size() : fin + 1;
    while (debut < texte.size()) {
        fin = texte.find('\n', debut);
        std::string_view ligne = texte.substr(debut, fin == std::string_view::npos ? fin : fin - debut);
        // The final newline that texteTableConservee writes leaves debut at the end of the text,
        // so it adds no empty line. An empty line elsewhere fails lireLigne and is counted as
        // ignored.
        debut = fin == std::string_view::npos ? texte.size() : fin + 1;
        LigneResultat l;
        // Once LIGNES_CONSERVEES_MAX rows are kept, each further line is counted as ignored.
        if (r.lignes.size() < LIGNES_CONSERVEES_MAX && lireLigne(ligne, l)) {
            r.lignes.push_back(l);
            // The next number is raised above every kept row's number: a header saying 5 and a row
            // numbered 7 give 8. Row numbers stop at NUMERO_MAX, so adding one cannot overflow.
            if (l.numero >= r.prochainNumero) r.prochainNumero = l.numero + 1;
        } else {
            ++r.lignesIgnorees;
        }
    }
    return r;
}

}  // namespace kestrune
