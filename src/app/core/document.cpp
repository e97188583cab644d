#include "app/core/document.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/core/jwc_move.h"
#include "app/core/jws_move.h"
#include "app/core/jww_move.h"
#include "jww/element_count.h"
#include "render/view_values.h"
#include "support/saturating.h"
#include "text/extents.h"

namespace renvola {

namespace {

constexpr int kOutUtf16 = 32;  // writer option: strings in UTF-16

template <class T>
std::size_t Held(std::int32_t count, const std::vector<T>& v) {
  return count <= 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(count), v.size());
}

// A single-precision value as the double of its shortest decimal text, so that
// 0.1f reads 0.1 and not 0.10000000149011612.
double SingleAsDecimal(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double d = value;
  std::from_chars(text, written.ptr, d);
  return d;
}

// ---- per format ----

// The slots of a format's counts as sums; the older formats have 16 × 16
// slots, which go to the first 16 rows and columns.
template <class Counts, int kSide, class SumsOf>
LayerSlots<LayerSums, 17> SlotSums(const LayerSlots<Counts, kSide>& t, const SumsOf& sumsOf) {
  LayerSlots<LayerSums, 17> sums;
  for (unsigned g = 0; g < kSide; ++g) {
    for (unsigned l = 0; l < kSide; ++l) sums.At(g, l) = sumsOf(t.slot[t.IndexOf(g, l)]);
  }
  return sums;
}

DocumentCounts CountsOf(const TJwwEntities& d) {
  const JwwLayerCounts t = CountJwwElements(d);
  const JwwElementCounts n = t.Sum(-1, -1);
  DocumentCounts c;
  c.kinds.lines = n.n1, c.kinds.arcs = n.n2, c.kinds.points = n.n3, c.kinds.temporaryPoints = n.n4;
  c.kinds.texts = n.n5, c.kinds.dimensions = n.n6, c.kinds.solids = n.n7, c.kinds.blockInserts = n.n8;
  c.kinds.blockDefinitions = Held(d.EntBlockDefN, d.EntBlockDef);
  c.sums = SlotSums(t, [](const JwwElementCounts& s) { return LayerSums{s.Elements(), s.BlockElements()}; });
  return c;
}

template <class Older>
DocumentCounts OlderCountsOf(const Older& d, bool withVirtualPoints) {
  const JwcLayerCounts t = d.CountElements();
  const JwcElementCounts n = t.Sum(-1, -1);
  DocumentCounts c;
  c.kinds.lines = n.n1, c.kinds.arcs = n.n2, c.kinds.points = n.n3, c.kinds.texts = n.n5;
  if (withVirtualPoints) c.kinds.virtualPoints = n.n4;
  c.sums = SlotSums(t, [](const JwcElementCounts& s) { return LayerSums{s.Total(), 0}; });
  return c;
}
DocumentCounts CountsOf(const TJwcData& d) { return OlderCountsOf(d, true); }
DocumentCounts CountsOf(const TJwkData& d) { return OlderCountsOf(d, false); }

std::u16string GroupNameOf(const TJwwData& d, int g) {
  return d.EntLgrp.size() == 16 ? d.EntLgrp[static_cast<std::size_t>(g)].aStrGLayName : u"";
}
std::u16string GroupNameOf(const TJwcData& d, int g) { return d.EntLgrp[static_cast<std::size_t>(g)].name; }
template <class Doc>
std::u16string GroupNameOf(const Doc&, int) {
  return u"";
}

std::u16string LayerNameOf(const TJwwData& d, int i) {
  return d.EntLay.size() == 256 ? d.EntLay[static_cast<std::size_t>(i)].aStrLayName : u"";
}
std::u16string LayerNameOf(const TJwcData& d, int i) { return d.EntLay[static_cast<std::size_t>(i)].name; }
template <class Doc>
std::u16string LayerNameOf(const Doc&, int) {
  return u"";
}

// Drawings and symbols of the newer formats keep a scale per group once a header was read.
template <class Doc>
std::optional<double> GroupScaleOf(const Doc& d, int g) requires std::is_base_of_v<TJwwEntities, Doc> {
  if (d.EntLgrp.size() != 16) return std::nullopt;
  return d.EntLgrp[static_cast<std::size_t>(g)].adScale;
}
std::optional<double> GroupScaleOf(const TJwcData& d, int g) {
  return SingleAsDecimal(d.EntLgrp[static_cast<std::size_t>(g)].scale);
}
std::optional<double> GroupScaleOf(const TJwkData&, int) { return std::nullopt; }

ExtentBox BoxOf(const TJwwEntities& d) { return {d.myMinWx, d.myMinWy, d.myMaxWx, d.myMaxWy}; }
template <class Older>
ExtentBox BoxOf(const Older& d) requires(!std::is_base_of_v<TJwwEntities, Older>) {
  return {SingleAsDecimal(d.myMinWx), SingleAsDecimal(d.myMinWy), SingleAsDecimal(d.myMaxWx),
          SingleAsDecimal(d.myMaxWy)};
}

void MoveOf(TJwwData& d, int s1, int s2, int d1, int d2) { MoveJwwLayers(d, s1, s2, d1, d2); }
void MoveOf(TJwsData& d, int s1, int s2, int d1, int d2) { MoveJwsLayers(d, s1, s2, d1, d2); }
void MoveOf(TJwcData& d, int s1, int s2, int d1, int d2) { MoveJwcLayers(d, s1, s2, d1, d2); }
void MoveOf(TJwkData& d, int s1, int s2, int d1, int d2) { MoveJwkLayers(d, s1, s2, d1, d2); }

// The newer formats are written in the version read, with UTF-16 strings when
// the file had any.
template <class Doc>
bool WriteOf(Doc& d, const std::string& path) requires std::is_base_of_v<TJwwEntities, Doc> {
  d.SetFileOutOption(d.MojiEncode ? kOutUtf16 : 0);
  return d.FileOut(path, d.Enthd.jwVer);
}
template <class Older>
bool WriteOf(Older& d, const std::string& path) requires(!std::is_base_of_v<TJwwEntities, Older>) {
  return d.FileOut(path);
}

AnyDocument EmptyDocument(DocFormat format) {
  switch (format) {
    case DocFormat::kJww:
      return AnyDocument(std::in_place_type<TJwwData>);
    case DocFormat::kJws:
      return AnyDocument(std::in_place_type<TJwsData>);
    case DocFormat::kJwc:
      return AnyDocument(std::in_place_type<TJwcData>);
    case DocFormat::kJwk:
      break;
  }
  return AnyDocument(std::in_place_type<TJwkData>);
}

}  // namespace

LayerSums& LayerSums::operator+=(const LayerSums& other) {
  elements = SaturatingAdd(elements, other.elements);
  blockElements = SaturatingAdd(blockElements, other.blockElements);
  return *this;
}

std::optional<DocFormat> FormatOfExtension(const std::string& extLower) {
  if (extLower == ".jww") return DocFormat::kJww;
  if (extLower == ".jws") return DocFormat::kJws;
  if (extLower == ".jwc") return DocFormat::kJwc;
  if (extLower == ".jwk") return DocFormat::kJwk;
  return std::nullopt;
}

const char* FormatName(DocFormat format) {
  switch (format) {
    case DocFormat::kJww:
      return "jww";
    case DocFormat::kJws:
      return "jws";
    case DocFormat::kJwc:
      return "jwc";
    case DocFormat::kJwk:
      break;
  }
  return "jwk";
}

const char* FormatDescription(DocFormat format) {
  switch (format) {
    case DocFormat::kJww:
      return "JWW drawing";
    case DocFormat::kJws:
      return "JWS symbol";
    case DocFormat::kJwc:
      return "JWC drawing";
    case DocFormat::kJwk:
      break;
  }
  return "JWK symbol";
}

Document::Document(DocFormat format) : format_(format), doc_(EmptyDocument(format)) {
  // Only the names of bound images are read unless KeepBoundImages asks for more.
  if (auto* jww = std::get_if<TJwwData>(&doc_)) {
    jww->BindImageExp = false;
    jww->BindImageExr = true;
  }
}

Document::~Document() {
  if (auto* jww = std::get_if<TJwwData>(&doc_); jww != nullptr && jww->BindImageExp) {
    jww->BindImageDeleteGzFile();
    jww->BindImageDeleteNonGzFile();
  }
  if (ownFolder_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(ownFolder_, ignored);
}

bool Document::FileCheck(const std::string& path) const {
  return std::visit([&path](const auto& d) { return std::decay_t<decltype(d)>::FileCheck(path); }, doc_);
}

bool Document::KeepBoundImages() {
  auto* jww = std::get_if<TJwwData>(&doc_);
  if (jww == nullptr || !ownFolder_.empty()) return true;
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "renvola-cli-XXXXXX").string();
  if (ec || mkdtemp(pattern.data()) == nullptr) return false;
  ownFolder_ = pattern;
  jww->BindImageFolder = ownFolder_ + "/";
  jww->BindImageExp = true;
  return true;
}

void Document::UseWorkFolder(const std::string& folder) {
  if (auto* jww = std::get_if<TJwwData>(&doc_)) {
    jww->BindImageFolder = folder;
    jww->BindImageExp = true;
    jww->BindImageExr = true;
  } else if (auto* jws = std::get_if<TJwsData>(&doc_)) {
    jws->BindImageFolder = folder;
    jws->BindImageExp = false;
    jws->BindImageExr = false;
  }
}

bool Document::FileIn(const std::string& path) {
  return std::visit([&path](auto& d) { return d.FileIn(path); }, doc_);
}

std::optional<int> Document::Version() const {
  if (const auto* jww = std::get_if<TJwwData>(&doc_)) return jww->Enthd.jwVer;
  if (const auto* jws = std::get_if<TJwsData>(&doc_)) return jws->Enthd.jwVer;
  return std::nullopt;
}

DocumentCounts Document::Counts() const {
  return std::visit([](const auto& d) { return CountsOf(d); }, doc_);
}

std::u16string Document::GroupName(int group) const {
  return std::visit([=](const auto& d) { return GroupNameOf(d, group); }, doc_);
}

std::u16string Document::LayerName(int group, int layer) const {
  return std::visit([=](const auto& d) { return LayerNameOf(d, group * 16 + layer); }, doc_);
}

std::optional<double> Document::GroupScale(int group) const {
  return std::visit([=](const auto& d) { return GroupScaleOf(d, group); }, doc_);
}

ExtentBox Document::Extents() {
  // The extents grow from what they held until a first point seeds them; a
  // drawing without such a point must not inherit the previous drawing's box.
  View.ExtMinX = View.ExtMinY = View.ExtMaxX = View.ExtMaxY = 0;
  return std::visit(
      [](auto& d) {
        GetMinMaxZahyo(d);
        return BoxOf(d);
      },
      doc_);
}

std::vector<std::u16string> Document::BoundImageNames() const {
  std::vector<std::u16string> names;
  if (const auto* jww = std::get_if<TJwwData>(&doc_)) {
    const std::size_t n = Held(jww->BindImageN, jww->BindImage);
    for (std::size_t i = 0; i < n; ++i) names.push_back(jww->BindImage[i].Fname);
  }
  return names;
}

void Document::MoveLayers(int src1, int src2, int dst1, int dst2) {
  std::visit([=](auto& d) { MoveOf(d, src1, src2, dst1, dst2); }, doc_);
}

bool Document::FileOut(const std::string& path) {
  return std::visit([&path](auto& d) { return WriteOf(d, path); }, doc_);
}

}  // namespace renvola
