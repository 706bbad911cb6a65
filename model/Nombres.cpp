#include "Nombres.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kestrune {

double nearest(double x) {
    // Adding and removing 1.5·2^52 leaves the integer nearest to x, ties to even, in the
    // default rounding of the floating-point environment (which the program never changes).
    constexpr double DECALAGE = 6755399441055744.0;
    if (std::fabs(x) < 1e15) return (x + DECALAGE) - DECALAGE;
    return std::nearbyint(x);
}

namespace {

// 15 significant digits, no trailing zeros, exponent written "E+15" / "E-05".
std::string quinzeChiffres(double x) {
    if (x == 0) x = 0;  // no "-0"
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.15g", x);
    std::string s = tampon;
    for (char& c : s) {
        if (c == 'e') c = 'E';
        if (c == ',') c = '.';  // whatever LC_NUMERIC says, work with a point here
    }
    return s;
}

}  // namespace

std::string formeStr(double x) {
    std::string s = quinzeChiffres(x);
    bool negatif = !s.empty() && s[0] == '-';
    std::string corps = negatif ? s.substr(1) : s;
    if (corps.size() > 1 && corps[0] == '0' && corps[1] == '.') corps.erase(0, 1);
    return (negatif ? "-" : " ") + corps;
}

std::string formePlain(double x, char separateur) {
    std::string s = quinzeChiffres(x);
    for (char& c : s)
        if (c == '.') c = separateur;
    return s;
}

char separateurLocal() {
    const std::lconv* conv = std::localeconv();
    if (conv && conv->decimal_point && conv->decimal_point[0]) return conv->decimal_point[0];
    return '.';
}

std::string formePlain(double x) { return formePlain(x, separateurLocal()); }

namespace {

double borne(double v) {
    if (std::isnan(v)) return 0;
    if (v > DBL_MAX) return DBL_MAX;
    if (v < -DBL_MAX) return -DBL_MAX;
    return v;
}

// Integer in base 8 or 16 from the first character of t; saturates at the largest double.
double lireEntierBase(const std::string& t, std::size_t i, int base) {
    double v = 0;
    for (; i < t.size(); ++i) {
        char c = t[i];
        int chiffre = -1;
        if (c >= '0' && c <= '9') chiffre = c - '0';
        else if (c >= 'a' && c <= 'f') chiffre = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') chiffre = c - 'A' + 10;
        if (chiffre < 0 || chiffre >= base) break;
        if (v > DBL_MAX / base) return DBL_MAX;
        v = v * base + chiffre;
    }
    return v;
}

bool estChiffre(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double lireNombre(const std::string& texte) {
    std::string t;
    t.reserve(texte.size());
    for (char c : texte)
        if (c != ' ' && c != '\t' && c != '\n') t += c;

    if (t.size() >= 2 && t[0] == '&') {
        char p = t[1];
        if (p == 'H' || p == 'h') return lireEntierBase(t, 2, 16);
        if (p == 'O' || p == 'o') return lireEntierBase(t, 2, 8);
        return 0;
    }

    // The longest leading part of the form [sign] digits [. digits] [(E|D) [sign] digits].
    std::string nombre;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) nombre += t[i++];
    bool chiffres = false;
    while (i < t.size() && estChiffre(t[i])) { nombre += t[i++]; chiffres = true; }
    if (i < t.size() && t[i] == '.') {
        nombre += t[i++];
        while (i < t.size() && estChiffre(t[i])) { nombre += t[i++]; chiffres = true; }
    }
    if (!chiffres) return 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exposant = "e";
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) exposant += t[j++];
        bool chiffresExp = false;
        std::size_t debut = exposant.size();
        while (j < t.size() && estChiffre(t[j])) {
            bool zeroDeTete = exposant.size() == debut && t[j] == '0';
            // beyond 10 significant digits of exponent the result saturates anyway
            if (!zeroDeTete && exposant.size() < debut + 10) exposant += t[j];
            ++j;
            chiffresExp = true;
        }
        if (chiffresExp && exposant.size() == debut) exposant += '0';
        if (chiffresExp) nombre += exposant;
    }
    // Parse in the C locale's way: strtod honours LC_NUMERIC, so turn the point into its separator.
    char sep = separateurLocal();
    if (sep != '.')
        for (char& c : nombre)
            if (c == '.') c = sep;
    return borne(std::strtod(nombre.c_str(), nullptr));
}

double lireSaisie(const std::string& texte) {
    std::string t = texte;
    for (char& c : t)
        if (c == ',') c = '.';
    return lireNombre(t);
}

bool lireDecimal(const std::string& texte, double& x) {
    if (texte.empty() || texte.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return false;
    char* fin = nullptr;
    x = std::strtod(texte.c_str(), &fin);
    return fin == texte.c_str() + texte.size() && std::isfinite(x);
}

}  // namespace kestrune
