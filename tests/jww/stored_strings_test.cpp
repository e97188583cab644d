// Strings are written back as the file stored them: those that their text
// encodes to again need nothing kept; those it does not are kept and copied.
#include "jww/stored_strings.h"

#include <gtest/gtest.h>

#include "common/byte_builder.h"
#include "common/test_names.h"

namespace renvola {
namespace {

using testing_support::ByteBuilder;

struct StoredCase {
  const char* name;
  Bytes stored;         // one archive string as a file holds it
  bool clean;           // read without control characters
  std::u16string text;  // what the reader gives
  bool kept;            // the encoded text would not give the bytes back
};

Bytes Sjis(std::initializer_list<std::uint8_t> content) {
  Bytes b{static_cast<std::uint8_t>(content.size())};
  b.insert(b.end(), content);
  return b;
}

class StoredStringCase : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredStringCase, ReadThenWrittenGivesTheStoredBytes) {
  const StoredCase& c = GetParam();
  ByteReader in(c.stored);
  StoredStrings strings;
  bool utf16 = false;
  std::u16string text;
  ASSERT_TRUE(strings.read(in, text, utf16, c.clean));
  EXPECT_EQ(text, c.text);
  EXPECT_EQ(strings.keptCount(), c.kept ? 1u : 0u);

  ByteWriter out;
  StoredStrings::Writer writer(strings, utf16);
  ASSERT_TRUE(writer.write(out, text, c.clean));
  EXPECT_EQ(out.bytes(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, StoredStringCase,
    ::testing::Values(StoredCase{"ascii", Sjis({'A', '-', '1'}), true, u"A-1", false},
                      StoredCase{"empty", Sjis({}), true, u"", false},
                      StoredCase{"kana", Sjis({0x83, 0x41}), true, u"ア", false},
                      // ≒ has two codes: 0x81E0 (JIS row 2) and 0x8790 (NEC row 13); the encoder gives the first.
                      StoredCase{"nec_row_13", Sjis({0x87, 0x90}), true, u"≒", true},
                      StoredCase{"bytes_after_nul", Sjis({'a', 0, 'x'}), true, u"a", true},
                      StoredCase{"control_characters", Sjis({'a', '\r', '\n', 'b'}), true, u"ab", true},
                      StoredCase{"memo_keeps_line_breaks", Sjis({'a', '\r', '\n', 'b'}), false, u"a\r\nb", true},
                      StoredCase{"long_length_field_for_a_short_string", Bytes{0xFF, 2, 0, 'a', 'b'}, true, u"ab",
                                 true},
                      StoredCase{"utf16", Bytes{0xFF, 0xFE, 0xFF, 1, 0xA2, 0x30}, true, u"\u30A2", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoredStrings, ChangedTextIsEncodedAndLaterStringsKeepTheirPlaces) {
  ByteBuilder b;
  b.raw(Sjis({0x87, 0x90})).raw(Sjis({'x'})).raw(Sjis({0x87, 0x90}));
  ByteReader in(b.bytes());
  StoredStrings strings;
  bool utf16 = false;
  std::u16string a, x, c;
  ASSERT_TRUE(strings.read(in, a, utf16, true) && strings.read(in, x, utf16, true) && strings.read(in, c, utf16, true));

  // The first string was renamed, the second is not written: the third keeps its own bytes.
  ByteWriter out;
  StoredStrings::Writer writer(strings, false);
  ASSERT_TRUE(writer.write(out, u"≒≒", true));
  writer.skip();
  ASSERT_TRUE(writer.write(out, c, true));
  EXPECT_EQ(out.bytes(), (Bytes{4, 0x81, 0xE0, 0x81, 0xE0, 2, 0x87, 0x90}));
}

}  // namespace
}  // namespace renvola
