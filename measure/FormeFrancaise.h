#pragma once
// Numbers as a class reads them in the panels: a decimal comma, a few significant digits, a
// no-break space between thousands from 10 000 on ("5431,22", "86 163,2"), and × 10ⁿ instead of
// computer notation for the very small and the very large ("9,896 × 10⁻⁵"). The files keep the
// full precision; this form is only shown. In English (pointDecimal()), the same with a decimal
// point: "5431.22", "86 163.2".
#include <string>

namespace kestrune {

// x with `chiffres` significant digits (1 to 15), trailing zeros dropped; "—" for no number.
std::string nombreFrancais(double x, int chiffres);

// x with `chiffres` significant digits always as a mantissa and a power of ten ("6,985 × 10⁸"),
// for figures a class compares digit by digit across many decades; "—" for no number.
std::string puissanceFrancaise(double x, int chiffres);

// x with at most `decimales` decimals (0 to 15), trailing zeros dropped, in the same French form
// but never with a power of ten ("0,0002", "35 785"); "—" for no number.
std::string decimalesFrancaises(double x, int decimales);

// A text whose numbers were written with a decimal point (a control's caption, "V = 7.79 km/s")
// with the French decimal comma instead, and "1.5E-05" written "1,5 × 10⁻⁵"; a point that is not
// between two digits ("Vit.Init.") stays.
std::string virgulesDecimales(const std::string& texte);

}  // namespace kestrune
