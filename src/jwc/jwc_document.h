// JwcDocument: one drawing of the older generation (.jwc) in memory.
//
// File layout: four 200-byte header blocks (block 1 fixed fields, blocks 2-4
// comma-separated text); 101 virtual points (all x, all y, all layer bytes);
// text types 0-10 (all pens, widths, heights, spacings as 16-bit values); 16
// group scales (singles, or 16-bit integers in files whose id lacks the "f");
// the search, display and write flags of groups and layers; lines, arcs and
// texts; the string area the texts address as segment:offset; points; layer
// and group names.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "jwc/jwc_element_count.h"
#include "jwc/jwc_records.h"
#include "jwc/jwc_stored_file.h"
#include "support/byte_io.h"
#include "support/file_check.h"
#include "support/read_stop.h"

namespace renvola {

struct JwcHeader {
  std::u16string jwID, comment1, comment2;
  bool scaleF = true;  // group scales stored as singles (character 22 of jwID is "f")

  // Block 2. The counts are what the file claims; lineRecordsN... of the document
  // count the records actually held.
  std::int32_t lineCount = 0, arcCount = 0, textCount = 0, pointCount = 0, virtualPointCount = 0;
  std::int32_t curFno = 1, curMfno = 1, curMlcol = 1, curMpcol = 1;
  float wLayScale = 1.0f;
  std::int32_t wLayNo = 0, psize = 3, lcol = 2, ltyp = 1;
  float plotOrgX = 0, plotOrgY = 0, lpitch1 = 5.0f, lpitch2 = 10.0f;
  std::int32_t drawtime = 0;
  std::array<std::int32_t, 6> penWidth{};
  float gridX = 5.0f, gridY = 5.0f, gridOrgX = 0, gridOrgY = 0, gridScale = 0;
  std::int32_t drawWidth = 518;
  std::int32_t flgPthin = 0;

  // Block 3.
  float mvDist = 0, mtDist = 0, arLen = 3.0f, arAng = 15.0f;
  std::int32_t locMR = 0, flgMconma = 0, flgMzeros = 0, typLside = 0, mvUnit = 0, mvKeta = 1;
  float sOfsetXL = 0, sOfsetXM = 0, sOfsetXR = 0, sOfsetYD = 0, sOfsetYM = 0, sOfsetYT = 0;
  std::int32_t s1len = 0, sOrgXm = 0, sOrgYm = 0;
  float dlinDistB = 100.0f;
  std::array<float, 5> dlinDist{100.0f, 100.0f, 100.0f, 100.0f, 100.0f};
  float svScrnOX = 0, svScrnOY = 0, svScrnScl = 1.0f;

  // Block 4. The string area runs from sBufAdr1 to sBufAdr2 (segment × 16 + offset).
  std::int32_t sBufAdr1 = 0x60000, sBufAdr2 = 0x60000;
  float subZm0X = 0, subZm0Y = 0, subZm0S = 0, subZm1X = 0, subZm1Y = 0, subZm1S = 0, subZm2X = 0, subZm2Y = 0,
        subZm2S = 0, subZm3X = 0, subZm3Y = 0, subZm3S = 0, subZm4X = 0, subZm4Y = 0, subZm4S = 0;
  float hiIdo = 0, hiHi = 0, hiTaka = 0;
  std::int32_t flgHok = 0, flg25Dm = 0;
  // Real files hold two more integers after flg25Dm; they are carried
  // unchanged, and a block read with 22 fields is written with 22.
  std::array<std::int32_t, 2> flgExtra{};

  float dataUnit = 1.0f;  // millimetres per data unit, from psize and drawWidth
};

class JwcDocument {
 public:
  static constexpr int kVirtualPointSlots = 101;  // slot 0 is no element
  static constexpr int kTextTypeSlots = 12;       // slots 0-10 are stored

  std::int32_t lineRecordsN = 0, arcRecordsN = 0, textRecordsN = 0, pointRecordsN = 0;
  JwcHeader fileHeader;
  std::array<JwcVirtualPoint, kVirtualPointSlots> virtualPointRecords{};
  std::array<JwcTextType, kTextTypeSlots> textTypeTable{};
  std::array<JwcLayerGroup, 16> layerGroups{};
  std::array<JwcLayerEntry, 256> layerTable{};
  std::vector<JwcLine> lineRecords;
  std::vector<JwcArc> arcRecords;
  std::vector<JwcText> textRecords;
  std::vector<JwcPoint> pointRecords;
  float extMinX = 0, extMinY = 0, extMaxX = 0, extMaxY = 0;
  // Where the last read stopped when the file was damaged; section kNone after a complete read.
  ReadStop readStop;

  JwcDocument() { Clear(); }

  void Clear();
  void Release() { Clear(); }

  // The file is a regular file starting with the format's signature; else why not.
  static FileCheck CheckFile(const std::string& fileName);
  // CheckFile finds nothing against the file.
  static bool AcceptsFile(const std::string& fileName);
  // Reads the whole file; false when it is damaged, keeping what was read completely.
  bool ReadFile(const std::string& fileName);
  // Writes the document; false, leaving no file, when it cannot be written.
  // Every value still as read is written in its stored form: a document read
  // completely and left unchanged is written byte for byte.
  bool WriteFile(const std::string& fileName);

  // Virtual points held: slots 1 to this, whatever count the header claims.
  int VirtualPointsHeld() const;

  // Elements of every layer slot, in one walk: lines, arcs, points, virtual
  // points, texts.
  JwcLayerCounts CountElements() const;

 private:
  // Where the reader found each section of the file that it took completely.
  struct StoredSections {
    std::array<StoredRange, 4> headerBlocks;
    StoredRange virtualPointsX, virtualPointsY, lines, arcs, texts, points, layerNames, groupNames;
    StoredRange area;
    bool areaWhole = false;
    StoredRange trailing;  // what followed the group names in a file read completely
  };

  // Reads the document from the file's bytes, leaving readStop where it goes.
  bool Read(ByteReader& in, const std::string& fileName);

  StoredFile stored_;
  StoredSections storedAt_;
  JwcHeader headerAsRead_;  // the header's values as read, before any change
};

// Paper width in millimetres of a paper size code; 0 for an unknown code.
int JwcPaperWidth(std::int32_t psize);

}  // namespace renvola
