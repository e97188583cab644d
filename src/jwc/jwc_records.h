// Records of the older-generation drawing (.jwc) and symbol (.jwk) files.
// Lines and points are held in their file form (22 and 12 bytes); arcs and
// texts hold converted values and have a packed file form beside them.
// Every element carries one layer byte `lay`: the group in the high nibble,
// the layer in the low one.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace renvola {

#pragma pack(push, 1)

struct JwcLine {
  float x1, y1, x2, y2;
  std::uint8_t typ, col, lay, flg1, flg2, flg3;
};
static_assert(sizeof(JwcLine) == 22);

struct JwcPoint {
  float x, y;
  std::uint8_t lay, col, flg1, flg2;
};
static_assert(sizeof(JwcPoint) == 12);

// An arc as stored: flatness × 10000 in 16 bits, angles × 65536 in 32 bits.
struct JwcArcRecord {
  float x, y, r;
  std::uint16_t h;
  std::int32_t st, et, tt;
  std::uint8_t typ, col, lay, flg1, flg2, flg3;
};
static_assert(sizeof(JwcArcRecord) == 32);

// A text as stored. A drawing file addresses its string as segment:offset;
// a symbol file stores a 32-bit offset into its string area in the same four
// bytes (low half in `ofs`).
struct JwcTextRecord {
  float x1, y1, x2, y2;
  std::uint16_t ofs, seg;
  std::uint8_t no, lay, flg1, flg2;
};
static_assert(sizeof(JwcTextRecord) == 24);

#pragma pack(pop)

struct JwcArc {
  float x = 0, y = 0, r = 0;
  float h = 0;                   // flatness ratio (1 for a circle)
  float st = 0, et = 0, tt = 0;  // start, end and tilt angles in degrees
  std::uint8_t typ = 0, col = 0, lay = 0, flg1 = 0, flg2 = 0, flg3 = 0;
};

struct JwcText {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::int32_t p = 0;  // address of the string as read (string area address, or offset in a symbol file)
  std::uint8_t no = 0, lay = 0, flg1 = 0, flg2 = 0;
  std::u16string s;
};

struct JwcVirtualPoint {
  float x = 0, y = 0;
  std::uint8_t lay = 0;
};

// Text type sizes in 0.1 mm.
struct JwcTextType {
  std::uint16_t penNo = 0, width = 0, height = 0, dist = 0;
};

struct JwcLayerGroup {
  float scale = 0;  // scale denominator: 100 means 1:100
  std::uint8_t srchF = 0, dispF = 0, w_lay = 0;
  std::u16string name;
};

struct JwcLayerEntry {
  std::uint8_t srchF = 0, dispF = 0;
  std::u16string name;
};

// A row of the start-up table of text types, in millimetres.
struct JwcDefaultTextType {
  int pen;
  double width, height, dist;
};

// Start-up defaults shared by both older-generation documents.
struct JwcStartupDefaults {
  std::uint8_t defaultPen = 1;
  std::uint8_t defaultLineType = 1;
  std::array<JwcDefaultTextType, 10> defaultTextTypes = {{{1, 2.0, 2.0, 0},
                                                          {1, 2.5, 2.5, 0.5},
                                                          {2, 3.0, 3.0, 0.5},
                                                          {2, 4.0, 4.0, 0.5},
                                                          {3, 5.0, 5.0, 1.0},
                                                          {3, 6.0, 6.0, 1.0},
                                                          {4, 7.0, 7.0, 1.0},
                                                          {4, 8.0, 8.0, 1.0},
                                                          {5, 9.0, 9.0, 1.0},
                                                          {5, 10.0, 10.0, 1.0}}};
};

// The one instance of the run; ResetJwcDefaults sets it to the start-up values.
extern JwcStartupDefaults JwcDefaults;
void ResetJwcDefaults();

// Write-time checks: they replace only what the drawing program would not
// take. Pens 1 to 9 occur in real files and are kept; 0 and anything above
// 9 get the default pen. A line-type byte carries attribute bits in its high
// nibble: it is kept when its low nibble is a type 1 to 9, or when it is one
// of the types 11 to 18; anything else (0, 10, a flag without a type) gets
// the default line type.
std::uint8_t CheckPenColor(std::uint8_t col);
std::uint16_t CheckPenColor(std::uint16_t col);
void CheckPenColorType(std::uint8_t& col, std::uint8_t& typ);

// The records of an element array that its count covers: the count is what
// the writer writes and every traversal visits, and it never reaches past
// the records actually held.
template <typename T>
std::span<T> HeldRecords(std::vector<T>& records, std::int32_t count) {
  const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
  return std::span<T>(records.data(), n < records.size() ? n : records.size());
}
template <typename T>
std::span<const T> HeldRecords(const std::vector<T>& records, std::int32_t count) {
  const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
  return std::span<const T>(records.data(), n < records.size() ? n : records.size());
}

}  // namespace renvola
