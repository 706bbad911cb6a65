#include "NombreCsv.h"

#include <charconv>
#include <cstdint>
#include <cstring>

namespace kestrune {

namespace {

constexpr int CHIFFRES = 17;
constexpr std::uint64_t DIX_16 = 10000000000000000ULL;  // 10^16: the smallest 17-digit integer
constexpr std::uint64_t DIX_17 = 10 * DIX_16;

using Entier128 = unsigned __int128;

// 10^n for n from 0 to 20.
Entier128 puissanceDeDix(int n) {
    static const auto table = [] {
        struct {
            Entier128 p[21];
        } t{};
        t.p[0] = 1;
        for (int i = 1; i <= 20; ++i) t.p[i] = t.p[i - 1] * 10;
        return t;
    }();
    return table.p[n];
}

// The 17 significant digits of m × 2^e2 (m < 2^53) for the decimal exponent x10 (the number is
// then q × 10^(x10 - 16)), rounded half to even on the exact binary value; false when x10 is
// not the number's exponent (q outside [10^16, 10^17)), with `plusGrand` telling which way.
bool dixSeptChiffres(std::uint64_t m, int e2, int x10, std::uint64_t& q, bool& plusGrand) {
    Entier128 n = static_cast<Entier128>(m) * puissanceDeDix(CHIFFRES - 1 - x10);  // < 2^120
    Entier128 entier = n, reste = 0, moitie = 0;
    if (e2 >= 0) {
        entier = n << e2;
    } else {
        entier = n >> -e2;
        reste = n & ((static_cast<Entier128>(1) << -e2) - 1);
        moitie = static_cast<Entier128>(1) << (-e2 - 1);
    }
    if (entier < DIX_16 || entier >= DIX_17) {
        plusGrand = entier >= DIX_17;
        return false;
    }
    q = static_cast<std::uint64_t>(entier);
    if (e2 < 0 && (reste > moitie || (reste == moitie && (q & 1)))) ++q;
    return true;
}

// %.17g of the numbers printed without an exponent (10^-4 <= |x| < 10^16, exponent -4 to 15
// after rounding) written directly from their exact digits; nullptr for the others.
char* ecrireSansExposant(char* sortie, double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    int exposantBinaire = static_cast<int>((bits >> 52) & 0x7ff);
    if (exposantBinaire == 0 || exposantBinaire == 0x7ff) return nullptr;  // 0, tiny, inf, NaN
    std::uint64_t m = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    int e2 = exposantBinaire - 1075;  // |x| = m × 2^e2
    // log10(2) ≈ 1233 / 4096: the decimal exponent, give or take one.
    int x10 = ((e2 + 52) * 1233) >> 12;
    std::uint64_t q = 0;
    bool trouve = false;
    for (int essai = 0; essai < 3 && !trouve; ++essai) {
        if (x10 < -4 || x10 > 15) return nullptr;
        bool plusGrand = false;
        trouve = dixSeptChiffres(m, e2, x10, q, plusGrand);
        if (!trouve) x10 += plusGrand ? 1 : -1;
    }
    if (!trouve) return nullptr;
    if (q == DIX_17) {  // rounded up to the next power of ten
        q = DIX_16;
        ++x10;
        if (x10 > 15) return nullptr;
    }
    char chiffres[CHIFFRES];
    for (int i = CHIFFRES - 1; i >= 0; --i, q /= 10) chiffres[i] = static_cast<char>('0' + q % 10);
    int significatifs = CHIFFRES;  // without the trailing zeros, which %g leaves out
    while (significatifs > 1 && chiffres[significatifs - 1] == '0') --significatifs;
    if (bits >> 63) *sortie++ = '-';
    if (x10 < 0) {
        *sortie++ = '0';
        *sortie++ = '.';
        for (int i = 0; i < -x10 - 1; ++i) *sortie++ = '0';
        std::memcpy(sortie, chiffres, significatifs);
        return sortie + significatifs;
    }
    std::memcpy(sortie, chiffres, x10 + 1);
    sortie += x10 + 1;
    if (significatifs > x10 + 1) {
        *sortie++ = '.';
        std::memcpy(sortie, chiffres + x10 + 1, significatifs - x10 - 1);
        sortie += significatifs - x10 - 1;
    }
    return sortie;
}

}  // namespace

void ajouterNombreCsv(std::string& texte, double x) {
    char tampon[40];
    char* fin = ecrireSansExposant(tampon, x);
    if (!fin)
        fin = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::general, CHIFFRES)
                  .ptr;
    texte.append(tampon, static_cast<std::size_t>(fin - tampon));
}

std::string nombreCsv(double x) {
    std::string texte;
    ajouterNombreCsv(texte, x);
    return texte;
}

}  // namespace kestrune
