// The text header blocks of .jwc and .jwk files. Every block is 200 bytes.
// Block 1 holds the file id and two comments in fixed fields; the later
// blocks hold their values as decimal text separated by ",", ended by a zero
// byte, padded with spaces up to byte 198, and byte 199 is a line feed.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "support/byte_io.h"

namespace renvola {

inline constexpr std::size_t kHeaderBlockSize = 200;
// The text and its zero byte must end by byte 198; byte 199 is the line feed.
inline constexpr std::size_t kHeaderTextMax = 198;

// A segment address "SSSS:OOOO" (hexadecimal) standing for S × 16 + O. The
// writer gives it the segment of `base` and the rest as offset, so that two
// addresses written against the same base share one segment.
struct SegAdrField {
  std::int32_t* value;
  const std::int32_t* base;
};

// One value of a text block: a decimal integer, a real (a single in memory),
// or a segment address.
using HeaderField = std::variant<std::int32_t*, float*, SegAdrField>;

// Fills para with n fields, each "0" first, then taken from the text split at
// "," from the left; the last field takes the rest of the text. Returns how
// many fields the text held (at most n).
int SplitParams(const std::u16string& text, int n, std::vector<std::u16string>& para);

// Block 1: the id in bytes 0-39, the comments in 40-71 and 72-103. A short
// last block is accepted; false when no byte was left to read.
bool ReadHeaderBlock1(ByteReader& in, std::u16string& jwID, std::u16string& comment1, std::u16string& comment2);
// Writes block 1 over the block as the file held it (`stored`, empty for a
// new document: zero-filled fields, spaces, a line feed). A field whose value
// is still the one stored keeps its bytes, those after its zero byte included.
void PutHeaderBlock1(ByteWriter& out, const std::u16string& jwID, const std::u16string& comment1,
                     const std::u16string& comment2, std::span<const std::uint8_t> stored);

// Reads one text block into the fields (a field that is no valid number
// gives 0). Returns the number of fields the block held, 0 when no byte was
// left to read.
int ReadTextBlock(ByteReader& in, std::span<const HeaderField> fields);

// Writes the fields as one text block. `stored` is the block as the file
// held it and `asRead` the same fields with the values read from it; for a
// new document `stored` is empty, `asRead` holds the defaults and the block
// gets `freshCount` fields. A field whose value is still the one read keeps
// its stored text; a changed one is written in the shortest form that reads
// back to its value. The block keeps the fields it held, and gets more only
// when a field beyond them changed. What followed the stored text's zero byte
// stays, its padding fitted to the text's new length. False (nothing
// written) when the text would pass byte 198.
bool PutTextBlock(ByteWriter& out, std::span<const HeaderField> fields, std::span<const HeaderField> asRead,
                  std::span<const std::uint8_t> stored, std::size_t freshCount);

// Text of a single: widened to a double in the general form with up to 15
// significant digits, and the shortest text that reads back as the same
// single, the one the writer gives a changed value.
std::u16string RealText(float value);
std::u16string ShortRealText(float value);

// A real read from a header as a single; values beyond the single range
// become the largest single of their sign.
float ToSingle(double value);

}  // namespace renvola
