/*
 * Reads and writes a symbol as a 200-byte lead-in, a version, a block of settings and then the
 * entity sections shared with drawings. Reading records in readStop how far it got, so a refused
 * or damaged file can be reported with its place. A failed header empties the document except for
 * the version found, while damage further on keeps the entities and still builds the block tree.
 * Writing depends on the sixteen layer groups that a header read creates.
 */
#include "jww/jws_document.h"

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <utility>

#include "jww/document_values.h"
#include "jww/entity_io.h"
#include "support/file_io.h"

namespace renvola {

namespace {

constexpr std::size_t kSignatureSize = 7;
constexpr std::size_t kReservedSize = 193;  // between the signature and the version
constexpr int kMinVersion = 230;
constexpr int kMaxVersion = 700;

bool ReadSignatureAndVersion(ByteReader& in, std::array<std::uint8_t, kReservedSize>& reserved, std::int32_t& ver) {
  const std::uint8_t* sig = in.take(kSignatureSize);
  return sig != nullptr && AnsiBytesToStr(sig, kSignatureSize) == u"JwsData" && in.read(reserved) && in.read(ver) &&
         ver >= kMinVersion && ver <= kMaxVersion;
}

}  // namespace

void JwsDocument::Clear() {
  InitEntities();
  fileHeader = JwsHeader{};
  layerGroups.clear();
}

void JwsDocument::Release() {
  blockDefs = {};
  Clear();
}

FileCheck JwsDocument::CheckFile(const std::string& FName) {
  constexpr std::size_t kVersionAt = kSignatureSize + kReservedSize;
  // Asks for 200 + 4 = 204 bytes, just enough to include the version.
  return CheckFileHead(FName, kVersionAt + 4, [](const Bytes& head) {
    return JudgeSignature(head, "JwsData", kVersionAt, kMinVersion, kMaxVersion);
  });
}

bool JwsDocument::AcceptsFile(const std::string& FName) { return CheckFile(FName).refusal == FileRefusal::kNone; }

bool JwsDocument::ReadFile(const std::string& FName) {
  // Emptied before the file is opened, so a file that cannot be opened does not leave the previous
  // symbol in place.
  Clear();
  return ReadFileStreamed(FName, [&](ByteReader& in) { return Read(in, FName); });
}

bool JwsDocument::ReadHeader(ByteReader& in) {
  JwsHeader h;
  const bool known = ReadSignatureAndVersion(in, h.reserved, h.jwVer);
  // Stored even when the header is refused, so that Read can keep it: a file of version 800 fails
  // but leaves 800 here. A wrong signature stops before the version is read and leaves 0.
  fileHeader.jwVer = h.jwVer;
  if (!known) return false;
  h.jwID = u"JwsData";
  // From here on the version is accepted, so a failed read counts against the settings.
  readStop.part = FilePart::kSettings;
  std::array<double, 16> scales{};
  if (!in.read(h.BasePoint_x) || !in.read(h.BasePoint_y) || !in.read(scales)) return false;
  for (std::int32_t* v : {&h.dmy01, &h.dmy02, &h.dmy03, &h.dmy04, &h.dmy05, &h.dmy06})
    if (!in.read(*v)) return false;
  for (double* v : {&h.dmy11, &h.dmy12, &h.dmy13, &h.dmy14, &h.dmy15, &h.dmy16, &h.Mx1, &h.My1, &h.Mx2, &h.My2})
    if (!in.read(*v)) return false;
  // Replaces the header only once all fields are read; a failure above leaves just the version
  // set.
  fileHeader = std::move(h);
  // A symbol has no group records of its own: every group is shown and
  // unprotected, unnamed, with the scale the file gives it.
  layerGroups.assign(16, JwwLayerGroup{});
  for (std::size_t g = 0; g < 16; ++g) {
    layerGroups[g].anGLay = 2;
    layerGroups[g].adScale = scales[g];
  }
  return true;
}

bool JwsDocument::ReadData(const Bytes& file, const std::string& FName) {
  ByteReader in(file);
  return Read(in, FName);
}

bool JwsDocument::Read(ByteReader& in, const std::string& FName) {
  Clear();
  readStop = {FileSection::kHeader, FilePart::kVersion};
  if (!ReadHeader(in)) {
    // The version found in the file's first bytes stays, with the place it broke.
    const std::int32_t version = fileHeader.jwVer;
    Clear();
    fileHeader.jwVer = version;
    readStop.offset = in.position();
    return false;
  }
  // These values are shared with drawings. A symbol brings no drawing time or memo, so those of
  // the document read before must be cleared.
  DocumentValues& d = DocValues;
  d.CurFileName = Utf8ToStr(FName);
  d.CurDrawTime.clear();
  d.CurMemo1.clear();
  d.CurMemo2.clear();
  d.CurMemo.clear();
  d.CurPrtScale = 1.0;
  const bool ok = ReadEntitySections(in, *this, DrawingArrays(*this), fileHeader.jwVer, fileHeader.n2);
  BuildBlockTree();
  readStop.Settle(ok, in.position());
  return ok;
}

// Mapping twice changes nothing: 300 gives 351, and 351 stays 351.
int JwsDocument::OutputVersion(int Ver) {
  if (Ver <= kMinVersion) return kMinVersion;
  if (Ver == 300) return 351;
  return Ver;
}

// The reserved bytes go back as they were read, and their fixed length of 193 keeps the version at
// byte 200. Exactly sixteen scales must be written, which Writable has checked through the group
// count.
void JwsDocument::WriteHeader(ByteWriter& out, int Ver) const {
  out.putBytes(StrToAnsiBytes(fileHeader.jwID));
  out.put(fileHeader.reserved);
  out.put(static_cast<std::int32_t>(Ver));
  out.put(fileHeader.BasePoint_x);
  out.put(fileHeader.BasePoint_y);
  for (const JwwLayerGroup& g : layerGroups) out.put(g.adScale);
  for (std::int32_t v :
       {fileHeader.dmy01, fileHeader.dmy02, fileHeader.dmy03, fileHeader.dmy04, fileHeader.dmy05, fileHeader.dmy06})
    out.put(v);
  for (double v : {fileHeader.dmy11, fileHeader.dmy12, fileHeader.dmy13, fileHeader.dmy14, fileHeader.dmy15,
                   fileHeader.dmy16, fileHeader.Mx1, fileHeader.My1, fileHeader.Mx2, fileHeader.My2})
    out.put(v);
}

bool JwsDocument::WriteFile(const std::string& FName, int Ver) {
  Ver = OutputVersion(Ver);
  // A symbol that cannot be written leaves an existing file alone.
  if (!Writable(Ver)) return false;
  return WriteFileStreamed(FName, [this, Ver](ByteWriter& w) { return Write(w, Ver); });
}

// The bytes are built in a writer of their own and moved to out only on success, so any failure
// leaves out empty.
bool JwsDocument::WriteData(Bytes& out, int Ver) {
  out.clear();
  Ver = OutputVersion(Ver);
  ByteWriter w;
  if (!Writable(Ver) || !Write(w, Ver)) return false;
  out = std::move(w.bytes());
  return true;
}

bool JwsDocument::Writable(int Ver) const { return Ver <= kMaxVersion && layerGroups.size() == 16; }

bool JwsDocument::Write(ByteWriter& w, int Ver) {
  fileHeader.jwID = u"JwsData";
  WriteHeader(w, Ver);
  StoredStrings::Writer strings(storedStrings, (writeOptions & kWriteUtf16Strings) != 0);
  // Both versions are needed: when they are equal, classes keep the schemas they were read with,
  // and dimension extras become separate entities only when a file of 420 or later is written
  // below 420. Writing therefore leaves fileHeader.jwVer as read.
  return WriteEntitySections(w, *this, DrawingArrays(std::as_const(*this)), Ver, fileHeader.jwVer, strings);
}

}  // namespace renvola
