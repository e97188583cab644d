#include "jww/jww_document.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <utility>

#include "jww/archive.h"
#include "jww/document_values.h"
#include "jww/entity_io.h"
#include "support/file_io.h"
#include "support/numbers.h"
#include "support/text_ops.h"

namespace renvola {

namespace {

// "hours : minutes" of an accumulated drawing time in seconds.
std::u16string DrawTimeText(std::int32_t seconds) {
  std::u16string minutes = IntToText((seconds / 60) % 60);
  if (minutes.size() == 1) minutes = u"0" + minutes;
  return IntToText(seconds / 3600) + u" : " + minutes;
}

void SetDocValues(const JwwHeader& h, const std::string& FName) {
  DocumentValues& d = DocValues;
  d.CurFileName = Utf8ToStr(FName);
  d.CurDrawTime = DrawTimeText(h.lnDrawTime);
  const std::size_t br = h.strMemo.find(u"\r\n");
  if (br == std::u16string::npos) {
    d.CurMemo1 = h.strMemo;
    d.CurMemo2.clear();
    d.CurMemo = d.CurMemo1;
  } else {
    d.CurMemo1 = h.strMemo.substr(0, br);
    d.CurMemo2 = h.strMemo.substr(br + 2);
    d.CurMemo = d.CurMemo1 + u"\u3000" + d.CurMemo2;
  }
  d.CurPrtScale = h.dPrtBairitsu;
}

}  // namespace

void JwwDocument::Clear() {
  InitEntities();
  fileHeader = JwwHeader{};
  layerGroups.clear();
  layerTable.clear();
  penTable.clear();
  lineTypeTable.clear();
  randomLineTable.clear();
  doubleLengthLineTable.clear();
  extraPenTable.clear();
  extraLineTypeTable.clear();
  textTypeTable.clear();
}

void JwwDocument::Release() {
  // The definitions own their arrays; releasing the list releases them.
  blockDefs = {};
  Clear();
}

FileCheck JwwDocument::CheckFile(const std::string& FName) {
  constexpr std::size_t kVersionAt = 8;
  return CheckFileHead(FName, kVersionAt + 4, [](const Bytes& head) {
    return JudgeSignature(head, "JwwData.", kVersionAt, kLowestVersion, kHighestVersion);
  });
}

bool JwwDocument::AcceptsFile(const std::string& FName) { return CheckFile(FName).refusal == FileRefusal::kNone; }

bool JwwDocument::ReadFile(const std::string& FName) {
  Clear();
  return ReadFileStreamed(FName, [&](ByteReader& in) { return Read(in, FName); });
}

bool JwwDocument::ReadData(const Bytes& file, const std::string& FName) {
  ByteReader in(file);
  return Read(in, FName);
}

bool JwwDocument::Read(ByteReader& in, const std::string& FName) {
  Clear();
  if (!ReadHeader(in)) {
    // A header that cannot be read leaves nothing behind but the version
    // found in the file's first bytes and the place it broke.
    const std::int32_t version = fileHeader.jwVer;
    Clear();
    fileHeader.jwVer = version;
    readStop.offset = in.position();
    return false;
  }
  SetDocValues(fileHeader, FName);
  bool ok = ReadEntitySections(in, *this, DrawingArrays(*this), fileHeader.jwVer, fileHeader.n2);
  if (ok && fileHeader.jwVer >= 700) ReadBoundImages(in, ok);
  BuildBlockTree();
  readStop.Settle(ok, in.position());
  return ok;
}

void JwwDocument::ReadBoundImages(ByteReader& in, bool& ok) {
  ClearBoundImages();
  if (!unpackBoundImages && !readImageSection) return;
  // A file that ends before or inside its image section keeps the drawing:
  // what is missing of the images is simply not there.
  std::uint32_t count = 0;
  readStop = {FileSection::kBoundImages};
  if (!in.read(count)) return;
  for (std::uint32_t i = 0; i < count; ++i) {
    readStop = {FileSection::kBoundImages, FilePart::kImage, 0, i + std::uint64_t{1}};
    JwwBoundImage image;
    if (!storedStrings.read(in, image.Fname, readUtf16Strings, true) || !in.read(image.Fsize)) return;
    if (image.Fsize < 0) {  // no size can be negative: the section is broken
      ok = false;
      return;
    }
    if (!image.Fname.empty() && image.Fsize != 0) {
      const std::size_t present = std::min<std::size_t>(static_cast<std::size_t>(image.Fsize), in.remaining());
      const std::uint8_t* content = in.take(present);
      if (content == nullptr) return;  // the file shrank while being read
      // A name that could reach outside the work folder is listed but never written.
      const std::string path = unpackBoundImages ? BoundImagePath(image.Fname) : std::string();
      if (!path.empty()) WriteFileBytes(path, Bytes(content, content + present));
    }
    boundImages.push_back(std::move(image));
    boundImagesN = static_cast<std::int32_t>(boundImages.size());
  }
}

bool JwwDocument::WriteFile(const std::string& FName, int Ver) {
  // A document that cannot be written leaves an existing file alone.
  if (!Writable(Ver)) return false;
  return WriteFileStreamed(FName, [this, Ver](ByteWriter& w) { return Write(w, Ver); });
}

bool JwwDocument::WriteData(Bytes& out, int Ver) {
  out.clear();
  ByteWriter w;
  if (!Writable(Ver) || !Write(w, Ver)) return false;
  out = std::move(w.bytes());
  return true;
}

bool JwwDocument::Writable(int Ver) const {
  // Without a header read there are no tables to write.
  return Ver >= 220 && Ver <= 700 && layerGroups.size() == 16 && layerTable.size() == 256 && penTable.size() == 10 &&
         lineTypeTable.size() == 8 && randomLineTable.size() == 5 && doubleLengthLineTable.size() == 4 &&
         extraPenTable.size() == 257 && extraLineTypeTable.size() == 33 && textTypeTable.size() == 10;
}

bool JwwDocument::Write(ByteWriter& w, int Ver) {
  fileHeader.jwID = u"JwwData.";
  StoredStrings::Writer strings(storedStrings, (writeOptions & kWriteUtf16Strings) != 0);
  bool ok = WriteHeader(w, Ver, strings) &&
            WriteEntitySections(w, *this, DrawingArrays(std::as_const(*this)), Ver, fileHeader.jwVer, strings);
  if (ok && Ver >= 700) ok = WriteBoundImages(w, strings);
  return ok;
}

bool JwwDocument::WriteBoundImages(ByteWriter& out, StoredStrings::Writer& strings) {
  // Every image read is embedded again, referenced by an image text or not,
  // as long as its file is in the work folder; an entry without a name or
  // size has no content and is written as read. The contents are read before
  // the count is written, so that what is counted is what is written.
  std::vector<Bytes> contents(boundImages.size());
  std::uint32_t count = 0;
  for (std::size_t i = 0; i < boundImages.size(); ++i) {
    JwwBoundImage& image = boundImages[i];
    const bool empty = image.Fname.empty() || image.Fsize == 0;
    const std::string path = BoundImagePath(image.Fname);
    image.exf = (unpackBoundImages || readImageSection) &&
                (empty || (!path.empty() && ReadFileBytes(path, contents[i]) &&
                           contents[i].size() <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())));
    if (image.exf) ++count;
  }

  out.put(count);
  for (std::size_t i = 0; i < boundImages.size(); ++i) {
    const JwwBoundImage& image = boundImages[i];
    if (!image.exf) {
      strings.skip();
      continue;
    }
    if (!strings.write(out, image.Fname, true)) return false;
    const bool empty = image.Fname.empty() || image.Fsize == 0;
    out.put(empty ? image.Fsize : static_cast<std::int32_t>(contents[i].size()));
    out.putBytes(contents[i]);
  }
  return true;
}

}  // namespace renvola
