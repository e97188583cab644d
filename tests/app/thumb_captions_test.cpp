/*
 * Checks, by exact string, the captions of groups and layers, the window title, the count status
 * and the questions asked before a move. Group captions have their own table, whose test body
 * calls GroupCaption for each row. The other texts share a second table, whose rows already hold
 * the result of a call beside the text wanted. Test names come from each row's name field, so it
 * must be unique within its table and use only letters, digits and underscores.
 */
#include <gtest/gtest.h>

#include "app/core/move_prompt.h"
#include "app/core/thumbnail_captions.h"
#include "support/sjis.h"

namespace renvola {
namespace {

// The thousands separator comes first, then the decimal one: 1500.25 reads 1,500.250 with
// kJapanese and 1.500,250 with kGerman.
const NumberSeparators kJapanese{u",", u"."};
const NumberSeparators kGerman{u".", u","};

struct GroupCaptionCase {
  const char* name;
  DocFormat format;
  int group;
  double scale;
  std::u16string groupName;
  NumberSeparators separators;
  std::u16string expected;
};

class GroupCaptionTest : public ::testing::TestWithParam<GroupCaptionCase> {};

TEST_P(GroupCaptionTest, Reads) {
  const GroupCaptionCase& c = GetParam();
  EXPECT_EQ(StrToUtf8Bytes(GroupCaption(c.format, c.group, c.scale, c.groupName, c.separators)),
            StrToUtf8Bytes(c.expected));
}

// Group numbers are one hexadecimal digit, so 10 gives [A] and 15 gives [F]. A scale of 0.5 is
// shown by its reciprocal, 2.000/1. The float 0.1f lies slightly above 0.1, and its reciprocal,
// about 9.99999985, still rounds to 10.000.
INSTANTIATE_TEST_SUITE_P(
    Captions, GroupCaptionTest,
    ::testing::Values(
        GroupCaptionCase{"JwwGroupA", DocFormat::kJww, 10, 100, u"平面", kJapanese, u"[A] 1/100.000 平面"},
        GroupCaptionCase{"JwwFullSize", DocFormat::kJww, 0, 1, u"", kJapanese, u"[0] 1/1.000 "},
        GroupCaptionCase{"JwwThousands", DocFormat::kJww, 1, 1500.25, u"配置", kJapanese, u"[1] 1/1,500.250 配置"},
        GroupCaptionCase{"LocaleSeparators", DocFormat::kJww, 1, 1500.25, u"x", kGerman, u"[1] 1/1.500,250 x"},
        GroupCaptionCase{"EnlargedShowsReciprocal", DocFormat::kJwc, 2, 0.5, u"詳細", kJapanese, u"[2] 2.000/1 詳細"},
        GroupCaptionCase{"JwcSingleScale", DocFormat::kJwc, 15, 0.1f, u"", kJapanese, u"[F] 10.000/1 "},
        // A damaged file's zero scale is shown, not divided by.
        GroupCaptionCase{"ZeroScale", DocFormat::kJww, 3, 0, u"n", kJapanese, u"[3] 1/0.000 n"},
        GroupCaptionCase{"JwsEndsAfterNumber", DocFormat::kJws, 12, 100, u"名前", kJapanese, u"[C] "},
        GroupCaptionCase{"JwkEndsAfterNumber", DocFormat::kJwk, 7, 1, u"", kJapanese, u"[7] "}),
    [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
  const char* name;
  // GoogleTest evaluates text while it builds the parameter list, before any test body runs, so a
  // crash in a caption function stops the whole program instead of failing one case.
  std::u16string text, expected;
};

class TextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextTest, Reads) { EXPECT_EQ(StrToUtf8Bytes(GetParam().text), StrToUtf8Bytes(GetParam().expected)); }

// The count 5000000000 is past 4294967295, the largest 32-bit unsigned value, so a narrowed
// parameter would show up here.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextTest,
    ::testing::Values(
        TextCase{"JwwLayer", LayerCaption(DocFormat::kJww, 3, u"壁"), u"(3)  壁"},
        TextCase{"JwcLayer", LayerCaption(DocFormat::kJwc, 12, u"柱"), u"(C)  柱"},
        TextCase{"JwcLayerWithoutName", LayerCaption(DocFormat::kJwc, 0, u""), u"(0)  "},
        TextCase{"JwkLayer", LayerCaption(DocFormat::kJwk, 3, u"壁"), u"(3) "},
        TextCase{"JwsLayer", LayerCaption(DocFormat::kJws, 15, u"壁"), u"(F) "},
        TextCase{"LayerWindowCaption", LayerWindowCaption(u"[A] 1/100.000 平面"),
                 u"Renvola - LayerGroup:[A] 1/100.000 平面"},
        TextCase{"CountStatus", GroupCountStatus(12, 3), u"レイヤグループ内要素数：12 (3)"},
        TextCase{"CountStatusPastThirtyTwoBits", GroupCountStatus(5000000000ull, 0),
                 u"レイヤグループ内要素数：5000000000 (0)"},
        TextCase{"GroupMove", GroupMoveQuestion(3, 12),
                 u"レイヤグループ[3]の図形を\r\nレイヤグループ[C]へ移動します。\r\nよろしいですか？"},
        TextCase{"LayerMove", LayerMoveQuestion(1, 3, 10),
                 u"－　レイヤグループ[1]　－\r\nレイヤ[3]の図形を\r\nレイヤ[A]へ移動します。\r\nよろしいですか？"},
        TextCase{"CrossGroupLayerMove", CrossGroupLayerMoveQuestion(1, 3, 2, 5),
                 u"レイヤ[1]－[3]の図形を\r\nレイヤ[2]－[5]へ移動します。\r\nよろしいですか？"},
        TextCase{"CrossGroupLayerMoveHigh", CrossGroupLayerMoveQuestion(15, 11, 0, 14),
                 u"レイヤ[F]－[B]の図形を\r\nレイヤ[0]－[E]へ移動します。\r\nよろしいですか？"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace renvola
