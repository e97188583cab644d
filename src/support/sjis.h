// Text conversions between UTF-16 (the in-memory form) and the byte forms the
// drawing files store: Shift-JIS (Windows code page 932) and UTF-16LE.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace renvola {

using Bytes = std::vector<std::uint8_t>;

// Decodes Shift-JIS bytes; the text ends at the first NUL byte. Bytes that are
// not valid Shift-JIS decode to U+FFFD one at a time, never swallowing the
// characters around them.
std::u16string AnsiBytesToStr(const std::uint8_t* data, std::size_t size);
inline std::u16string AnsiBytesToStr(const Bytes& bytes) { return AnsiBytesToStr(bytes.data(), bytes.size()); }

// True when StrToAnsiBytes gives these bytes back from the text
// AnsiBytesToStr makes of them: no NUL and no control character, and every
// character in the one code page 932 form its text encodes to (not, say, the
// NEC code of a character that also has a JIS code, nor a byte the decoder
// replaces).
bool AnsiBytesRoundTrip(const std::uint8_t* data, std::size_t size);

// Encodes a text as Shift-JIS; a character without a code page 932 form becomes '?'.
Bytes StrToAnsiBytes(const std::u16string& text);

// Number of bytes StrToAnsiBytes gives for the text.
std::size_t AnsiByteLength(const std::u16string& text);

// How one UTF-16 unit comes out in the bytes of StrToAnsiBytes: one byte that
// starts no two-byte character, or a lead byte and one more; any other form
// (a surrogate, a one-byte form that looks like a lead byte) is kOther, and
// only the bytes of the whole text tell what it becomes. Worked out once per
// unit and kept for the run.
enum class AnsiUnitForm : std::uint8_t { kOneByte, kTwoByte, kOther };
AnsiUnitForm AnsiFormOf(char16_t unit);

// Decodes byte pairs as UTF-16LE code units; the text ends at the first U+0000.
// An odd trailing byte is ignored.
std::u16string Utf16BytesToStr(const std::uint8_t* data, std::size_t size);
inline std::u16string Utf16BytesToStr(const Bytes& bytes) { return Utf16BytesToStr(bytes.data(), bytes.size()); }

Bytes StrToUtf16Bytes(const std::u16string& text);

// UTF-8 form of a text; an unpaired surrogate becomes U+FFFD.
std::string StrToUtf8Bytes(const std::u16string& text);

// UTF-8 to UTF-16 (for texts coming from the command line or the GUI edge);
// invalid sequences become U+FFFD.
std::u16string Utf8ToStr(const std::string& text);

// Sets the first n bytes of the buffer to the value.
void FillBytes(std::uint8_t value, std::size_t n, std::uint8_t* buffer);

// Fills width bytes with 0 (or with spaces, the Sp form) and copies the
// Shift-JIS bytes of the text, at most width bytes, never splitting a
// two-byte character.
void StrToAnsiField(const std::u16string& text, std::size_t width, std::uint8_t* buffer);
void StrToAnsiFieldSp(const std::u16string& text, std::size_t width, std::uint8_t* buffer);

// True for a byte that starts a two-byte Shift-JIS character.
constexpr bool IsSjisLeadByte(std::uint8_t b) { return (b >= 0x80 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFD); }

// Drops every character below U+0020.
std::u16string StripCtrl(const std::u16string& text);

// True when the value is neither NaN nor an infinity.
inline bool IsFiniteNum(double value) { return std::isfinite(value); }

}  // namespace renvola
