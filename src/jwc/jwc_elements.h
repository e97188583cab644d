// Element records and strings shared by the .jwc and .jwk readers and
// writers. Coordinates and radii are stored in data units: the reader
// multiplies them by `unit`, the writer divides (a symbol file uses 1).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "jwc/jwc_records.h"
#include "jwc/jwc_stored_file.h"
#include "support/byte_io.h"
#include "support/file_check.h"
#include "support/read_stop.h"

namespace renvola {

// The check of a file whose first 20 bytes are the given ASCII id.
FileCheck CheckFileId(const std::string& fileName, const std::string& id);

// Nearest integer (ties to even) within the range of T; NaN gives 0.
template <typename T>
T RoundInto(double value) {
  if (std::isnan(value)) return 0;
  const double r = std::nearbyint(value);
  if (r <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (r >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(r);
}

// Reads up to `count` records of the file form Rec, appending each converted
// record; `held` counts them. Stops with false at the first record the file
// does not hold completely, its number (from 1) left in place.record. The
// count is only a claim of the file: memory grows with the records actually read.
template <typename Rec, typename T, typename Convert>
bool ReadRecords(ByteReader& in, std::int32_t count, std::vector<T>& records, std::int32_t& held, Convert convert,
                 ReadStop& place) {
  if (count <= 0) return true;
  records.reserve(records.size() +
                  std::min<std::size_t>(static_cast<std::size_t>(count), in.remaining() / sizeof(Rec)));
  for (std::int32_t i = 0; i < count; ++i) {
    place.record = static_cast<std::uint64_t>(i) + 1;
    Rec rec;
    if (!in.read(rec)) return false;
    records.push_back(convert(rec));
    ++held;
  }
  return true;
}

// The count a header gives for `held` records: the count read while it
// still stands for them (a negative count stands for none), else `held`.
std::int32_t CountToWrite(std::int32_t read, std::size_t held);

JwcLine LineFromFile(JwcLine rec, float unit);
JwcArc ArcFromFile(const JwcArcRecord& rec, float unit);
JwcPoint PointFromFile(JwcPoint rec, float unit);
// The string `s` stays empty; `p` is the address the caller takes from the record.
JwcText TextFromFile(const JwcTextRecord& rec, float unit, std::int32_t p);

// File forms as written. An element given with the stored form it was read
// from (`stored`, or none for a new element) whose values are still those
// read is written as stored with only its layer byte taken from the element;
// otherwise its coordinates are divided by the unit and arc values rounded to
// the nearest integer (ties to even). Pens and line types the drawing program
// would not take are replaced either way. A text's address is the caller's.
JwcLine LineToFile(const JwcLine& line, float unit, const JwcLine* stored);
JwcArcRecord ArcToFile(const JwcArc& arc, float unit, const JwcArcRecord* stored);
JwcPoint PointToFile(const JwcPoint& ten, float unit, const JwcPoint* stored);
JwcTextRecord TextToFile(const JwcText& moji, float unit, const JwcTextRecord* stored);

// Writes the records of an element array in the file form Rec, each element
// given the stored record the file held for it, if any.
template <typename Rec, typename Elements, typename ToFile>
void PutRecords(ByteWriter& out, const Elements& elements, const StoredFile& stored, StoredRange range, ToFile toFile) {
  for (std::size_t i = 0; i < elements.size(); ++i) {
    Rec rec;
    out.put(toFile(elements[i], stored.Record(range, i, rec) ? &rec : nullptr));
  }
}

// Takes the string area of `size` bytes; false when the file ends before
// the area does. A cut area keeps only the strings whose zero byte was read.
bool ReadStringArea(ByteReader& in, std::int64_t size, std::vector<std::uint8_t>& area);

// The string of a text at byte `pos` of the string area, up to the next zero
// byte or the end of the area, without control characters. Empty when the
// position lies outside the area.
std::u16string StringAt(std::span<const std::uint8_t> area, std::int64_t pos);

// A text as written: control characters dropped, and a leading
// "^@BM%temp%" (a picture bound into the drawing) shortened to "^@BM".
std::u16string NormaliseText(const std::u16string& text);

// The string area as read: its bytes, and for each text read the place its
// stored record addresses in it (none for a text added since).
struct StoredStringArea {
  std::span<const std::uint8_t> area;
  bool held = false;  // the whole area was read
  std::size_t textsRead = 0;
  std::function<std::optional<std::int64_t>(std::size_t text)> placeOf;
};

// The string area a writer gives. When every text still holds the string read
// from its stored place, it is the area as read and the texts keep their
// stored addresses (asRead). Otherwise it is rebuilt in text order: a text
// still holding its stored string keeps its bytes, a changed one is
// normalised (and stored back into the document); `starts` gives each
// text's place in the rebuilt area.
struct WrittenStrings {
  bool asRead = false;
  std::vector<std::uint8_t> area;
  std::vector<std::int64_t> starts;
};
WrittenStrings PlanStrings(std::span<JwcText> texts, const StoredStringArea& stored);
// Writes the string area planned.
void PutStrings(ByteWriter& out, const WrittenStrings& strings, const StoredStringArea& stored);

// Writes the text records as PutRecords does, each addressing its string:
// with its stored address when the area is written as read, else through
// address(start, rec), which sets the record's two address halves for a
// start in the rebuilt area (segment:offset in a drawing, an offset in a symbol).
template <typename Texts, typename Address>
void PutTextRecords(ByteWriter& out, const Texts& texts, float unit, const StoredFile& stored, StoredRange range,
                    const WrittenStrings& strings, Address address) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    JwcTextRecord read;
    const bool held = stored.Record(range, i, read);
    JwcTextRecord rec = TextToFile(texts[i], unit, held ? &read : nullptr);
    if (strings.asRead) {
      rec.ofs = read.ofs, rec.seg = read.seg;
    } else {
      address(strings.starts[i], rec);
    }
    out.put(rec);
  }
}

}  // namespace renvola
