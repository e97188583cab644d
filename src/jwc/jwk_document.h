// JwkDocument: one symbol of the older generation (.jwk) in memory.
//
// File layout: header block 1 (id and comments) and block 2 (nine values as
// comma-separated text), 200 bytes each; lines, arcs, points and texts in the
// drawing file's record forms with unscaled coordinates, each text holding a
// 32-bit offset into the string area; the string area of strSpace bytes.
// Symbols keep no layer tables, names, text types or virtual points.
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

struct JwkHeader {
  std::u16string jwID, comment1, comment2;
  // What the file claims; lineRecordsN... of the document count the records held.
  std::int32_t lineCount = 0, arcCount = 0, pointCount = 0, textCount = 0;
  float org_x = 0, org_y = 0;
  float dispScale = 1.0f;
  std::int32_t strSpace = 0;  // byte size of the string area
  float scale = 1.0f;         // a stored value of 1e-14 or less reads as 1
};

class JwkDocument {
 public:
  static constexpr int kTextTypeSlots = 12;

  std::int32_t lineRecordsN = 0, arcRecordsN = 0, pointRecordsN = 0, textRecordsN = 0;
  JwkHeader fileHeader;
  // Not stored in the file: slots 1-10 are the start-up text types.
  std::array<JwcTextType, kTextTypeSlots> textTypeTable{};
  std::vector<JwcLine> lineRecords;
  std::vector<JwcArc> arcRecords;
  std::vector<JwcPoint> pointRecords;
  std::vector<JwcText> textRecords;
  float extMinX = 0, extMinY = 0, extMaxX = 0, extMaxY = 0;
  // Where the last read stopped when the file was damaged; section kNone after a complete read.
  ReadStop readStop;

  JwkDocument() { Clear(); }

  void Clear();
  // Clear with an all-zero text type table.
  void Release();

  // The file is a regular file starting with the format's signature; else why not.
  static FileCheck CheckFile(const std::string& fileName);
  // CheckFile finds nothing against the file.
  static bool AcceptsFile(const std::string& fileName);
  // Reads the whole file; false when it is damaged, keeping what was read completely.
  bool ReadFile(const std::string& fileName);
  // Writes the document; false, leaving no file, when it cannot be written.
  // Every value still as read is written in its stored form: a symbol read
  // completely and left unchanged is written byte for byte.
  bool WriteFile(const std::string& fileName);

  // Elements of every layer slot, in one walk: lines, arcs, points, always 0
  // (a symbol has no virtual points), texts.
  JwcLayerCounts CountElements() const;

 private:
  // Where the reader found each section of the file that it took completely.
  struct StoredSections {
    std::array<StoredRange, 2> headerBlocks;
    StoredRange lines, arcs, points, texts, area;
    bool areaWhole = false;
    StoredRange trailing;  // what followed the string area in a file read completely
  };

  // Reads the document from the file's bytes, leaving readStop where it goes.
  bool Read(ByteReader& in, const std::string& fileName);

  StoredFile stored_;
  StoredSections storedAt_;
  JwkHeader headerAsRead_;  // the header's values as read, before any change
};

}  // namespace renvola
