// Writing of the entity list and the block definition list.
#include <algorithm>
#include <cstddef>

#include "jww/archive.h"
#include "jww/entity_io.h"
#include "support/sjis.h"

namespace renvola {

namespace {

constexpr std::uint8_t kTenWithCode = 100;
constexpr std::uint16_t kSolidOwnColor = 10;
constexpr int kSxfSubRecords = 6;

// The image-text edits of writeOptions, for text entities: bit 8 drops "%temp%"
// after "^@BM", then bit 1 keeps only the file name of the picture's path.
std::u16string EditImageText(std::u16string s, int opt) {
  if ((opt & kWriteDropTempMarker) && s.starts_with(u"^@BM%temp%")) s = u"^@BM" + s.substr(10);
  if ((opt & kWriteImageNameOnly) && s.starts_with(u"^@BM")) {
    const std::size_t comma = s.find(u',');
    if (comma != std::u16string::npos) {
      const std::u16string path = s.substr(4, comma - 4);
      const std::size_t sep = path.find_last_of(u"\\/");
      const std::u16string name = sep == std::u16string::npos ? path : path.substr(sep + 1);
      s = u"^@BM" + name + s.substr(comma);
    }
  }
  return s;
}

class EntityListWriter {
 public:
  EntityListWriter(ByteWriter& out, const JwwEntities& doc, int ver, int jwVer, StoredStrings::Writer& strings)
      : out_(out), doc_(doc), ver_(ver), jwVer_(jwVer), strings_(strings) {}

  bool ok() const { return ok_; }

  // Dimensions of a file from version 420 on keep their SXF extras in older
  // output as six entities of their own.
  bool expandsSxf(const JwwDimension& s) const { return ver_ < 420 && jwVer_ >= 420 && s.bSxfMode != 0; }

  // Entities that will be written for the order list: valid entries, plus the expansions.
  std::uint32_t countEntities(ConstEntityArrays a) const {
    std::uint32_t n = 0;
    for (std::size_t i = 0; i < a.orderSize(); ++i) {
      const JwwOrderEntry& e = a.order[i];
      if (!a.valid(e)) continue;
      ++n;
      if (e.kind == kJwwDimension && expandsSxf(a.sunpo[static_cast<std::size_t>(e.index)])) n += kSxfSubRecords;
    }
    return n;
  }

  void writeEntities(ConstEntityArrays a) {
    for (std::size_t i = 0; i < a.orderSize(); ++i) {
      const JwwOrderEntry& e = a.order[i];
      if (!a.valid(e)) continue;
      const auto at = static_cast<std::size_t>(e.index);
      tag(e.kind);
      switch (e.kind) {
        case kJwwLine:
          line(a.line[at], kJwwLine);
          break;
        case kJwwArc:
          enko(a.enko[at]);
          break;
        case kJwwPoint:
          ten(a.ten[at], a.ten[at].bKariten);
          break;
        case kJwwText:
          moji(a.moji[at], true);
          break;
        case kJwwDimension:
          sunpo(a.sunpo[at]);
          break;
        case kJwwSolid:
          solid(a.solid[at]);
          break;
        case kJwwBlockInsert:
          block(a.block[at]);
          break;
      }
      ++classes_.mapIndex;
    }
  }

  void writeBlockDefs() {
    // Every definition is written, placed or not, with its own number: symbol
    // and drawing files keep definitions no insert places.
    const std::size_t n = doc_.blockDefsN <= 0 ? 0 : std::min<std::size_t>(doc_.blockDefsN, doc_.blockDefs.size());
    WriteCount(out_, static_cast<std::uint32_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
      const JwwBlockDef& def = doc_.blockDefs[i];
      tag(kJwwBlockDef);
      WriteAttr(out_, ver_, def.att, kJwwBlockDef);
      PutBytes(out_, static_cast<const JwwBlockDefFixed&>(def), offsetof(JwwBlockDefFixed, nNumber),
               sizeof(JwwBlockDefFixed));
      if (def.dtime & kDtimeExtended) PutValue(out_, def.dtimeExtension);
      str(def.strName);
      const ConstEntityArrays a = DefArrays(def);
      WriteCount(out_, countEntities(a));
      ++classes_.mapIndex;  // for the definition itself
      writeEntities(a);
    }
  }

 private:
  void tag(int kind) { WriteClassTag(out_, classes_, kind, schema(kind)); }

  // A class keeps the schema it was read with when the file is written in its
  // own version; otherwise, and for a class the file did not use, the schema
  // is the version written.
  std::uint16_t schema(int kind) const {
    const std::optional<std::uint16_t>& read = doc_.classSchemas[static_cast<std::size_t>(kind)];
    return read && ver_ == jwVer_ ? *read : static_cast<std::uint16_t>(ver_ & 0xFFFF);
  }

  // A string without control characters.
  void str(const std::u16string& s) {
    if (!strings_.write(out_, s, true)) ok_ = false;
  }

  void line(const JwwLine& r, int kind) {
    WriteAttr(out_, ver_, r.att, kind);
    PutBytes(out_, r, sizeof(JwwEntityAttributes), sizeof r);
  }

  void enko(const JwwArc& r) {
    WriteAttr(out_, ver_, r.att, kJwwArc);
    PutBytes(out_, r, sizeof(JwwEntityAttributes), sizeof r);
  }

  void ten(const JwwPoint& r, std::uint32_t bKariten) {
    const JwwEntityAttributes a = WriteAttr(out_, ver_, r.att, kJwwPoint);
    PutBytes(out_, r, sizeof(JwwEntityAttributes), offsetof(JwwPoint, bKariten));
    PutValue(out_, bKariten);
    if (a.nPenStyle == kTenWithCode) PutBytes(out_, r, offsetof(JwwPoint, nCode), sizeof r);
  }

  // A text entity (image-text edits apply) or a dimension's text (no edits).
  void moji(const JwwText& r, bool textEntity) {
    const JwwTextFixed& f = r;
    WriteAttr(out_, ver_, f.att, kJwwText);
    PutBytes(out_, f, sizeof(JwwEntityAttributes), offsetof(JwwTextFixed, dSizeX));
    PutValue(out_, ClampTextSize(f.dSizeX));
    PutValue(out_, ClampTextSize(f.dSizeY));
    PutBytes(out_, f, offsetof(JwwTextFixed, dKankaku), sizeof f);
    str(r.strFontName);
    str(textEntity ? EditImageText(r.str, doc_.writeOptions) : r.str);
  }

  void sunpo(const JwwDimension& r) {
    WriteAttr(out_, ver_, r.att, kJwwDimension);
    line(r.Sen, kJwwLine);
    moji(r.Moji, false);
    if (ver_ >= 420) {
      PutValue(out_, r.bSxfMode);
      line(r.Ho1, kJwwLine);
      line(r.Ho2, kJwwLine);
      for (const JwwPoint* t : {&r.Te1, &r.Te2, &r.Kt1, &r.Kt2}) ten(*t, t->bKariten);
      return;
    }
    if (!expandsSxf(r)) return;
    // Older versions have no place for the extras: they follow as two lines
    // and four points; the reference points become temporary points.
    for (const JwwLine* l : {&r.Ho1, &r.Ho2}) {
      nextObject(kJwwLine);
      line(*l, kJwwLine);
    }
    for (const JwwPoint* t : {&r.Te1, &r.Te2}) {
      nextObject(kJwwPoint);
      ten(*t, t->bKariten);
    }
    for (const JwwPoint* t : {&r.Kt1, &r.Kt2}) {
      nextObject(kJwwPoint);
      ten(*t, 1);
    }
  }

  // Starts one more object right after another inside the same entry.
  void nextObject(int kind) {
    ++classes_.mapIndex;  // for the object written before
    tag(kind);
  }

  void solid(const JwwSolid& r) {
    const JwwEntityAttributes a = WriteAttr(out_, ver_, r.att, kJwwSolid);
    PutBytes(out_, r, sizeof(JwwEntityAttributes), offsetof(JwwSolid, Color));
    if (a.nPenColor == kSolidOwnColor) PutValue(out_, r.Color);
  }

  void block(const JwwBlockInsert& r) {
    WriteAttr(out_, ver_, r.att, kJwwBlockInsert);
    PutBytes(out_, r, sizeof(JwwEntityAttributes), offsetof(JwwBlockInsert, nNumber));
    PutValue(out_, doc_.WrittenBlockNumber(r.nNumber));
  }

  ByteWriter& out_;
  const JwwEntities& doc_;
  int ver_;
  int jwVer_;
  StoredStrings::Writer& strings_;
  bool ok_ = true;
  ArchiveClasses classes_;
};

}  // namespace

bool WriteEntitySections(ByteWriter& out, const JwwEntities& doc, ConstEntityArrays drawing, int ver, int jwVer,
                         StoredStrings::Writer& strings) {
  EntityListWriter writer(out, doc, ver, jwVer, strings);
  WriteCount(out, writer.countEntities(drawing));
  writer.writeEntities(drawing);
  writer.writeBlockDefs();
  return writer.ok();
}

}  // namespace renvola
