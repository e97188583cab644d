#include "app/core/jwc_move.h"

#include <gtest/gtest.h>

#include "jwc_fixtures.h"

namespace renvola {
namespace {

using namespace jwc_test;

TJwcData RichDoc() {
  TJwcData d;
  EXPECT_TRUE(d.FileIn(WriteTemp("move.jwc", testing_support::BuildJwc(RichJwc()))));
  return d;
}

// Layer bytes of every element in traversal order, virtual points 1-3 included.
std::vector<int> Lays(const TJwcData& d) {
  std::vector<int> lays;
  for (const auto& e : d.EntLine) lays.push_back(e.lay);
  for (const auto& e : d.EntArc) lays.push_back(e.lay);
  for (const auto& e : d.EntTen) lays.push_back(e.lay);
  for (int i = 1; i <= 3; ++i) lays.push_back(d.EntVten[i].lay);
  for (const auto& e : d.EntMoji) lays.push_back(e.lay);
  return lays;
}

TEST(MoveJwcLayers, GroupMoveRehomesEveryKindAndMovesTheName) {
  TJwcData d = RichDoc();
  //                  lines       arcs              points      vten 1-3          texts
  ASSERT_EQ(Lays(d), (std::vector<int>{0x37, 0x21, 0x37, 0x05, 0xF0, 0x37, 0xFF, 0x12, 0x37, 0x00, 0x37, 0x10}));
  d.EntLgrp[10].name = u"old";
  const TEntJwcLine before = d.EntLine[0];
  MoveJwcLayers(d, 3, -1, 10, -1);
  EXPECT_EQ(Lays(d), (std::vector<int>{0xA7, 0x21, 0xA7, 0x05, 0xF0, 0xA7, 0xFF, 0x12, 0xA7, 0x00, 0xA7, 0x10}));
  EXPECT_EQ(d.EntLgrp[10].name, u"通り芯");
  EXPECT_EQ(d.EntLgrp[3].name, u"");
  EXPECT_EQ(d.EntLay[0x37].name, u"壁");  // a group move leaves layer names
  EXPECT_EQ(d.EntLine[0].x2, before.x2);
  EXPECT_EQ(d.EntLine[0].flg3, before.flg3);
}

TEST(MoveJwcLayers, LayerMoveInsideAGroupAndAcrossGroups) {
  TJwcData d = RichDoc();
  MoveJwcLayers(d, 3, 7, 3, 2);
  EXPECT_EQ(Lays(d), (std::vector<int>{0x32, 0x21, 0x32, 0x05, 0xF0, 0x32, 0xFF, 0x12, 0x32, 0x00, 0x32, 0x10}));
  EXPECT_EQ(d.EntLay[0x32].name, u"壁");
  EXPECT_EQ(d.EntLay[0x37].name, u"");
  EXPECT_EQ(d.EntLgrp[3].name, u"通り芯");

  MoveJwcLayers(d, 1, 0, 4, 0);  // index 16 onto index 64
  EXPECT_EQ(d.EntMoji[1].lay, 0x40);
  EXPECT_EQ(d.EntLay[64].name, u"");  // an empty source name empties the target
}

TEST(MoveJwcLayers, OnlyTheVirtualPointsHeldMove) {
  TJwcData d = RichDoc();
  d.EntVten[0].lay = 0x37;   // slot 0 is no element
  d.EntVten[50].lay = 0x37;  // beyond vtenCount 3
  MoveJwcLayers(d, 3, -1, 10, -1);
  EXPECT_EQ(d.EntVten[0].lay, 0x37);
  EXPECT_EQ(d.EntVten[2].lay, 0xA7);
  EXPECT_EQ(d.EntVten[50].lay, 0x37);

  // A header claiming more than the 100 slots moves slots 1-100 and no further.
  d.Enthd.vtenCount = 150;
  for (auto& v : d.EntVten) v.lay = 0x37;
  MoveJwcLayers(d, 3, -1, 10, -1);
  EXPECT_EQ(d.EntVten[0].lay, 0x37);
  EXPECT_EQ(d.EntVten[100].lay, 0xA7);
}

TEST(MoveJwkLayers, RehomesEveryKind) {
  TJwkData d;
  ASSERT_TRUE(d.FileIn(WriteTemp("move.jwk", testing_support::BuildJwk(TwoTextJwk()))));
  for (auto* lay : {&d.EntLine[0].lay, &d.EntArc[0].lay, &d.EntTen[0].lay, &d.EntMoji[0].lay}) *lay = 0x37;
  MoveJwkLayers(d, 3, -1, 10, -1);
  EXPECT_EQ(d.EntLine[0].lay, 0xA7);
  EXPECT_EQ(d.EntArc[0].lay, 0xA7);
  EXPECT_EQ(d.EntTen[0].lay, 0xA7);
  EXPECT_EQ(d.EntMoji[0].lay, 0xA7);
  EXPECT_EQ(d.EntMoji[1].lay, 0x04);
  MoveJwkLayers(d, 10, 7, 0, 4);
  EXPECT_EQ(d.EntArc[0].lay, 0x04);
}

TEST(GetElementNum, CountsPerGroupAndLayer) {
  const TJwcData d = RichDoc();
  std::uint64_t n[5];
  d.GetElementNum(3, -1, n[0], n[1], n[2], n[3], n[4]);
  EXPECT_EQ(std::vector<std::uint64_t>(n, n + 5), (std::vector<std::uint64_t>{1, 1, 1, 1, 1}));
  d.GetElementNum(-1, -1, n[0], n[1], n[2], n[3], n[4]);
  EXPECT_EQ(std::vector<std::uint64_t>(n, n + 5), (std::vector<std::uint64_t>{2, 3, 2, 3, 2}));
  d.GetElementNum(-1, 0, n[0], n[1], n[2], n[3], n[4]);
  EXPECT_EQ(std::vector<std::uint64_t>(n, n + 5), (std::vector<std::uint64_t>{0, 1, 0, 1, 1}));
  d.GetElementNum(1, 2, n[0], n[1], n[2], n[3], n[4]);
  EXPECT_EQ(std::vector<std::uint64_t>(n, n + 5), (std::vector<std::uint64_t>{0, 0, 0, 1, 0}));

  TJwkData k;
  ASSERT_TRUE(k.FileIn(WriteTemp("count.jwk", testing_support::BuildJwk(TwoTextJwk()))));
  k.GetElementNum(0, -1, n[0], n[1], n[2], n[3], n[4]);
  EXPECT_EQ(std::vector<std::uint64_t>(n, n + 5), (std::vector<std::uint64_t>{1, 1, 1, 0, 2}));
  k.GetElementNum(0, 4, n[0], n[1], n[2], n[3], n[4]);
  EXPECT_EQ(std::vector<std::uint64_t>(n, n + 5), (std::vector<std::uint64_t>{0, 0, 0, 0, 1}));
}

}  // namespace
}  // namespace renvola
