// A small drawing cut at every byte: it opens without a crash, keeps every
// record that was complete before the cut, and reports the damage.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/jww_compare.h"
#include "jww/jww_document.h"
#include "jww_fixtures.h"

namespace renvola {
namespace {

using namespace jww_test;

std::size_t CompleteBefore(const std::vector<std::size_t>& ends, std::size_t cut) {
  return static_cast<std::size_t>(std::count_if(ends.begin(), ends.end(), [cut](std::size_t e) { return e <= cut; }));
}

// The kept records of a set of arrays are those of the complete file, in the same order.
void ExpectPrefixOf(ConstEntityArrays cut, ConstEntityArrays full, std::size_t kept) {
  ASSERT_EQ(cut.orderSize(), kept);
  for (std::size_t i = 0; i < kept; ++i) {
    const JwwOrderEntry& e = cut.order[i];
    ASSERT_EQ(e.kind, full.order[i].kind) << i;
    ASSERT_EQ(e.index, full.order[i].index) << i;
    ASSERT_TRUE(cut.valid(e)) << i;
    const auto at = static_cast<std::size_t>(e.index);
    bool same = true;
    switch (e.kind) {
      case kJwwLine:
        same = testing_support::SameBytes(cut.line[at], full.line[at]);
        break;
      case kJwwArc:
        same = testing_support::SameBytes(cut.enko[at], full.enko[at]);
        break;
      case kJwwPoint:
        same = testing_support::SameBytes(cut.ten[at], full.ten[at]);
        break;
      case kJwwText:
        same = cut.moji[at].str == full.moji[at].str;
        break;
      case kJwwDimension:
        same = cut.sunpo[at].Moji.str == full.sunpo[at].Moji.str;
        break;
      case kJwwSolid:
        same = testing_support::SameBytes(cut.solid[at], full.solid[at]);
        break;
      case kJwwBlockInsert:
        same = testing_support::SameBytes(cut.block[at], full.block[at]);
        break;
    }
    EXPECT_TRUE(same) << "entry " << i;
  }
  // Nothing beyond the order list: every kind's count matches its entries.
  int total =
      cut.lineRecordsN + cut.enkoN + cut.pointRecordsN + cut.textRecordsN + cut.sunpoN + cut.solidN + cut.blockN;
  EXPECT_EQ(static_cast<std::size_t>(total), kept);
}

class CutFileTest : public ::testing::TestWithParam<int> {};

TEST_P(CutFileTest, KeepsWhatWasCompleteAtEveryCut) {
  const EveryKindFile f(GetParam());
  JwwDocument full;
  ASSERT_TRUE(full.ReadData(f.bytes(), "full.jww"));
  const Bytes& all = f.bytes();
  for (std::size_t cut = 0; cut < all.size(); ++cut) {
    SCOPED_TRACE(cut);
    const Bytes part(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(cut));
    JwwDocument d;
    const bool ok = d.ReadData(part, "cut.jww");
    if (cut < f.headerEnd) {
      ASSERT_FALSE(ok);
      ASSERT_TRUE(d.layerGroups.empty());
      ASSERT_TRUE(d.drawOrder.empty());
      continue;
    }
    // Only the image section of version 700 may be cut short without an error.
    ASSERT_EQ(ok, GetParam() >= 700 && cut >= f.imagesStart);
    ExpectPrefixOf(DrawingArrays(std::as_const(d)), DrawingArrays(std::as_const(full)),
                   CompleteBefore(f.entityEnds, cut));
    const std::size_t defs = CompleteBefore(f.defHeadEnds, cut);
    ASSERT_EQ(static_cast<std::size_t>(d.blockDefsN), defs);
    ASSERT_EQ(d.fileHeader.n2, d.blockDefsN);
    for (std::size_t i = 0; i < defs; ++i) {
      EXPECT_EQ(+d.blockDefs[i].nNumber, +full.blockDefs[i].nNumber);
      ExpectPrefixOf(DefArrays(std::as_const(d.blockDefs[i])), DefArrays(std::as_const(full.blockDefs[i])),
                     CompleteBefore(f.defEntityEnds[i], cut));
    }
    // The block tree is built from whatever was read.
    EXPECT_EQ(d.blockTreeN, static_cast<int>(d.blockTree.size()));
    if (HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Versions, CutFileTest, ::testing::Values(350, 700), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace renvola
