#include "support/sjis.h"

#include <gtest/gtest.h>
#include <unicode/ucnv.h>

#include <algorithm>
#include <iterator>
#include <random>

namespace renvola {
namespace {

TEST(Sjis, DecodesAndEncodesCodePage932) {
  const Bytes a_hiragana = {0x82, 0xA0};
  EXPECT_EQ(AnsiBytesToStr(a_hiragana), u"あ");
  EXPECT_EQ(StrToAnsiBytes(u"あA"), (Bytes{0x82, 0xA0, 0x41}));
  // 0x5C is the backslash in code page 932, 0x815F the full-width one.
  EXPECT_EQ(AnsiBytesToStr(Bytes{0x5C}), u"\\");
  EXPECT_EQ(StrToAnsiBytes(u"＼"), (Bytes{0x81, 0x5F}));
  // NEC and IBM extensions.
  EXPECT_EQ(StrToAnsiBytes(u"①"), (Bytes{0x87, 0x40}));
  EXPECT_EQ(AnsiBytesToStr(Bytes{0xFA, 0x40}), u"ⅰ");
}

TEST(Sjis, TextEndsAtFirstNul) {
  EXPECT_EQ(AnsiBytesToStr(Bytes{0x41, 0x00, 0x42}), u"A");
  EXPECT_EQ(Utf16BytesToStr(Bytes{0x41, 0x00, 0x00, 0x00, 0x42, 0x00}), u"A");
}

TEST(Sjis, UnmappableCharactersBecomeQuestionMarksOneByOne) {
  EXPECT_EQ(StrToAnsiBytes(u"A\u0E01B"), (Bytes{'A', '?', 'B'}));
  EXPECT_EQ(AnsiByteLength(u"A\u0E01B"), 3u);
  EXPECT_EQ(StrToAnsiBytes(u"\U0001F600"), (Bytes{'?'}));
}

TEST(Sjis, InvalidBytesKeepTheirNeighbours) {
  // 0x85 0x40 is an unassigned lead/trail pair, 0xFF is no Shift-JIS byte.
  std::u16string text = AnsiBytesToStr(Bytes{'A', 0xFF, 'B', 0x82, 0xA0});
  ASSERT_GE(text.size(), 3u);
  EXPECT_EQ(text.front(), u'A');
  EXPECT_EQ(text.substr(text.size() - 1), u"あ");
  EXPECT_NE(text.find(u'B'), std::u16string::npos);
  // A lead byte at the very end decodes without losing what came before.
  EXPECT_EQ(AnsiBytesToStr(Bytes{'A', 0x82}).substr(0, 1), u"A");
}

// Every character the code page maps one-to-one survives UTF-16 -> Shift-JIS -> UTF-16.
TEST(Sjis, RoundTripOfEveryTwoByteCharacter) {
  int checked = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!IsSjisLeadByte(static_cast<std::uint8_t>(lead))) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      const Bytes in = {static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(trail)};
      const std::u16string text = AnsiBytesToStr(in);
      if (text.size() != 1 || text[0] == 0xFFFD || text[0] == 0x1A) continue;  // unassigned
      const Bytes out = StrToAnsiBytes(text);
      if (out != in) {
        // Duplicates (NEC-selected IBM extensions) map back to the preferred code; the text survives.
        EXPECT_EQ(AnsiBytesToStr(out), text) << std::hex << lead << ' ' << trail;
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 7000);
}

// The decoding the converter gives, as AnsiBytesToStr gave it before it read
// tables: bytes below 0x80 alone as they stand, anything else through the converter.
std::u16string ConverterDecoding(const Bytes& bytes) {
  const auto nul = std::find(bytes.begin(), bytes.end(), 0);
  const Bytes text(bytes.begin(), nul);
  if (std::all_of(text.begin(), text.end(), [](std::uint8_t b) { return b < 0x80; }))
    return std::u16string(text.begin(), text.end());
  static UConverter* const conv = [] {
    UErrorCode err = U_ZERO_ERROR;
    UConverter* c = ucnv_open("windows-31j", &err);
    ucnv_setSubstChars(c, "?", 1, &err);
    return c;
  }();
  ucnv_reset(conv);
  std::u16string out(text.size() + 1, u'\0');
  UErrorCode err = U_ZERO_ERROR;
  const int32_t n = ucnv_toUChars(conv, reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                                  reinterpret_cast<const char*>(text.data()), static_cast<int32_t>(text.size()), &err);
  out.resize(U_FAILURE(err) ? 0 : static_cast<std::size_t>(n));
  return out;
}

// Every byte and every pair of bytes, alone, after a two-byte character and
// before bytes that could pair with a lead byte left over, decodes as the
// converter decodes it: the NEC and IBM rows, pairs without a character,
// lead bytes before bytes that cannot follow them and at the end, and the
// control characters the converter swaps. Then random texts of such bytes.
TEST(Sjis, DecodesEveryCodeAsTheConverter) {
  const auto expectAlike = [](const Bytes& bytes) {
    ASSERT_EQ(AnsiBytesToStr(bytes), ConverterDecoding(bytes)) << testing::PrintToString(bytes);
  };
  for (int first = 0; first < 0x100; ++first) {
    const auto a = static_cast<std::uint8_t>(first);
    expectAlike({a});
    for (int second = 0; second < 0x100; ++second) {
      const auto b = static_cast<std::uint8_t>(second);
      expectAlike({a, b});
      expectAlike({0x82, 0xA0, a, b});
      for (const std::uint8_t next : {0x40, 0x81, 0xA0, 0xFC}) expectAlike({a, b, next});
    }
  }
  std::mt19937 random(932);
  const std::uint8_t likely[] = {0x00, 0x1A, 0x1C, 0x20, 0x40, 0x41, 0x5C, 0x7E, 0x7F, 0x80, 0x81, 0x82, 0x87, 0x9F,
                                 0xA0, 0xA1, 0xDF, 0xE0, 0xED, 0xEE, 0xEF, 0xF0, 0xF9, 0xFA, 0xFC, 0xFD, 0xFE, 0xFF};
  for (int k = 0; k < 100000; ++k) {
    Bytes bytes(1 + random() % 12);
    for (std::uint8_t& b : bytes)
      b = random() % 2 ? likely[random() % std::size(likely)] : static_cast<std::uint8_t>(random());
    expectAlike(bytes);
  }
  // A text longer than any short-text buffer.
  Bytes longText;
  for (int k = 0; k < 5000; ++k) longText.insert(longText.end(), {0x8A, 0xBF, 0x41, 0xFA, 0x40, 0xFF});
  expectAlike(longText);
}

TEST(Sjis, AnsiFieldNeverSplitsTwoByteCharacter) {
  std::uint8_t buf[4];
  StrToAnsiField(u"Aあい", 4, buf);
  EXPECT_EQ(Bytes(buf, buf + 4), (Bytes{0x41, 0x82, 0xA0, 0x00}));
  StrToAnsiFieldSp(u"Aあい", 4, buf);
  EXPECT_EQ(Bytes(buf, buf + 4), (Bytes{0x41, 0x82, 0xA0, 0x20}));
  StrToAnsiFieldSp(u"", 4, buf);
  EXPECT_EQ(Bytes(buf, buf + 4), (Bytes{0x20, 0x20, 0x20, 0x20}));
}

TEST(Sjis, StripCtrl) { EXPECT_EQ(StripCtrl(u"a\tb\x1f"), u"ab"); }

TEST(Sjis, Utf8AndUtf16Bytes) {
  EXPECT_EQ(StrToUtf8Bytes(u"aあ\U0001F600"), "a\xE3\x81\x82\xF0\x9F\x98\x80");
  EXPECT_EQ(StrToUtf8Bytes(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
  EXPECT_EQ(StrToUtf16Bytes(u"Aあ"), (Bytes{0x41, 0x00, 0x42, 0x30}));
  EXPECT_EQ(Utf8ToStr("a\xE3\x81\x82"), u"aあ");
}

}  // namespace
}  // namespace renvola

namespace renvola {
namespace {

TEST(AnsiBytesRoundTrip, OnlyBytesTheEncoderGivesBack) {
  struct Case {
    Bytes bytes;
    bool back;
  };
  for (const Case& c : {Case{{'A', ' ', '~'}, true}, Case{{0x83, 0x41}, true}, Case{{0xB1, 0xDF}, true},
                        Case{{0x81, 0xE0}, true},      // ≒ in JIS row 2
                        Case{{0x87, 0x90}, false},     // ≒ in NEC row 13
                        Case{{0xED, 0x40}, false},     // NEC's copy of an IBM extension
                        Case{{'a', 0, 'b'}, false},    // the text ends at the NUL
                        Case{{'a', '\t'}, false},      // control characters are dropped
                        Case{{0x83}, false},           // a lead byte without its trail
                        Case{{0x83, 0x20}, false}}) {  // a trail byte no character has
    EXPECT_EQ(AnsiBytesRoundTrip(c.bytes.data(), c.bytes.size()), c.back) << int(c.bytes[0]);
  }
}

}  // namespace
}  // namespace renvola
