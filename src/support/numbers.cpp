#include "support/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace renvola {
namespace {

// The text as plain ASCII; false when any character is outside it, which no
// number text may contain.
bool ToAscii(const std::u16string& text, std::string& out) {
  out.clear();
  out.reserve(text.size());
  for (char16_t c : text) {
    if (c == 0 || c >= 0x80) return false;
    out.push_back(static_cast<char>(c));
  }
  return true;
}

// from_chars takes a leading "-" but not "+": skip a "+", and refuse a second
// sign, which from_chars would otherwise accept after the "+" (npos).
std::size_t SignlessStart(const std::string& s) {
  const std::size_t start = (s[0] == '+') ? 1 : 0;
  if (start == 1 && s.size() > 1 && (s[1] == '+' || s[1] == '-')) return std::string::npos;
  return start;
}

std::u16string FromAscii(const std::string& text) { return std::u16string(text.begin(), text.end()); }

std::u16string NonFiniteText(double value) {
  if (std::isnan(value)) return u"NAN";
  return value < 0 ? u"-INF" : u"INF";
}

// A finite value as significant decimal digits d1 d2 ... and the decimal
// exponent of d1 (value = d1.d2d3... × 10^exponent), correctly rounded to the
// given count of digits.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

DecimalDigits ToDecimalDigits(double value, int significant) {
  char buf[40];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significant - 1);
  const std::string sci(buf, end);  // "-d.ddde+XX"
  DecimalDigits d;
  d.negative = sci[0] == '-';
  const std::size_t epos = sci.find('e');
  for (std::size_t i = d.negative ? 1 : 0; i < epos; ++i)
    if (sci[i] != '.') d.digits.push_back(sci[i]);
  const std::size_t expStart = epos + 1 + (sci[epos + 1] == '+' ? 1 : 0);
  std::from_chars(sci.data() + expStart, sci.data() + sci.size(), d.exponent);
  return d;
}

// Up to 32 bits of hexadecimal digits, taken as a bit pattern ("FFFFFFFF" is -1).
int HexToInt(const std::string& digits) {
  std::uint64_t v = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || v > 0xFFFFFFFFu) return 0;
  return static_cast<int>(static_cast<std::uint32_t>(v));
}

}  // namespace

int StrToIntZero(const std::u16string& text) {
  std::string s;
  if (!ToAscii(text, s) || s.empty()) return 0;
  if (s[0] == '$') return HexToInt(s.substr(1));
  const std::size_t start = SignlessStart(s);
  if (start == std::string::npos) return 0;
  int v = 0;
  auto [end, ec] = std::from_chars(s.data() + start, s.data() + s.size(), v, 10);
  if (ec != std::errc() || end != s.data() + s.size()) return 0;
  return v;
}

double StrToFloatZero(const std::u16string& text) {
  std::string s;
  if (!ToAscii(text, s) || s.empty()) return 0;
  const std::size_t start = SignlessStart(s);
  if (start == std::string::npos) return 0;
  double v = 0;
  auto [end, ec] = std::from_chars(s.data() + start, s.data() + s.size(), v, std::chars_format::general);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return 0;
  return v;
}

std::u16string IntToText(int value) {
  char buf[16];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return std::u16string(buf, end);
}

std::u16string FloatToText(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0) return u"0";
  // Round to 15 significant digits once; everything after works on those digits.
  auto [negative, digits, exponent] = ToDecimalDigits(value, 15);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  // Appends one piece at a time: g++ 12 warns falsely on "." + std::string.
  std::string out = negative ? "-" : "";
  if (exponent >= 15 || exponent < -5) {
    out += digits[0];
    if (digits.size() > 1) out.append(1, '.').append(digits, 1);
    out.append(1, 'E').append(std::to_string(exponent));
  } else if (exponent < 0) {
    out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
  } else {
    const std::size_t intLen = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= intLen) {
      out.append(digits).append(intLen - digits.size(), '0');
    } else {
      out.append(digits, 0, intLen).append(1, '.').append(digits, intLen);
    }
  }
  return FromAscii(out);
}

std::u16string FormatFixed(int decimals, double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  decimals = std::clamp(decimals, 0, 18);
  // Rounded half away from zero on the value's 17 significant digits, as a
  // person reading the number expects (2.25 gives 2.3, 0.125 gives 0.13),
  // rather than on the exact binary value.
  const DecimalDigits d = ToDecimalDigits(value, 17);
  const long long kept = static_cast<long long>(d.exponent) + 1 + decimals;  // digits left of the cut
  std::string units;                                                         // the result × 10^decimals as an integer
  if (kept >= static_cast<long long>(d.digits.size())) {
    units = d.digits + std::string(static_cast<std::size_t>(kept) - d.digits.size(), '0');
  } else if (kept >= 0) {
    units = d.digits.substr(0, static_cast<std::size_t>(kept));
    if (d.digits[static_cast<std::size_t>(kept)] >= '5') {
      std::size_t i = units.size();
      while (i > 0 && units[i - 1] == '9') units[--i] = '0';
      if (i == 0) {
        units.insert(units.begin(), '1');
      } else {
        ++units[i - 1];
      }
    }
  }
  if (units.size() <= static_cast<std::size_t>(decimals))
    units.insert(0, static_cast<std::size_t>(decimals) + 1 - units.size(), '0');
  if (decimals > 0) units.insert(units.size() - static_cast<std::size_t>(decimals), 1, '.');
  // A value that rounds to zero shows no sign ("0.00", not "-0.00").
  if (d.negative && units.find_first_not_of("0.") != std::string::npos) units.insert(0, 1, '-');
  return FromAscii(units);
}

std::u16string FormatNumber(int decimals, double value) {
  std::u16string s = FormatFixed(decimals, value);
  if (!std::isfinite(value)) return s;
  const std::size_t begin = (!s.empty() && s[0] == u'-') ? 1 : 0;
  std::size_t intEnd = s.find(u'.');
  if (intEnd == std::u16string::npos) intEnd = s.size();
  for (std::size_t pos = intEnd; pos > begin + 3; pos -= 3) s.insert(pos - 3, 1, u',');
  return s;
}

double RoundDecimal(int decimals, int mode, double value) {
  static constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  const double factor = (decimals >= 1 && decimals <= 9) ? kPowers[decimals] : 1.0;
  const double a = std::fabs(value) * factor;
  double rounded;
  switch (mode) {
    case 0:
      rounded = std::trunc(a);
      break;
    case 1:
      rounded = std::trunc(a + 0.9999999999);
      break;
    default:
      rounded = std::trunc(a + 0.5);
      break;
  }
  const double result = rounded / factor;
  return value < 0 ? -result : result;
}

double SingleAsDecimal(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double d = value;
  std::from_chars(text, written.ptr, d);
  return d;
}

}  // namespace renvola
