/*
 * Turns format-independent requests into work on one of four document classes held in the variant
 * doc_. The constructor picks the class from the format; requests then reach it through std::visit
 * or std::get_if, and overload resolution or a requires clause in the anonymous namespace selects
 * the code for that class. Settings for bound images have to be made before ReadFile, because the
 * read acts on them, while the entity index is built after it, because a read drops the index. A
 * move and its undo run the same two steps in opposite order, and Extents also writes to the
 * shared View.
 */
#include "app/core/document.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <type_traits>

#include "app/core/group_carry.h"
#include "app/core/jwc_move.h"
#include "app/core/jws_move.h"
#include "app/core/jww_move.h"
#include "jww/element_count.h"
#include "render/unplaced_texts.h"
#include "render/view_values.h"
#include "support/numbers.h"
#include "support/parts_on_threads.h"
#include "support/saturating.h"
#include "text/extents.h"

namespace renvola {

namespace {

constexpr int kOutUtf16 = 32;  // writer option: strings in UTF-16

// The usable length of an array whose count is kept beside it: a count of 5 over 3 elements gives
// 3, and -1 gives 0. The sign is tested before the cast, since -1 as std::size_t would be huge and
// min would then return the whole vector.
template <class T>
std::size_t Held(std::int32_t count, const std::vector<T>& v) {
  return count <= 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(count), v.size());
}

// ---- per format ----

// The slots of a format's counts as sums; the older formats have 16 × 16
// slots, which go to the first 16 rows and columns.
template <class Counts, int kSide, class SumsOf>
LayerSlots<LayerSums, 17> SlotSums(const LayerSlots<Counts, kSide>& t, const SumsOf& sumsOf) {
  // For a table of 16 × 16 slots, row 16 and column 16 are not visited and keep their zero sums.
  LayerSlots<LayerSums, 17> sums;
  for (unsigned g = 0; g < kSide; ++g) {
    for (unsigned l = 0; l < kSide; ++l) sums.At(g, l) = sumsOf(t.slot[t.IndexOf(g, l)]);
  }
  return sums;
}

DocumentCounts CountsOf(const JwwEntities& d) {
  const JwwLayerCounts t = CountJwwLayerElements(d);
  // -1 stands for any group and any layer, so this one walk yields both the totals by kind and the
  // sums per slot below.
  const JwwElementCounts n = t.Sum(-1, -1);
  DocumentCounts c;
  c.kinds.lines = n.lines, c.kinds.arcs = n.arcs, c.kinds.points = n.points,
  c.kinds.temporaryPoints = n.temporaryPoints;
  c.kinds.texts = n.texts, c.kinds.dimensions = n.dimensions, c.kinds.solids = n.solids,
  c.kinds.blockInserts = n.blockInserts;
  c.kinds.blockDefinitions = Held(d.blockDefsN, d.blockDefs);
  const std::size_t texts = std::min<std::size_t>(std::max(d.textRecordsN, 0), d.textRecords.size());
  const std::size_t parts = PartsFor(texts);
  // Each part counts into its own element, so parts running at the same time share no counter; the
  // elements are added up once RunParts is done.
  std::vector<std::uint64_t> unplaced(parts, 0);
  RunParts(parts, [&](std::size_t part) {
    const PartRange range = RangeOfPart(texts, part, parts);
    for (std::size_t i = range.from; i < range.to; ++i) unplaced[part] += IsUnplacedText(d.textRecords[i]) ? 1 : 0;
  });
  for (const std::uint64_t n : unplaced) c.kinds.unplacedTexts += n;
  c.sums = SlotSums(t, [](const JwwElementCounts& s) { return LayerSums{s.Elements(), s.BlockElements()}; });
  return c;
}

// Shared by JWC and JWK. Kinds that are not assigned here stay 0, as do the block elements of each
// slot. Without withVirtualPoints the virtual points also stay 0, even if the walk counted some.
template <class Older>
DocumentCounts OlderCountsOf(const Older& d, bool withVirtualPoints) {
  const JwcLayerCounts t = d.CountElements();
  const JwcElementCounts n = t.Sum(-1, -1);
  DocumentCounts c;
  c.kinds.lines = n.lines, c.kinds.arcs = n.arcs, c.kinds.points = n.points, c.kinds.texts = n.texts;
  if (withVirtualPoints) c.kinds.virtualPoints = n.virtualPoints;
  c.sums = SlotSums(t, [](const JwcElementCounts& s) { return LayerSums{s.Total(), 0}; });
  return c;
}
DocumentCounts CountsOf(const JwcDocument& d) { return OlderCountsOf(d, true); }
DocumentCounts CountsOf(const JwkDocument& d) { return OlderCountsOf(d, false); }

std::u16string GroupNameOf(const JwwDocument& d, int g) {
  // Names are looked up only in a full table of 16 groups; any other size gives an empty name
  // instead of an index past the end. g itself is not checked and must be 0 to 15.
  return d.layerGroups.size() == 16 ? d.layerGroups[static_cast<std::size_t>(g)].aStrGLayName : u"";
}
std::u16string GroupNameOf(const JwcDocument& d, int g) { return d.layerGroups[static_cast<std::size_t>(g)].name; }
// Takes JWS and JWK. For JWW and JWC the plain functions above match just as well, and a plain
// function is preferred to a template.
template <class Doc>
std::u16string GroupNameOf(const Doc&, int) {
  return u"";
}

// i is the flat index group * 16 + layer, 0 to 255, into a table that must be complete to be used.
std::u16string LayerNameOf(const JwwDocument& d, int i) {
  return d.layerTable.size() == 256 ? d.layerTable[static_cast<std::size_t>(i)].aStrLayName : u"";
}
std::u16string LayerNameOf(const JwcDocument& d, int i) { return d.layerTable[static_cast<std::size_t>(i)].name; }
template <class Doc>
std::u16string LayerNameOf(const Doc&, int) {
  return u"";
}

// Drawings and symbols of the newer formats keep a scale per group once a header was read.
template <class Doc>
std::optional<double> GroupScaleOf(const Doc& d, int g) requires std::is_base_of_v<JwwEntities, Doc> {
  if (d.layerGroups.size() != 16) return std::nullopt;
  return d.layerGroups[static_cast<std::size_t>(g)].adScale;
}
std::optional<double> GroupScaleOf(const JwcDocument& d, int g) {
  return SingleAsDecimal(d.layerGroups[static_cast<std::size_t>(g)].scale);
}
std::optional<double> GroupScaleOf(const JwkDocument&, int) { return std::nullopt; }

ExtentBox BoxOf(const JwwEntities& d) { return {d.extMinX, d.extMinY, d.extMaxX, d.extMaxY}; }
// Without the constraint this template would match a JWW or JWS document exactly and win over the
// overload above, which needs a conversion to the base class JwwEntities.
template <class Older>
ExtentBox BoxOf(const Older& d) requires(!std::is_base_of_v<JwwEntities, Older>) {
  return {SingleAsDecimal(d.extMinX), SingleAsDecimal(d.extMinY), SingleAsDecimal(d.extMaxX),
          SingleAsDecimal(d.extMaxY)};
}

// These overloads give the four move functions, and below them the four undo functions, one name
// each, so that a single generic lambda in std::visit can call the right one.
void MoveOf(JwwDocument& d, const LayerMove& move, MoveRecord* record) { MoveJwwLayers(d, move, record); }
void MoveOf(JwsDocument& d, const LayerMove& move, MoveRecord* record) { MoveJwsLayers(d, move, record); }
void MoveOf(JwcDocument& d, const LayerMove& move, MoveRecord* record) { MoveJwcLayers(d, move, record); }
void MoveOf(JwkDocument& d, const LayerMove& move, MoveRecord* record) { MoveJwkLayers(d, move, record); }

void UndoOf(JwwDocument& d, const MoveRecord& record) { UndoJwwMove(d, record); }
void UndoOf(JwsDocument& d, const MoveRecord& record) { UndoJwsMove(d, record); }
void UndoOf(JwcDocument& d, const MoveRecord& record) { UndoJwcMove(d, record); }
void UndoOf(JwkDocument& d, const MoveRecord& record) { UndoJwkMove(d, record); }

// The newer formats are written in the version read, with UTF-16 strings when
// the file had any.
template <class Doc>
bool WriteOf(Doc& d, const std::string& path) requires std::is_base_of_v<JwwEntities, Doc> {
  // Has to precede WriteFile, which works with the options set here. Both cases set them, so
  // nothing is left over from an earlier write.
  d.SetWriteOptions(d.readUtf16Strings ? kOutUtf16 : 0);
  return d.WriteFile(path, d.fileHeader.jwVer);
}
template <class Older>
bool WriteOf(Older& d, const std::string& path) requires(!std::is_base_of_v<JwwEntities, Older>) {
  return d.WriteFile(path);
}

// Builds the chosen class in place inside the variant, so no document is copied or moved on its
// way into doc_. The last format leaves the switch by break, which gives every path a return
// without a default label that would hide a newly added format from compiler warnings.
AnyDocument EmptyDocument(DocFormat format) {
  switch (format) {
    case DocFormat::kJww:
      return AnyDocument(std::in_place_type<JwwDocument>);
    case DocFormat::kJws:
      return AnyDocument(std::in_place_type<JwsDocument>);
    case DocFormat::kJwc:
      return AnyDocument(std::in_place_type<JwcDocument>);
    case DocFormat::kJwk:
      break;
  }
  return AnyDocument(std::in_place_type<JwkDocument>);
}

}  // namespace

// Saturating, so that a sum too large for 64 bits stays at the maximum instead of wrapping round
// to a small number.
LayerSums& LayerSums::operator+=(const LayerSums& other) {
  elements = SaturatingAdd(elements, other.elements);
  blockElements = SaturatingAdd(blockElements, other.blockElements);
  return *this;
}

// The comparison is exact: ".JWW" or "jww" gives none, so callers convert to lower case and keep
// the dot.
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
  if (auto* jww = std::get_if<JwwDocument>(&doc_)) {
    jww->unpackBoundImages = false;
    jww->readImageSection = true;
  }
}

Document::~Document() {
  // The images are deleted while doc_ is still alive, as it does the deleting. The flag is set
  // only by KeepBoundImages and UseWorkFolder within this class, so a document that read just the
  // names deletes nothing.
  if (auto* jww = std::get_if<JwwDocument>(&doc_); jww != nullptr && jww->unpackBoundImages) {
    jww->DeletePackedBoundImages();
    jww->DeleteUnpackedBoundImages();
  }
  // Only a folder made by KeepBoundImages is removed; one given to UseWorkFolder is not recorded
  // here and stays.
  if (ownFolder_.empty()) return;
  // With an error code, a folder that cannot be removed raises no filesystem_error, which would
  // end the program if it left a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(ownFolder_, ignored);
}

FileCheck Document::CheckFile(const std::string& path) const {
  // A static function of the class, so only the type of the variant's content matters and the
  // check works before anything has been read.
  return std::visit([&path](const auto& d) { return std::decay_t<decltype(d)>::CheckFile(path); }, doc_);
}

bool Document::KeepBoundImages() {
  auto* jww = std::get_if<JwwDocument>(&doc_);
  // Other formats have nothing to set up, and a second call keeps the folder already made; both
  // count as success.
  if (jww == nullptr || !ownFolder_.empty()) return true;
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "renvola-cli-XXXXXX").string();
  // mkdtemp replaces the six X's in pattern itself, so afterwards the string holds the real folder
  // name. When the temporary directory is unknown, the test stops at ec and no folder is made.
  if (ec || mkdtemp(pattern.data()) == nullptr) return false;
  // Set only after the folder exists, so the destructor cannot remove one that was not made here.
  ownFolder_ = pattern;
  jww->boundImageFolder = ownFolder_ + "/";
  jww->unpackBoundImages = true;
  return true;
}

void Document::UseWorkFolder(const std::string& folder) {
  if (auto* jww = std::get_if<JwwDocument>(&doc_)) {
    jww->boundImageFolder = folder;
    jww->unpackBoundImages = true;
    jww->readImageSection = true;
  } else if (auto* jws = std::get_if<JwsDocument>(&doc_)) {
    // A symbol gets the folder too, but with unpacking and the reading of its image section turned
    // off.
    jws->boundImageFolder = folder;
    jws->unpackBoundImages = false;
    jws->readImageSection = false;
  }
}

bool Document::ReadFile(const std::string& path) {
  // The index describes the entities about to be replaced, so it goes first, even if the read then
  // fails.
  index_.reset();
  return std::visit([&path](auto& d) { return d.ReadFile(path); }, doc_);
}

void Document::IndexEntities(const DisplayAttributes& att) {
  // Frees the old index before the new one is built, and leaves null for the formats skipped
  // below.
  index_.reset();
  std::visit(
      [&](const auto& d) {
        using Doc = std::decay_t<decltype(d)>;
        // if constexpr, because the branch must not be compiled for the older classes, which the
        // index is not built from.
        if constexpr (std::is_same_v<Doc, JwwDocument> || std::is_same_v<Doc, JwsDocument>)
          index_ = std::make_unique<EntityIndex>(d, DrawingArrays(d), att);
      },
      doc_);
}

const ReadStop& Document::ReadStopped() const {
  // The return type is spelled out because a deduced one would be a copy, leaving the caller with
  // a reference to a dead temporary.
  return std::visit([](const auto& d) -> const ReadStop& { return d.readStop; }, doc_);
}

std::optional<int> Document::Version() const {
  if (const auto* jww = std::get_if<JwwDocument>(&doc_)) return jww->fileHeader.jwVer;
  if (const auto* jws = std::get_if<JwsDocument>(&doc_)) return jws->fileHeader.jwVer;
  return std::nullopt;
}

DocumentCounts Document::Counts() const {
  return std::visit([](const auto& d) { return CountsOf(d); }, doc_);
}

std::u16string Document::GroupName(int group) const {
  return std::visit([=](const auto& d) { return GroupNameOf(d, group); }, doc_);
}

std::u16string Document::LayerName(int group, int layer) const {
  // Group 2, layer 3 is entry 2 * 16 + 3 = 35. A layer of 16 would land on the first layer of the
  // next group, so layer must be 0 to 15.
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
        // BoxOf reads the box from the document's own fields, so it has to follow the computation;
        // this is also why Extents is not const.
        ComputeExtents(d);
        return BoxOf(d);
      },
      doc_);
}

std::vector<std::u16string> Document::BoundImageNames() const {
  std::vector<std::u16string> names;
  if (const auto* jww = std::get_if<JwwDocument>(&doc_)) {
    // Held keeps the loop inside the vector when the stored count is larger, and gives no names
    // for a negative one.
    const std::size_t n = Held(jww->boundImagesN, jww->boundImages);
    for (std::size_t i = 0; i < n; ++i) names.push_back(jww->boundImages[i].Fname);
  }
  return names;
}

void Document::MoveLayers(const LayerMove& move, const MoveOptions& options, MoveRecord* record) {
  std::visit([=](auto& d) { MoveOf(d, move, record); }, doc_);
  // Runs after the entities have moved and adds to the same record, which is why the record is
  // compacted only once both steps are done.
  CarryGroupExtras(doc_, move, options, record);
  if (record != nullptr) record->changed.Compact();
}

void Document::UndoMove(const MoveRecord& record) {
  // The extras were carried last, so they are taken back first; the entities' own undo then finds
  // the document as MoveOf left it.
  UndoGroupExtras(doc_, record);
  std::visit([&record](auto& d) { UndoOf(d, record); }, doc_);
}

bool Document::WriteFile(const std::string& path) {
  return std::visit([&path](auto& d) { return WriteOf(d, path); }, doc_);
}

}  // namespace renvola
