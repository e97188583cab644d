/*
 * Loads a symbol file into memory and writes it back, from a path or from a byte buffer. Both ways
 * of reading meet in Read, which takes the header first and then hands the same reader to the
 * shared entity code. Both ways of writing map the version, ask Writable and then meet in Write.
 * The sixteen layer groups set up by a header read also serve as the sign that there is something
 * to write.
 */
#include "jww/jws_data.h"

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <utility>

#include "jww/doc_values.h"
#include "jww/entity_io.h"
#include "support/file_io.h"

namespace renvola {

namespace {

constexpr std::size_t kSignatureSize = 7;
constexpr std::size_t kReservedSize = 193;  // between the signature and the version
constexpr int kMinVersion = 230;
constexpr int kMaxVersion = 700;

// Each step moves the reader on, so the chain must keep the file's order; a wrong signature ends
// it before the version is read. A version out of range is already stored in ver when the result
// is false.
bool ReadSignatureAndVersion(ByteReader& in, std::int32_t& ver) {
  const std::uint8_t* sig = in.take(kSignatureSize);
  return sig != nullptr && AnsiBytesToStr(sig, kSignatureSize) == u"JwsData" && in.skip(kReservedSize) &&
         in.read(ver) && ver >= kMinVersion && ver <= kMaxVersion;
}

}  // namespace

void TJwsData::DataInit() {
  InitEntities();
  Enthd = TEntJwsHeader{};
  EntLgrp.clear();
}

void TJwsData::DataFree() {
  EntBlockDef = {};
  DataInit();
}

bool TJwsData::FileCheck(const std::string& FName) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(FName.c_str(), "rb"), &std::fclose);
  if (!f) return false;
  // 7 + 193 + 4 = 204 bytes, ending with the version at offset 200; a shorter file is refused.
  std::uint8_t head[kSignatureSize + kReservedSize + 4];
  if (std::fread(head, 1, sizeof head, f.get()) != sizeof head) return false;
  ByteReader in(head, sizeof head);
  std::int32_t ver = 0;
  return ReadSignatureAndVersion(in, ver);
}

bool TJwsData::FileIn(const std::string& FName) {
  DataInit();
  return ReadFileStreamed(FName, [&](ByteReader& in) { return Read(in, FName); });
}

// Fills a local header and moves it into Enthd only after the last field is read, so a truncated
// header changes no member. The pointer lists follow the file's field order, which WriteHeader
// must repeat.
bool TJwsData::ReadHeader(ByteReader& in) {
  TEntJwsHeader h;
  if (!ReadSignatureAndVersion(in, h.jwVer)) return false;
  h.jwID = u"JwsData";
  std::array<double, 16> scales{};
  if (!in.read(h.BasePoint_x) || !in.read(h.BasePoint_y) || !in.read(scales)) return false;
  for (std::int32_t* v : {&h.dmy01, &h.dmy02, &h.dmy03, &h.dmy04, &h.dmy05, &h.dmy06})
    if (!in.read(*v)) return false;
  for (double* v : {&h.dmy11, &h.dmy12, &h.dmy13, &h.dmy14, &h.dmy15, &h.dmy16, &h.Mx1, &h.My1, &h.Mx2, &h.My2})
    if (!in.read(*v)) return false;
  Enthd = std::move(h);
  // A symbol has no group records of its own: every group is shown and
  // unprotected, unnamed, with the scale the file gives it.
  EntLgrp.assign(16, TEntJwwLayerGroup{});
  for (std::size_t g = 0; g < 16; ++g) {
    EntLgrp[g].anGLay = 2;
    EntLgrp[g].adScale = scales[g];
  }
  return true;
}

bool TJwsData::ReadData(const Bytes& file, const std::string& FName) {
  ByteReader in(file);
  return Read(in, FName);
}

bool TJwsData::Read(ByteReader& in, const std::string& FName) {
  DataInit();
  if (!ReadHeader(in)) {
    DataInit();
    return false;
  }
  DocumentValues& d = DocValues;
  d.CurFileName = Utf8ToStr(FName);
  d.CurDrawTime.clear();
  d.CurMemo1.clear();
  d.CurMemo2.clear();
  d.CurMemo.clear();
  d.CurPrtScale = 1.0;
  // The result is held back so that the block tree is also built for a damaged file, whose
  // entities are not cleared here.
  const bool ok = ReadEntitySections(in, *this, DrawingArrays(*this), Enthd.jwVer, Enthd.n2);
  MakeBlockTree();
  return ok;
}

// For example 100 gives 230, 300 gives 351 and 420 stays 420; 800 passes unchanged and is then
// refused by Writable.
int TJwsData::OutputVersion(int Ver) {
  if (Ver <= kMinVersion) return kMinVersion;
  if (Ver == 300) return 351;
  return Ver;
}

void TJwsData::WriteHeader(ByteWriter& out, int Ver) const {
  out.putBytes(StrToAnsiBytes(Enthd.jwID));
  out.fill('.', kReservedSize);
  out.put(static_cast<std::int32_t>(Ver));
  out.put(Enthd.BasePoint_x);
  out.put(Enthd.BasePoint_y);
  for (const TEntJwwLayerGroup& g : EntLgrp) out.put(g.adScale);
  for (std::int32_t v : {Enthd.dmy01, Enthd.dmy02, Enthd.dmy03, Enthd.dmy04, Enthd.dmy05, Enthd.dmy06}) out.put(v);
  for (double v : {Enthd.dmy11, Enthd.dmy12, Enthd.dmy13, Enthd.dmy14, Enthd.dmy15, Enthd.dmy16, Enthd.Mx1, Enthd.My1,
                   Enthd.Mx2, Enthd.My2})
    out.put(v);
}

bool TJwsData::FileOut(const std::string& FName, int Ver) {
  Ver = OutputVersion(Ver);
  // A symbol that cannot be written leaves an existing file alone.
  if (!Writable(Ver)) return false;
  return WriteFileStreamed(FName, [this, Ver](ByteWriter& w) { return Write(w, Ver); });
}

bool TJwsData::WriteData(Bytes& out, int Ver) {
  out.clear();
  Ver = OutputVersion(Ver);
  ByteWriter w;
  if (!Writable(Ver) || !Write(w, Ver)) return false;
  out = std::move(w.bytes());
  return true;
}

// Has no lower bound because callers pass a version already raised to at least 230 by
// OutputVersion.
bool TJwsData::Writable(int Ver) const { return Ver <= kMaxVersion && EntLgrp.size() == 16; }

bool TJwsData::Write(ByteWriter& w, int Ver) {
  Enthd.jwID = u"JwsData";
  WriteHeader(w, Ver);
  return WriteEntitySections(w, *this, DrawingArrays(std::as_const(*this)), Ver, Enthd.jwVer);
}

}  // namespace renvola
