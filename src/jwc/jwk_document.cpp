#include "jwc/jwk_document.h"

#include <algorithm>
#include <span>

#include "jwc/jwc_document_values.h"
#include "jwc/jwc_elements.h"
#include "jwc/jwc_header_text.h"
#include "support/byte_io.h"
#include "support/file_io.h"
#include "support/sjis.h"

namespace renvola {
namespace {

std::vector<HeaderField> Block2Fields(JwkHeader& h) {
  return {&h.lineCount, &h.arcCount,  &h.pointCount, &h.textCount, &h.org_x,
          &h.org_y,     &h.dispScale, &h.strSpace,   &h.scale};
}

bool ReadHeader(ByteReader& in, JwkHeader& h, ReadStop& place) {
  place = {FileSection::kHeader, FilePart::kHeaderBlock, 0, 1};
  if (!ReadHeaderBlock1(in, h.jwID, h.comment1, h.comment2)) return false;
  place.number = 2;
  if (ReadTextBlock(in, Block2Fields(h)) == 0) return false;
  if (h.scale <= 1e-14) h.scale = 1.0f;
  return true;
}

}  // namespace

void JwkDocument::Clear() {
  lineRecordsN = arcRecordsN = pointRecordsN = textRecordsN = 0;
  fileHeader = JwkHeader();
  textTypeTable.fill(JwcTextType());
  for (std::size_t i = 0; i < JwcDefaults.defaultTextTypes.size(); ++i) {
    const JwcDefaultTextType& d = JwcDefaults.defaultTextTypes[i];
    // The table is in millimetres, the text types in 0.1 mm.
    textTypeTable[i + 1] = {static_cast<std::uint16_t>(d.pen), RoundInto<std::uint16_t>(d.width * 10),
                            RoundInto<std::uint16_t>(d.height * 10), RoundInto<std::uint16_t>(d.dist * 10)};
  }
  lineRecords.clear();
  arcRecords.clear();
  pointRecords.clear();
  textRecords.clear();
  extMinX = extMinY = extMaxX = extMaxY = 0;
}

void JwkDocument::Release() {
  Clear();
  textTypeTable.fill(JwcTextType());
}

FileCheck JwkDocument::CheckFile(const std::string& fileName) { return CheckFileId(fileName, "jw_cad(c)sym........"); }

bool JwkDocument::AcceptsFile(const std::string& fileName) { return CheckFile(fileName).refusal == FileRefusal::kNone; }

bool JwkDocument::ReadFile(const std::string& fileName) {
  Clear();
  readStop = {};
  Bytes bytes;
  if (!ReadFileBytes(fileName, bytes)) return false;
  ByteReader in(bytes);
  const bool ok = Read(in, fileName);
  readStop.Settle(ok, in.position());
  return ok;
}

bool JwkDocument::Read(ByteReader& in, const std::string& fileName) {
  if (!ReadHeader(in, fileHeader, readStop)) return false;
  SetOlderDocValues(fileName, fileHeader.comment1, fileHeader.comment2);
  // A header cut short inside its last block's padding reads; a file that
  // ends there is damaged in its header, not in the lists that follow.
  const bool headerWhole = in.position() == 2 * kHeaderBlockSize;
  const auto at = [this, headerWhole](FileSection section, FilePart part) {
    if (headerWhole) readStop = {section, part};
  };

  constexpr float kUnscaled = 1.0f;
  at(FileSection::kLines, FilePart::kLine);
  if (!ReadRecords<JwcLine>(
          in, fileHeader.lineCount, lineRecords, lineRecordsN,
          [](const JwcLine& r) { return LineFromFile(r, kUnscaled); }, readStop))
    return false;
  at(FileSection::kArcs, FilePart::kArc);
  if (!ReadRecords<JwcArcRecord>(
          in, fileHeader.arcCount, arcRecords, arcRecordsN,
          [](const JwcArcRecord& r) { return ArcFromFile(r, kUnscaled); }, readStop))
    return false;
  at(FileSection::kPoints, FilePart::kPoint);
  if (!ReadRecords<JwcPoint>(
          in, fileHeader.pointCount, pointRecords, pointRecordsN,
          [](const JwcPoint& r) { return PointFromFile(r, kUnscaled); }, readStop))
    return false;
  // A text's offset is taken from its low 16 bits only; the high half of
  // the stored 32-bit value is not used.
  at(FileSection::kTexts, FilePart::kText);
  if (!ReadRecords<JwcTextRecord>(
          in, fileHeader.textCount, textRecords, textRecordsN,
          [](const JwcTextRecord& r) { return TextFromFile(r, kUnscaled, r.ofs); }, readStop))
    return false;

  at(FileSection::kStringArea, FilePart::kNone);
  std::vector<std::uint8_t> area;
  const bool areaRead = ReadStringArea(in, fileHeader.strSpace, area);
  for (auto& m : textRecords) m.s = StringAt(area, m.p);
  return areaRead;
}

bool JwkDocument::WriteFile(const std::string& fileName) {
  const auto lines = HeldRecords(lineRecords, lineRecordsN);
  const auto arcs = HeldRecords(arcRecords, arcRecordsN);
  const auto tens = HeldRecords(pointRecords, pointRecordsN);
  const auto heldTexts = HeldRecords(textRecords, textRecordsN);

  std::int64_t strSpace = 0;
  for (auto& m : heldTexts) {
    // The file holds 32-bit offsets, but readers take only their low 16 bits:
    // a text that starts beyond them would read back as another text.
    if (strSpace > 0xFFFF) return false;
    m.s = NormaliseText(m.s);
    strSpace += static_cast<std::int64_t>(AnsiByteLength(m.s)) + 1;
  }
  fileHeader.strSpace = static_cast<std::int32_t>(strSpace);

  JwkHeader h = fileHeader;
  h.lineCount = static_cast<std::int32_t>(lines.size());
  h.arcCount = static_cast<std::int32_t>(arcs.size());
  h.pointCount = static_cast<std::int32_t>(tens.size());
  h.textCount = static_cast<std::int32_t>(heldTexts.size());

  ByteWriter out;
  PutHeaderBlock1(out, h.jwID, h.comment1, h.comment2);
  if (!PutTextBlock(out, Block2Fields(h))) return false;

  constexpr float kUnscaled = 1.0f;
  for (const auto& l : lines) out.put(LineToFile(l, kUnscaled));
  for (const auto& a : arcs) out.put(ArcToFile(a, kUnscaled));
  for (const auto& t : tens) out.put(PointToFile(t, kUnscaled));
  std::uint32_t offset = 0;
  for (const auto& m : heldTexts) {
    out.put(TextToFile(m, kUnscaled, static_cast<std::uint16_t>(offset), static_cast<std::uint16_t>(offset >> 16)));
    offset += static_cast<std::uint32_t>(AnsiByteLength(m.s)) + 1;
  }
  for (const auto& m : heldTexts) PutAreaString(out, m.s);
  return WriteFileBytes(fileName, out.bytes());
}

JwcLayerCounts JwkDocument::CountElements() const {
  JwcLayerCounts t;
  CountOnLayers(HeldRecords(lineRecords, lineRecordsN), &JwcElementCounts::lines, t);
  CountOnLayers(HeldRecords(arcRecords, arcRecordsN), &JwcElementCounts::arcs, t);
  CountOnLayers(HeldRecords(pointRecords, pointRecordsN), &JwcElementCounts::points, t);
  CountOnLayers(HeldRecords(textRecords, textRecordsN), &JwcElementCounts::texts, t);
  return t;
}

}  // namespace renvola
