#include "Gravite.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace kestrune {

namespace {

// Why the fast result is the system's pow's, bit for bit.
//
// Y = d2^(-3/2) is worked out without pow, to a few 2^-45 ulp, then rounded to the nearest double
// y. Let u = ulp(y) and (y0 + c) the estimate of Y.
//
//   s   = RN(√d2)                      one correctly rounded square root
//   ρ   = d2 − s²                      exact: the residual of a correctly rounded root is a
//                                      double, and the FMA computes it with no rounding
//   ph  = RN(d2·s), pl = d2·s − ph     exact (the FMA's product with one rounding)
//   √d2 = s·√(1 + ρ/s²) = s + ρ/(2s) + O(s·(ρ/s²)²),  |ρ/s²| ≤ 2^-52
//   T   = d2^(3/2) = d2·√d2 = ph + tl,   tl = pl + s·ρ/2   (d2·ρ/(2s) = s·ρ/2 + ρ²/(2s), the
//                                      last term and the roundings of tl ≤ 2^-101 T)
//   y0  = RN(RN(1/d2)/s)               within 2^-51.4 of 1/T; its division starts with the root
//   e   = RN(1 − y0·ph)                one FMA, ≤ 2^-104 off
//   ε   = e − y0·tl = 1 − y0·T         to 2^-100
//   Y   = y0 / (1 − ε) = y0 + y0·ε + O(y0·ε²),  |ε| ≤ 2^-51,   c = RN(y0·ε)
//
// So |Y − (y0 + c)| ≤ 2^-98·y0 ≤ 2^-45 u (y0 < 2^53 u). A compiler that fuses a product and a sum
// into one FMA only removes roundings from these bounds. y = RN(y0 + c), and the estimate's
// distance to y, (y0 + c) − y = c − (y − y0), is computed exactly (y − y0 is a few u at most).
//
// The estimate lies at least BANDE − 2^-45 u from the midpoints y ± u/2 whenever the fast path
// answers: y is then the correctly rounded Y. The system's pow (glibc since 2.28) is not
// correctly rounded: its stated error is ulperr_exp + |log(d2^-1.5)|·relerr_log·2^53, with
// ulperr_exp = 0.509 ulp and relerr_log = 1.3·2^-68 in its FMA build, 0.511 and 1.5·2^-68 in the
// one it runs on processors without FMA and AVX2: at most 0.530 ulp over the range below
// (|log| ≤ 416), 0.512 over the radii of a flight (the tests measure it). When Y lies more than
// 0.030 ulp from a midpoint, the only double within 0.530 ulp of it is RN(Y), so pow returns y
// too. Within BANDE of a midpoint, and where y is a power of two (the spacing below it is u/2),
// pow answers.
constexpr double BANDE = 0.04;  // ulp: about 8 % of the values go to pow

// Normal doubles whose results, products and residuals stay normal: 2^-400 to 2^400 m².
constexpr double D2_MIN = 0x1p-400, D2_MAX = 0x1p+400;

constexpr std::uint64_t EXPOSANT = 0x7ff0000000000000ULL;
constexpr std::uint64_t MANTISSE = 0x000fffffffffffffULL;

std::uint64_t bits(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// The spacing of the doubles at y (normal, above 2^-969): 2^(exponent − 52).
double ulp(double y) {
    std::uint64_t b = (bits(y) & EXPOSANT) - (52ULL << 52);
    double u;
    std::memcpy(&u, &b, sizeof u);
    return u;
}

#if defined(__x86_64__) || defined(__i386__)
#define KESTRUNE_FMA __attribute__((target("fma")))
#else
#define KESTRUNE_FMA
#endif

KESTRUNE_FMA __attribute__((always_inline)) inline bool noyau(double d2, double& y) {
    double s = std::sqrt(d2);
    double rho = __builtin_fma(-s, s, d2);
    double ph = d2 * s;
    double pl = __builtin_fma(d2, s, -ph);
    double tl = pl + 0.5 * s * rho;
    double y0 = (1 / d2) / s;
    double e = __builtin_fma(-y0, ph, 1.0);
    double epsilon = e - y0 * tl;
    double c = y0 * epsilon;
    double r = y0 + c;
    double ecart = c - (r - y0);  // (y0 + c) − r
    if ((bits(r) & MANTISSE) == 0) return false;
    double u = ulp(r);
    if (std::fabs(std::fabs(ecart) - 0.5 * u) < BANDE * u) return false;
    y = r;
    return true;
}

bool fmaDuProcesseur() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("fma");
#elif defined(__FP_FAST_FMA)
    return true;
#else
    return false;  // the FMA would be the library's, far slower than pow
#endif
}

KESTRUNE_FMA bool rapideSeul(double d2, double& y) { return noyau(d2, y); }

// The flight's own: the fast path and its fallback in one function (the result in a register).
KESTRUNE_FMA double avecFma(double d2) {
    double y;
    if (d2 >= D2_MIN && d2 <= D2_MAX && noyau(d2, y)) return y;
    return std::pow(d2, -1.5);
}

double sansFma(double d2) { return std::pow(d2, -1.5); }

}  // namespace

bool processeurAvecFma() {
    static const bool avec = fmaDuProcesseur();
    return avec;
}

bool moinsTroisDemisRapide(double d2, double& y) {
    if (!processeurAvecFma() || !(d2 >= D2_MIN && d2 <= D2_MAX)) return false;
    return rapideSeul(d2, y);
}

double puissanceMoinsTroisDemis(double d2) {
    // Chosen once, at the first call.
    static double (*const choix)(double) = processeurAvecFma() ? avecFma : sansFma;
    return choix(d2);
}

}  // namespace kestrune
