/*
 * Loads a symbol into editable record lists and writes it back, reusing the stored bytes of what
 * has not changed. Reading clears the document, then takes the header, lines, arcs, points, texts
 * and string area in that order, noting the byte range of each section; the file's bytes are kept
 * afterwards so that those ranges can be looked up. Writing follows the same order and gives its
 * helpers the current values together with the matching stored bytes. The ...RecordsN members
 * limit which records are written and counted.
 */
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

// The list points at the members of `h` itself, in file order, so it serves both for filling a
// header and for writing one. It is valid only as long as `h` lives.
std::vector<HeaderField> Block2Fields(JwkHeader& h) {
  return {&h.lineCount, &h.arcCount,  &h.pointCount, &h.textCount, &h.org_x,
          &h.org_y,     &h.dispScale, &h.strSpace,   &h.scale};
}

// Must equal the number of entries in Block2Fields; a field added there has to be counted here
// too.
constexpr std::size_t kBlock2Fields = 9;

// Reads the two header blocks, leaving in `blocks` the bytes each took.
bool ReadHeader(ByteReader& in, JwkHeader& h, ReadStop& place, std::array<StoredRange, 2>& blocks) {
  // The place is set before each block is read, so a failed read leaves the number of the block
  // that caused it.
  place = {FileSection::kHeader, FilePart::kHeaderBlock, 0, 1};
  if (!ReadHeaderBlock1(in, h.jwID, h.comment1, h.comment2)) return false;
  blocks[0] = {0, in.position()};
  place.number = 2;
  const std::size_t at = in.position();
  if (ReadTextBlock(in, Block2Fields(h)) == 0) return false;
  blocks[1] = {at, in.position() - at};
  // Zero and negative values meet this test too, so 0 and -2 both become 1. Read copies the header
  // into headerAsRead_ after this step, so the replacement counts as the value read, not as a
  // later change.
  if (h.scale <= 1e-14) h.scale = 1.0f;
  return true;
}

}  // namespace

void JwkDocument::Clear() {
  lineRecordsN = arcRecordsN = pointRecordsN = textRecordsN = 0;
  fileHeader = JwkHeader();
  textTypeTable.fill(JwcTextType());
  // The ten defaults go to slots 1 to 10, while slots 0 and 11 stay zero. The second row (pen 1,
  // 2.5, 2.5, 0.5) becomes slot 2 with 25, 25 and 5.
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
  // The bytes and their ranges are dropped together: a range left over would select unrelated
  // bytes of the next file.
  stored_.Clear();
  storedAt_ = StoredSections();
  headerAsRead_ = JwkHeader();
}

void JwkDocument::Release() {
  Clear();
  // Clear has just refilled slots 1 to 10, so the table can only be zeroed after it.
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
  // The reader was built over `bytes`, so they are moved away only once parsing has ended. They
  // are kept after a failed read as well, because sections noted before the failure can still be
  // written from them.
  stored_.Keep(std::move(bytes));
  return ok;
}

bool JwkDocument::Read(ByteReader& in, const std::string& fileName) {
  const bool headerRead = ReadHeader(in, fileHeader, readStop, storedAt_.headerBlocks);
  headerAsRead_ = fileHeader;
  if (!headerRead) return false;
  SetOlderDocValues(fileName, fileHeader.comment1, fileHeader.comment2);
  // A header cut short inside its last block's padding reads; a file that
  // ends there is damaged in its header, not in the lists that follow.
  const bool headerWhole = in.position() == 2 * kHeaderBlockSize;
  const auto at = [this, headerWhole](FileSection section, FilePart part) {
    if (headerWhole) readStop = {section, part};
  };
  // Measures from `from` to the current position, so `from` must be renewed before each section
  // and this called straight after its read.
  const auto taken = [&in](std::size_t from) { return StoredRange{from, in.position() - from}; };

  constexpr float kUnscaled = 1.0f;
  at(FileSection::kLines, FilePart::kLine);
  std::size_t from = in.position();
  const bool linesRead = ReadRecords<JwcLine>(
      in, fileHeader.lineCount, lineRecords, lineRecordsN, [](const JwcLine& r) { return LineFromFile(r, kUnscaled); },
      readStop);
  // Noted before the result is tested, so that records taken from a section that was cut short can
  // still be matched with their stored form. The arcs, points and texts do the same.
  storedAt_.lines = taken(from);
  if (!linesRead) return false;
  at(FileSection::kArcs, FilePart::kArc);
  from = in.position();
  const bool arcsRead = ReadRecords<JwcArcRecord>(
      in, fileHeader.arcCount, arcRecords, arcRecordsN, [](const JwcArcRecord& r) { return ArcFromFile(r, kUnscaled); },
      readStop);
  storedAt_.arcs = taken(from);
  if (!arcsRead) return false;
  at(FileSection::kPoints, FilePart::kPoint);
  from = in.position();
  const bool pointsRead = ReadRecords<JwcPoint>(
      in, fileHeader.pointCount, pointRecords, pointRecordsN,
      [](const JwcPoint& r) { return PointFromFile(r, kUnscaled); }, readStop);
  storedAt_.points = taken(from);
  if (!pointsRead) return false;
  // A text's offset is taken from its low 16 bits only; the high half of
  // the stored 32-bit value is not used.
  at(FileSection::kTexts, FilePart::kText);
  from = in.position();
  // The offset passed on becomes the text's `p`: a stored 0x00010004 is read as 4.
  const bool textsRead = ReadRecords<JwcTextRecord>(
      in, fileHeader.textCount, textRecords, textRecordsN,
      [](const JwcTextRecord& r) { return TextFromFile(r, kUnscaled, r.ofs); }, readStop);
  storedAt_.texts = taken(from);
  if (!textsRead) return false;

  at(FileSection::kStringArea, FilePart::kNone);
  from = in.position();
  std::vector<std::uint8_t> area;
  const bool areaRead = ReadStringArea(in, fileHeader.strSpace, area);
  // The strings can be looked up only now, since the area follows the texts. This comes before the
  // test of areaRead, so texts get what the area holds even when the read fails.
  for (auto& m : textRecords) m.s = StringAt(area, m.p);
  if (!areaRead) return false;
  // Unlike the record sections, the area gets its range only after a complete read; otherwise the
  // range stays empty and areaWhole false.
  storedAt_.area = taken(from);
  storedAt_.areaWhole = true;
  storedAt_.trailing = {in.position(), in.remaining()};
  return true;
}

// In a document that was never read the stored ranges are empty, so the helpers get no stored
// bytes and work from the values alone.
bool JwkDocument::WriteFile(const std::string& fileName) {
  // A file whose header could not be read left nothing to write back.
  if (readStop.section == FileSection::kHeader) return false;
  const auto lines = HeldRecords(lineRecords, lineRecordsN);
  const auto arcs = HeldRecords(arcRecords, arcRecordsN);
  const auto tens = HeldRecords(pointRecords, pointRecordsN);
  const auto heldTexts = HeldRecords(textRecords, textRecordsN);

  const auto storedArea = stored_.Bytes(storedAt_.area);
  // Describes the area as read: its bytes, whether it is whole, how many text records were stored
  // (72 bytes make 3) and where each string started. A text added since the read has no stored
  // record and yields nullopt.
  const StoredStringArea areaAsRead{storedArea, storedAt_.areaWhole, storedAt_.texts.size / sizeof(JwcTextRecord),
                                    [&](std::size_t i) -> std::optional<std::int64_t> {
                                      JwcTextRecord rec;
                                      if (!stored_.Record(storedAt_.texts, i, rec)) return std::nullopt;
                                      return rec.ofs;
                                    }};
  const WrittenStrings strings = PlanStrings(heldTexts, areaAsRead);
  // The file holds 32-bit offsets, but readers take only their low 16 bits:
  // a text that starts beyond them would read back as another text.
  if (!strings.asRead &&
      std::any_of(strings.starts.begin(), strings.starts.end(), [](std::int64_t start) { return start > 0xFFFF; }))
    return false;
  fileHeader.strSpace = strings.asRead ? headerAsRead_.strSpace : static_cast<std::int32_t>(strings.area.size());

  // The counts are adjusted in a copy, so fileHeader keeps the claimed ones; only strSpace was
  // updated in the document itself.
  JwkHeader h = fileHeader;
  h.lineCount = CountToWrite(h.lineCount, lines.size());
  h.arcCount = CountToWrite(h.arcCount, arcs.size());
  h.pointCount = CountToWrite(h.pointCount, tens.size());
  h.textCount = CountToWrite(h.textCount, heldTexts.size());

  // The whole file is built in memory and reaches the disk in the last step, so a failure before
  // that leaves an existing file as it was.
  ByteWriter out;
  PutHeaderBlock1(out, h.jwID, h.comment1, h.comment2, stored_.Bytes(storedAt_.headerBlocks[0]));
  if (!PutTextBlock(out, Block2Fields(h), Block2Fields(headerAsRead_), stored_.Bytes(storedAt_.headerBlocks[1]),
                    kBlock2Fields))
    return false;

  constexpr float kUnscaled = 1.0f;
  PutRecords<JwcLine>(out, lines, stored_, storedAt_.lines,
                      [&](const auto& e, const JwcLine* stored) { return LineToFile(e, kUnscaled, stored); });
  PutRecords<JwcArcRecord>(out, arcs, stored_, storedAt_.arcs,
                           [&](const auto& e, const JwcArcRecord* stored) { return ArcToFile(e, kUnscaled, stored); });
  PutRecords<JwcPoint>(out, tens, stored_, storedAt_.points,
                       [&](const auto& e, const JwcPoint* stored) { return PointToFile(e, kUnscaled, stored); });
  PutTextRecords(out, heldTexts, kUnscaled, stored_, storedAt_.texts, strings,
                 [](std::int64_t start, JwcTextRecord& rec) {
                   const auto offset = static_cast<std::uint32_t>(start);
                   rec.ofs = static_cast<std::uint16_t>(offset), rec.seg = static_cast<std::uint16_t>(offset >> 16);
                 });
  PutStrings(out, strings, areaAsRead);
  // Read sets this range only at its very end, so after an incomplete read nothing is appended.
  const auto trailing = stored_.Bytes(storedAt_.trailing);
  out.putRaw(trailing.data(), trailing.size());
  return WriteFileBytes(fileName, out.bytes());
}

JwcLayerCounts JwkDocument::CountElements() const {
  JwcLayerCounts t;
  // Takes the same held records that WriteFile writes, so records beyond the count are not
  // included.
  CountOnLayers(HeldRecords(lineRecords, lineRecordsN), &JwcElementCounts::lines, t);
  CountOnLayers(HeldRecords(arcRecords, arcRecordsN), &JwcElementCounts::arcs, t);
  CountOnLayers(HeldRecords(pointRecords, pointRecordsN), &JwcElementCounts::points, t);
  CountOnLayers(HeldRecords(textRecords, textRecordsN), &JwcElementCounts::texts, t);
  return t;
}

}  // namespace renvola
