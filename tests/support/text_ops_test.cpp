/*
 * Checks UTF-16 text helpers for case mapping, searching, slicing, picking words, splitting paths
 * and hex output. Most cases sit in tables, where a row holds the arguments and the expected
 * result and its name becomes part of the test's name, so names must be unique within a table. The
 * tests share no state and can run in any order.
 */
#include "support/text_ops.h"

#include <gtest/gtest.h>

namespace renvola {
namespace {

struct CaseCase {
  const char* name;
  std::u16string text;
  std::u16string upper;
  std::u16string lower;
};

class CaseMappingTest : public ::testing::TestWithParam<CaseCase> {};

TEST_P(CaseMappingTest, MapsWithoutChangingLength) {
  const CaseCase& c = GetParam();
  EXPECT_EQ(UpperText(c.text), c.upper);
  EXPECT_EQ(LowerText(c.text), c.lower);
}

INSTANTIATE_TEST_SUITE_P(
    TextOps, CaseMappingTest,
    ::testing::Values(CaseCase{"Ascii", u"Plan.jww", u"PLAN.JWW", u"plan.jww"},
                      CaseCase{"Latin", u"éÀ", u"ÉÀ", u"éà"}, CaseCase{"Greek", u"αΣ", u"ΑΣ", u"ασ"},
                      CaseCase{"Cyrillic", u"жЯ", u"ЖЯ", u"жя"}, CaseCase{"FullWidth", u"ａＢ", u"ＡＢ", u"ａｂ"},
                      CaseCase{"NoTurkishDottedI", u"iI", u"II", u"ii"},
                      // ß would become SS and ŉ ʼN: such characters stay.
                      CaseCase{"LengthChangingMappingKept", u"ßŉa", u"ßŉA", u"ßŉa"},
                      CaseCase{"SurrogatePair", u"\U00010428\U00010400", u"\U00010400\U00010400",
                               u"\U00010428\U00010428"},
                      CaseCase{"JapaneseUnchanged", u"図面", u"図面", u"図面"},
                      CaseCase{"LoneSurrogate", u"a\xD800", u"A\xD800", u"a\xD800"}),
    [](const auto& info) { return info.param.name; });

// Indexes count from 0, and an empty needle is not found rather than found at 0. A start below 0
// is moved to 0 without shortening the count, so start -2 with count 2 gives "ab". A start at or
// past the end, or a count of 0 or less, gives an empty string.
TEST(TextOps, TextIndexOfAndMid) {
  EXPECT_EQ(TextIndexOf(u"b", u"abcb"), 1);
  EXPECT_EQ(TextIndexOf(u"x", u"abc"), -1);
  EXPECT_EQ(TextIndexOf(u"", u"abc"), -1);
  EXPECT_EQ(TextIndexOf(u"abcd", u"abc"), -1);
  EXPECT_EQ(TextMid(u"abcdef", 2), u"cdef");
  EXPECT_EQ(TextMid(u"abcdef", 2, 3), u"cde");
  EXPECT_EQ(TextMid(u"abcdef", 4, 10), u"ef");
  EXPECT_EQ(TextMid(u"abc", 3), u"");
  EXPECT_EQ(TextMid(u"abc", 9, 1), u"");
  EXPECT_EQ(TextMid(u"abc", -2, 2), u"ab");
  EXPECT_EQ(TextMid(u"abc", 0, 0), u"");
  EXPECT_EQ(TextMid(u"abc", 0, -1), u"");
}

// Words count from 1. A single space separates, so a word can be empty, and a number past the end
// gives the last word: "a " is "a" and an empty word, hence the empty result for 3.
struct WordCase {
  const char* name;
  std::u16string text;
  int n;
  std::u16string expected;
};

class NthWordTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(NthWordTest, Word) { EXPECT_EQ(NthWord(GetParam().text, GetParam().n), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(TextOps, NthWordTest,
                         ::testing::Values(WordCase{"Middle", u"a b c", 2, u"b"},
                                           WordCase{"FewerWordsGiveTheLast", u"a b", 5, u"b"},
                                           WordCase{"NoSpace", u"abc", 1, u"abc"},
                                           WordCase{"TwoSpacesMakeAnEmptyWord", u"a  b", 2, u""},
                                           WordCase{"TrailingSpace", u"a ", 3, u""},
                                           WordCase{"FullWidthSpaceIsNoSeparator", u"a　b", 2, u"a　b"},
                                           WordCase{"Empty", u"", 1, u""}, WordCase{"ZeroN", u"a b", 0, u""}),
                         [](const auto& info) { return info.param.name; });

struct SplitCase {
  const char* name;
  std::u16string path;
  int last;
  std::vector<std::u16string> parts;  // the first last + 1 components
};

class SplitPathTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitPathTest, Components) {
  const SplitCase& c = GetParam();
  PathParts parts;
  // Old contents are planted so that the loop below also proves that slots after the last
  // component are emptied.
  parts.fill(u"stale");
  ASSERT_EQ(SplitPath(c.path, parts), c.last);
  for (std::size_t i = 0; i < kPathParts; ++i) {
    const std::u16string expected = i < c.parts.size() ? c.parts[i] : u"";
    EXPECT_EQ(parts[i], expected) << "component " << i;
  }
}

// Two equal separators in a row act as one, but only as a pair: in a///b the first two merge and
// the third ends an empty component, which makes b number 2.
INSTANTIATE_TEST_SUITE_P(
    TextOps, SplitPathTest,
    ::testing::Values(SplitCase{"WindowsPath", u"C:\\a\\b\\x.jww", 3, {u"C:", u"a", u"b", u"x.jww"}},
                      SplitCase{"LinuxPath", u"/home/u/x.jww", 3, {u"", u"home", u"u", u"x.jww"}},
                      SplitCase{"NetworkPathLeavesFirstEmpty", u"\\\\srv\\share", 2, {u"", u"srv", u"share"}},
                      SplitCase{"DoubledSlashCountsOnce", u"a//b", 1, {u"a", u"b"}},
                      SplitCase{"MixedPairCountsTwice", u"a\\/b", 2, {u"a", u"", u"b"}},
                      SplitCase{"TripleSeparator", u"a///b", 2, {u"a", u"", u"b"}},
                      SplitCase{"TrailingSeparator", u"a/", 1, {u"a", u""}}, SplitCase{"Empty", u"", 0, {u""}}),
    [](const auto& info) { return info.param.name; });

// The path has 101 components: d0 to d9 ten times, then the file name. The first 80 stay in place,
// so slot 79 holds d9; numbers 80 to 99 are dropped and the name, number 100, lands in slot 80.
TEST(TextOps, SplitPathKeepsTheLastComponentInTheLastSlot) {
  std::u16string path;
  for (int i = 0; i < 100; ++i) {
    path += u'd';
    path += static_cast<char16_t>(u'0' + i % 10);
    path += u'/';
  }
  path += u"x.jww";
  PathParts parts;
  EXPECT_EQ(SplitPath(path, parts), 80);
  EXPECT_EQ(parts[0], u"d0");
  EXPECT_EQ(parts[79], u"d9");
  EXPECT_EQ(parts[80], u"x.jww");
}

// The digits spell the UTF-8 bytes, not the UTF-16 units: 図 is the one unit 56F3 but the three
// bytes E5 9B B3.
TEST(TextOps, TextToHex) {
  EXPECT_EQ(TextToHex(u"A/"), u"412F");
  EXPECT_EQ(TextToHex(u"図"), u"E59BB3");
  EXPECT_EQ(TextToHex(u""), u"");
  EXPECT_EQ(TextToHex(std::u16string(u"a\0b", 3)), u"61");  // up to the first zero byte
}

}  // namespace
}  // namespace renvola
