// The part that JWW drawings (TJwwData) and JWS symbols (TJwsData) share: the
// drawing order, the entities of the seven kinds, the block definitions, the
// flattened block tree and the images bound into the file, with the operations
// on them that do not depend on the file's header.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "jww/jww_records.h"

namespace renvola {

// Bits of FileOutOpt.
inline constexpr int kFileOutUtf16 = 32;          // strings in the UTF-16 form, else Shift-JIS
inline constexpr int kFileOutDropTempMarker = 8;  // image texts: "^@BM%temp%..." loses "%temp%"
inline constexpr int kFileOutImageNameOnly = 1;   // image texts: the picture's path becomes its file name

class TJwwEntities {
 public:
  // Drawing order; its header's n1 holds the number of entries.
  std::vector<TEntJwwNo> EntNo;
  // The seven entity arrays; each count is authoritative.
  std::vector<TEntJwwLine> EntLine;
  std::int32_t EntLineN = 0;
  std::vector<TEntJwwEnko> EntEnko;
  std::int32_t EntEnkoN = 0;
  std::vector<TEntJwwTen> EntTen;
  std::int32_t EntTenN = 0;
  std::vector<TEntJwwMoji> EntMoji;
  std::int32_t EntMojiN = 0;
  std::vector<TEntJwwSunpo> EntSunpo;
  std::int32_t EntSunpoN = 0;
  std::vector<TEntJwwSolid> EntSolid;
  std::int32_t EntSolidN = 0;
  std::vector<TEntJwwBlock> EntBlock;
  std::int32_t EntBlockN = 0;

  std::vector<TEntJwwBlockDef> EntBlockDef;
  std::int32_t EntBlockDefN = 0;
  std::vector<TEntJwwBlockTree> EntBlockTree;  // rebuilt by MakeBlockTree
  std::int32_t EntBlockTreeN = 0;
  std::int32_t EntBlockNum = 0;  // number of placed definitions

  std::string BindImageFolder;  // work folder (UTF-8 path), ending in a path separator
  std::vector<TBindImageType> BindImage;
  std::int32_t BindImageN = 0;
  bool BindImageExp = false;  // the reader stores bound images in the work folder
  bool BindImageExr = false;  // the image section is read and written
  // Unpacking stops at these sizes: a small packed image can stand for an
  // enormous picture and would otherwise fill the disk.
  std::uint64_t BindImageMaxUnpacked = std::uint64_t{256} << 20;  // one image
  std::uint64_t BindImageMaxTotal = std::uint64_t{1} << 30;       // all images of the drawing

  std::int32_t FileOutOpt = 0;  // writer options, see SetFileOutOption
  bool MojiEncode = false;      // some string of the file read was stored in UTF-16

  double myMinWx = 0, myMinWy = 0, myMaxWx = 0, myMaxWy = 0;  // drawing extents

  // Writer options 0 to 63 (the kFileOut bits below); anything else gives 0.
  void SetFileOutOption(int n);

  // Flattens every placed block into EntBlockTree, marks and numbers the placed
  // definitions (ref_flag, ref_no) and sets EntBlockNum. A definition that
  // places itself, directly or through others, is not expanded again below itself.
  void MakeBlockTree();

  // The number a block number is written as: the position of the first
  // definition with that number, 0 when no definition has it. All definitions
  // are written, placed or not, so that symbol and drawing files keep their library.
  std::uint32_t ChangeBlockNo(std::uint32_t n) const;

  // Index of the first definition with the block number, -1 when none has it.
  int FindBlockDef(std::uint32_t n) const;

  // The file of a bound image in the work folder; empty when no work folder is
  // set or the name is not a plain file name (IsPlainImageName).
  std::string BindImagePath(const std::u16string& name) const;

  // Empties the bound-image list.
  void BindImageInit();
  // Unpacks every ".gz" bound image present in the work folder next to it.
  // An image that would unpack to more than BindImageMaxUnpacked bytes, or
  // pass BindImageMaxTotal with the images unpacked before it, is left packed
  // (it draws as its outline; its packed file is still embedded on saving),
  // and so is one whose unpacked name is that of another bound image.
  void BindImageExplode();
  // Deletes the packed files of the bound images from the work folder.
  void BindImageDeleteGzFile();
  // Deletes the unpacked files (the names without ".gz", or the names themselves).
  void BindImageDeleteNonGzFile();

 protected:
  // Empties the entities, definitions, tree and bound images; resets the
  // counts, EntBlockNum, FileOutOpt and MojiEncode. Leaves the work folder,
  // the image switches and the extents alone.
  void InitEntities();
};

// True when a bound image's name from a file can be used as a file inside the
// work folder: not empty, not "." or "..", no path separator of either kind
// and no drive colon.
bool IsPlainImageName(const std::u16string& name);

// A uniform view of one set of the seven entity arrays with their drawing
// order: the drawing's (EntNo, EntLine, ...) or a block definition's (mNo, mLine, ...).
// The reader, the writer and the layer move work on this view, so that one
// implementation serves the drawing and the definitions of both document classes.
template <bool Const>
struct BasicEntityArrays {
  template <class T>
  using Vec = std::conditional_t<Const, const std::vector<T>, std::vector<T>>;
  using Count = std::conditional_t<Const, const std::int32_t, std::int32_t>;

  Vec<TEntJwwNo>& order;
  Count& orderN;  // the header's n1 for the drawing, N for a definition
  Vec<TEntJwwLine>& line;
  Count& lineN;
  Vec<TEntJwwEnko>& enko;
  Count& enkoN;
  Vec<TEntJwwTen>& ten;
  Count& tenN;
  Vec<TEntJwwMoji>& moji;
  Count& mojiN;
  Vec<TEntJwwSunpo>& sunpo;
  Count& sunpoN;
  Vec<TEntJwwSolid>& solid;
  Count& solidN;
  Vec<TEntJwwBlock>& block;
  Count& blockN;

  // Records of one kind that exist: the count, never past the array; 0 for a kind outside 1 to 7.
  std::int32_t countOf(int kind) const {
    switch (kind) {
      case kJwwLine:
        return bounded(lineN, line);
      case kJwwEnko:
        return bounded(enkoN, enko);
      case kJwwTen:
        return bounded(tenN, ten);
      case kJwwMoji:
        return bounded(mojiN, moji);
      case kJwwSunpo:
        return bounded(sunpoN, sunpo);
      case kJwwSolid:
        return bounded(solidN, solid);
      case kJwwBlock:
        return bounded(blockN, block);
      default:
        return 0;
    }
  }

  // True when a drawing-order entry names an existing record.
  bool valid(const TEntJwwNo& e) const { return e.EntNo >= 0 && e.EntNo < countOf(e.EntType); }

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
inline EntityArrays DrawingArrays(TJwwEntities& d, std::int32_t& n1) {
  return {d.EntNo,   n1,         d.EntLine,  d.EntLineN,  d.EntEnko,  d.EntEnkoN,  d.EntTen,   d.EntTenN,
          d.EntMoji, d.EntMojiN, d.EntSunpo, d.EntSunpoN, d.EntSolid, d.EntSolidN, d.EntBlock, d.EntBlockN};
}
inline ConstEntityArrays DrawingArrays(const TJwwEntities& d, const std::int32_t& n1) {
  return {d.EntNo,   n1,         d.EntLine,  d.EntLineN,  d.EntEnko,  d.EntEnkoN,  d.EntTen,   d.EntTenN,
          d.EntMoji, d.EntMojiN, d.EntSunpo, d.EntSunpoN, d.EntSolid, d.EntSolidN, d.EntBlock, d.EntBlockN};
}
// Doc is TJwwData or TJwsData, whose header holds n1.
template <class Doc>
auto DrawingArrays(Doc& d) {
  return DrawingArrays(d, d.Enthd.n1);
}

template <class Def>
auto DefArrays(Def& d) {
  using View = BasicEntityArrays<std::is_const_v<Def>>;
  return View{d.mNo,   d.N,      d.mLine,  d.mLineN,  d.mEnko,  d.mEnkoN,  d.mTen,   d.mTenN,
              d.mMoji, d.mMojiN, d.mSunpo, d.mSunpoN, d.mSolid, d.mSolidN, d.mBlock, d.mBlockN};
}

}  // namespace renvola
