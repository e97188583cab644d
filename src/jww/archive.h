// The primitives of the object archives that JWW and JWS files are: strings in
// Shift-JIS or UTF-16 form, counts with the 0xFFFF escape, class tags with the
// running map index, and entity attributes with their version rules.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "jww/jww_records.h"
#include "support/byte_io.h"

namespace renvola {

// ---- strings ----

// Reads one archive string. A length byte below 255 gives that many Shift-JIS
// bytes; 255 and a uint16 give a longer Shift-JIS string, or with the marker
// 0xFFFE a UTF-16 string (which sets utf16Strings). The text ends at the first NUL.
// False when the file ends inside the string; text is then empty.
// stored, when given, receives the string's bytes as the file holds them.
struct StoredStr {
  std::array<std::uint8_t, 6> head{};  // the length field: 1, 3, 4 or 6 bytes
  std::size_t headSize = 0;
  const std::uint8_t* content = nullptr;  // good until the next read
  std::size_t contentSize = 0;
  bool utf16 = false;
};
bool ReadStr(ByteReader& in, std::u16string& text, bool& utf16Strings, StoredStr* stored = nullptr);

// Writes a string in UTF-16 form (FF FE FF, length, UTF-16LE) or in Shift-JIS
// form (length, bytes), without terminator. False, writing nothing, when the
// text is too long for the length field (65534 Shift-JIS bytes or more, more
// than 65535 UTF-16 units).
bool WriteStr(ByteWriter& out, const std::u16string& text, bool utf16);

// ---- counts ----

// A uint16, or 0xFFFF followed by a uint32.
bool ReadCount(ByteReader& in, std::uint32_t& n);
void WriteCount(ByteWriter& out, std::uint32_t n);

// ---- class tags ----

// The running map index and the index under which each kind's class was
// introduced (0: not yet), by kind code; kJwwBlockDef for "CDataList".
struct ArchiveClasses {
  std::uint32_t mapIndex = 1;
  std::array<std::uint32_t, 9> classIndex{};
};

enum class TagKind { NewClass, ClassRef, ObjectRef };

struct ClassTag {
  TagKind kind = TagKind::ObjectRef;
  std::uint32_t index = 0;   // class index of a reference
  std::uint16_t schema = 0;  // schema of a new class
  std::string name;          // class name of a new class (Shift-JIS bytes up to a NUL)
};

// Longest class name a file may hold.
inline constexpr std::size_t kMaxClassName = 2047;

// Reads one class tag. False when the file ends inside it or a class name is
// longer than kMaxClassName. Registers nothing: the caller does.
bool ReadClassTag(ByteReader& in, ClassTag& tag);

// A reference to an introduced class: 0x8000 + index, or 0x7FFF and the uint32
// 0x80000000 + index for an index of 0x7FFF and above.
void WriteClassRef(ByteWriter& out, std::uint32_t index);

// Writes the tag of the kind's class: introduced (0xFFFF, the schema, the
// name) the first time, a reference afterwards.
void WriteClassTag(ByteWriter& out, ArchiveClasses& classes, int kind, std::uint16_t schema);

// ---- attributes and fixed parts ----

// Reads the fixed part of a record of `size` bytes into rec. Up to version 350
// the attribute has no nPenWidth: the file holds size - 2 bytes, whose first 7
// go to bytes 0 to 6 and the rest to byte 9 on; bytes 7 and 8 become 0.
bool ReadFixed(ByteReader& in, void* rec, std::size_t size, int ver);

template <class T>
bool ReadFixedPart(ByteReader& in, T& rec, int ver, std::size_t size = sizeof(T)) {
  static_assert(std::is_trivially_copyable_v<T> && alignof(T) == 1, "packed record expected");
  if (ver >= 351 && size == sizeof(T)) return in.read(rec);  // the whole record as stored, copied inline
  return ReadFixed(in, &rec, size, ver);
}

// A dimension's own attribute, by the same rule.
inline bool ReadAttr(ByteReader& in, JwwEntityAttributes& att, int ver) { return ReadFixedPart(in, att, ver); }

// Copies lGroup, nPenStyle and the five 16-bit fields.
void CopyAttr(JwwEntityAttributes& dst, const JwwEntityAttributes& src);

// Line type and pen number written when the program has no better choice.
inline constexpr std::uint8_t kDefaultPenStyle = 1;
inline constexpr std::uint16_t kDefaultPenColor = 1;

// The attribute as WriteAttr stores it for the output version and kind (1 to 7
// entity kinds, 8 block definition): extended line types and pens converted for
// versions below 420, then line type, pen, layer, group and width validated.
JwwEntityAttributes ValidAttr(const JwwEntityAttributes& att, int ver, int kind);

// Appends a value taken by copy: the fields of packed records must not be
// bound to references, which could be misaligned.
template <class T>
void PutValue(ByteWriter& out, T value) {
  out.put(value);
}

// Appends the bytes from..to of a packed record as they are.
template <class T>
void PutBytes(ByteWriter& out, const T& rec, std::size_t from, std::size_t to) {
  static_assert(std::is_trivially_copyable_v<T> && alignof(T) == 1, "packed record expected");
  out.putRaw(reinterpret_cast<const std::uint8_t*>(&rec) + from, to - from);
}

// Writes ValidAttr (13 bytes below version 351, else 15) and returns what it wrote.
JwwEntityAttributes WriteAttr(ByteWriter& out, int ver, const JwwEntityAttributes& att, int kind);

// A text size as the writer stores it: its absolute value within 1e-10 to 1e10.
double ClampTextSize(double v);

}  // namespace renvola
