// The one open document of either program, in the class its extension names,
// with what the programs ask of it in format-independent terms: check, read,
// count, name, measure, move and write.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/core/layer_move.h"
#include "jwc/jwc_document.h"
#include "jwc/jwk_document.h"
#include "jww/jws_document.h"
#include "jww/jww_document.h"
#include "render/display_attributes.h"
#include "render/entity_index.h"
#include "support/layer_slots.h"

namespace renvola {

enum class DocFormat { kJww, kJws, kJwc, kJwk };

using AnyDocument = std::variant<JwwDocument, JwsDocument, JwcDocument, JwkDocument>;

// The format of a lower-case extension with its dot (".jww"); none for others.
std::optional<DocFormat> FormatOfExtension(const std::string& extLower);
// "jww", "jws", "jwc", "jwk".
const char* FormatName(DocFormat format);
// "JWW drawing", "JWS symbol", ... for messages.
const char* FormatDescription(DocFormat format);

// The drawing's top-level entities by kind; a kind the format lacks is 0.
// unplacedTexts: of the texts, those without a place in the drawing (the
// settings texts of render/unplaced_texts.h), which are neither drawn nor exported.
struct EntityCounts {
  std::uint64_t lines = 0, arcs = 0, points = 0, temporaryPoints = 0, texts = 0, dimensions = 0, solids = 0,
                blockInserts = 0, blockDefinitions = 0, virtualPoints = 0, unplacedTexts = 0;
};

// Elements of a group or layer: its own, and those placed on it through blocks.
struct LayerSums {
  std::uint64_t elements = 0, blockElements = 0;
  LayerSums& operator+=(const LayerSums& other);
};

// What one walk over the document counts: the kinds, and the sums of every
// layer slot (Sum(group, layer), -1 for any).
struct DocumentCounts {
  EntityCounts kinds;
  LayerSlots<LayerSums, 17> sums;
};

struct ExtentBox {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

class Document {
 public:
  explicit Document(DocFormat format);
  // Deletes the bound images it unpacked, and its private image folder.
  ~Document();
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  DocFormat format() const { return format_; }

  // The format's first look at the file: whether it opens as a regular file,
  // has bytes, and starts with the format's signature and a known version.
  FileCheck CheckFile(const std::string& path) const;
  // Images bound into a JWW file are read into a private work folder, so that
  // WriteFile can bind them again; the folder goes with the document. False when
  // the folder cannot be made. Without it only the images' names are read.
  bool KeepBoundImages();
  // Images bound into a JWW file are read into the given work folder (ending
  // with a separator) of the running program and can be unpacked there for
  // drawing; the document deletes them by name when it goes.
  void UseWorkFolder(const std::string& folder);
  bool ReadFile(const std::string& path);
  // Where the last ReadFile stopped in a damaged file (section kNone when it
  // read the file completely).
  const ReadStop& ReadStopped() const;

  // False when the last ReadFile stopped inside the file's header: the
  // document then holds nothing of the file that a writer could write back.
  bool HeaderRead() const { return ReadStopped().section != FileSection::kHeader; }

  // The version read (JWW and JWS); none for the older formats.
  std::optional<int> Version() const;
  DocumentCounts Counts() const;
  // Names and scales as the format keeps them: "" and none where it has none.
  std::u16string GroupName(int group) const;
  std::u16string LayerName(int group, int layer) const;
  std::optional<double> GroupScale(int group) const;
  // The drawing extents, computed afresh from zero; they are also left in the
  // shared extents (View.ExtMinX ..), and no other shared view value changes.
  ExtentBox Extents();
  // Names of the images bound into a JWW file.
  std::vector<std::u16string> BoundImageNames() const;

  // The move by the format's own rule, then what the options carry along
  // (group moves only); record, when given, receives what the move changed.
  void MoveLayers(const LayerMove& move, const MoveOptions& options = {}, MoveRecord* record = nullptr);
  // Takes back the move of the record, options and all, which is the last one made.
  void UndoMove(const MoveRecord& record);
  // Writes with the format's writer in the version read; no file is left behind on failure.
  bool WriteFile(const std::string& path);

  // Where the entities of a JWW drawing or JWS symbol lie, for redraws of
  // part of it: built by IndexEntities with the display attributes that size
  // its point markers, on every core; null before, after another read and for
  // the older formats, whose drawings are walked whole. A move leaves it right.
  const EntityIndex* Index() const { return index_.get(); }
  void IndexEntities(const DisplayAttributes& att);

  // The document of its class, for the code that works on one format.
  const AnyDocument& data() const { return doc_; }
  AnyDocument& data() { return doc_; }

 private:
  DocFormat format_;
  AnyDocument doc_;
  std::string ownFolder_;  // private folder of bound images, empty when none
  std::unique_ptr<EntityIndex> index_;
};

}  // namespace renvola
