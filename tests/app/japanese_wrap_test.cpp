/*
 * Checks how WrapJapanese breaks a message into lines of a limited number of columns. A table of
 * named cases compares whole results, break by break, and a sweep over many widths checks only
 * that no line grows too wide. In the expected texts a full-width character takes two columns and
 * a half-width one takes one.
 */
#include "app/core/japanese_wrap.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/sjis.h"

namespace renvola {
namespace {

struct WrapCase {
  const char* name;
  std::u16string text;
  int columns;
  std::u16string expected;
};
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksWhereJapaneseDoes) {
  const WrapCase& c = GetParam();
  const std::u16string wrapped = WrapJapanese(c.text, c.columns);
  EXPECT_EQ(StrToUtf8Bytes(wrapped), StrToUtf8Bytes(c.expected));
}

// In "ああああっ」あ" at 10 columns five characters fit, but the next line may start neither with 」 nor
// with っ, so the break moves back to after the third あ. In "ファイル 14,988 バイト目" at 16 the number
// ends at column 15 and the blank after it becomes the break.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTest,
    ::testing::Values(WrapCase{"FitsAsItIs", u"保存しました。", 40, u"保存しました。"},
                      // The word 一致 stays whole: the line ends where the kana before it end.
                      WrapCase{"KanaBeforeANewWord", u"開いたファイル名と一致しません。", 20,
                               u"開いたファイル名と\n一致しません。"},
                      WrapCase{"AfterThePunctuation", u"移動した内容は保存されていません。破棄してよろしいですか？", 36,
                               u"移動した内容は保存されていません。\n破棄してよろしいですか？"},
                      WrapCase{"NeverBeforeSmallKanaOrClosing", u"ああああっ」あ", 10, u"あああ\nあっ」あ"},
                      WrapCase{"NeverAfterAnOpeningBracket", u"ああああ（あ）", 10, u"ああああ\n（あ）"},
                      WrapCase{"ABlankIsReplaced", u"ファイル 14,988 バイト目", 16, u"ファイル 14,988\nバイト目"},
                      WrapCase{"ANumberStaysWhole", u"ああああ14,988", 12, u"ああああ\n14,988"},
                      WrapCase{"APathTooLongIsCut", u"/home/a/plan.jww", 8, u"/home/a/\nplan.jww"},
                      WrapCase{"OwnBreaksStay", u"ファイルが見つかりません。\n/home/a/plan.jww", 40,
                               u"ファイルが見つかりません。\n/home/a/plan.jww"},
                      // The blank after the number would leave the line nearly empty; the bracket starts a phrase.
                      WrapCase{"NoHalfEmptyLine", u"5,000 バイト目（ヘッダー：図面メモ）で止まりました。", 30,
                               u"5,000 バイト目\n（ヘッダー：図面メモ）で\n止まりました。"},
                      WrapCase{"KanjiOnlyBreaksAnywhere", u"描画描画描画", 8, u"描画描画\n描画"}));

TEST(WrapTest, NoLineIsWiderThanAsked) {
  const std::u16string text =
      u"メモリオーバー又はファイルが欠損しています。途中までのデータを開きます。\n14,988 "
      u"バイト目（ヘッダー：レイヤグループ 9）で読み込みが止まりました。";
  // The sweep starts at 2 because a full-width character needs two columns and could not fit a
  // narrower line.
  for (int columns = 2; columns <= 60; ++columns) {
    const std::u16string wrapped = WrapJapanese(text, columns);
    int width = 0;
    for (const char16_t c : wrapped) {
      width = c == u'\n' ? 0 : width + CharacterColumns(c);
      ASSERT_LE(width, columns) << columns;
    }
  }
}

}  // namespace
}  // namespace renvola
