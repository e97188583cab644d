/*
 * Checks how ParseImageText splits a text that starts with ^@BM into a file name and up to nine
 * comma-separated numbers. Each case pairs a text with a complete expected ImageText, which the
 * test compares field by field. Texts that are not recognised must give a default-constructed
 * ImageText.
 */
#include "support/image_text.h"

#include <gtest/gtest.h>

namespace renvola {
namespace {

struct ImageCase {
  const char* name;
  std::u16string text;
  ImageText expected;
};

ImageText Image(std::u16string file, double w, double h, double drx, double dry, double drr, double dan, int f7,
                int f8, int f9, bool simple) {
  return ImageText{std::move(file), w, h, drx, dry, drr, dan, f7, f8, f9, simple};
}

class ParseImageTextTest : public ::testing::TestWithParam<ImageCase> {};

// Separate checks for each field make a failure name the field that differs.
TEST_P(ParseImageTextTest, Fields) {
  const ImageText got = ParseImageText(GetParam().text);
  const ImageText& want = GetParam().expected;
  EXPECT_EQ(got.fileName, want.fileName);
  EXPECT_EQ(got.width, want.width);
  EXPECT_EQ(got.height, want.height);
  EXPECT_EQ(got.drx, want.drx);
  EXPECT_EQ(got.dry, want.dry);
  EXPECT_EQ(got.drr, want.drr);
  EXPECT_EQ(got.dan, want.dan);
  EXPECT_EQ(got.flag7, want.flag7);
  EXPECT_EQ(got.flag8, want.flag8);
  EXPECT_EQ(got.flag9, want.flag9);
  EXPECT_EQ(got.simpleForm, want.simpleForm);
}

const ImageText kNoImage;

// A missing height takes the width, so "100" gives 100 by 100, but a height that is present and
// unreadable gives 0. A missing drr is 1, and missing flags are -1 until field 7 appears, after
// which the missing ones are 0. The simple form holds for one or two numbers; a third one ends it.
// Numbers may be hexadecimal, as $F for 15, and fields after the ninth are dropped.
INSTANTIATE_TEST_SUITE_P(
    ImageTextCases, ParseImageTextTest,
    ::testing::Values(
        ImageCase{"WidthOnly", u"^@BMa.bmp,100", Image(u"a.bmp", 100, 100, 0, 0, 1, 0, -1, -1, -1, true)},
        ImageCase{"WidthAndHeight", u"^@BMa.bmp,100,50", Image(u"a.bmp", 100, 50, 0, 0, 1, 0, -1, -1, -1, true)},
        ImageCase{"Rotation", u"^@BMa.bmp,100,50,0,0,1,30", Image(u"a.bmp", 100, 50, 0, 0, 1, 30, -1, -1, -1, false)},
        ImageCase{"ThreeFields", u"^@BMa.bmp,1.5,2,0.25", Image(u"a.bmp", 1.5, 2, 0.25, 0, 1, 0, -1, -1, -1, false)},
        ImageCase{"Field7MakesMissingFlagsZero", u"^@BM%temp%b.jpg,1,2,3,4,0.5,6,7",
                  Image(u"%temp%b.jpg", 1, 2, 3, 4, 0.5, 6, 7, 0, 0, false)},
        ImageCase{"EightFields", u"^@BMa.bmp,1,2,3,4,5,6,7,8", Image(u"a.bmp", 1, 2, 3, 4, 5, 6, 7, 8, 0, false)},
        ImageCase{"AfterNinthIgnored", u"^@BMa.bmp,1,2,3,4,5,6,7,8,$F,10,11",
                  Image(u"a.bmp", 1, 2, 3, 4, 5, 6, 7, 8, 15, false)},
        ImageCase{"BadNumbersAreZero", u"^@BMa.bmp,x,y", Image(u"a.bmp", 0, 0, 0, 0, 1, 0, -1, -1, -1, true)},
        ImageCase{"EmptyFileName", u"^@BM,5", Image(u"", 5, 5, 0, 0, 1, 0, -1, -1, -1, true)},
        ImageCase{"NoComma", u"^@BMa.bmp", kNoImage}, ImageCase{"NoMarker", u"a.bmp,100", kNoImage},
        ImageCase{"MarkerNotAtStart", u" ^@BMa.bmp,100", kNoImage}, ImageCase{"Empty", u"", kNoImage}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace renvola
