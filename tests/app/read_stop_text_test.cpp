// The window's line for the place a damaged file broke.
#include <gtest/gtest.h>

#include "app/core/ui_texts.h"

namespace renvola {
namespace {

// The name becomes part of the GoogleTest test name, so it must be unique in the suite and made of
// letters, digits or underscores.
struct PlaceCase {
  const char* name;
  // Filled in the order section, part, offset, number, record: 999, 3, 5 is byte 999, definition
  // 3, record 5.
  ReadStop stop;
  std::u16string line;
};

class ReadStopPlaceText : public ::testing::TestWithParam<PlaceCase> {};

// The whole line is compared, so a changed separator, bracket or full stop fails as well as a
// wrong number.
TEST_P(ReadStopPlaceText, NamesOffsetSectionAndPart) {
  EXPECT_EQ(ui_text::ReadStopPlace(GetParam().stop), GetParam().line);
}

// Offsets are grouped by thousands: 999 stays as it is, 1000 becomes 1,000. Layer group 11 is
// written as the single digit B. A record of 0 leaves out the count of records, as for the head of
// definition 2. The default ReadStop gives an empty line, while offset 0 in the string area still
// gives a full one, so an offset of 0 alone does not mean that nothing broke.
INSTANTIATE_TEST_SUITE_P(
    Places, ReadStopPlaceText,
    ::testing::Values(PlaceCase{"HeaderGroup",
                                {FileSection::kHeader, FilePart::kLayerGroup, 14988, 9, 0},
                                u"14,988 バイト目（ヘッダー：レイヤグループ 9）で読み込みが止まりました。"},
                      PlaceCase{"HeaderGroupAboveNine",
                                {FileSection::kHeader, FilePart::kLayerGroup, 2000, 11, 0},
                                u"2,000 バイト目（ヘッダー：レイヤグループ B）で読み込みが止まりました。"},
                      PlaceCase{"EntityRecord",
                                {FileSection::kEntities, FilePart::kArc, 1234567, 0, 12},
                                u"1,234,567 バイト目（図形データ：12 件目の円弧）で読み込みが止まりました。"},
                      PlaceCase{"DefinitionRecord",
                                {FileSection::kBlockDefinitions, FilePart::kText, 999, 3, 5},
                                u"999 バイト目（ブロック図形定義 3：5 件目の文字）で読み込みが止まりました。"},
                      PlaceCase{"DefinitionHead",
                                {FileSection::kBlockDefinitions, FilePart::kDefinitionHead, 1000, 2, 0},
                                u"1,000 バイト目（ブロック図形定義 2）で読み込みが止まりました。"},
                      PlaceCase{"BoundImage",
                                {FileSection::kBoundImages, FilePart::kImage, 50000, 2, 0},
                                u"50,000 バイト目（同梱画像 2）で読み込みが止まりました。"},
                      PlaceCase{"OlderHeaderBlock",
                                {FileSection::kHeader, FilePart::kHeaderBlock, 400, 2, 0},
                                u"400 バイト目（ヘッダー：ヘッダーブロック 2）で読み込みが止まりました。"},
                      PlaceCase{"StringArea",
                                {FileSection::kStringArea, FilePart::kNone, 0, 0, 0},
                                u"0 バイト目（文字列領域）で読み込みが止まりました。"},
                      PlaceCase{"Complete", {}, u""}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace renvola
