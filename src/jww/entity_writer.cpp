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

// The image-text edits of FileOutOpt, for text entities: bit 8 drops "%temp%"
// after "^@BM", then bit 1 keeps only the file name of the picture's path.
std::u16string EditImageText(std::u16string s, int opt) {
  if ((opt & kFileOutDropTempMarker) && s.starts_with(u"^@BM%temp%")) s = u"^@BM" + s.substr(10);
  if ((opt & kFileOutImageNameOnly) && s.starts_with(u"^@BM")) {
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
  EntityListWriter(ByteWriter& out, const TJwwEntities& doc, int ver, int jwVer)
      : out_(out), doc_(doc), ver_(ver), jwVer_(jwVer), utf16_((doc.FileOutOpt & kFileOutUtf16) != 0) {}

  bool ok() const { return ok_; }

  // Dimensions of a file from version 420 on keep their SXF extras in older
  // output as six entities of their own.
  bool expandsSxf(const TEntJwwSunpo& s) const { return ver_ < 420 && jwVer_ >= 420 && s.bSxfMode != 0; }

  // Entities that will be written for the order list: valid entries, plus the expansions.
  std::uint32_t countEntities(ConstEntityArrays a) const {
    std::uint32_t n = 0;
    for (std::size_t i = 0; i < a.orderSize(); ++i) {
      const TEntJwwNo& e = a.order[i];
      if (!a.valid(e)) continue;
      ++n;
      if (e.EntType == kJwwSunpo && expandsSxf(a.sunpo[static_cast<std::size_t>(e.EntNo)])) n += kSxfSubRecords;
    }
    return n;
  }

  void writeEntities(ConstEntityArrays a) {
    for (std::size_t i = 0; i < a.orderSize(); ++i) {
      const TEntJwwNo& e = a.order[i];
      if (!a.valid(e)) continue;
      const auto at = static_cast<std::size_t>(e.EntNo);
      tag(e.EntType);
      switch (e.EntType) {
        case kJwwLine:
          line(a.line[at], kJwwLine);
          break;
        case kJwwEnko:
          enko(a.enko[at]);
          break;
        case kJwwTen:
          ten(a.ten[at], a.ten[at].bKariten);
          break;
        case kJwwMoji:
          moji(a.moji[at], true);
          break;
        case kJwwSunpo:
          sunpo(a.sunpo[at]);
          break;
        case kJwwSolid:
          solid(a.solid[at]);
          break;
        case kJwwBlock:
          block(a.block[at]);
          break;
      }
      ++classes_.mapIndex;
    }
  }

  void writeBlockDefs() {
    // Every definition is written, placed or not: symbol and drawing files keep
    // definitions no insert places. Each is numbered by its position.
    const std::size_t n =
        doc_.EntBlockDefN <= 0 ? 0 : std::min<std::size_t>(doc_.EntBlockDefN, doc_.EntBlockDef.size());
    WriteCount(out_, static_cast<std::uint32_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
      const TEntJwwBlockDef& def = doc_.EntBlockDef[i];
      WriteClassTag(out_, classes_, kJwwBlockDef, ver_);
      WriteAttr(out_, ver_, def.att, kJwwBlockDef);
      PutValue(out_, static_cast<std::uint32_t>(i));
      PutBytes(out_, static_cast<const TEntJwwBlockDefFixed&>(def), offsetof(TEntJwwBlockDefFixed, bRefferd),
               sizeof(TEntJwwBlockDefFixed));
      str(CleanOutStr(def.strName));
      const ConstEntityArrays a = DefArrays(def);
      WriteCount(out_, countEntities(a));
      ++classes_.mapIndex;  // for the definition itself
      writeEntities(a);
    }
  }

 private:
  void tag(int kind) { WriteClassTag(out_, classes_, kind, ver_); }

  void str(const std::u16string& s) {
    if (!WriteStr(out_, s, utf16_)) ok_ = false;
  }

  void line(const TEntJwwLine& r, int kind) {
    WriteAttr(out_, ver_, r.att, kind);
    PutBytes(out_, r, sizeof(TEntJwwAttr), sizeof r);
  }

  void enko(const TEntJwwEnko& r) {
    WriteAttr(out_, ver_, r.att, kJwwEnko);
    PutBytes(out_, r, sizeof(TEntJwwAttr), sizeof r);
  }

  void ten(const TEntJwwTen& r, std::uint32_t bKariten) {
    const TEntJwwAttr a = WriteAttr(out_, ver_, r.att, kJwwTen);
    PutBytes(out_, r, sizeof(TEntJwwAttr), offsetof(TEntJwwTen, bKariten));
    PutValue(out_, bKariten);
    if (a.nPenStyle == kTenWithCode) PutBytes(out_, r, offsetof(TEntJwwTen, nCode), sizeof r);
  }

  // A text entity (image-text edits apply) or a dimension's text (no edits).
  void moji(const TEntJwwMoji& r, bool textEntity) {
    const TEntJwwMojiFixed& f = r;
    WriteAttr(out_, ver_, f.att, kJwwMoji);
    PutBytes(out_, f, sizeof(TEntJwwAttr), offsetof(TEntJwwMojiFixed, dSizeX));
    PutValue(out_, ClampTextSize(f.dSizeX));
    PutValue(out_, ClampTextSize(f.dSizeY));
    PutBytes(out_, f, offsetof(TEntJwwMojiFixed, dKankaku), sizeof f);
    str(CleanOutStr(r.strFontName));
    str(CleanOutStr(textEntity ? EditImageText(r.str, doc_.FileOutOpt) : r.str));
  }

  void sunpo(const TEntJwwSunpo& r) {
    WriteAttr(out_, ver_, r.att, kJwwSunpo);
    line(r.Sen, kJwwLine);
    moji(r.Moji, false);
    if (ver_ >= 420) {
      PutValue(out_, r.bSxfMode);
      line(r.Ho1, kJwwLine);
      line(r.Ho2, kJwwLine);
      for (const TEntJwwTen* t : {&r.Te1, &r.Te2, &r.Kt1, &r.Kt2}) ten(*t, t->bKariten);
      return;
    }
    if (!expandsSxf(r)) return;
    // Older versions have no place for the extras: they follow as two lines
    // and four points; the reference points become temporary points.
    for (const TEntJwwLine* l : {&r.Ho1, &r.Ho2}) {
      nextObject(kJwwLine);
      line(*l, kJwwLine);
    }
    for (const TEntJwwTen* t : {&r.Te1, &r.Te2}) {
      nextObject(kJwwTen);
      ten(*t, t->bKariten);
    }
    for (const TEntJwwTen* t : {&r.Kt1, &r.Kt2}) {
      nextObject(kJwwTen);
      ten(*t, 1);
    }
  }

  // Starts one more object right after another inside the same entry.
  void nextObject(int kind) {
    ++classes_.mapIndex;  // for the object written before
    tag(kind);
  }

  void solid(const TEntJwwSolid& r) {
    const TEntJwwAttr a = WriteAttr(out_, ver_, r.att, kJwwSolid);
    PutBytes(out_, r, sizeof(TEntJwwAttr), offsetof(TEntJwwSolid, Color));
    if (a.nPenColor == kSolidOwnColor) PutValue(out_, r.Color);
  }

  void block(const TEntJwwBlock& r) {
    WriteAttr(out_, ver_, r.att, kJwwBlock);
    PutBytes(out_, r, sizeof(TEntJwwAttr), offsetof(TEntJwwBlock, nNumber));
    PutValue(out_, doc_.ChangeBlockNo(r.nNumber));
  }

  ByteWriter& out_;
  const TJwwEntities& doc_;
  int ver_;
  int jwVer_;
  bool utf16_;
  bool ok_ = true;
  ArchiveClasses classes_;
};

}  // namespace

bool WriteEntitySections(ByteWriter& out, const TJwwEntities& doc, ConstEntityArrays drawing, int ver, int jwVer) {
  EntityListWriter writer(out, doc, ver, jwVer);
  WriteCount(out, writer.countEntities(drawing));
  writer.writeEntities(drawing);
  writer.writeBlockDefs();
  return writer.ok();
}

}  // namespace renvola
