#include "jwc/jwc_header_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

#include "jwc/jwc_stored_file.h"
#include "support/numbers.h"
#include "support/sjis.h"

namespace renvola {
namespace {

constexpr std::size_t kIdSize = 40;
constexpr std::size_t kCommentSize = 32;

// The next block of up to 200 bytes; a short last block is accepted.
bool TakeHeaderBlock(ByteReader& in, const std::uint8_t*& block, std::size_t& size) {
  if (in.atEnd()) return false;
  size = in.remaining() < kHeaderBlockSize ? in.remaining() : kHeaderBlockSize;
  block = in.take(size);
  return true;
}

// Bytes [from, from + n) of a block that may be shorter than 200 bytes, decoded.
std::u16string BlockField(const std::uint8_t* block, std::size_t size, std::size_t from, std::size_t n) {
  if (from >= size) return {};
  return AnsiBytesToStr(block + from, std::min(n, size - from));
}

int HexDigits(const std::u16string& text, std::size_t from) {
  if (from >= text.size()) return 0;
  std::u16string hex = u"$";
  hex.append(text, from, 4);
  return StrToIntZero(hex);
}

std::int32_t ParseSegAdr(const std::u16string& text) { return HexDigits(text, 0) * 16 + HexDigits(text, 5); }

std::u16string SegAdrText(std::int32_t value, std::int32_t base) {
  const std::int32_t segment = base / 16;
  char buf[24];
  std::snprintf(buf, sizeof buf, "%04X:%04X", static_cast<unsigned>(segment),
                static_cast<unsigned>(value - segment * 16));
  return Utf8ToStr(buf);
}

// The text of a new or changed value: integers as decimals, reals in the
// shortest form that reads back as the same single.
std::string FieldText(const HeaderField& field) {
  std::u16string text;
  if (auto p = std::get_if<std::int32_t*>(&field)) {
    text = IntToText(**p);
  } else if (auto p = std::get_if<float*>(&field)) {
    text = ShortRealText(**p);
  } else {
    const SegAdrField& seg = std::get<SegAdrField>(field);
    text = SegAdrText(*seg.value, *seg.base);
  }
  // The fields are plain ASCII, one byte per character.
  return std::string(text.begin(), text.end());
}

bool SameValue(const HeaderField& now, const HeaderField& read) {
  if (now.index() != read.index()) return false;
  if (auto p = std::get_if<std::int32_t*>(&now)) return **p == *std::get<std::int32_t*>(read);
  if (auto p = std::get_if<float*>(&now)) return SameBits(**p, *std::get<float*>(read));
  const SegAdrField& a = std::get<SegAdrField>(now);
  const SegAdrField& b = std::get<SegAdrField>(read);
  return *a.value == *b.value && *a.base / 16 == *b.base / 16;
}

// The text split at "," from the left into at most n fields, the last taking
// the rest. A Shift-JIS trail byte is never a comma, so the bytes split as
// the decoded text does.
std::vector<std::string_view> SplitFields(std::string_view text, std::size_t n) {
  std::vector<std::string_view> fields;
  while (n > 0) {
    const std::size_t comma = text.find(',');
    if (fields.size() + 1 == n || comma == std::string_view::npos) {
      fields.push_back(text);
      break;
    }
    fields.push_back(text.substr(0, comma));
    text.remove_prefix(comma + 1);
  }
  return fields;
}

}  // namespace

int SplitParams(const std::u16string& text, int n, std::vector<std::u16string>& para) {
  para.assign(n > 0 ? static_cast<std::size_t>(n) : 0, u"0");
  std::size_t pos = 0;
  for (int i = 0; i < n; ++i) {
    const std::size_t comma = text.find(u',', pos);
    if (i == n - 1 || comma == std::u16string::npos) {
      para[i] = text.substr(pos);
      return i + 1;
    }
    para[i] = text.substr(pos, comma - pos);
    pos = comma + 1;
  }
  return 0;
}

bool ReadHeaderBlock1(ByteReader& in, std::u16string& jwID, std::u16string& comment1, std::u16string& comment2) {
  const std::uint8_t* block;
  std::size_t size;
  if (!TakeHeaderBlock(in, block, size)) return false;
  jwID = BlockField(block, size, 0, kIdSize);
  comment1 = BlockField(block, size, kIdSize, kCommentSize);
  comment2 = BlockField(block, size, kIdSize + kCommentSize, kCommentSize);
  return true;
}

void PutHeaderBlock1(ByteWriter& out, const std::u16string& jwID, const std::u16string& comment1,
                     const std::u16string& comment2, std::span<const std::uint8_t> stored) {
  std::uint8_t block[kHeaderBlockSize];
  const std::size_t used = kIdSize + 2 * kCommentSize;
  std::fill(block, block + used, 0);
  FillBytes(' ', kHeaderBlockSize - 1 - used, block + used);
  block[kHeaderBlockSize - 1] = '\n';
  std::copy_n(stored.begin(), std::min(stored.size(), kHeaderBlockSize), block);
  const auto put = [&](const std::u16string& value, std::size_t from, std::size_t n) {
    const bool held = stored.size() >= from + n;
    if (!held || AnsiBytesToStr(stored.data() + from, n) != value) StrToAnsiField(value, n, block + from);
  };
  put(jwID, 0, kIdSize);
  put(comment1, kIdSize, kCommentSize);
  put(comment2, kIdSize + kCommentSize, kCommentSize);
  out.putRaw(block, sizeof block);
}

int ReadTextBlock(ByteReader& in, std::span<const HeaderField> fields) {
  const std::uint8_t* block;
  std::size_t size;
  if (!TakeHeaderBlock(in, block, size)) return 0;
  std::vector<std::u16string> para;
  const int held = SplitParams(AnsiBytesToStr(block, size), static_cast<int>(fields.size()), para);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const HeaderField& field = fields[i];
    if (auto p = std::get_if<std::int32_t*>(&field)) {
      **p = StrToIntZero(para[i]);
    } else if (auto p = std::get_if<float*>(&field)) {
      **p = ToSingle(StrToFloatZero(para[i]));
    } else {
      *std::get<SegAdrField>(field).value = ParseSegAdr(para[i]);
    }
  }
  return held;
}

bool PutTextBlock(ByteWriter& out, std::span<const HeaderField> fields, std::span<const HeaderField> asRead,
                  std::span<const std::uint8_t> stored, std::size_t freshCount) {
  const auto zero = std::find(stored.begin(), stored.end(), std::uint8_t{0});
  const std::string_view storedText(reinterpret_cast<const char*>(stored.data()),
                                    static_cast<std::size_t>(zero - stored.begin()));
  const std::vector<std::string_view> storedFields =
      stored.empty() ? std::vector<std::string_view>{} : SplitFields(storedText, fields.size());

  const auto same = [&](std::size_t i) { return i < asRead.size() && SameValue(fields[i], asRead[i]); };
  std::size_t count = stored.empty() ? std::min(freshCount, fields.size()) : storedFields.size();
  for (std::size_t i = count; i < fields.size(); ++i)
    if (!same(i)) count = i + 1;

  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    if (i) text += ',';
    text += same(i) && i < storedFields.size() ? std::string(storedFields[i]) : FieldText(fields[i]);
  }

  // A block without the zero byte and line feed after its text (one the text
  // fills, or the last of a file that ends inside it) is kept while unchanged.
  const bool whole = stored.size() == kHeaderBlockSize;
  if ((!whole || zero == stored.end()) && !stored.empty() && text == storedText) {
    out.putRaw(stored.data(), stored.size());
    return true;
  }
  if (text.size() > kHeaderTextMax) return false;
  // What followed the zero byte, or for a new block spaces up to byte 198 and
  // a line feed; its padding grows or shrinks at its start.
  std::string tail = whole && zero != stored.end() ? std::string(zero + 1, stored.end())
                                                   : std::string(kHeaderTextMax - text.size(), ' ') + '\n';
  const std::size_t want = kHeaderBlockSize - 1 - text.size();
  if (tail.size() < want) {
    tail.insert(0, want - tail.size(), ' ');
  } else {
    tail.erase(0, tail.size() - want);
  }
  out.putRaw(text.data(), text.size());
  out.put(std::uint8_t{0});
  out.putRaw(tail.data(), tail.size());
  return true;
}

std::u16string RealText(float value) { return FloatToText(value); }

std::u16string ShortRealText(float value) {
  if (!std::isfinite(value)) return RealText(value);
  // The shortest digits that identify the single, widened to a double and
  // written in the general form: at most nine digits survive the 15-digit
  // rounding unchanged.
  char buf[32];
  const auto shortest = std::to_chars(buf, buf + sizeof buf, value);
  double widened = 0;
  std::from_chars(buf, shortest.ptr, widened);
  std::u16string text = FloatToText(widened);
  // The reader parses a double and narrows it; keep the long form in the
  // rare case where that double rounding lands on a neighbour.
  if (ToSingle(StrToFloatZero(text)) != value) return RealText(value);
  return text;
}

float ToSingle(double value) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (value > kMax) return std::numeric_limits<float>::max();
  if (value < -kMax) return -std::numeric_limits<float>::max();
  return static_cast<float>(value);
}

}  // namespace renvola
