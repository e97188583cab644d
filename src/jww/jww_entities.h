// The part that JWW drawings (JwwDocument) and JWS symbols (JwsDocument) share: the
// drawing order, the entities of the seven kinds, the block definitions, the
// flattened block tree and the images bound into the file, with the operations
// on them that do not depend on the file's header.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "jww/jww_records.h"
#include "jww/stored_strings.h"
#include "support/read_stop.h"

namespace renvola {

// Bits of writeOptions.
inline constexpr int kWriteUtf16Strings = 32;   // strings in the UTF-16 form, else Shift-JIS
inline constexpr int kWriteDropTempMarker = 8;  // image texts: "^@BM%temp%..." loses "%temp%"
inline constexpr int kWriteImageNameOnly = 1;   // image texts: the picture's path becomes its file name

using ClassSchemas = std::array<std::optional<std::uint16_t>, 9>;

class JwwEntities {
 public:
  // Drawing order; its header's n1 holds the number of entries.
  std::vector<JwwOrderEntry> drawOrder;
  // The seven entity arrays; each count is authoritative.
  std::vector<JwwLine> lineRecords;
  std::int32_t lineRecordsN = 0;
  std::vector<JwwArc> arcRecords;
  std::int32_t arcRecordsN = 0;
  std::vector<JwwPoint> pointRecords;
  std::int32_t pointRecordsN = 0;
  std::vector<JwwText> textRecords;
  std::int32_t textRecordsN = 0;
  std::vector<JwwDimension> dimensionRecords;
  std::int32_t dimensionRecordsN = 0;
  std::vector<JwwSolid> solidRecords;
  std::int32_t solidRecordsN = 0;
  std::vector<JwwBlockInsert> blockInsertRecords;
  std::int32_t blockInsertRecordsN = 0;

  std::vector<JwwBlockDef> blockDefs;
  std::int32_t blockDefsN = 0;
  std::vector<JwwBlockTreeEntry> blockTree;  // rebuilt by BuildBlockTree
  std::int32_t blockTreeN = 0;
  std::int32_t placedBlockDefs = 0;  // number of placed definitions

  std::string boundImageFolder;  // work folder (UTF-8 path), ending in a path separator
  std::vector<JwwBoundImage> boundImages;
  std::int32_t boundImagesN = 0;
  bool unpackBoundImages = false;  // the reader stores bound images in the work folder
  bool readImageSection = false;   // the image section is read and written
  // Unpacking stops at these sizes: a small packed image can stand for an
  // enormous picture and would otherwise fill the disk.
  std::uint64_t maxUnpackedImageBytes = std::uint64_t{256} << 20;  // one image
  std::uint64_t maxUnpackedImagesTotal = std::uint64_t{1} << 30;   // all images of the drawing

  std::int32_t writeOptions = 0;  // writer options, see SetWriteOptions
  bool readUtf16Strings = false;  // some string of the file read was stored in UTF-16
  StoredStrings storedStrings;    // the strings read that the writer must copy to give them back
  // The schema each class was introduced with in the file read, by kind code
  // (kJwwBlockDef for the definitions); none for a class the file did not use.
  ClassSchemas classSchemas;
  // Where the last read stopped when the file was damaged; section kNone after a complete read.
  ReadStop readStop;

  double extMinX = 0, extMinY = 0, extMaxX = 0, extMaxY = 0;  // drawing extents

  // Writer options 0 to 63 (the kFileOut bits below); anything else gives 0.
  void SetWriteOptions(int n);

  // Flattens every placed block into blockTree, marks and numbers the placed
  // definitions (ref_flag, ref_no) and sets placedBlockDefs. A definition that
  // places itself, directly or through others, is not expanded again below itself.
  void BuildBlockTree();

  // The number an insert's block number is written as: as read when a
  // definition has it, 0 when none has it.
  std::uint32_t WrittenBlockNumber(std::uint32_t n) const;

  // Index of the first definition with the block number, -1 when none has it.
  int FindBlockDefIndex(std::uint32_t n) const;

  // The file of a bound image in the work folder; empty when no work folder is
  // set or the name is not a plain file name (IsPlainImageName).
  std::string BoundImagePath(const std::u16string& name) const;

  // Empties the bound-image list.
  void ClearBoundImages();
  // Unpacks every ".gz" bound image present in the work folder next to it.
  // An image that would unpack to more than maxUnpackedImageBytes bytes, or
  // pass maxUnpackedImagesTotal with the images unpacked before it, is left packed
  // (it draws as its outline; its packed file is still embedded on saving),
  // and so is one whose unpacked name is that of another bound image.
  void UnpackBoundImages();
  // Deletes the packed files of the bound images from the work folder.
  void DeletePackedBoundImages();
  // Deletes the unpacked files (the names without ".gz", or the names themselves).
  void DeleteUnpackedBoundImages();

 protected:
  // Empties the entities, definitions, tree and bound images; resets the
  // counts, placedBlockDefs, writeOptions and readUtf16Strings. Leaves the work folder,
  // the image switches and the extents alone.
  void InitEntities();
};

// True when a bound image's name from a file can be used as a file inside the
// work folder: not empty, not "." or "..", no path separator of either kind
// and no drive colon.
bool IsPlainImageName(const std::u16string& name);

// A uniform view of one set of the seven entity arrays with their drawing
// order: the drawing's (drawOrder, lineRecords, ...) or a block definition's (mNo, mLine, ...).
// The reader, the writer and the layer move work on this view, so that one
// implementation serves the drawing and the definitions of both document classes.
template <bool Const>
struct BasicEntityArrays {
  template <class T>
  using Vec = std::conditional_t<Const, const std::vector<T>, std::vector<T>>;
  using Count = std::conditional_t<Const, const std::int32_t, std::int32_t>;

  Vec<JwwOrderEntry>& order;
  Count& orderN;  // the header's n1 for the drawing, N for a definition
  Vec<JwwLine>& line;
  Count& lineRecordsN;
  Vec<JwwArc>& enko;
  Count& enkoN;
  Vec<JwwPoint>& ten;
  Count& pointRecordsN;
  Vec<JwwText>& moji;
  Count& textRecordsN;
  Vec<JwwDimension>& sunpo;
  Count& sunpoN;
  Vec<JwwSolid>& solid;
  Count& solidN;
  Vec<JwwBlockInsert>& block;
  Count& blockN;

  // Records of one kind that exist: the count, never past the array; 0 for a kind outside 1 to 7.
  std::int32_t countOf(int kind) const {
    switch (kind) {
      case kJwwLine:
        return bounded(lineRecordsN, line);
      case kJwwArc:
        return bounded(enkoN, enko);
      case kJwwPoint:
        return bounded(pointRecordsN, ten);
      case kJwwText:
        return bounded(textRecordsN, moji);
      case kJwwDimension:
        return bounded(sunpoN, sunpo);
      case kJwwSolid:
        return bounded(solidN, solid);
      case kJwwBlockInsert:
        return bounded(blockN, block);
      default:
        return 0;
    }
  }

  // True when a drawing-order entry names an existing record.
  bool valid(const JwwOrderEntry& e) const { return e.index >= 0 && e.index < countOf(e.kind); }

  // Number of drawing-order entries to walk: the stored count, never past the list.
  std::size_t orderSize() const { return static_cast<std::size_t>(bounded(orderN, order)); }

 private:
  template <class V>
  static std::int32_t bounded(std::int32_t n, const V& v) {
    return n <= 0 ? 0 : static_cast<std::int32_t>(std::min(static_cast<std::size_t>(n), v.size()));
  }
};
using EntityArrays = BasicEntityArrays<false>;
using ConstEntityArrays = BasicEntityArrays<true>;

// The drawing's arrays with the order count n1 of its header.
inline EntityArrays DrawingArrays(JwwEntities& d, std::int32_t& n1) {
  return {d.drawOrder,          n1,
          d.lineRecords,        d.lineRecordsN,
          d.arcRecords,         d.arcRecordsN,
          d.pointRecords,       d.pointRecordsN,
          d.textRecords,        d.textRecordsN,
          d.dimensionRecords,   d.dimensionRecordsN,
          d.solidRecords,       d.solidRecordsN,
          d.blockInsertRecords, d.blockInsertRecordsN};
}
inline ConstEntityArrays DrawingArrays(const JwwEntities& d, const std::int32_t& n1) {
  return {d.drawOrder,          n1,
          d.lineRecords,        d.lineRecordsN,
          d.arcRecords,         d.arcRecordsN,
          d.pointRecords,       d.pointRecordsN,
          d.textRecords,        d.textRecordsN,
          d.dimensionRecords,   d.dimensionRecordsN,
          d.solidRecords,       d.solidRecordsN,
          d.blockInsertRecords, d.blockInsertRecordsN};
}
// Doc is JwwDocument or JwsDocument, whose header holds n1.
template <class Doc>
auto DrawingArrays(Doc& d) {
  return DrawingArrays(d, d.fileHeader.n1);
}

template <class Def>
auto DefArrays(Def& d) {
  using View = BasicEntityArrays<std::is_const_v<Def>>;
  return View{d.mNo,   d.N,      d.mLine,  d.mLineN,  d.mEnko,  d.mEnkoN,  d.mTen,   d.mTenN,
              d.mMoji, d.mMojiN, d.mSunpo, d.mSunpoN, d.mSolid, d.mSolidN, d.mBlock, d.mBlockN};
}

}  // namespace renvola
