// Writes the seed files of the fuzz targets, one folder per format:
//   make_seeds SOURCE_DIR OUT_DIR [MORE_SAMPLE_DIR...]
// Seeds are the sample drawings of SOURCE_DIR/samples (and of any further
// folder given), the JWW and JWS samples rewritten by our writers in each
// version that changes the layout (the JWW drawings also as JWS symbols),
// and the files the JWC/JWK tests build.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "jwc/jwc_fixtures.h"
#include "jww/jws_data.h"
#include "jww/jww_data.h"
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
      doc.SetFileOutOption(opt);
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
  TJwwData drawing;
  Bytes bytes;
  if (!ReadFileBytes(file.string(), bytes) || !drawing.ReadData(bytes, file.string())) return;
  TJwsData symbol;
  static_cast<TJwwEntities&>(symbol) = static_cast<const TJwwEntities&>(drawing);
  symbol.Enthd.jwVer = drawing.Enthd.jwVer;
  symbol.Enthd.n1 = drawing.Enthd.n1;
  symbol.Enthd.n2 = drawing.Enthd.n2;
  symbol.EntLgrp = drawing.EntLgrp;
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
    if (ext == ".jww") PutVersions<TJwwData>(file, out / "jww", kJwwVersions);
    if (ext == ".jww") PutSymbolOf(file, out / "jws");
    if (ext == ".jws") PutVersions<TJwsData>(file, out / "jws", kJwsVersions);
  }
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

  using namespace renvola::jwc_test;
  Put(out / "jwc", "rich-a3.jwc", testing_support::BuildJwc(RichJwc("3")));
  Put(out / "jwc", "rich-unscaled.jwc", testing_support::BuildJwc(RichJwc("5")));
  Put(out / "jwc", "small.jwc", testing_support::BuildJwc(SmallJwc()));
  Put(out / "jwk", "two-texts.jwk", testing_support::BuildJwk(TwoTextJwk()));
  std::printf("%d seed files in %s\n", seeds, out.string().c_str());
  return 0;
}
