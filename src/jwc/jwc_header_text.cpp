#include "jwc/jwc_header_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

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

enum class RealForm { kGeneral, kShortest };

std::u16string FieldText(const HeaderField& field, RealForm form) {
  if (auto p = std::get_if<std::int32_t*>(&field)) return IntToText(**p);
  if (auto p = std::get_if<float*>(&field)) return form == RealForm::kGeneral ? RealText(**p) : ShortRealText(**p);
  const SegAdrField& seg = std::get<SegAdrField>(field);
  return SegAdrText(*seg.value, *seg.base);
}

std::u16string BlockText(std::span<const HeaderField> fields, RealForm form) {
  std::u16string text;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) text += u',';
    text += FieldText(fields[i], form);
  }
  return text;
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
                     const std::u16string& comment2) {
  std::uint8_t block[kHeaderBlockSize];
  StrToAnsiField(jwID, kIdSize, block);
  StrToAnsiField(comment1, kCommentSize, block + kIdSize);
  StrToAnsiField(comment2, kCommentSize, block + kIdSize + kCommentSize);
  const std::size_t used = kIdSize + 2 * kCommentSize;
  FillBytes(' ', kHeaderBlockSize - 1 - used, block + used);
  block[kHeaderBlockSize - 1] = '\n';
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

bool PutTextBlock(ByteWriter& out, std::span<const HeaderField> fields) {
  std::u16string text = BlockText(fields, RealForm::kGeneral);
  if (text.size() > kHeaderTextMax) text = BlockText(fields, RealForm::kShortest);
  if (text.size() > kHeaderTextMax) return false;
  // The fields are plain ASCII, one byte per character.
  for (char16_t c : text) out.put(static_cast<std::uint8_t>(c));
  out.put(std::uint8_t{0});
  out.fill(' ', kHeaderTextMax - text.size());
  out.put(std::uint8_t{'\n'});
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
