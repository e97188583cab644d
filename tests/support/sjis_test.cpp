#include "support/sjis.h"

#include <gtest/gtest.h>
#include <unicode/ucnv.h>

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

TEST(Sjis, AnsiFieldNeverSplitsTwoByteCharacter) {
  std::uint8_t buf[4];
  StrToAnsiField(u"Aあい", 4, buf);
  EXPECT_EQ(Bytes(buf, buf + 4), (Bytes{0x41, 0x82, 0xA0, 0x00}));
  StrToAnsiFieldSp(u"Aあい", 4, buf);
  EXPECT_EQ(Bytes(buf, buf + 4), (Bytes{0x41, 0x82, 0xA0, 0x20}));
  StrToAnsiFieldSp(u"", 4, buf);
  EXPECT_EQ(Bytes(buf, buf + 4), (Bytes{0x20, 0x20, 0x20, 0x20}));
}

TEST(Sjis, StripCtrl) {
  EXPECT_EQ(StripCtrl(u"a\tb\x1f"), u"ab");
}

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
