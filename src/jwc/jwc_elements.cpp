#include "jwc/jwc_elements.h"

#include "support/sjis.h"

namespace renvola {
namespace {

constexpr std::size_t kFileIdSize = 20;

}  // namespace

FileCheck CheckFileId(const std::string& fileName, const std::string& id) {
  return CheckFileHead(fileName, kFileIdSize,
                       [&id](const std::vector<std::uint8_t>& head) { return JudgeSignature(head, id); });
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

JwcLine LineToFile(JwcLine line, float unit) {
  line.x1 /= unit;
  line.y1 /= unit;
  line.x2 /= unit;
  line.y2 /= unit;
  CheckPenColorType(line.col, line.typ);
  return line;
}

JwcArcRecord ArcToFile(const JwcArc& arc, float unit) {
  JwcArcRecord rec;
  rec.x = arc.x / unit;
  rec.y = arc.y / unit;
  rec.r = arc.r / unit;
  rec.h = RoundInto<std::uint16_t>(arc.h * 10000.0);
  rec.st = RoundInto<std::int32_t>(arc.st * 65536.0);
  rec.et = RoundInto<std::int32_t>(arc.et * 65536.0);
  rec.tt = RoundInto<std::int32_t>(arc.tt * 65536.0);
  rec.typ = arc.typ;
  rec.col = arc.col;
  CheckPenColorType(rec.col, rec.typ);
  rec.lay = arc.lay;
  rec.flg1 = arc.flg1;
  rec.flg2 = arc.flg2;
  rec.flg3 = arc.flg3;
  return rec;
}

JwcPoint PointToFile(JwcPoint ten, float unit) {
  ten.x /= unit;
  ten.y /= unit;
  ten.col = CheckPenColor(ten.col);
  return ten;
}

JwcTextRecord TextToFile(const JwcText& moji, float unit, std::uint16_t ofs, std::uint16_t seg) {
  JwcTextRecord rec;
  rec.x1 = moji.x1 / unit;
  rec.y1 = moji.y1 / unit;
  rec.x2 = moji.x2 / unit;
  rec.y2 = moji.y2 / unit;
  rec.ofs = ofs;
  rec.seg = seg;
  rec.no = moji.no;
  rec.lay = moji.lay;
  rec.flg1 = moji.flg1;
  rec.flg2 = moji.flg2;
  return rec;
}

bool ReadStringArea(ByteReader& in, std::int64_t size, std::vector<std::uint8_t>& area) {
  area.clear();
  if (size <= 0) return true;
  const bool complete = static_cast<std::uint64_t>(size) <= in.remaining();
  const std::size_t n = complete ? static_cast<std::size_t>(size) : in.remaining();
  const std::uint8_t* p = in.take(n);
  area.assign(p, p + n);
  if (!complete) area.erase(std::find(area.rbegin(), area.rend(), 0).base(), area.end());
  return complete;
}

std::u16string StringAt(const std::vector<std::uint8_t>& area, std::int64_t pos) {
  if (pos < 0 || pos >= static_cast<std::int64_t>(area.size())) return {};
  const std::size_t from = static_cast<std::size_t>(pos);
  return StripCtrl(AnsiBytesToStr(area.data() + from, area.size() - from));
}

std::u16string NormaliseText(const std::u16string& text) {
  std::u16string s = StripCtrl(text);
  if (s.compare(0, 10, u"^@BM%temp%") == 0) s.erase(4, 6);
  return s;
}

void PutAreaString(ByteWriter& out, const std::u16string& text) {
  out.putBytes(StrToAnsiBytes(text));
  out.put(std::uint8_t{0});
}

}  // namespace renvola
