// Number parsing and formatting. Numbers read from files and settings always
// use "." as decimal point, whatever the process locale; numbers shown to the
// user use "." and "," (the separators of a Japanese desktop).
#pragma once

#include <string>

namespace renvola {

// An optional sign and decimal digits, or "$" followed by hexadecimal digits
// of at most 32 bits (taken as a bit pattern, so "$FFFFFFFF" is -1).
// 0 for an empty text, anything else, or a value outside the int range.
int StrToIntZero(const std::u16string& text);

// A decimal number with "." as decimal point (sign, digits, fraction and
// exponent as in "-1.5e3"); 0 for an empty, malformed, infinite or NaN text.
double StrToFloatZero(const std::u16string& text);

std::u16string IntToText(int value);

// Shortest general form with at most 15 significant digits: plain digits for
// values from 1E-5 up to below 1E15, otherwise the exponent form "1.5E20".
std::u16string FloatToText(double value);

// Fixed form with N decimals (N below 0 counts as 0, above 18 as 18), no
// grouping, rounded half away from zero on the value's 17 significant digits
// (2.25 gives "2.3"); a value that rounds to zero has no minus sign.
std::u16string FormatFixed(int decimals, double value);

// FormatFixed with "," between groups of three integer digits.
std::u16string FormatNumber(int decimals, double value);

// Rounds |value| × 10^N (N from 1 to 9, else factor 1) by mode 0 truncate,
// 1 round up, any other round half away from zero, and divides back; the
// result keeps the sign of the value.
double RoundDecimal(int decimals, int mode, double value);

// A single-precision value as the double of its shortest decimal text, so that
// 0.1f reads 0.1 and not 0.10000000149011612.
double SingleAsDecimal(float value);

}  // namespace renvola
