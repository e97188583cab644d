// Where a reader stopped in a damaged file: the byte and the part of the file.
// The readers keep it beside what they read; the programs put it into words.
#pragma once

#include <cstdint>

namespace renvola {

// The parts of the four formats, in the order the files hold them.
enum class FileSection {
  kNone,              // the file was read completely
  kHeader,            // JWW, JWS: signature to text kinds; JWC, JWK: header blocks to layer flags
  kEntities,          // JWW, JWS: the entity list
  kBlockDefinitions,  // JWW, JWS: the block definitions and their entities
  kBoundImages,       // JWW from version 700: the images bound into the file
  kLines,             // JWC, JWK: the element lists
  kArcs,
  kTexts,
  kStringArea,
  kPoints,
  kNames,  // JWC: the group and layer names at the end
};

// What was being read within the section.
enum class FilePart {
  kNone,
  // JWW header tables and stretches of settings
  kVersion,
  kMemo,
  kLayerGroup,  // number: the group, 0 to 15
  kSettings,
  kLayerNames,
  kGroupNames,
  kPens,
  kLineTypes,
  kExtraPens,
  kExtraLineTypes,
  kTextKinds,
  // JWC and JWK header parts
  kHeaderBlock,  // number: the block, 1 to 4
  kVirtualPoints,
  kGroupScales,
  kLayerFlags,
  // entity records by their class in the archive, and what precedes them
  kClassTag,
  kLine,
  kArc,
  kPoint,
  kText,
  kDimension,
  kSolid,
  kBlockInsert,
  kDefinitionHead,  // a block definition's own fields before its entities
  kImage,
};

// The place: offset is the byte where the read that failed began, or where
// the value found to be broken ends. number is the group or header block
// (see FilePart), the block definition or the bound image (from 1); record
// is the record within its list (from 1), 0 when none is meant.
struct ReadStop {
  FileSection section = FileSection::kNone;
  FilePart part = FilePart::kNone;
  std::uint64_t offset = 0;
  std::uint64_t number = 0;
  std::uint64_t record = 0;

  bool damaged() const { return section != FileSection::kNone; }

  // The end of a read: nothing stays after a complete one; after a failure
  // the place stays, at the reader's position.
  void Settle(bool complete, std::uint64_t position) {
    if (complete) {
      *this = {};
    } else {
      offset = position;
    }
  }
};

}  // namespace renvola
