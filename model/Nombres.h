#pragma once
// Number texts and the reading of numbers typed by the user.
#include <string>

namespace kestrune {

// Integer nearest to x, ties to the even integer (4325 m/s -> nearest(432.5) = 432).
double nearest(double x);

// Str form: a blank before a number >= 0, a minus sign before a negative one, always a point,
// no zero before the point below 1 in magnitude, at most 15 significant digits, no trailing
// zeros: " 4.32", " .5", "-.5", " 0".
std::string formeStr(double x);

// Plain form: no leading blank, a zero before the separator ("0.5"), the decimal separator
// given (the user's locale by default), at most 15 significant digits, no trailing zeros.
std::string formePlain(double x);
std::string formePlain(double x, char separateur);

// Decimal separator of the C library's current locale (LC_NUMERIC).
char separateurLocal();

// Reads the leading number of a text: blanks, tabs and line feeds are ignored everywhere; then
// an optional sign, digits, an optional point and digits, an optional exponent (E or D, sign,
// digits); "&H" and "&O" read a hexadecimal or octal integer. A comma ends the number ("7,9"
// reads 7); no leading number reads 0. Magnitudes beyond the range of a double read as
// +/-1.79769313486232e308 (the largest finite double), never as infinity or NaN. A carriage
// return is not ignored: it ends the number ("1000\r5" reads 1000).
double lireNombre(const std::string& texte);

// A number typed by the user (the editor's entry box, the centring coefficient): read as
// lireNombre reads it, with a comma taken as the decimal point, the way the captions write
// numbers under a French locale ("7,9" reads 7.9).
double lireSaisie(const std::string& texte);

// A number given on a command line: true when the whole text is a finite decimal number (strtod
// alone would also take blanks, hexadecimal, "inf" and "nan"), which is then in x.
bool lireDecimal(const std::string& texte, double& x);

}  // namespace kestrune
