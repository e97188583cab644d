#include "jww/jww_data.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <utility>

#include "jww/archive.h"
#include "jww/doc_values.h"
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

void SetDocValues(const TEntJwwHeader& h, const std::string& FName) {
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

void TJwwData::DataInit() {
  InitEntities();
  Enthd = TEntJwwHeader{};
  EntLgrp.clear();
  EntLay.clear();
  EntCol.clear();
  EntLtp1.clear();
  EntLtp2.clear();
  EntLtp3.clear();
  EntColS.clear();
  EntLtpS.clear();
  EntMoj.clear();
}

void TJwwData::DataFree() {
  // The definitions own their arrays; releasing the list releases them.
  EntBlockDef = {};
  DataInit();
}

bool TJwwData::FileCheck(const std::string& FName) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(FName.c_str(), "rb"), &std::fclose);
  if (!f) return false;
  std::uint8_t head[12];
  if (std::fread(head, 1, sizeof head, f.get()) != sizeof head) return false;
  ByteReader in(head, sizeof head);
  const std::uint8_t* sig = in.take(8);
  std::int32_t ver = 0;
  return AnsiBytesToStr(sig, 8) == u"JwwData." && in.read(ver) && ver >= 220 && ver <= 700;
}

bool TJwwData::FileIn(const std::string& FName) {
  DataInit();
  return ReadFileStreamed(FName, [&](ByteReader& in) { return Read(in, FName); });
}

bool TJwwData::ReadData(const Bytes& file, const std::string& FName) {
  ByteReader in(file);
  return Read(in, FName);
}

bool TJwwData::Read(ByteReader& in, const std::string& FName) {
  DataInit();
  if (!ReadHeader(in)) {
    DataInit();  // a header that cannot be read leaves nothing behind
    return false;
  }
  SetDocValues(Enthd, FName);
  bool ok = ReadEntitySections(in, *this, DrawingArrays(*this), Enthd.jwVer, Enthd.n2);
  if (ok && Enthd.jwVer >= 700) ReadBoundImages(in, ok);
  MakeBlockTree();
  return ok;
}

void TJwwData::ReadBoundImages(ByteReader& in, bool& ok) {
  BindImageInit();
  if (!BindImageExp && !BindImageExr) return;
  // A file that ends before or inside its image section keeps the drawing:
  // what is missing of the images is simply not there.
  std::uint32_t count = 0;
  if (!in.read(count)) return;
  for (std::uint32_t i = 0; i < count; ++i) {
    TBindImageType image;
    if (!ReadStrClean(in, image.Fname, MojiEncode) || !in.read(image.Fsize)) return;
    if (image.Fsize < 0) {  // no size can be negative: the section is broken
      ok = false;
      return;
    }
    if (!image.Fname.empty() && image.Fsize != 0) {
      const std::size_t present = std::min<std::size_t>(static_cast<std::size_t>(image.Fsize), in.remaining());
      const std::uint8_t* content = in.take(present);
      if (content == nullptr) return;  // the file shrank while being read
      // A name that could reach outside the work folder is listed but never written.
      const std::string path = BindImageExp ? BindImagePath(image.Fname) : std::string();
      if (!path.empty()) WriteFileBytes(path, Bytes(content, content + present));
    }
    BindImage.push_back(std::move(image));
    BindImageN = static_cast<std::int32_t>(BindImage.size());
  }
}

bool TJwwData::FileOut(const std::string& FName, int Ver) {
  // A document that cannot be written leaves an existing file alone.
  if (!Writable(Ver)) return false;
  return WriteFileStreamed(FName, [this, Ver](ByteWriter& w) { return Write(w, Ver); });
}

bool TJwwData::WriteData(Bytes& out, int Ver) {
  out.clear();
  ByteWriter w;
  if (!Writable(Ver) || !Write(w, Ver)) return false;
  out = std::move(w.bytes());
  return true;
}

bool TJwwData::Writable(int Ver) const {
  // Without a header read there are no tables to write.
  return Ver >= 220 && Ver <= 700 && EntLgrp.size() == 16 && EntLay.size() == 256 && EntCol.size() == 10 &&
         EntLtp1.size() == 8 && EntLtp2.size() == 5 && EntLtp3.size() == 4 && EntColS.size() == 257 &&
         EntLtpS.size() == 33 && EntMoj.size() == 10;
}

bool TJwwData::Write(ByteWriter& w, int Ver) {
  Enthd.jwID = u"JwwData.";
  bool ok = WriteHeader(w, Ver) && WriteEntitySections(w, *this, DrawingArrays(std::as_const(*this)), Ver, Enthd.jwVer);
  if (ok && Ver >= 700) ok = WriteBoundImages(w);
  return ok;
}

bool TJwwData::WriteBoundImages(ByteWriter& out) {
  for (TBindImageType& image : BindImage) image.exf = false;

  // An image is embedded when some image text refers to it through the work folder.
  std::vector<std::u16string> upperNames;
  for (const TBindImageType& image : BindImage) upperNames.push_back(UpperText(image.Fname));
  const auto mark = [&](const std::u16string& text) {
    const std::size_t comma = text.find(u',');
    if (text.size() <= 10 || !text.starts_with(u"^@BM%temp%") || comma == std::u16string::npos) return;
    const std::u16string ref = UpperText(text.substr(10, comma - 10));
    for (std::size_t i = 0; i < upperNames.size(); ++i) {
      if (upperNames[i].starts_with(ref)) {
        BindImage[i].exf = true;
        return;
      }
    }
  };
  const auto markTexts = [&](ConstEntityArrays a) {
    for (std::size_t i = 0; i < a.orderSize(); ++i) {
      if (a.order[i].EntType == kJwwMoji && a.valid(a.order[i])) mark(a.moji[a.order[i].EntNo].str);
    }
  };
  markTexts(DrawingArrays(std::as_const(*this)));
  for (const TEntJwwBlockDef& def : EntBlockDef) markTexts(DefArrays(def));

  // The content is read before the count is written, so that what is counted is what is written.
  std::vector<Bytes> contents(BindImage.size());
  std::uint32_t count = 0;
  for (std::size_t i = 0; i < BindImage.size(); ++i) {
    TBindImageType& image = BindImage[i];
    if (!BindImageExp && !BindImageExr) image.exf = false;
    if (image.exf) {
      const std::string path = BindImagePath(image.Fname);
      image.exf = !path.empty() && ReadFileBytes(path, contents[i]) &&
                  contents[i].size() <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    }
    if (image.exf) ++count;
  }

  out.put(count);
  const bool utf16 = (FileOutOpt & kFileOutUtf16) != 0;
  for (std::size_t i = 0; i < BindImage.size(); ++i) {
    if (!BindImage[i].exf) continue;
    if (!WriteStr(out, BindImage[i].Fname, utf16)) return false;
    out.put(static_cast<std::int32_t>(contents[i].size()));
    out.putBytes(contents[i]);
  }
  return true;
}

}  // namespace renvola
