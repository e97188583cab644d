// Writes the seed files of the fuzz targets, one folder per format:
//   make_seeds SOURCE_DIR OUT_DIR [MORE_SAMPLE_DIR...]
// Seeds are the sample drawings of SOURCE_DIR/samples (and of any further
// folder given), the JWW and JWS samples rewritten by our writers in each
// version that changes the layout (the JWW drawings also as JWS symbols),
// and files of the test-side builders of JWW, JWC and JWK files.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/jww_builder.h"
#include "jwc/jwc_fixtures.h"
#include "jww/jws_document.h"
#include "jww/jww_document.h"
#include "support/file_io.h"

namespace fs = std::filesystem;
using namespace renvola;

namespace {

// Versions at which the JWW and JWS layouts change.
constexpr int kJwwVersions[] = {220, 223, 225, 230, 300, 351, 420, 600, 700};
constexpr int kJwsVersions[] = {230, 351, 420, 600, 700};

int seeds = 0;

void Put(const fs::path& dir, const std::string& name, const Bytes& bytes) {
  fs::create_directories(dir);
  if (WriteFileBytes((dir / name).string(), bytes)) ++seeds;
}

// A document in every version, with Shift-JIS and with UTF-16 strings.
template <class Doc, std::size_t N>
void PutVersions(const fs::path& file, const fs::path& dir, const int (&versions)[N]) {
  Doc doc;
  Bytes bytes;
  if (!ReadFileBytes(file.string(), bytes) || !doc.ReadData(bytes, file.string())) return;
  for (const int ver : versions) {
    for (const int opt : {0, 32}) {
      doc.SetWriteOptions(opt);
      Bytes out;
      if (doc.WriteData(out, ver)) {
        Put(dir, file.stem().string() + "-v" + std::to_string(ver) + (opt ? "-utf16" : "") + file.extension().string(),
            out);
      }
    }
  }
}

// A JWS symbol holding a drawing's entities and definitions, in every JWS version.
void PutSymbolOf(const fs::path& file, const fs::path& dir) {
  JwwDocument drawing;
  Bytes bytes;
  if (!ReadFileBytes(file.string(), bytes) || !drawing.ReadData(bytes, file.string())) return;
  JwsDocument symbol;
  static_cast<JwwEntities&>(symbol) = static_cast<const JwwEntities&>(drawing);
  symbol.fileHeader.jwVer = drawing.fileHeader.jwVer;
  symbol.fileHeader.n1 = drawing.fileHeader.n1;
  symbol.fileHeader.n2 = drawing.fileHeader.n2;
  symbol.layerGroups = drawing.layerGroups;
  for (const int ver : kJwsVersions) {
    Bytes out;
    if (symbol.WriteData(out, ver)) Put(dir, file.stem().string() + "-v" + std::to_string(ver) + ".jws", out);
  }
}

void PutSamples(const fs::path& from, const fs::path& out) {
  if (!fs::is_directory(from)) return;
  for (const auto& entry : fs::directory_iterator(from)) {
    const fs::path& file = entry.path();
    std::string ext = file.extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".jww" && ext != ".jws" && ext != ".jwc" && ext != ".jwk") continue;
    Bytes bytes;
    if (!ReadFileBytes(file.string(), bytes)) continue;
    Put(out / ext.substr(1), file.filename().string(), bytes);
    if (ext == ".jww") PutVersions<JwwDocument>(file, out / "jww", kJwwVersions);
    if (ext == ".jww") PutSymbolOf(file, out / "jws");
    if (ext == ".jws") PutVersions<JwsDocument>(file, out / "jws", kJwsVersions);
  }
}

// A drawing of the JWW test builder with one entity of each kind (a point
// with a code, a solid of its own colour), a definition with an extended time
// stamp placing another, and for version 700 a bound image.
Bytes BuilderJww(int ver, bool utf16) {
  using namespace testing_support;
  JwwFileBuilder b(ver, utf16);
  JwwAttr att;
  att.nGLayer = 2, att.nLayer = 3;
  JwwAttr marker = att;
  marker.nPenStyle = 100;
  JwwAttr own = att;
  own.nPenColor = 10;
  JwwTextSpec text{att, 0, 0, 10, 0, 1, 3, 3, 0, 0, u"ＭＳ ゴシック", u"テキスト"};
  b.header().count(8);
  b.line({att, 0, 0, 10, 10}).arc(att, 5, 5, 3, 0, 1.5, 0, 0.5, 0).point({marker, 1, 2, 0, 7, 0.5, 2});
  b.text(text).dim(att, {att, 0, -5, 10, -5}, text, 1).solid(own, {0, 0, 1, 0, 1, 1, 0, 1}, 0x123456);
  b.block(att, 20, 20, 1, 1, 0, 7).text({att, 0, 5, 10, 5, 1, 3, 3, 0, 0, u"", u"^@BM%temp%a.png,5,5"});
  b.count(2).def(att, 7, 1, 0x80000001u, u"外側", 1).block(att, 1, 1, 2, 2, 0.5, 8);
  b.def(att, 8, 1, 2, u"inner", 1).line({att, 0, 0, 1, 1});
  if (ver >= 700) b.images({{u"a.png.gz", {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 3}}});
  return b.bytes();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_seeds SOURCE_DIR OUT_DIR [MORE_SAMPLE_DIR...]\n");
    return 2;
  }
  const fs::path source = argv[1];
  const fs::path out = argv[2];
  PutSamples(source / "samples", out);
  for (int i = 3; i < argc; ++i) PutSamples(argv[i], out);

  for (const int ver : kJwwVersions) {
    Put(out / "jww", "builder-v" + std::to_string(ver) + ".jww", BuilderJww(ver, false));
    Put(out / "jww", "builder-v" + std::to_string(ver) + "-utf16.jww", BuilderJww(ver, true));
  }

  using namespace renvola::jwc_test;
  Put(out / "jwc", "rich-a3.jwc", testing_support::BuildJwc(RichJwc("3")));
  Put(out / "jwc", "rich-unscaled.jwc", testing_support::BuildJwc(RichJwc("5")));
  Put(out / "jwc", "small.jwc", testing_support::BuildJwc(SmallJwc()));
  Put(out / "jwk", "two-texts.jwk", testing_support::BuildJwk(TwoTextJwk()));
  std::printf("%d seed files in %s\n", seeds, out.string().c_str());
  return 0;
}
