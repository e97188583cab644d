/*
 * Loads a .jwc drawing into a JwcDocument and turns it back into bytes. ReadFile resets the
 * document, runs Read over the bytes in file order, then keeps them in stored_, while storedAt_
 * notes where sections lay and headerAsRead_ holds the header as decoded. WriteFile uses these
 * three to put back stored bytes for values that still match, and encodes the rest. Coordinates
 * are multiplied by the header's dataUnit on reading and divided by it on writing, so the header
 * comes first. Read and WriteFile must keep the same section order.
 */
#include "jwc/jwc_document.h"

#include <algorithm>
#include <optional>
#include <span>

#include "jwc/jwc_document_values.h"
#include "jwc/jwc_elements.h"
#include "jwc/jwc_header_text.h"
#include "support/byte_io.h"
#include "support/file_io.h"
#include "support/sjis.h"

namespace renvola {
namespace {

constexpr std::size_t kLayerNameSize = 8;
constexpr std::size_t kGroupNameSize = 16;
// Slots 0 to 10 of the text type table; its twelfth slot has no place in the file and keeps its
// default after a read.
constexpr int kTextTypesStored = 11;
// Must equal the length of the list Block2Fields builds: 19 named fields, 6 pen widths, 5 grid
// values and 2 more make 32.
constexpr std::size_t kBlock2Fields = 32;
constexpr std::size_t kBlock3Fields = 28;
constexpr std::size_t kBlock4Known = 22;  // fields up to flg25Dm; a new drawing's block 4 holds these

// The fields of header blocks 2, 3 and 4 in file order; reader and writer
// share these tables.
std::vector<HeaderField> Block2Fields(JwcHeader& h) {
  // The entries point into `h`, so the header must outlive the list. The order is the file format
  // itself: moving an entry shifts the meaning of the fields after it, in reading and writing
  // alike.
  std::vector<HeaderField> f = {&h.lineCount, &h.arcCount, &h.textCount, &h.pointCount, &h.virtualPointCount,
                                &h.curFno,    &h.curMfno,  &h.curMlcol,  &h.curMpcol,   &h.wLayScale,
                                &h.wLayNo,    &h.psize,    &h.lcol,      &h.ltyp,       &h.plotOrgX,
                                &h.plotOrgY,  &h.lpitch1,  &h.lpitch2,   &h.drawtime};
  for (auto& w : h.penWidth) f.push_back(&w);
  for (float* r : {&h.gridX, &h.gridY, &h.gridOrgX, &h.gridOrgY, &h.gridScale}) f.push_back(r);
  f.push_back(&h.drawWidth);
  f.push_back(&h.flgPthin);
  return f;
}

std::vector<HeaderField> Block3Fields(JwcHeader& h) {
  // 20 named fields, 5 line distances and 3 screen values give the 28 of kBlock3Fields.
  std::vector<HeaderField> f = {&h.mvDist,    &h.mtDist,    &h.arLen,    &h.arAng,    &h.locMR,
                                &h.flgMconma, &h.flgMzeros, &h.typLside, &h.mvUnit,   &h.mvKeta,
                                &h.sOfsetXL,  &h.sOfsetXM,  &h.sOfsetXR, &h.sOfsetYD, &h.sOfsetYM,
                                &h.sOfsetYT,  &h.s1len,     &h.sOrgXm,   &h.sOrgYm,   &h.dlinDistB};
  for (auto& d : h.dlinDist) f.push_back(&d);
  for (float* r : {&h.svScrnOX, &h.svScrnOY, &h.svScrnScl}) f.push_back(r);
  return f;
}

std::vector<HeaderField> Block4Fields(JwcHeader& h) {
  std::vector<HeaderField> f = {SegAdrField{&h.sBufAdr1, &h.sBufAdr1}, SegAdrField{&h.sBufAdr2, &h.sBufAdr1}};
  for (float* r :
       {&h.subZm0X, &h.subZm0Y, &h.subZm0S, &h.subZm1X, &h.subZm1Y, &h.subZm1S, &h.subZm2X, &h.subZm2Y, &h.subZm2S,
        &h.subZm3X, &h.subZm3Y, &h.subZm3S, &h.subZm4X, &h.subZm4Y, &h.subZm4S, &h.hiIdo, &h.hiHi, &h.hiTaka})
    f.push_back(r);
  f.push_back(&h.flgHok);
  f.push_back(&h.flg25Dm);
  // These two come after the 22 known fields, so the list has 24 entries while kBlock4Known stays
  // at 22.
  for (auto& x : h.flgExtra) f.push_back(&x);
  return f;
}

// Paper millimetres over drawing width: size code 3 is 420 mm wide, so with a drawWidth of 518 one
// unit is about 0.811 mm. An unknown paper or a zero width gives 1, which leaves coordinates
// unscaled and keeps the later division by the unit away from zero.
float DataUnit(std::int32_t psize, std::int32_t drawWidth) {
  const int width = JwcPaperWidth(psize);
  if (width == 0 || drawWidth == 0) return 1.0f;
  return static_cast<float>(static_cast<double>(width) / drawWidth);
}

// Reads the four header blocks, leaving in `blocks` the bytes each took.
bool ReadHeader(ByteReader& in, JwcHeader& h, ReadStop& place, std::array<StoredRange, 4>& blocks) {
  const auto taken = [&in](std::size_t at) { return StoredRange{at, in.position() - at}; };
  // `place` is set before each block is read, so an early return leaves it naming the block that
  // failed.
  place = {FileSection::kHeader, FilePart::kHeaderBlock, 0, 1};
  if (!ReadHeaderBlock1(in, h.jwID, h.comment1, h.comment2)) return false;
  blocks[0] = taken(0);
  // The length is tested first, as an id shorter than 23 characters has no character 22; such a
  // file counts as one with integer scales.
  h.scaleF = h.jwID.size() > 22 && h.jwID[22] == u'f';
  place.number = 2;
  std::size_t at = in.position();
  if (ReadTextBlock(in, Block2Fields(h)) == 0) return false;
  blocks[1] = taken(at);
  // Replaced before DataUnit runs, which would otherwise fall back to a unit of 1. Read copies the
  // header to headerAsRead_ afterwards, so 518 also counts as the value read and not as a later
  // change.
  if (h.drawWidth == 0) h.drawWidth = 518;
  place.number = 3;
  at = in.position();
  if (ReadTextBlock(in, Block3Fields(h)) == 0) return false;
  blocks[2] = taken(at);
  place.number = 4;
  at = in.position();
  if (ReadTextBlock(in, Block4Fields(h)) == 0) return false;
  blocks[3] = taken(at);
  // Needs psize and drawWidth, both from block 2, so it cannot move ahead of that block.
  h.dataUnit = DataUnit(h.psize, h.drawWidth);
  return true;
}

// One value of type T per slot, in slot order: the file stores the tables
// column by column.
template <typename T, typename Slots, typename Store>
bool ReadColumn(ByteReader& in, Slots&& slots, Store store) {
  // A short file ends the loop with false; the slots before the break keep the values already
  // stored in them.
  for (auto& slot : slots) {
    T value;
    if (!in.read(value)) return false;
    store(slot, value);
  }
  return true;
}

template <typename T, typename Slots, typename Get>
void PutColumn(ByteWriter& out, const Slots& slots, Get get) {
  // The cast fixes the width in the file: T, given by the caller, decides how many bytes each slot
  // takes, whatever type the getter returns.
  for (const auto& slot : slots) out.put(static_cast<T>(get(slot)));
}

bool ReadNames(ByteReader& in, std::span<JwcLayerEntry> layers, std::span<JwcLayerGroup> groups) {
  // Layer names come first, 256 fields of 8 bytes, then 16 group names of 16 bytes. When the file
  // ends early, the names read so far stay in place.
  for (auto& l : layers) {
    const std::uint8_t* p = in.take(kLayerNameSize);
    if (!p) return false;
    l.name = StripCtrl(AnsiBytesToStr(p, kLayerNameSize));
  }
  for (auto& g : groups) {
    const std::uint8_t* p = in.take(kGroupNameSize);
    if (!p) return false;
    g.name = StripCtrl(AnsiBytesToStr(p, kGroupNameSize));
  }
  return true;
}

// Name `i` of a section of fixed fields of `width` bytes.
StoredRange NameField(StoredRange names, std::size_t i, std::size_t width) {
  // A field that the section does not hold in full gives an empty range. With 8-byte fields in a
  // 20-byte section, fields 0 and 1 fit, while field 2 would need 24 bytes.
  return (i + 1) * width <= names.size ? StoredRange{names.at + i * width, width} : StoredRange{};
}

// The name fields of a table. A name keeps the stored bytes of its own field
// while it is the name read there; a name moved from another field takes that
// field's stored bytes, so that a move and its inverse give back what follows
// a zero byte as well. Any other name is written without control characters
// (stored back), zero-filled.
template <typename Table>
void PutNames(ByteWriter& out, Table& entries, std::size_t width, const StoredFile& stored, StoredRange section) {
  // All stored names are decoded before any is written, because a moved name may come from a field
  // further down the table.
  std::vector<std::span<const std::uint8_t>> fields(entries.size());
  std::vector<std::optional<std::u16string>> read(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    fields[i] = stored.Bytes(NameField(section, i, width));
    // A field without its full width leaves its entry of `read` empty, and an empty optional
    // equals no name, not even an empty one.
    if (fields[i].size() == width) read[i] = StripCtrl(AnsiBytesToStr(fields[i].data(), width));
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::u16string& name = entries[i].name;
    std::span<const std::uint8_t> keep;
    // The name's own field is tried before the search, so of two layers with the same name each
    // keeps its own bytes, including whatever follows a zero byte.
    if (read[i] == name) {
      keep = fields[i];
    } else if (!name.empty()) {
      // An empty name skips this search, so clearing a name does not pull in the leftover bytes of
      // some other blank field. Among equal names the first field found is taken.
      const auto from = std::find(read.begin(), read.end(), name);
      if (from != read.end()) keep = fields[static_cast<std::size_t>(from - read.begin())];
    }
    if (!keep.empty()) {
      out.putRaw(keep.data(), keep.size());
      continue;
    }
    name = StripCtrl(name);
    std::vector<std::uint8_t> field(width);
    StrToAnsiField(name, width, field.data());
    out.putBytes(field);
  }
}

// A real of a stored column: the stored single while the value is the one
// read from it, else the value divided by the unit.
float ScaledToFile(float value, float unit, const StoredFile& stored, StoredRange column, std::size_t i) {
  // Multiplying by the unit and dividing again can miss the original single by a rounding step.
  // Repeating the reader's multiplication and comparing the result shows whether the value is
  // untouched, and then the stored single goes out unchanged.
  float read;
  if (stored.Record(column, i, read) && SameBits(read * unit, value)) return read;
  return value / unit;
}

// The texts' 16-bit offsets all count from the segment of sBufAdr1, so the
// area must end within 65535 bytes of that segment's start.
bool StringAreaAddressable(std::int32_t sBufAdr1, std::int64_t areaSize) {
  // The segment must fit 16 bits, and the offset within it uses up part of the room. A start of
  // 0x60000 is segment 0x6000 with offset 0 and leaves 65535 bytes; a start of 0x60008 leaves
  // 65527.
  return sBufAdr1 >= 0 && sBufAdr1 / 16 <= 0xFFFF && sBufAdr1 % 16 + areaSize <= 0xFFFF;
}

}  // namespace

int JwcPaperWidth(std::int32_t psize) {
  // A0 to A4, three codes without a paper, then the larger sizes.
  static constexpr int kWidths[] = {1189, 841, 594, 420, 297, 0, 0, 0, 1682, 2378, 3364, 4756, 10000, 50000, 100000};
  // Codes run from 0 to 14. Negative or larger ones give 0, as do codes 5 to 7, and DataUnit takes
  // 0 to mean that there is no scale.
  return (psize >= 0 && psize < static_cast<std::int32_t>(std::size(kWidths))) ? kWidths[psize] : 0;
}

// Forgets the stored bytes and their ranges along with the values, so nothing of an earlier file
// can be written back. readStop is left alone; ReadFile resets it itself.
void JwcDocument::Clear() {
  lineRecordsN = arcRecordsN = textRecordsN = pointRecordsN = 0;
  fileHeader = JwcHeader();
  virtualPointRecords.fill(JwcVirtualPoint());
  textTypeTable.fill(JwcTextType());
  layerGroups.fill(JwcLayerGroup());
  layerTable.fill(JwcLayerEntry());
  lineRecords.clear();
  arcRecords.clear();
  textRecords.clear();
  pointRecords.clear();
  extMinX = extMinY = extMaxX = extMaxY = 0;
  stored_.Clear();
  storedAt_ = StoredSections();
  headerAsRead_ = JwcHeader();
}

FileCheck JwcDocument::CheckFile(const std::string& fileName) { return CheckFileId(fileName, "jw_cad(c)data......."); }

bool JwcDocument::AcceptsFile(const std::string& fileName) { return CheckFile(fileName).refusal == FileRefusal::kNone; }

bool JwcDocument::ReadFile(const std::string& fileName) {
  Clear();
  readStop = {};
  Bytes bytes;
  // The document has been cleared by now, so a file that cannot be opened leaves it empty and not
  // with its former drawing.
  if (!ReadFileBytes(fileName, bytes)) return false;
  ByteReader in(bytes);
  const bool ok = Read(in, fileName);
  readStop.Settle(ok, in.position());
  // The bytes are moved only after Read and Settle are done with the reader over them. They are
  // kept after a failed read too, so that what was read before the damage can still be written in
  // its stored form.
  stored_.Keep(std::move(bytes));
  return ok;
}

bool JwcDocument::Read(ByteReader& in, const std::string& fileName) {
  const bool headerRead = ReadHeader(in, fileHeader, readStop, storedAt_.headerBlocks);
  // Copied before the result is tested, so headerAsRead_ matches fileHeader even when a block
  // failed.
  headerAsRead_ = fileHeader;
  if (!headerRead) return false;
  SetOlderDocValues(fileName, fileHeader.comment1, fileHeader.comment2);
  // Called ahead of each section, so that any return of false below leaves readStop at the section
  // being read.
  const auto at = [this](FileSection section, FilePart part) { readStop = {section, part}; };
  const auto taken = [&in](std::size_t from) { return StoredRange{from, in.position() - from}; };

  const float unit = fileHeader.dataUnit;
  at(FileSection::kHeader, FilePart::kVirtualPoints);
  std::size_t from = in.position();
  // The range of a column is noted only once all 101 values are in, because ScaledToFile later
  // looks up singles by their index in it.
  if (!ReadColumn<float>(in, virtualPointRecords, [&](JwcVirtualPoint& v, float x) { v.x = x * unit; })) return false;
  storedAt_.virtualPointsX = taken(from);
  from = in.position();
  if (!ReadColumn<float>(in, virtualPointRecords, [&](JwcVirtualPoint& v, float y) { v.y = y * unit; })) return false;
  storedAt_.virtualPointsY = taken(from);
  if (!ReadColumn<std::uint8_t>(in, virtualPointRecords, [](JwcVirtualPoint& v, std::uint8_t lay) { v.lay = lay; }))
    return false;

  // Limits the four columns to the 11 stored slots; running over the whole table would take a
  // twelfth value and shift all that follows.
  const std::span<JwcTextType> types(textTypeTable.data(), kTextTypesStored);
  at(FileSection::kHeader, FilePart::kTextKinds);
  if (!ReadColumn<std::uint16_t>(in, types, [](JwcTextType& t, std::uint16_t v) { t.penNo = v; })) return false;
  if (!ReadColumn<std::uint16_t>(in, types, [](JwcTextType& t, std::uint16_t v) { t.width = v; })) return false;
  if (!ReadColumn<std::uint16_t>(in, types, [](JwcTextType& t, std::uint16_t v) { t.height = v; })) return false;
  if (!ReadColumn<std::uint16_t>(in, types, [](JwcTextType& t, std::uint16_t v) { t.dist = v; })) return false;

  at(FileSection::kHeader, FilePart::kGroupScales);
  // Both forms end up in the same float field, so the rest of the program need not know which one
  // the file used. scaleF picks the same form again on writing.
  const bool scalesRead =
      fileHeader.scaleF
          ? ReadColumn<float>(in, layerGroups, [](JwcLayerGroup& g, float s) { g.scale = s; })
          : ReadColumn<std::uint16_t>(in, layerGroups, [](JwcLayerGroup& g, std::uint16_t s) { g.scale = s; });
  if (!scalesRead) return false;
  at(FileSection::kHeader, FilePart::kLayerFlags);
  // Group and layer flags alternate: search flags of groups, then of layers, display flags
  // likewise, and last the write flags, which are stored for groups alone.
  if (!ReadColumn<std::uint8_t>(in, layerGroups, [](JwcLayerGroup& g, std::uint8_t f) { g.srchF = f; })) return false;
  if (!ReadColumn<std::uint8_t>(in, layerTable, [](JwcLayerEntry& l, std::uint8_t f) { l.srchF = f; })) return false;
  if (!ReadColumn<std::uint8_t>(in, layerGroups, [](JwcLayerGroup& g, std::uint8_t f) { g.dispF = f; })) return false;
  if (!ReadColumn<std::uint8_t>(in, layerTable, [](JwcLayerEntry& l, std::uint8_t f) { l.dispF = f; })) return false;
  if (!ReadColumn<std::uint8_t>(in, layerGroups, [](JwcLayerGroup& g, std::uint8_t f) { g.w_lay = f; })) return false;

  at(FileSection::kLines, FilePart::kLine);
  from = in.position();
  const bool linesRead = ReadRecords<JwcLine>(
      in, fileHeader.lineCount, lineRecords, lineRecordsN, [&](const JwcLine& r) { return LineFromFile(r, unit); },
      readStop);
  // Noted before the result is checked, so lines read ahead of a break still have their stored
  // bytes at hand. Arcs, texts and points do the same.
  storedAt_.lines = taken(from);
  if (!linesRead) return false;
  at(FileSection::kArcs, FilePart::kArc);
  from = in.position();
  const bool arcsRead = ReadRecords<JwcArcRecord>(
      in, fileHeader.arcCount, arcRecords, arcRecordsN, [&](const JwcArcRecord& r) { return ArcFromFile(r, unit); },
      readStop);
  storedAt_.arcs = taken(from);
  if (!arcsRead) return false;
  at(FileSection::kTexts, FilePart::kText);
  from = in.position();
  const bool textsRead = ReadRecords<JwcTextRecord>(
      in, fileHeader.textCount, textRecords, textRecordsN,
      [&](const JwcTextRecord& r) { return TextFromFile(r, unit, r.seg * 16 + r.ofs); }, readStop);
  storedAt_.texts = taken(from);
  if (!textsRead) return false;

  at(FileSection::kStringArea, FilePart::kNone);
  from = in.position();
  std::vector<std::uint8_t> area;
  // Widened to 64 bits before subtracting, since both addresses come from the file and their
  // difference could overflow 32 bits.
  const bool areaRead = ReadStringArea(in, static_cast<std::int64_t>(fileHeader.sBufAdr2) - fileHeader.sBufAdr1, area);
  // Runs before the result is tested, so texts get whatever part of a cut-off area was read. The
  // address less the area's start is the index into `area`: 0x60012 with a start of 0x60000 is
  // byte 18.
  for (auto& m : textRecords) m.s = StringAt(area, static_cast<std::int64_t>(m.p) - fileHeader.sBufAdr1);
  if (!areaRead) return false;
  storedAt_.area = taken(from);
  // Lets WriteFile reuse the stored area. It stays false after a break, so a partial area is not
  // taken for the original.
  storedAt_.areaWhole = true;

  at(FileSection::kPoints, FilePart::kPoint);
  from = in.position();
  const bool pointsRead = ReadRecords<JwcPoint>(
      in, fileHeader.pointCount, pointRecords, pointRecordsN, [&](const JwcPoint& r) { return PointFromFile(r, unit); },
      readStop);
  storedAt_.points = taken(from);
  if (!pointsRead) return false;
  at(FileSection::kNames, FilePart::kNone);
  from = in.position();
  const bool namesRead = ReadNames(in, layerTable, layerGroups);
  const StoredRange names = taken(from);
  const std::size_t layerNamesSize = layerTable.size() * kLayerNameSize;
  // Splits the bytes taken at the fixed 2048 of the layer names. If reading stopped after 2096
  // bytes, 48 belong to the groups, which is three whole names; if it stopped among the layers,
  // the group range is empty.
  storedAt_.layerNames = {names.at, std::min(names.size, layerNamesSize)};
  storedAt_.groupNames = {names.at + layerNamesSize, names.size - storedAt_.layerNames.size};
  if (!namesRead) return false;
  // Set only after everything else was read; otherwise the range stays empty and nothing is
  // appended on writing.
  storedAt_.trailing = {in.position(), in.remaining()};
  return true;
}

// Builds the whole file in memory and writes it as the last step, so a failed check leaves the
// disk untouched. The strings are planned first because the header, which goes out first, holds
// the end address of their area. The document itself changes in two places: sBufAdr2 and names
// cleaned by PutNames.
bool JwcDocument::WriteFile(const std::string& fileName) {
  // A file whose header could not be read left nothing to write back.
  if (readStop.section == FileSection::kHeader) return false;
  const auto lines = HeldRecords(lineRecords, lineRecordsN);
  const auto arcs = HeldRecords(arcRecords, arcRecordsN);
  const auto heldTexts = HeldRecords(textRecords, textRecordsN);
  const auto tens = HeldRecords(pointRecords, pointRecordsN);

  // The texts keep their stored addresses only against the area start they were read with.
  const std::int32_t areaStartRead = headerAsRead_.sBufAdr1;
  const auto storedArea = stored_.Bytes(storedAt_.area);
  // The division counts whole text records, dropping a partial one at the end. The lambda gives
  // the start of record i's string within the area, or nothing when that record has no stored
  // bytes.
  const StoredStringArea areaAsRead{storedArea, storedAt_.areaWhole && fileHeader.sBufAdr1 == areaStartRead,
                                    storedAt_.texts.size / sizeof(JwcTextRecord),
                                    [&](std::size_t i) -> std::optional<std::int64_t> {
                                      JwcTextRecord rec;
                                      if (!stored_.Record(storedAt_.texts, i, rec)) return std::nullopt;
                                      return static_cast<std::int64_t>(rec.seg) * 16 + rec.ofs - areaStartRead;
                                    }};
  const WrittenStrings strings = PlanStrings(heldTexts, areaAsRead);
  // An area going out as read keeps its old end address. A new one keeps its start and moves the
  // end: 0x60000 with 1200 bytes ends at 0x604B0.
  if (strings.asRead) {
    fileHeader.sBufAdr2 = headerAsRead_.sBufAdr2;
  } else {
    const auto areaSize = static_cast<std::int64_t>(strings.area.size());
    if (!StringAreaAddressable(fileHeader.sBufAdr1, areaSize)) return false;
    fileHeader.sBufAdr2 = static_cast<std::int32_t>(fileHeader.sBufAdr1 + areaSize);
  }

  // Block 2 counts the records written, and the virtual points the document holds (at most 100).
  JwcHeader h = fileHeader;
  // The counts are adjusted in the copy `h`, so fileHeader goes on showing what the file claimed.
  h.lineCount = CountToWrite(h.lineCount, lines.size());
  h.arcCount = CountToWrite(h.arcCount, arcs.size());
  h.textCount = CountToWrite(h.textCount, heldTexts.size());
  h.pointCount = CountToWrite(h.pointCount, tens.size());
  h.virtualPointCount = CountToWrite(h.virtualPointCount, static_cast<std::size_t>(VirtualPointsHeld()));

  ByteWriter out;
  const auto& blocks = storedAt_.headerBlocks;
  PutHeaderBlock1(out, h.jwID, h.comment1, h.comment2, stored_.Bytes(blocks[0]));
  // headerAsRead_ is passed beside the stored bytes so that current values can be compared with
  // those the bytes stand for.
  if (!PutTextBlock(out, Block2Fields(h), Block2Fields(headerAsRead_), stored_.Bytes(blocks[1]), kBlock2Fields))
    return false;
  if (!PutTextBlock(out, Block3Fields(h), Block3Fields(headerAsRead_), stored_.Bytes(blocks[2]), kBlock3Fields))
    return false;
  if (!PutTextBlock(out, Block4Fields(h), Block4Fields(headerAsRead_), stored_.Bytes(blocks[3]), kBlock4Known))
    return false;

  // The unit held in the header is used as it is; it is not derived again from psize and drawWidth
  // here.
  const float unit = h.dataUnit;
  for (std::size_t i = 0; i < virtualPointRecords.size(); ++i)
    out.put(ScaledToFile(virtualPointRecords[i].x, unit, stored_, storedAt_.virtualPointsX, i));
  for (std::size_t i = 0; i < virtualPointRecords.size(); ++i)
    out.put(ScaledToFile(virtualPointRecords[i].y, unit, stored_, storedAt_.virtualPointsY, i));
  PutColumn<std::uint8_t>(out, virtualPointRecords, [](const JwcVirtualPoint& v) { return v.lay; });

  // Slot 0 is none of the ten text types the drawing program offers: it is written as read.
  PutColumn<std::uint16_t>(out, std::span(textTypeTable.data(), 1), [](const JwcTextType& t) { return t.penNo; });
  const std::span<const JwcTextType> types(textTypeTable.data(), kTextTypesStored);
  // Slots 1 to 10, following the single value for slot 0 above, so the pen column still has 11
  // entries.
  PutColumn<std::uint16_t>(out, types.subspan(1), [](const JwcTextType& t) { return CheckPenColor(t.penNo); });
  PutColumn<std::uint16_t>(out, types, [](const JwcTextType& t) { return t.width; });
  PutColumn<std::uint16_t>(out, types, [](const JwcTextType& t) { return t.height; });
  PutColumn<std::uint16_t>(out, types, [](const JwcTextType& t) { return t.dist; });

  if (h.scaleF) {
    PutColumn<float>(out, layerGroups, [](const JwcLayerGroup& g) { return g.scale; });
  } else {
    PutColumn<std::uint16_t>(out, layerGroups,
                             [](const JwcLayerGroup& g) { return RoundInto<std::uint16_t>(g.scale); });
  }
  PutColumn<std::uint8_t>(out, layerGroups, [](const JwcLayerGroup& g) { return g.srchF; });
  PutColumn<std::uint8_t>(out, layerTable, [](const JwcLayerEntry& l) { return l.srchF; });
  PutColumn<std::uint8_t>(out, layerGroups, [](const JwcLayerGroup& g) { return g.dispF; });
  PutColumn<std::uint8_t>(out, layerTable, [](const JwcLayerEntry& l) { return l.dispF; });
  PutColumn<std::uint8_t>(out, layerGroups, [](const JwcLayerGroup& g) { return g.w_lay; });

  PutRecords<JwcLine>(out, lines, stored_, storedAt_.lines,
                      [&](const auto& e, const JwcLine* stored) { return LineToFile(e, unit, stored); });
  PutRecords<JwcArcRecord>(out, arcs, stored_, storedAt_.arcs,
                           [&](const auto& e, const JwcArcRecord* stored) { return ArcToFile(e, unit, stored); });
  // Every text shares the segment of the area's start, and the remainder goes into the offset. For
  // a newly laid out area, StringAreaAddressable has already made sure that the sum fits 16 bits.
  const auto segment = static_cast<std::uint16_t>(h.sBufAdr1 / 16);
  PutTextRecords(out, heldTexts, unit, stored_, storedAt_.texts, strings, [&](std::int64_t start, JwcTextRecord& rec) {
    rec.ofs = static_cast<std::uint16_t>(h.sBufAdr1 % 16 + start), rec.seg = segment;
  });
  // The strings go between texts and points, where Read expects them.
  PutStrings(out, strings, areaAsRead);
  PutRecords<JwcPoint>(out, tens, stored_, storedAt_.points,
                       [&](const auto& e, const JwcPoint* stored) { return PointToFile(e, unit, stored); });

  PutNames(out, layerTable, kLayerNameSize, stored_, storedAt_.layerNames);
  PutNames(out, layerGroups, kGroupNameSize, stored_, storedAt_.groupNames);
  const auto trailing = stored_.Bytes(storedAt_.trailing);
  out.putRaw(trailing.data(), trailing.size());
  return WriteFileBytes(fileName, out.bytes());
}

int JwcDocument::VirtualPointsHeld() const {
  // Slot 0 is not counted, so 101 slots hold at most 100 points: a claimed 250 gives 100 and a
  // negative count gives 0. Callers can use the result as a bound on the array.
  return std::clamp(fileHeader.virtualPointCount, 0, kVirtualPointSlots - 1);
}

// Each call adds one kind of element to the same table, the member pointer choosing which tally of
// a layer grows.
JwcLayerCounts JwcDocument::CountElements() const {
  JwcLayerCounts t;
  CountOnLayers(HeldRecords(lineRecords, lineRecordsN), &JwcElementCounts::lines, t);
  CountOnLayers(HeldRecords(arcRecords, arcRecordsN), &JwcElementCounts::arcs, t);
  CountOnLayers(HeldRecords(pointRecords, pointRecordsN), &JwcElementCounts::points, t);
  // Slot 0 of the virtual points is no element.
  CountOnLayers(std::span(virtualPointRecords.data() + 1, static_cast<std::size_t>(VirtualPointsHeld())),
                &JwcElementCounts::virtualPoints, t);
  CountOnLayers(HeldRecords(textRecords, textRecordsN), &JwcElementCounts::texts, t);
  return t;
}

}  // namespace renvola
