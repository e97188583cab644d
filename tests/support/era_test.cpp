/*
 * Checks JapaneseEraOf mainly on the two days either side of each era change, where an error of
 * one day shows. Dates outside the known eras give empty era texts but still a Western year.
 */
#include "support/era.h"

#include <gtest/gtest.h>

namespace renvola {
namespace {

struct EraCase {
  const char* name;
  PlainDate date;
  std::u16string eraName;
  std::u16string eraYear;
};

class GetEraTest : public ::testing::TestWithParam<EraCase> {};

TEST_P(GetEraTest, EraOfDate) {
  const EraCase& c = GetParam();
  const EraInfo era = JapaneseEraOf(c.date);
  EXPECT_EQ(era.eraName, c.eraName);
  EXPECT_EQ(era.eraYear, c.eraYear);
}

// The era year counts from 1 in the calendar year the era began: 2024 - 2019 + 1 = 6. The new era
// holds from its first day, so 2019 is Heisei 31 until 30 April and Reiwa 1 from 1 May. The first
// year is written as the digit 1.
INSTANTIATE_TEST_SUITE_P(Era, GetEraTest,
                         ::testing::Values(EraCase{"LastDayOfHeisei", {2019, 4, 30}, u"平成", u"31"},
                                           EraCase{"FirstDayOfReiwa", {2019, 5, 1}, u"令和", u"1"},
                                           EraCase{"Reiwa", {2024, 12, 31}, u"令和", u"6"},
                                           EraCase{"LastDayOfShowa", {1989, 1, 7}, u"昭和", u"64"},
                                           EraCase{"FirstDayOfHeisei", {1989, 1, 8}, u"平成", u"1"},
                                           EraCase{"FirstDayOfShowa", {1926, 12, 25}, u"昭和", u"1"},
                                           EraCase{"LastDayOfTaisho", {1926, 12, 24}, u"大正", u"15"},
                                           EraCase{"FirstDayOfTaisho", {1912, 7, 30}, u"大正", u"1"},
                                           EraCase{"LastDayOfMeiji", {1912, 7, 29}, u"明治", u"45"},
                                           EraCase{"FirstDayOfMeiji", {1868, 10, 23}, u"明治", u"1"},
                                           EraCase{"BeforeMeiji", {1868, 10, 22}, u"", u""},
                                           EraCase{"YearZero", {0, 0, 0}, u"", u""}),
                         [](const auto& info) { return info.param.name; });

// 1700 lies before the first era, yet its Western year is filled in.
TEST(Era, WesternYearIsTheYear) {
  EXPECT_EQ(JapaneseEraOf({2019, 5, 1}).westernYear, u"2019");
  EXPECT_EQ(JapaneseEraOf({1700, 1, 1}).westernYear, u"1700");
}

}  // namespace
}  // namespace renvola
