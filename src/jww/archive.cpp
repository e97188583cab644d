/*
 * Encodes and decodes the building blocks of an object archive: strings, counts, class tags and
 * versioned attributes. Strings, counts and class references have a short form and escape to a
 * longer one through reserved values, so writers must change form exactly where the readers expect
 * it. ArchiveClasses carries the class numbering from one WriteClassTag call to the next, so tags
 * must be written in file order with the same object. Attributes go through ValidAttr before
 * WriteAttr stores them, while ReadFixed handles the shorter layout of older versions.
 */
#include "jww/archive.h"

#include <cmath>
#include <cstring>

#include "support/sjis.h"

namespace renvola {

namespace {

constexpr std::uint16_t kUtf16Marker = 0xFFFE;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kBigClassRefTag = 0x7FFF;

}  // namespace

bool ReadStr(ByteReader& in, std::u16string& text, bool& utf16Strings, StoredStr* stored) {
  text.clear();
  StoredStr form;
  // Reads one piece of the length field and also collects its raw bytes; the longest form, 1 + 2 +
  // 1 + 2 bytes, just fills the 6 bytes of `head`.
  const auto head = [&form, &in](auto& v) {
    if (!in.read(v)) return false;
    std::memcpy(form.head.data() + form.headSize, &v, sizeof v);
    form.headSize += sizeof v;
    return true;
  };
  std::uint8_t len8 = 0;
  if (!head(len8)) return false;
  std::size_t n = len8;
  // The bytes FF 2C 01 announce 300 Shift-JIS bytes, and FF FE FF 03 a UTF-16 string of 3 units.
  if (len8 == 255) {
    std::uint16_t len16 = 0;
    if (!head(len16)) return false;
    n = len16;
    if (len16 == kUtf16Marker) {
      // Only ever set here, never reset, so one flag can gather the answer over many strings.
      utf16Strings = true;
      form.utf16 = true;
      std::uint8_t units8 = 0;
      if (!head(units8)) return false;
      n = units8;
      if (units8 == 255) {
        std::uint16_t units16 = 0;
        if (!head(units16)) return false;
        n = units16;
      }
    }
  }
  // The length counts units in UTF-16 form but bytes in Shift-JIS form.
  const std::size_t bytes = form.utf16 ? 2 * n : n;
  const std::uint8_t* p = in.take(bytes);
  if (!p) return false;
  text = form.utf16 ? Utf16BytesToStr(p, bytes) : AnsiBytesToStr(p, bytes);
  form.content = p;
  form.contentSize = bytes;
  // Reached only on success; after a failed read the caller's `stored` is unchanged.
  if (stored) *stored = form;
  return true;
}

bool WriteStr(ByteWriter& out, const std::u16string& text, bool utf16) {
  if (utf16) {
    const std::size_t n = text.size();
    // Tested before the first byte goes out, so a refusal leaves the output as it was.
    if (n > 0xFFFF) return false;
    out.put<std::uint8_t>(255);
    out.put<std::uint16_t>(kUtf16Marker);
    // 255 is the escape value, so the one-byte length ends at 254.
    if (n > 254) {
      out.put<std::uint8_t>(255);
      out.put(static_cast<std::uint16_t>(n));
    } else {
      out.put(static_cast<std::uint8_t>(n));
    }
    out.putBytes(StrToUtf16Bytes(text));
    return true;
  }
  // The length field counts encoded bytes, not characters, so the text is converted before it is
  // measured.
  const Bytes sjis = StrToAnsiBytes(text);
  const std::size_t c = sjis.size();
  // 65534 would read back as the UTF-16 marker.
  if (c >= kUtf16Marker) return false;
  if (c > 254) {
    out.put<std::uint8_t>(255);
    out.put(static_cast<std::uint16_t>(c));
  } else {
    out.put(static_cast<std::uint8_t>(c));
  }
  out.putBytes(sjis);
  return true;
}

bool ReadCount(ByteReader& in, std::uint32_t& n) {
  std::uint16_t n16 = 0;
  if (!in.read(n16)) return false;
  if (n16 != 0xFFFF) {
    n = n16;
    return true;
  }
  return in.read(n);
}

void WriteCount(ByteWriter& out, std::uint32_t n) {
  // 65535 itself needs the long form, because as a uint16 it would be the escape: it is written as
  // FF FF FF FF 00 00.
  if (n < 0xFFFF) {
    out.put(static_cast<std::uint16_t>(n));
    return;
  }
  out.put<std::uint16_t>(0xFFFF);
  out.put(n);
}

bool ReadClassTag(ByteReader& in, ClassTag& tag) {
  // Field by field: a tag is read for every record, and its name keeps its room.
  tag.kind = TagKind::ObjectRef;
  tag.index = 0;
  tag.schema = 0;
  tag.name.clear();
  std::uint16_t word = 0;
  if (!in.read(word)) return false;
  // Must be tested before the 0x8000 bit, which 0xFFFF also has set. 0x7FFF lacks that bit and
  // would pass for an object reference without its own test.
  if (word == kNewClassTag) {
    std::uint16_t schema = 0, len = 0;
    if (!in.read(schema) || !in.read(len)) return false;
    if (len > kMaxClassName) return false;
    const std::uint8_t* p = in.take(len);
    if (!p) return false;
    // The name ends at the first NUL, but all `len` bytes are consumed, so the reader stands at
    // the end of the tag.
    const void* nul = std::memchr(p, 0, len);
    const std::size_t used = nul ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - p) : len;
    tag.kind = TagKind::NewClass;
    tag.schema = schema;
    tag.name.assign(reinterpret_cast<const char*>(p), used);
    return true;
  }
  if (word == kBigClassRefTag) {
    std::uint32_t v = 0;
    if (!in.read(v)) return false;
    tag.kind = TagKind::ClassRef;
    // Drops the top bit that WriteClassRef adds: 0x80008000 gives index 0x8000.
    tag.index = v & 0x7FFFFFFF;
    return true;
  }
  if (word & 0x8000) {
    tag.kind = TagKind::ClassRef;
    tag.index = word - 0x8000u;
    return true;
  }
  // Any remaining word, 0 included, lands here; its value is not passed on and `index` stays 0.
  tag.kind = TagKind::ObjectRef;
  return true;
}

void WriteClassRef(ByteWriter& out, std::uint32_t index) {
  // The short form ends at index 0x7FFE, written as 0xFFFE; 0x7FFF would give 0xFFFF, the tag of a
  // new class.
  if (index < kBigClassRefTag) {
    out.put(static_cast<std::uint16_t>(0x8000 + index));
    return;
  }
  out.put(kBigClassRefTag);
  out.put(static_cast<std::uint32_t>(0x80000000u + index));
}

void WriteClassTag(ByteWriter& out, ArchiveClasses& classes, int kind, std::uint16_t schema) {
  // `kind` indexes the table directly and must be 0 to 8. The reference lets the last line record
  // the new index.
  std::uint32_t& index = classes.classIndex[static_cast<std::size_t>(kind)];
  if (index != 0) {
    WriteClassRef(out, index);
    return;
  }
  const char* name = kind == kJwwBlockDef ? kJwwBlockDefClassName : kJwwClassNames[static_cast<std::size_t>(kind)];
  const std::size_t len = std::strlen(name);
  out.put(kNewClassTag);
  out.put(schema);
  out.put(static_cast<std::uint16_t>(len));
  out.putRaw(name, len);
  // Numbering starts at 1, which leaves 0 free to mean not yet introduced.
  index = classes.mapIndex++;
}

bool ReadFixed(ByteReader& in, void* rec, std::size_t size, int ver) {
  auto* p = static_cast<std::uint8_t*>(rec);
  if (ver >= 351) return in.readRaw(p, size);
  // Version 351 added nPenWidth (bytes 7 and 8) to every attribute.
  if (size < 9 || in.remaining() < size - 2 || !in.readRaw(p, 7)) return false;
  p[7] = p[8] = 0;
  // A file read from disk can still end early (it shrank while being read).
  return in.readRaw(p + 9, size - 9);
}

void CopyAttr(JwwEntityAttributes& dst, const JwwEntityAttributes& src) {
  dst.lGroup = src.lGroup;
  dst.nPenStyle = src.nPenStyle;
  dst.nPenColor = src.nPenColor;
  dst.nPenWidth = src.nPenWidth;
  dst.nLayer = src.nLayer;
  dst.nGLayer = src.nGLayer;
  dst.sFlg = src.sFlg;
}

namespace {

// Extended line types 31 to 62 as the nearest standard type, for files below version 420.
std::uint8_t OldPenStyle(std::uint8_t s) {
  switch (s) {
    case 31:
      return 1;
    case 32:
      return 4;
    case 33:
      return 3;
    case 34:
    case 40:
    case 41:
      return 6;
    case 35:
    case 36:
    case 42:
    case 43:
      return 8;
    case 37:
      return 2;
    case 38:
      return 5;
    case 39:
      return 7;
    case 44:
    case 45:
      return 17;
    default:
      // 46 to 62 get the default; other values, even invalid ones such as 0, pass unchanged and
      // are left for ValidAttr to judge.
      return (s >= 46 && s <= 62) ? kDefaultPenStyle : s;
  }
}

// Extended pens 101 to 356 as the nearest standard pen, for files below version 420.
std::uint16_t OldPenColor(std::uint16_t c) {
  switch (c) {
    case 101:
    case 108:
    case 115:
    case 116:
      return 2;
    case 102:
    case 110:
      return 8;
    case 103:
    case 112:
      return 3;
    case 104:
    case 113:
      return 6;
    case 105:
    case 111:
      return 4;
    case 106:
    case 109:
    case 114:
      return 5;
    case 107:
      return 1;
    default:
      // Likewise, 117 to 356 get the default pen and the rest stays as it is.
      return (c >= 117 && c <= 356) ? kDefaultPenColor : c;
  }
}

bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

JwwEntityAttributes ValidAttr(const JwwEntityAttributes& att, int ver, int kind) {
  JwwEntityAttributes a = att;
  const bool lineKind = kind == kJwwLine || kind == kJwwArc;
  const bool penKind = kind >= kJwwLine && kind <= kJwwSolid;
  // Conversion comes before validation, which would accept extended values as they are. Pen 103
  // becomes 3 for version 351 but stays 103 for version 420.
  if (ver < 420) {
    if (lineKind) a.nPenStyle = OldPenStyle(a.nPenStyle);
    if (penKind) a.nPenColor = OldPenColor(a.nPenColor);
  }

  const int s = a.nPenStyle;
  // Types 10 and 20 to 30 lie between the accepted ranges and get the default. Kinds without a
  // branch here, such as solids, keep their line type unchecked.
  if (lineKind) {
    if (!In(s, 1, 9) && !In(s, 11, 19) && !In(s, 31, 62)) a.nPenStyle = kDefaultPenStyle;
  } else if (kind == kJwwPoint) {
    if (s != 1 && s != 100) a.nPenStyle = 1;
  } else if (kind == kJwwText) {
    if (!In(s, 1, 9)) a.nPenStyle = 1;
  }

  const int c = a.nPenColor;
  if (penKind) {
    const int maxStd = kind == kJwwSolid ? 10 : 9;  // a solid's pen 10 means its own colour
    if (!In(c, 1, maxStd) && !In(c, 101, 356)) a.nPenColor = kDefaultPenColor;
  }

  // Values out of range fall back to 0 and are not clamped: layer 16 becomes 0, and so does width
  // 30001.
  if (a.nLayer > 15) a.nLayer = 0;
  if (a.nGLayer > 15) a.nGLayer = 0;
  if (a.nPenWidth > 30000) a.nPenWidth = 0;
  return a;
}

// The order of the fields is the stored layout that ReadFixed expects, with nPenWidth left out
// below version 351. The caller's attribute is not changed; the result shows what was stored.
JwwEntityAttributes WriteAttr(ByteWriter& out, int ver, const JwwEntityAttributes& att, int kind) {
  const JwwEntityAttributes a = ValidAttr(att, ver, kind);
  PutValue(out, a.lGroup);
  PutValue(out, a.nPenStyle);
  PutValue(out, a.nPenColor);
  if (ver >= 351) PutValue(out, a.nPenWidth);
  PutValue(out, a.nLayer);
  PutValue(out, a.nGLayer);
  PutValue(out, a.sFlg);
  return a;
}

// The sign is lost: -3 gives 3, and 0 gives 1e-10.
double ClampTextSize(double v) {
  double a = std::fabs(v);
  if (a < 1e-10) a = 1e-10;
  if (a > 1e10) a = 1e10;
  return a;
}

}  // namespace renvola
