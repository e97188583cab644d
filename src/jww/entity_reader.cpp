// Reading of the entity list and the block definition list.
#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

#include "jww/archive.h"
#include "jww/entity_io.h"
#include "support/array_growth.h"
#include "support/sjis.h"

namespace renvola {

namespace {

constexpr std::uint8_t kTenWithCode = 100;  // a point that stores code, rotation and scale
constexpr std::uint16_t kSolidOwnColor = 10;

// The place of a record by its kind code.
constexpr FilePart kRecordParts[] = {FilePart::kNone, FilePart::kLine,      FilePart::kArc,   FilePart::kPoint,
                                     FilePart::kText, FilePart::kDimension, FilePart::kSolid, FilePart::kBlockInsert};

// Raw bytes of a packed record from byte `from` on (for the optional tail of points).
bool ReadTail(ByteReader& in, void* rec, std::size_t from, std::size_t to) {
  return in.readRaw(static_cast<std::uint8_t*>(rec) + from, to - from);
}

// The fewest bytes a record of each kind takes in a file, its class tag
// included: a file can hold no more records than its bytes left divided by these.
constexpr std::size_t kMinTagBytes = 2;
constexpr std::size_t kMinRecordBytes[] = {
    0,
    kMinTagBytes + sizeof(JwwLine) - 2,
    kMinTagBytes + sizeof(JwwArc) - 2,
    kMinTagBytes + offsetof(JwwPoint, nCode) - 2,
    kMinTagBytes + sizeof(JwwTextFixed) - 2 + 2,
    kMinTagBytes + sizeof(JwwLine) - 2 + sizeof(JwwTextFixed) - 2 + 2,
    kMinTagBytes + offsetof(JwwSolid, Color) - 2,
    kMinTagBytes + sizeof(JwwBlockInsert) - 2,
};
constexpr std::size_t kMinEntityBytes = kMinRecordBytes[kJwwPoint];
// Records read before their kinds' shares are taken to size the arrays, and
// the room made beyond the share: a share of a tenth among ten thousand
// records is known within a few hundredths of itself.
constexpr std::uint32_t kRecordsForShares = 10000;
constexpr double kShareMargin = 1.1;

// Text sizes that are not numbers would break the layout of every text drawn with them.
void RepairTextRecordSize(JwwTextFixed& m) {
  if (!IsFiniteNum(m.dSizeX)) m.dSizeX = 3.0;
  if (!IsFiniteNum(m.dSizeY)) m.dSizeY = 3.0;
  if (!IsFiniteNum(m.dKankaku)) m.dKankaku = 0;
}

class EntityListReader {
 public:
  EntityListReader(ByteReader& in, int ver, JwwEntities& doc)
      : in_(in),
        ver_(ver),
        schemas_(doc.classSchemas),
        strings_(doc.storedStrings),
        utf16Strings_(doc.readUtf16Strings),
        place_(doc.readStop) {}

  // Reads `count` tagged entities, appending them to the arrays and the order.
  // The count is a claim: every entry consumes bytes, so the file bounds the loop.
  bool readEntities(std::uint32_t count, const EntityArrays& ents, bool inDefinition) {
    list_ = {count,
             0,
             {0, ents.line.size(), ents.enko.size(), ents.ten.size(), ents.moji.size(), ents.sunpo.size(),
              ents.solid.size(), ents.block.size()}};
    MakeRoom(ents.order, count, in_.remaining() / kMinEntityBytes);
    std::uint32_t k = 0;
    while (k < count) {
      list_.read = k;
      place_.record = k + std::uint64_t{1};
      place_.part = FilePart::kClassTag;
      int kind = kJwwNone;
      if (!readEntityTag(kind)) return false;
      if (kind == kJwwNone) continue;  // a tag that selects no kind is skipped and not counted
      place_.part = kRecordParts[static_cast<std::size_t>(kind)];
      const bool complete = readEntity(kind, ents, inDefinition);
      ++classes_.mapIndex;
      ++k;
      if (!complete) return false;  // the file ends inside this record
    }
    return true;
  }

  bool readBlockDefs(JwwEntities& doc) {
    std::uint32_t count = 0;
    place_ = {FileSection::kBlockDefinitions};
    if (!ReadCount(in_, count)) return false;
    for (std::uint32_t i = 0; i < count; ++i) {
      place_ = {FileSection::kBlockDefinitions, FilePart::kDefinitionHead, 0, i + std::uint64_t{1}};
      ClassTag tag;
      if (!ReadClassTag(in_, tag)) return false;
      if (tag.kind == TagKind::NewClass) introduce(kJwwBlockDef, tag);

      JwwBlockDef def;
      if (!ReadFixedPart(in_, static_cast<JwwBlockDefFixed&>(def), ver_)) return false;
      if ((def.dtime & kDtimeExtended) && !in_.read(def.dtimeExtension)) return false;
      std::uint32_t n = 0;
      if (!str(def.strName) || !ReadCount(in_, n)) return false;
      ++classes_.mapIndex;  // for the definition itself

      doc.blockDefs.push_back(std::move(def));
      doc.blockDefsN = static_cast<std::int32_t>(doc.blockDefs.size());
      if (!readEntities(n, DefArrays(doc.blockDefs.back()), true)) return false;
    }
    return true;
  }

 private:
  // Reads a class tag and gives the entity kind it selects, kJwwNone for a
  // reference to no known class or an object reference. False when the file
  // ends or a new class is none of the seven entity classes.
  bool readEntityTag(int& kind) {
    ClassTag& tag = tag_;
    if (!ReadClassTag(in_, tag)) return false;
    kind = kJwwNone;
    if (tag.kind == TagKind::NewClass) {
      for (int k = kJwwLine; k <= kJwwBlockInsert; ++k) {
        if (tag.name == kJwwClassNames[static_cast<std::size_t>(k)]) kind = k;
      }
      if (kind == kJwwNone) return false;
      introduce(kind, tag);
      return true;
    }
    if (tag.kind == TagKind::ClassRef && tag.index != 0) {
      for (int k = kJwwLine; k <= kJwwBlockInsert; ++k) {
        if (classes_.classIndex[static_cast<std::size_t>(k)] == tag.index) kind = k;
      }
    }
    return true;
  }

  // A class the archive introduces: its map index, and the schema it was stored with.
  void introduce(int kind, const ClassTag& tag) {
    classes_.classIndex[static_cast<std::size_t>(kind)] = classes_.mapIndex++;
    schemas_[static_cast<std::size_t>(kind)] = tag.schema;
  }

  // Appends one record of the kind; nothing is appended when the file ends inside it.
  bool readEntity(int kind, const EntityArrays& ents, bool inDefinition) {
    std::int32_t index = 0;
    bool complete = false;
    switch (kind) {
      case kJwwLine:
        complete =
            append(kind, ents.line, ents.lineRecordsN, index, [&](JwwLine& r) { return ReadFixedPart(in_, r, ver_); });
        break;
      case kJwwArc:
        complete = append(kind, ents.enko, ents.enkoN, index, [&](JwwArc& r) { return ReadFixedPart(in_, r, ver_); });
        break;
      case kJwwPoint:
        // A point without code carries no scale; inside a definition it is stored as 0.
        complete = append(kind, ents.ten, ents.pointRecordsN, index,
                          [&](JwwPoint& r) { return readPoint(r, ver_, inDefinition ? 0.0 : 1.0); });
        break;
      case kJwwText:
        complete = append(kind, ents.moji, ents.textRecordsN, index, [&](JwwText& r) { return readText(r, ver_); });
        break;
      case kJwwDimension:
        complete = append(kind, ents.sunpo, ents.sunpoN, index, [&](JwwDimension& r) { return readDimension(r); });
        break;
      case kJwwSolid:
        complete = append(kind, ents.solid, ents.solidN, index, [&](JwwSolid& r) { return readSolid(r); });
        break;
      case kJwwBlockInsert:
        complete = append(kind, ents.block, ents.blockN, index,
                          [&](JwwBlockInsert& r) { return ReadFixedPart(in_, r, ver_); });
        break;
      default:
        break;
    }
    if (!complete) return false;
    ents.order.push_back(JwwOrderEntry{kind, index});
    ents.orderN = static_cast<std::int32_t>(ents.order.size());
    return true;
  }

  // Reads a record with read straight into a new last element of v, which
  // is taken away again when the file ends inside the record; index is its
  // place. A full array first grows to what the list will put in it: the
  // records of its kind among those read so far, in proportion to the
  // records the list still claims, with a tenth more. Until enough records
  // tell the share of each kind, it doubles.
  template <class T, class Read>
  bool append(int kind, std::vector<T>& v, std::int32_t& n, std::int32_t& index, const Read& read) {
    if (v.size() == v.capacity()) {
      std::size_t expected = v.size() + 16;
      if (list_.read >= kRecordsForShares) {
        const double ofKind = static_cast<double>(v.size() - list_.sizeAtStart[static_cast<std::size_t>(kind)] + 1);
        expected = static_cast<std::size_t>(ofKind / list_.read * (list_.claimed - list_.read) * kShareMargin) + 16;
      }
      MakeRoom(v, expected, in_.remaining() / kMinRecordBytes[static_cast<std::size_t>(kind)] + 1);
    }
    if (!read(v.emplace_back())) {
      v.pop_back();
      return false;
    }
    n = static_cast<std::int32_t>(v.size());
    index = n - 1;
    return true;
  }

  // A solid; only one of its own colour (pen 10) stores the colour.
  bool readSolid(JwwSolid& r) {
    if (!ReadFixedPart(in_, r, ver_, offsetof(JwwSolid, Color))) return false;
    if (r.att.nPenColor != kSolidOwnColor) {
      r.Color = 0;
      return true;
    }
    return ReadTail(in_, &r, offsetof(JwwSolid, Color), sizeof r);
  }

  // A point; plainScale is the dBairitsu a point without code gets.
  bool readPoint(JwwPoint& r, int ver, double plainScale) {
    if (!ReadFixedPart(in_, r, ver, offsetof(JwwPoint, nCode))) return false;
    if (r.att.nPenStyle == kTenWithCode) return ReadTail(in_, &r, offsetof(JwwPoint, nCode), sizeof r);
    r.nCode = 0;
    r.radKaitenKaku = 0;
    r.dBairitsu = plainScale;
    return true;
  }

  bool readText(JwwText& r, int ver) {
    if (!ReadFixedPart(in_, static_cast<JwwTextFixed&>(r), ver)) return false;
    RepairTextRecordSize(r);
    return str(r.strFontName) && str(r.str);
  }

  bool readDimension(JwwDimension& r) {
    if (!ReadAttr(in_, r.att, ver_) || !ReadFixedPart(in_, r.Sen, ver_) || !readText(r.Moji, ver_)) return false;
    if (ver_ < 420) {
      // The SXF extras came with version 420: the six sub-records get the
      // dimension's attribute (so they share its layer) and nothing else.
      r.bSxfMode = 0;
      for (JwwEntityAttributes* a : {&r.Ho1.att, &r.Ho2.att, &r.Te1.att, &r.Te2.att, &r.Kt1.att, &r.Kt2.att}) {
        CopyAttr(*a, r.att);
      }
      return true;
    }
    if (!in_.read(r.bSxfMode) || !ReadFixedPart(in_, r.Ho1, ver_) || !ReadFixedPart(in_, r.Ho2, ver_)) return false;
    for (JwwPoint* t : {&r.Te1, &r.Te2, &r.Kt1, &r.Kt2}) {
      if (!readPoint(*t, ver_, 0.0)) return false;
    }
    return true;
  }

  // A string without control characters.
  bool str(std::u16string& s) { return strings_.read(in_, s, utf16Strings_, true); }

  ByteReader& in_;
  int ver_;
  ClassSchemas& schemas_;
  StoredStrings& strings_;
  bool& utf16Strings_;
  ReadStop& place_;
  ArchiveClasses classes_;
  ClassTag tag_;  // the last class tag read
  // The list being read: the records it claims, those read, and how many
  // records of each kind the arrays held before it.
  struct ListProgress {
    std::uint32_t claimed = 0, read = 0;
    std::array<std::size_t, 8> sizeAtStart{};
  } list_;
};

void ClearArrays(EntityArrays e) {
  e.order.clear();
  e.line.clear();
  e.enko.clear();
  e.ten.clear();
  e.moji.clear();
  e.sunpo.clear();
  e.solid.clear();
  e.block.clear();
  e.orderN = e.lineRecordsN = e.enkoN = e.pointRecordsN = e.textRecordsN = e.sunpoN = e.solidN = e.blockN = 0;
}

}  // namespace

bool ReadEntitySections(ByteReader& in, JwwEntities& doc, EntityArrays drawing, int ver, std::int32_t& n2) {
  ClearArrays(drawing);
  doc.blockDefs.clear();
  doc.blockDefsN = 0;
  n2 = 0;

  EntityListReader reader(in, ver, doc);
  doc.readStop = {FileSection::kEntities};
  std::uint32_t count = 0;
  if (!ReadCount(in, count)) return false;
  if (!reader.readEntities(count, drawing, false)) return false;
  const bool ok = reader.readBlockDefs(doc);
  n2 = doc.blockDefsN;
  return ok;
}

}  // namespace renvola
