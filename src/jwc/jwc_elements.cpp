/*
 * Converts lines, arcs, points and texts between their file records and the form held in memory,
 * and reads, plans and writes the string area the texts point into. The guiding rule is that
 * unchanged data goes back out as it came in: each writer repeats the reader's conversion on the
 * stored record and compares the result with the element. Strings follow the same idea in
 * PlanStrings, whose result must exist before PutStrings and the text records are written, since
 * both depend on whether the old area is kept.
 */
#include "jwc/jwc_elements.h"

#include "jwc/jwc_stored_file.h"
#include "support/sjis.h"

namespace renvola {
namespace {

constexpr std::size_t kFileIdSize = 20;

// The values of two elements, all but the layer byte (and a text's string
// and address), bit for bit.
bool SameElement(const JwcLine& a, const JwcLine& b) {
  // Coordinates are compared by their bits, so a NaN still matches itself, while 0 and -0 count as
  // different.
  return SameBits(a.x1, b.x1) && SameBits(a.y1, b.y1) && SameBits(a.x2, b.x2) && SameBits(a.y2, b.y2) &&
         a.typ == b.typ && a.col == b.col && a.flg1 == b.flg1 && a.flg2 == b.flg2 && a.flg3 == b.flg3;
}

bool SameElement(const JwcArc& a, const JwcArc& b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.r, b.r) && SameBits(a.h, b.h) && SameBits(a.st, b.st) &&
         SameBits(a.et, b.et) && SameBits(a.tt, b.tt) && a.typ == b.typ && a.col == b.col && a.flg1 == b.flg1 &&
         a.flg2 == b.flg2 && a.flg3 == b.flg3;
}

bool SameElement(const JwcPoint& a, const JwcPoint& b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && a.col == b.col && a.flg1 == b.flg1 && a.flg2 == b.flg2;
}

bool SameElement(const JwcText& a, const JwcText& b) {
  return SameBits(a.x1, b.x1) && SameBits(a.y1, b.y1) && SameBits(a.x2, b.x2) && SameBits(a.y2, b.y2) && a.no == b.no &&
         a.flg1 == b.flg1 && a.flg2 == b.flg2;
}

// The bytes of the string at `pos` of the area, up to its zero byte; none
// when the position lies outside the area.
std::span<const std::uint8_t> StoredStringBytes(std::span<const std::uint8_t> area, std::int64_t pos) {
  // A position equal to the area's size is already outside, as no byte is left there.
  if (pos < 0 || pos >= static_cast<std::int64_t>(area.size())) return {};
  const auto from = area.subspan(static_cast<std::size_t>(pos));
  return from.first(static_cast<std::size_t>(std::find(from.begin(), from.end(), 0) - from.begin()));
}

}  // namespace

FileCheck CheckFileId(const std::string& fileName, const std::string& id) {
  return CheckFileHead(fileName, kFileIdSize,
                       [&id](const std::vector<std::uint8_t>& head) { return JudgeSignature(head, id); });
}

std::int32_t CountToWrite(std::int32_t read, std::size_t held) {
  // A read count of -3 with no elements is written as -3 again; a read count of 10 with 7 elements
  // held becomes 7.
  if (read <= 0 && held == 0) return read;
  return static_cast<std::int32_t>(held);
}

JwcLine LineFromFile(JwcLine rec, float unit) {
  rec.x1 *= unit;
  rec.y1 *= unit;
  rec.x2 *= unit;
  rec.y2 *= unit;
  return rec;
}

JwcArc ArcFromFile(const JwcArcRecord& rec, float unit) {
  JwcArc arc;
  arc.x = rec.x * unit;
  arc.y = rec.y * unit;
  arc.r = rec.r * unit;
  // The height ratio field is stored in ten-thousandths, so 5000 gives 0.5; the three fields below
  // are in 65536ths, so 32768 gives 0.5.
  arc.h = static_cast<float>(rec.h / 10000.0);
  arc.st = static_cast<float>(rec.st / 65536.0);
  arc.et = static_cast<float>(rec.et / 65536.0);
  arc.tt = static_cast<float>(rec.tt / 65536.0);
  arc.typ = rec.typ;
  arc.col = rec.col;
  arc.lay = rec.lay;
  arc.flg1 = rec.flg1;
  arc.flg2 = rec.flg2;
  arc.flg3 = rec.flg3;
  return arc;
}

JwcPoint PointFromFile(JwcPoint rec, float unit) {
  rec.x *= unit;
  rec.y *= unit;
  return rec;
}

JwcText TextFromFile(const JwcTextRecord& rec, float unit, std::int32_t p) {
  JwcText moji;
  moji.x1 = rec.x1 * unit;
  moji.y1 = rec.y1 * unit;
  moji.x2 = rec.x2 * unit;
  moji.y2 = rec.y2 * unit;
  moji.p = p;
  moji.no = rec.no;
  moji.lay = rec.lay;
  moji.flg1 = rec.flg1;
  moji.flg2 = rec.flg2;
  return moji;
}

JwcLine LineToFile(const JwcLine& line, float unit, const JwcLine* stored) {
  JwcLine rec;
  // Multiplying by the unit and dividing again can change the last bits of a float, so an
  // untouched line is recognised here and copied instead. This works only with the same unit the
  // reader used.
  if (stored != nullptr && SameElement(LineFromFile(*stored, unit), line)) {
    rec = *stored;
    rec.lay = line.lay;
  } else {
    rec = line;
    rec.x1 /= unit;
    rec.y1 /= unit;
    rec.x2 /= unit;
    rec.y2 /= unit;
  }
  CheckPenColorType(rec.col, rec.typ);
  return rec;
}

JwcArcRecord ArcToFile(const JwcArc& arc, float unit, const JwcArcRecord* stored) {
  JwcArcRecord rec;
  if (stored != nullptr && SameElement(ArcFromFile(*stored, unit), arc)) {
    rec = *stored;
  } else {
    rec.x = arc.x / unit;
    rec.y = arc.y / unit;
    rec.r = arc.r / unit;
    // RoundInto clamps: a value of 7.0 would need 70000 and is written as 65535, not wrapped to
    // 4464.
    rec.h = RoundInto<std::uint16_t>(arc.h * 10000.0);
    rec.st = RoundInto<std::int32_t>(arc.st * 65536.0);
    rec.et = RoundInto<std::int32_t>(arc.et * 65536.0);
    rec.tt = RoundInto<std::int32_t>(arc.tt * 65536.0);
    rec.typ = arc.typ;
    rec.col = arc.col;
    rec.flg1 = arc.flg1;
    rec.flg2 = arc.flg2;
    rec.flg3 = arc.flg3;
  }
  rec.lay = arc.lay;
  CheckPenColorType(rec.col, rec.typ);
  return rec;
}

JwcPoint PointToFile(const JwcPoint& ten, float unit, const JwcPoint* stored) {
  JwcPoint rec;
  if (stored != nullptr && SameElement(PointFromFile(*stored, unit), ten)) {
    rec = *stored;
    rec.lay = ten.lay;
  } else {
    rec = ten;
    rec.x /= unit;
    rec.y /= unit;
  }
  rec.col = CheckPenColor(rec.col);
  return rec;
}

JwcTextRecord TextToFile(const JwcText& moji, float unit, const JwcTextRecord* stored) {
  JwcTextRecord rec{};
  // The address passed is 0 because SameElement ignores it; a moved string alone does not make the
  // record count as changed.
  if (stored != nullptr && SameElement(TextFromFile(*stored, unit, 0), moji)) {
    rec = *stored;
  } else {
    rec.x1 = moji.x1 / unit;
    rec.y1 = moji.y1 / unit;
    rec.x2 = moji.x2 / unit;
    rec.y2 = moji.y2 / unit;
    rec.no = moji.no;
    rec.flg1 = moji.flg1;
    rec.flg2 = moji.flg2;
  }
  rec.lay = moji.lay;
  return rec;
}

bool ReadStringArea(ByteReader& in, std::int64_t size, std::vector<std::uint8_t>& area) {
  area.clear();
  if (size <= 0) return true;
  // The cast is sound because sizes of zero or less have already returned.
  const bool complete = static_cast<std::uint64_t>(size) <= in.remaining();
  const std::size_t n = complete ? static_cast<std::size_t>(size) : in.remaining();
  const std::uint8_t* p = in.take(n);
  area.assign(p, p + n);
  // Searching backwards, base() points just after the last zero byte: "AB", 0, "CD" keeps "AB", 0.
  // Without a zero byte it equals begin(), and the area becomes empty.
  if (!complete) area.erase(std::find(area.rbegin(), area.rend(), 0).base(), area.end());
  return complete;
}

std::u16string StringAt(std::span<const std::uint8_t> area, std::int64_t pos) {
  const auto bytes = StoredStringBytes(area, pos);
  return StripCtrl(AnsiBytesToStr(bytes.data(), bytes.size()));
}

std::u16string NormaliseText(const std::u16string& text) {
  std::u16string s = StripCtrl(text);
  // Erasing six characters from index 4 removes "%temp%", so "^@BM%temp%a.bmp" becomes
  // "^@BMa.bmp". A text shorter than the prefix simply compares unequal.
  if (s.compare(0, 10, u"^@BM%temp%") == 0) s.erase(4, 6);
  return s;
}

WrittenStrings PlanStrings(std::span<JwcText> texts, const StoredStringArea& stored) {
  // The place of each text whose string is still the one read there.
  std::vector<std::optional<std::int64_t>> kept(texts.size());
  // A cut area or a different number of texts rules out reuse from the start, even if each
  // remaining string matches.
  bool allKept = stored.held && texts.size() == stored.textsRead;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto place = i < stored.textsRead ? stored.placeOf(i) : std::nullopt;
    // Texts are matched by index. After one is removed from the middle, the later ones are
    // compared with their predecessors' places and usually count as changed.
    if (place && StringAt(stored.area, *place) == texts[i].s) kept[i] = place;
    allKept = allKept && kept[i].has_value();
  }
  WrittenStrings w;
  if (allKept) {
    w.asRead = true;
    return w;
  }
  w.starts.reserve(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // The start is noted before the string is appended: after a first string of 5 bytes and its
    // zero byte, the second starts at 6. Texts that shared one stored string each get a copy of
    // their own.
    w.starts.push_back(static_cast<std::int64_t>(w.area.size()));
    if (kept[i]) {
      // The raw bytes are copied, not the decoded string, because decoding drops control
      // characters that would then be lost.
      const auto bytes = StoredStringBytes(stored.area, *kept[i]);
      w.area.insert(w.area.end(), bytes.begin(), bytes.end());
    } else {
      // This changes the caller's element, so the document in memory agrees with what is written.
      texts[i].s = NormaliseText(texts[i].s);
      const Bytes bytes = StrToAnsiBytes(texts[i].s);
      w.area.insert(w.area.end(), bytes.begin(), bytes.end());
    }
    // Each string needs its zero byte, an empty one too, or a reader would run on into the next.
    w.area.push_back(0);
  }
  return w;
}

void PutStrings(ByteWriter& out, const WrittenStrings& strings, const StoredStringArea& stored) {
  if (strings.asRead) {
    out.putRaw(stored.area.data(), stored.area.size());
  } else {
    out.putBytes(strings.area);
  }
}

}  // namespace renvola
