// JwwDocument: one JWW drawing in memory, with its reader and writer.
// File names are paths in UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "jww/jww_entities.h"
#include "jww/jww_records.h"
#include "support/byte_io.h"
#include "support/file_check.h"
#include "support/sjis.h"

namespace renvola {

class JwwDocument : public JwwEntities {
 public:
  JwwHeader fileHeader;
  std::vector<JwwLayerGroup> layerGroups;                 // 16 once a header is read, index = group
  std::vector<JwwLayerEntry> layerTable;                  // 256, index = group × 16 + layer
  std::vector<JwwPenEntry> penTable;                      // 10, index = pen number (0 is the background)
  std::vector<JwwLineTypeEntry> lineTypeTable;            // 8, line types 2 to 9
  std::vector<JwwRandomLineEntry> randomLineTable;        // 5, line types 11 to 15
  std::vector<JwwLineTypeEntry> doubleLengthLineTable;    // 4, line types 16 to 19
  std::vector<JwwExtraPenEntry> extraPenTable;            // 257, entry i (1 to 256) is pen 100 + i
  std::vector<JwwExtraLineTypeEntry> extraLineTypeTable;  // 33, entry i (1 to 32) is line type 30 + i
  std::vector<JwwTextType> textTypeTable;                 // 10, text kinds 1 to 10

  JwwDocument() { Clear(); }

  // Empties everything and sets the header to its initial values. Leaves the
  // work folder, the image switches and the extents alone.
  void Clear();
  // Releases the definitions' arrays and everything else (Clear).
  void Release();

  static constexpr int kLowestVersion = 220, kHighestVersion = 700;

  // The file is a regular file starting with "JwwData." and a version from
  // 220 to 700; else why not.
  static FileCheck CheckFile(const std::string& FName);
  // CheckFile finds nothing against the file.
  static bool AcceptsFile(const std::string& FName);

  // Reads the file into the document, replacing its content. False when the
  // file cannot be opened, its header cannot be read, or it is damaged further
  // on; after a readable header the document keeps everything read completely
  // before the damage. Sets the shared document values after the header.
  bool ReadFile(const std::string& FName);
  // ReadFile on bytes already in memory; FName is the path CurFileName shows.
  bool ReadData(const Bytes& file, const std::string& FName);
  // Reads signature, version and header tables (steps 1 to 35). False on any failure.
  bool ReadHeader(ByteReader& in);

  // Writes the document as a JWW file of version Ver (220 to 700). On any
  // failure no file is left behind and the result is false. Sets fileHeader.jwID
  // and the bound images' exf marks; changes nothing else.
  bool WriteFile(const std::string& FName, int Ver);
  // The bytes WriteFile writes; false when the document cannot be written.
  bool WriteData(Bytes& out, int Ver);

 private:
  // Reads the document from the reader's bytes (ReadFile and ReadData).
  bool Read(ByteReader& in, const std::string& FName);
  // True when the version can be written and a header was read.
  bool Writable(int Ver) const;
  // Appends the file of a writable document.
  bool Write(ByteWriter& w, int Ver);
  bool WriteHeader(ByteWriter& out, int Ver, StoredStrings::Writer& strings) const;
  // The print value of the header: the "non-drawn only" switch and the print resolution.
  std::int32_t PrintValue(int Ver) const;
  void ReadBoundImages(ByteReader& in, bool& ok);
  bool WriteBoundImages(ByteWriter& out, StoredStrings::Writer& strings);
};

}  // namespace renvola
