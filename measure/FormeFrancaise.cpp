/*
 * Formats numbers for display with a decimal comma (a point when pointDecimal() holds) and
 * no-break-space thousands groups. Each entry point renders with snprintf, forces a point with
 * avecPoint, then hands the text to enFrancais. Values outside [10⁻³, 10⁹), and every value given
 * to puissanceFrancaise, get a mantissa and a superscript power of ten. Non-finite values print as
 * a dash.
 */
#include "FormeFrancaise.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Traduire.h"

namespace kestrune {

namespace {

// No-break space between thousands groups, so a number is never split across two lines.
const char* const INSECABLE = "\u00a0";
// Below this, or from this on, a power of ten is written: no unit of the panels needs more than
// nine digits before the comma or three zeros after it.
constexpr double PETIT = 1e-3, GRAND = 1e9;

// "12345.6700" -> "12345.67", "3.000" -> "3".
std::string sansZerosFinaux(std::string s) {
    // An integer text is left alone: stripping its zeros would turn "3000" into "3".
    if (s.find('.') == std::string::npos) return s;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// Decimal comma (a point in English), and the thousands grouped from 10 000 on.
std::string enFrancais(const std::string& point) {
    std::size_t debut = point[0] == '-' ? 1 : 0;
    std::size_t virgule = std::min(point.find('.'), point.size());
    std::string entier = point.substr(debut, virgule - debut);
    std::string groupe;
    if (entier.size() > 4) {
        for (std::size_t i = 0; i < entier.size(); ++i) {
            // A space goes before each digit that starts a group of three counted from the right:
            // "12345" becomes "12 345", while four digits such as "1234" stay ungrouped.
            if (i > 0 && (entier.size() - i) % 3 == 0) groupe += INSECABLE;
            groupe += entier[i];
        }
    } else {
        groupe = entier;
    }
    std::string r = point.substr(0, debut) + groupe;
    if (virgule < point.size()) r += (pointDecimal() ? '.' : ',') + point.substr(virgule + 1);
    return r;
}

std::string exposant(int n) {
    static const char* const CHIFFRES[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    // Each digit maps to its superscript: −5 gives "⁻⁵".
    std::string r = n < 0 ? "⁻" : "";
    std::string d = std::to_string(std::abs(n));
    for (char c : d) r += CHIFFRES[c - '0'];
    return r;
}

// printf follows LC_NUMERIC (the window runs in the user's locale): work with a point here.
std::string avecPoint(const char* texte) {
    std::string s(texte);
    for (char& c : s)
        if (c == ',') c = '.';
    return s;
}

std::string fixe(double x, int decimales) {
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.*f", decimales, x);
    return sansZerosFinaux(avecPoint(tampon));
}

}  // namespace

std::string nombreFrancais(double x, int chiffres) {
    if (!std::isfinite(x)) return "—";
    chiffres = std::clamp(chiffres, 1, 15);
    if (x == 0) return "0";
    double a = std::fabs(x);
    if (a < PETIT || a >= GRAND) {
        char tampon[64];
        // With 4 digits, 9.896e-05 gives the mantissa "9.896" and the exponent −5, shown as "9,896
        // × 10⁻⁵".
        std::snprintf(tampon, sizeof tampon, "%.*e", chiffres - 1, x);  // "9.896e-05"
        std::string s = avecPoint(tampon);
        std::size_t e = s.find('e');
        int n = std::atoi(s.c_str() + e + 1);
        return enFrancais(sansZerosFinaux(s.substr(0, e))) + " × 10" + exposant(n);
    }
    // Decimals are chosen so that the digits count from the leading one: 123.456 with 4 digits has
    // rang 2, so 1 decimal, giving "123,5".
    int rang = static_cast<int>(std::floor(std::log10(a)));
    std::string s = fixe(x, std::max(0, chiffres - 1 - rang));
    return enFrancais(s == "-0" ? "0" : s);
}

std::string puissanceFrancaise(double x, int chiffres) {
    if (!std::isfinite(x)) return "—";
    if (x == 0) return "0";
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.*e", std::clamp(chiffres, 1, 15) - 1, x);
    std::string s = avecPoint(tampon);
    std::size_t e = s.find('e');
    int n = std::atoi(s.c_str() + e + 1);
    std::string mantisse = enFrancais(s.substr(0, e));  // trailing zeros kept: digits compared
    // A power of 10⁰ is omitted: 4 with 2 digits gives "4,0".
    return n == 0 ? mantisse : mantisse + " × 10" + exposant(n);
}

std::string virgulesDecimales(const std::string& t) {
    auto chiffre = [&t](std::size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
    std::string r;
    for (std::size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        // Only a point with a digit on each side counts as a decimal point, so a sentence's full
        // stop stays as it is.
        if (c == '.' && i > 0 && chiffre(i - 1) && chiffre(i + 1)) {
            r += pointDecimal() ? '.' : ',';
        } else if ((c == 'E' || c == 'e') && i > 0 && chiffre(i - 1) && i + 2 < t.size() &&
                   (t[i + 1] == '-' || t[i + 1] == '+') && chiffre(i + 2)) {
            // An e between a digit and a signed exponent becomes a power: "1.5e-3" gives "1,5 ×
            // 10⁻³", and i then skips past the exponent's digits.
            std::size_t fin = i + 2;
            while (chiffre(fin)) ++fin;
            r += " × 10" + exposant(std::atoi(t.substr(i + 1, fin - i - 1).c_str()));
            i = fin - 1;
        } else {
            r += c;
        }
    }
    return r;
}

std::string decimalesFrancaises(double x, int decimales) {
    if (!std::isfinite(x)) return "—";
    // Decimals are held within 0 to 15; a "-0" from a small negative value rounding to zero is
    // written "0".
    std::string s = fixe(x, std::clamp(decimales, 0, 15));
    return enFrancais(s == "-0" ? "0" : s);
}

}  // namespace kestrune
