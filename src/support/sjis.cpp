#include "support/sjis.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>

namespace renvola {
namespace {

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};

// One code page 932 converter per thread; ICU converters carry state and are
// not shared between threads. Returns null if ICU has no such converter.
UConverter* Cp932() {
  thread_local std::unique_ptr<UConverter, ConverterCloser> conv = [] {
    UErrorCode err = U_ZERO_ERROR;
    UConverter* c = ucnv_open("windows-31j", &err);
    if (U_FAILURE(err)) return std::unique_ptr<UConverter, ConverterCloser>();
    err = U_ZERO_ERROR;
    ucnv_setSubstChars(c, "?", 1, &err);
    return std::unique_ptr<UConverter, ConverterCloser>(c);
  }();
  if (conv) ucnv_reset(conv.get());
  return conv.get();
}

bool AllAscii(const std::uint8_t* data, std::size_t size) {
  return std::all_of(data, data + size, [](std::uint8_t b) { return b < 0x80; });
}

bool AllAscii(const std::u16string& text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; });
}

// Code page 932 decoding as the converter does it, read from tables that are
// worked out once from the converter: the unit of every byte read on its own,
// and of every pair of a lead byte and the byte after it. The converter's
// decoding of a byte depends only on that byte and the next: a pair that maps
// (or is a valid pair without a character, U+FFFD) is one unit; a lead byte
// before a byte that cannot follow it, at the end of the text, or a byte that
// is no lead decodes alone, and the next byte starts afresh. Texts of bytes
// below 0x80 only are taken as they stand before any table is needed; in
// other texts the converter's own units hold for those bytes too (it swaps
// 0x1A, 0x1C and 0x7F among the control characters).
class Cp932Decoder {
 public:
  Cp932Decoder() {
    UConverter* conv = Cp932();
    if (!conv) return;
    available_ = true;
    for (int b = 0; b < 0x100; ++b) {
      const std::uint8_t code[1] = {static_cast<std::uint8_t>(b)};
      const std::u16string text = Convert(conv, code, 1);
      single_[b] = text.size() == 1 ? text[0] : char16_t{0xFFFD};
    }
    for (int lead = 0x80; lead < 0x100; ++lead) {
      if (!IsSjisLeadByte(static_cast<std::uint8_t>(lead))) continue;  // decodes alone before any byte
      for (int trail = 0; trail < 0x100; ++trail) {
        const std::uint8_t code[2] = {static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(trail)};
        const std::u16string text = Convert(conv, code, 2);
        if (text.size() == 1) pair_[lead << 8 | trail] = text[0];
      }
    }
  }

  bool available() const { return available_; }

  // Decodes size bytes (no NUL among them) into out, which has room for
  // size units; returns the number of units written.
  std::size_t Decode(const std::uint8_t* data, std::size_t size, char16_t* out) const {
    std::size_t n = 0;
    std::size_t i = 0;
    while (i < size) {
      const std::uint8_t b = data[i];
      if (b >= 0x80 && i + 1 < size) {
        if (const char16_t unit = pair_[b << 8 | data[i + 1]]) {
          out[n++] = unit;
          i += 2;
          continue;
        }
      }
      out[n++] = single_[b];
      ++i;
    }
    return n;
  }

 private:
  static std::u16string Convert(UConverter* conv, const std::uint8_t* code, std::size_t size) {
    ucnv_reset(conv);
    std::u16string out(4, u'\0');
    UErrorCode err = U_ZERO_ERROR;
    const int32_t n = ucnv_toUChars(conv, reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                                    reinterpret_cast<const char*>(code), static_cast<int32_t>(size), &err);
    if (U_FAILURE(err)) return {};
    out.resize(static_cast<std::size_t>(n));
    return out;
  }

  bool available_ = false;
  std::array<char16_t, 0x100> single_{};
  std::array<char16_t, 0x10000> pair_{};  // by lead << 8 | trail; 0: the lead decodes alone
};

}  // namespace

std::u16string AnsiBytesToStr(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr) return {};
  const void* nul = std::memchr(data, 0, size);
  if (nul) size = static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - data);
  if (size == 0) return {};
  if (AllAscii(data, size)) return std::u16string(data, data + size);

  static const Cp932Decoder decoder;
  if (!decoder.available()) return {};
  // Code page 932 never yields more units than bytes. Decoding into a buffer
  // first gives a string of its own length, which short texts hold without
  // a heap block.
  constexpr std::size_t kBufferUnits = 256;
  if (size <= kBufferUnits) {
    std::array<char16_t, kBufferUnits> buffer;
    return std::u16string(buffer.data(), decoder.Decode(data, size, buffer.data()));
  }
  std::u16string out(size, u'\0');
  out.resize(decoder.Decode(data, size, out.data()));
  return out;
}

namespace {

// Which one- and two-byte codes come back from their decoded character:
// worked out once for the 256 single bytes and the 188 trail bytes of every lead byte.
class AnsiRoundTripTable {
 public:
  AnsiRoundTripTable() {
    for (int b = 0x20; b < 0x100; ++b) {
      const std::uint8_t code[1] = {static_cast<std::uint8_t>(b)};
      single_[b] = !IsSjisLeadByte(code[0]) && Returns(code, 1);
    }
    for (int lead = 0x80; lead < 0x100; ++lead) {
      if (!IsSjisLeadByte(static_cast<std::uint8_t>(lead))) continue;
      for (int trail = 0x40; trail < 0x100; ++trail) {
        const std::uint8_t code[2] = {static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(trail)};
        pair_[lead][trail] = Returns(code, 2);
      }
    }
  }
  bool single(std::uint8_t b) const { return single_[b]; }
  bool pair(std::uint8_t lead, std::uint8_t trail) const { return pair_[lead][trail]; }

 private:
  static bool Returns(const std::uint8_t* code, std::size_t n) {
    const std::u16string text = AnsiBytesToStr(code, n);
    const Bytes again = StrToAnsiBytes(text);
    return text.size() == 1 && again.size() == n && std::equal(again.begin(), again.end(), code);
  }
  std::array<bool, 256> single_{};
  std::array<std::array<bool, 256>, 256> pair_{};
};

}  // namespace

bool AnsiBytesRoundTrip(const std::uint8_t* data, std::size_t size) {
  std::size_t i = 0;
  while (i < size && data[i] >= 0x20 && data[i] <= 0x7E) ++i;
  if (i == size) return true;
  static const AnsiRoundTripTable table;
  while (i < size) {
    const std::uint8_t b = data[i];
    if (!IsSjisLeadByte(b)) {
      if (!table.single(b)) return false;
      ++i;
    } else {
      if (i + 1 == size || !table.pair(b, data[i + 1])) return false;
      i += 2;
    }
  }
  return true;
}

Bytes StrToAnsiBytes(const std::u16string& text) {
  if (text.empty()) return {};
  if (AllAscii(text)) return Bytes(text.begin(), text.end());

  UConverter* conv = Cp932();
  if (!conv) return {};
  // At most two bytes per UTF-16 unit ('?' for each half of an unmappable pair).
  Bytes out(text.size() * 2 + 4);
  UErrorCode err = U_ZERO_ERROR;
  int32_t n = ucnv_fromUChars(conv, reinterpret_cast<char*>(out.data()), static_cast<int32_t>(out.size()),
                              reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size()), &err);
  if (U_FAILURE(err)) return {};
  out.resize(static_cast<std::size_t>(n));
  return out;
}

std::size_t AnsiByteLength(const std::u16string& text) {
  if (AllAscii(text)) return text.size();
  return StrToAnsiBytes(text).size();
}

AnsiUnitForm AnsiFormOf(char16_t unit) {
  if (unit < 0x80) return AnsiUnitForm::kOneByte;
  if (unit >= 0xD800 && unit <= 0xDFFF) return AnsiUnitForm::kOther;
  // 0: not worked out yet; else the form plus one. Threads that meet a unit
  // at once both work it out, to the same value.
  static std::array<std::atomic<std::uint8_t>, 0x10000> forms{};
  std::uint8_t known = forms[unit].load(std::memory_order_relaxed);
  if (known == 0) {
    const Bytes bytes = StrToAnsiBytes(std::u16string(1, unit));
    AnsiUnitForm form = AnsiUnitForm::kOther;
    if (bytes.size() == 1 && !IsSjisLeadByte(bytes[0]))
      form = AnsiUnitForm::kOneByte;
    else if (bytes.size() == 2 && IsSjisLeadByte(bytes[0]))
      form = AnsiUnitForm::kTwoByte;
    known = static_cast<std::uint8_t>(static_cast<std::uint8_t>(form) + 1);
    forms[unit].store(known, std::memory_order_relaxed);
  }
  return static_cast<AnsiUnitForm>(known - 1);
}

std::u16string Utf16BytesToStr(const std::uint8_t* data, std::size_t size) {
  std::u16string out;
  if (data == nullptr) return out;
  out.reserve(size / 2);
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    char16_t unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    if (unit == 0) break;
    out.push_back(unit);
  }
  return out;
}

Bytes StrToUtf16Bytes(const std::u16string& text) {
  Bytes out;
  out.reserve(text.size() * 2);
  for (char16_t unit : text) {
    out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    out.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return out;
}

std::string StrToUtf8Bytes(const std::u16string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::u16string Utf8ToStr(const std::string& text) {
  std::u16string out(text.size() + 1, u'\0');
  int32_t n = 0;
  UErrorCode err = U_ZERO_ERROR;
  u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()), &n, text.data(),
                       static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &err);
  if (U_FAILURE(err)) return {};
  out.resize(static_cast<std::size_t>(n));
  return out;
}

void FillBytes(std::uint8_t value, std::size_t n, std::uint8_t* buffer) {
  if (buffer != nullptr) std::memset(buffer, value, n);
}

namespace {

void CopyToField(const std::u16string& text, std::size_t width, std::uint8_t* buffer, std::uint8_t fill) {
  if (buffer == nullptr) return;
  FillBytes(fill, width, buffer);
  const Bytes bytes = StrToAnsiBytes(text);
  std::size_t i = 0;
  while (i < bytes.size() && i < width) {
    const std::size_t len = (IsSjisLeadByte(bytes[i]) && i + 1 < bytes.size()) ? 2 : 1;
    if (i + len > width) break;
    std::memcpy(buffer + i, bytes.data() + i, len);
    i += len;
  }
}

}  // namespace

void StrToAnsiField(const std::u16string& text, std::size_t width, std::uint8_t* buffer) {
  CopyToField(text, width, buffer, 0);
}

void StrToAnsiFieldSp(const std::u16string& text, std::size_t width, std::uint8_t* buffer) {
  CopyToField(text, width, buffer, 0x20);
}

std::u16string StripCtrl(const std::u16string& text) {
  std::u16string out;
  out.reserve(text.size());
  for (char16_t c : text)
    if (c >= 0x20) out.push_back(c);
  return out;
}

}  // namespace renvola
