// JwsDocument: one JWS symbol in memory. A JWS file is a JWW file with a short
// header of its own: the same entity list, block definitions and version rules,
// but no memo, layers, pen or line-type tables, text kinds or image section.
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

struct JwsHeader {
  std::u16string jwID;  // "JwsData" after reading
  // The bytes between the signature and the version, kept as read ("." in a new file).
  std::array<std::uint8_t, 193> reserved = FilledArray<193>('.');
  std::int32_t jwVer = 0;
  double BasePoint_x = 0, BasePoint_y = 0;                                        // the symbol's base point
  std::int32_t dmy01 = 0, dmy02 = 0, dmy03 = 0, dmy04 = 0, dmy05 = 0, dmy06 = 0;  // carried
  double dmy11 = 0, dmy12 = 0, dmy13 = 0, dmy14 = 0, dmy15 = 0, dmy16 = 0;        // carried
  double Mx1 = 0, My1 = 0, Mx2 = 0, My2 = 0;                                      // the rectangle the paper view frames
  std::int32_t n1 = 0;  // entities in the drawing order list (drawOrder)
  std::int32_t n2 = 0;  // block definitions
};

class JwsDocument : public JwwEntities {
 public:
  JwsHeader fileHeader;
  std::vector<JwwLayerGroup> layerGroups;  // 16 once a header is read; only adScale comes from the file

  JwsDocument() { Clear(); }

  // Empties everything and zeroes the header.
  void Clear();
  void Release();

  // The file is a regular file starting with "JwsData" and holding a version
  // from 230 to 700 at byte 200; else why not.
  static FileCheck CheckFile(const std::string& FName);
  // CheckFile finds nothing against the file.
  static bool AcceptsFile(const std::string& FName);

  // Reads the file into the document. False when it cannot be opened, its
  // header cannot be read (the document is then empty) or it is damaged
  // further on (the document keeps what was read completely).
  bool ReadFile(const std::string& FName);
  bool ReadData(const Bytes& file, const std::string& FName);

  // Writes the document as a JWS file. Versions of 230 and below are written
  // as 230, version 300 as 351. False, and no file left behind, on any failure
  // or when no header was read.
  bool WriteFile(const std::string& FName, int Ver);
  bool WriteData(Bytes& out, int Ver);

  // The version WriteFile writes for a requested version.
  static int OutputVersion(int Ver);

 private:
  // Reads the document from the reader's bytes (ReadFile and ReadData).
  bool Read(ByteReader& in, const std::string& FName);
  // True when the output version can be written and a header was read.
  bool Writable(int Ver) const;
  // Appends the file of a writable symbol in the output version.
  bool Write(ByteWriter& w, int Ver);
  bool ReadHeader(ByteReader& in);
  void WriteHeader(ByteWriter& out, int Ver) const;
};

}  // namespace renvola
