/*
 * Checks how settings text becomes a Settings value and back, and which window places count as
 * usable on given screens. The text holds twelve lines for three window places, three option
 * lines, one line for the open path and then named lines. FormatSettings writes it, ParseSettings
 * reads it from a string and LoadSettings from a file; both readers also take a Settings, whose
 * places show in the result when the file is missing. Most expected values therefore differ from
 * those of Designed(), to show where a result came from.
 */
#include "app/core/settings_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "common/jww_temp_folder.h"

namespace renvola {
namespace {

// Sets the two layer windows and leaves main at the defaults of Settings, which the missing-file
// test expects as 50, 50, 480, 480. The layer numbers differ from those in kTwelve, so a place
// kept by mistake shows up.
Settings Designed() {
  Settings s;
  s.layerA = {1, 2, 603, 444};
  s.layerB = {3, 4, 646, 459};
  return s;
}

struct ParseCase {
  const char* name;
  std::string text;
  // Of layerB the test compares left and height, so the cases leave its top and width at 0
  // although kTwelve gives 10 and 11.
  WindowPlace main, layerB;
  int BKCol, LGray, DispF;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseSettingsTest : public ::testing::TestWithParam<ParseCase> {};

// Text that was read counts as coming from a file even when it is empty, so fromFile is expected
// true in every case. Missing lines give 0, not the designed values: the empty text turns
// layerB.left into 0, not 3.
TEST_P(ParseSettingsTest, ReadsFifteenLines) {
  const ParseCase& c = GetParam();
  const Settings s = ParseSettings(c.text, Designed());
  EXPECT_EQ(s.main.left, c.main.left);
  EXPECT_EQ(s.main.top, c.main.top);
  EXPECT_EQ(s.main.width, c.main.width);
  EXPECT_EQ(s.main.height, c.main.height);
  EXPECT_EQ(s.layerB.left, c.layerB.left);
  EXPECT_EQ(s.layerB.height, c.layerB.height);
  EXPECT_EQ(s.BKCol, c.BKCol);
  EXPECT_EQ(s.LGray, c.LGray);
  EXPECT_EQ(s.DispF, c.DispF);
  EXPECT_TRUE(s.fromFile);
}

const std::string kTwelve = "-8\r\n10\r\n700\r\n500\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n";

// A number must fill its line: "12abc", " 5" with its leading space, an empty line and "5x" all
// give 0. With 2 on each of the three option lines, BKCol stays 2 while LGray and DispF become 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseSettingsTest,
    ::testing::Values(
        ParseCase{"crlf_all_lines", kTwelve + "1\r\n1\r\n1\r\nABCD\r\n", {-8, 10, 700, 500}, {9, 0, 0, 12}, 1, 1, 1},
        ParseCase{"lf_only",
                  "-8\n10\n700\n500\n5\n6\n7\n8\n9\n10\n11\n12\n0\n0\n1\n",
                  {-8, 10, 700, 500},
                  {9, 0, 0, 12},
                  0,
                  0,
                  1},
        ParseCase{"background_2_kept_others_become_1",
                  kTwelve + "2\r\n2\r\n2\r\n",
                  {-8, 10, 700, 500},
                  {9, 0, 0, 12},
                  2,
                  1,
                  1},
        ParseCase{"twelve_lines_give_zero_settings", kTwelve, {-8, 10, 700, 500}, {9, 0, 0, 12}, 0, 0, 0},
        ParseCase{"not_entirely_a_number_gives_0", "12abc\r\n 5\r\n\r\n5x\r\n", {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0, 0},
        ParseCase{"empty_file_all_zero", "", {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0, 0},
        ParseCase{"no_line_end_after_last", kTwelve + "1\r\n0\r\n1", {-8, 10, 700, 500}, {9, 0, 0, 12}, 1, 0, 1},
        ParseCase{"line_16_and_more_ignored",
                  kTwelve + "0\r\n0\r\n0\r\n7\r\n1\r\n1\r\n",
                  {-8, 10, 700, 500},
                  {9, 0, 0, 12},
                  0,
                  0,
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadSettings, MissingFileGivesTheDesignedPlacesAndOptionsOff) {
  testing_support::JwwTempFolder dir("settings");
  // Nothing is written into the temporary folder first, so the file does not exist. An existing
  // empty file would give zeros and fromFile true instead.
  const Settings s = LoadSettings(dir.file("renvola.dat"), Designed());
  EXPECT_FALSE(s.fromFile);
  EXPECT_EQ(s.main.left, 50);
  EXPECT_EQ(s.main.top, 50);
  EXPECT_EQ(s.main.width, 480);
  EXPECT_EQ(s.main.height, 480);
  EXPECT_EQ(s.layerA.width, 603);
  EXPECT_EQ(s.BKCol, 0);
  EXPECT_EQ(s.LGray, 0);
  EXPECT_EQ(s.DispF, 0);
}

TEST(FormatSettings, WritesSixteenCrLfLinesThatReadBack) {
  Settings s = Designed();
  s.main = {-8, 0, 1024, 768};
  s.BKCol = 1, s.LGray = 0, s.DispF = 1;
  const std::string text = FormatSettings(s, u"");
  EXPECT_EQ(text,
            "-8\r\n0\r\n1024\r\n768\r\n1\r\n2\r\n603\r\n444\r\n3\r\n4\r\n646\r\n459\r\n1\r\n0\r\n1\r\n\r\n"
            "MoveWithScale=0\r\nMoveWithLayerNames=0\r\nReverseWheel=0\r\n");
  testing_support::JwwTempFolder dir("settings");
  // Binary mode keeps the CR LF ends as they are on every platform. The unnamed stream is
  // destroyed at the end of this statement, which closes the file before LoadSettings opens it.
  std::ofstream(dir.file("renvola.dat"), std::ios::binary) << text;
  // Starts from Settings{} and not Designed(), so the 459 checked below cannot come from the
  // designed places.
  const Settings back = LoadSettings(dir.file("renvola.dat"), Settings{});
  EXPECT_EQ(back.main.left, -8);
  EXPECT_EQ(back.layerB.height, 459);
  EXPECT_EQ(back.BKCol, 1);
  EXPECT_EQ(back.DispF, 1);
}

TEST(FormatSettings, LineSixteenIsTheOpenPathAsHexadecimalUtf8) {
  const std::string text = FormatSettings(Settings{}, u"C:\\図面\\a.jww");
  EXPECT_NE(text.find("\r\n0\r\n0\r\n0\r\n433A5CE59BB3E99DA25C612E6A7777\r\nMoveWithScale="), std::string::npos)
      << text;
}

struct NamedCase {
  const char* name;
  std::string after16;  // the lines after line 16
  bool withScale, withLayerNames;
  bool reverseWheel;
};

void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.name; }

class NamedSettingsTest : public ::testing::TestWithParam<NamedCase> {};

// The settings after line 16 never change what the sixteen lines give.
TEST_P(NamedSettingsTest, FollowTheSixteenLines) {
  const NamedCase& c = GetParam();
  // DispF is 0 here, so a 1 from a named line that strayed into the options would show.
  const Settings s = ParseSettings(kTwelve + "1\r\n1\r\n0\r\nABCD\r\n" + c.after16, Designed());
  EXPECT_EQ(s.groupMove.withScale, c.withScale);
  EXPECT_EQ(s.groupMove.withLayerNames, c.withLayerNames);
  EXPECT_EQ(s.reverseWheel, c.reverseWheel);
  EXPECT_EQ(s.main.left, -8);
  EXPECT_EQ(s.BKCol, 1);
  EXPECT_EQ(s.DispF, 0);
}

// A name must match in full and have a number after the equals sign: MoveWithScaleX=1, a bare
// MoveWithScale and MoveWithScale=x1 all leave the setting off. The order of the names is free,
// and -3 and 7 both mean on.
INSTANTIATE_TEST_SUITE_P(
    Cases, NamedSettingsTest,
    ::testing::Values(
        NamedCase{"none_give_the_defaults", "", false, false, false},
        NamedCase{"all_on", "MoveWithScale=1\r\nMoveWithLayerNames=1\r\nReverseWheel=1\r\n", true, true, true},
        NamedCase{"any_number_but_0_is_on_lf_only", "ReverseWheel=-3\nMoveWithLayerNames=7\n", false, true, true},
        NamedCase{"unknown_and_malformed_passed_over",
                  "Maximized=1\r\nMoveWithScale\r\n=1\r\nMoveWithScaleX=1\r\nMoveWithScale=x1\r\n", false, false,
                  false},
        NamedCase{"the_last_of_a_name_holds", "MoveWithScale=1\r\nMoveWithScale=0\r\n", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A file of the sixteen lines only, as other versions write it, gives the
// defaults; and a file of this version read by the sixteen lines' rules alone
// gives what it gave before the named lines were added.
TEST(NamedSettings, RoundTripBesideTheSixteenLines) {
  Settings s = Designed();
  s.groupMove = {.withScale = true, .withLayerNames = false};
  s.reverseWheel = true;
  const std::string text = FormatSettings(s, u"/a.jww");
  const Settings back = ParseSettings(text, Designed());
  EXPECT_TRUE(back.groupMove.withScale);
  EXPECT_FALSE(back.groupMove.withLayerNames);
  EXPECT_TRUE(back.reverseWheel);
  const std::size_t sixteen = text.find("\r\nMoveWithScale=") + 2;
  const Settings fixedOnly = ParseSettings(text.substr(0, sixteen), Designed());
  EXPECT_FALSE(fixedOnly.groupMove.withScale);
  EXPECT_FALSE(fixedOnly.reverseWheel);
  // Written again with the same path, the first sixteen lines must match byte for byte, although
  // the named settings now differ.
  EXPECT_EQ(FormatSettings(fixedOnly, u"/a.jww").substr(0, sixteen), text.substr(0, sixteen));
}

struct PlaceCase {
  const char* name;
  WindowPlace place;
  bool usable;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class UsablePlaceTest : public ::testing::TestWithParam<PlaceCase> {};

// Two screens side by side: 1920 × 1080 at the origin and 1280 × 1024 to its right.
TEST_P(UsablePlaceTest, NeedsSizeAndAScreen) {
  // The second screen ends at 1024, above the first one's 1080. A window at 2500, 1030 lies inside
  // the rectangle around both screens but on neither, so each screen has to be tested by itself.
  const std::vector<ScreenRect> screens{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  EXPECT_EQ(UsablePlace(GetParam().place, screens), GetParam().usable);
}

// Touching an edge is not enough: a left of 3200 equals 1920 + 1280, and -500 + 500 ends at 0, so
// both are refused. Width and height must reach 100, and 99 fails. In the last case 2147483600 +
// 2000 passes the largest 32-bit int, 2147483647, so the right edge must not be summed in that
// type.
INSTANTIATE_TEST_SUITE_P(Cases, UsablePlaceTest,
                         ::testing::Values(PlaceCase{"on_first_screen", {50, 50, 480, 480}, true},
                                           PlaceCase{"partly_left_of_screen", {-8, -8, 640, 480}, true},
                                           PlaceCase{"on_second_screen", {2500, 500, 400, 400}, true},
                                           PlaceCase{"below_second_screen", {2500, 1030, 400, 400}, false},
                                           PlaceCase{"right_of_all_screens", {3200, 0, 400, 400}, false},
                                           PlaceCase{"left_of_all_screens", {-500, 0, 500, 400}, false},
                                           PlaceCase{"exactly_100_square", {0, 0, 100, 100}, true},
                                           PlaceCase{"too_narrow", {0, 0, 99, 400}, false},
                                           PlaceCase{"zero_size", {0, 0, 0, 0}, false},
                                           PlaceCase{"negative_size", {400, 400, -300, -300}, false},
                                           PlaceCase{"huge_values_do_not_overflow", {2147483600, 0, 2000, 400}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace renvola
