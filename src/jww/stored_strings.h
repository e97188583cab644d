// The strings of one JWW or JWS file as the archive stored them.
//
// The writer encodes a string from its text, in the file's form (Shift-JIS or
// UTF-16) with the shortest length field. For nearly every string that gives
// back the stored bytes. A few strings do not come back so: a character with
// two Shift-JIS codes (the NEC and IBM rows), bytes the converter replaces,
// bytes after a NUL, control characters, a longer length field than needed.
// Those keep their stored bytes here, by their place among the file's strings,
// and the writer writes them back as they were as long as their text is the
// one read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/byte_io.h"
#include "support/sjis.h"

namespace renvola {

class StoredStrings {
 public:
  // Forgets every string (before a file is read).
  void clear();

  // Reads the file's next string into text, through ReadStr; clean drops the
  // characters below U+0020 from the text (every string but the memo). A
  // string whose bytes the writer would not give back from that text is kept.
  bool read(ByteReader& in, std::u16string& text, bool& utf16Strings, bool clean);

  // Strings kept with their stored bytes.
  std::size_t keptCount() const { return kept_.size(); }

  // Writes the strings of one file in the order they were read.
  class Writer {
   public:
    Writer(const StoredStrings& strings, bool utf16) : strings_(strings), utf16_(utf16) {}
    // Writes the next string: its stored bytes when the string in this place
    // was kept and still has this text, else the text encoded (without
    // control characters when clean). False, writing nothing, when the text is
    // too long for the length field.
    bool write(ByteWriter& out, const std::u16string& text, bool clean);
    // Passes over the next string read, which is not written.
    void skip() { ++ordinal_; }

   private:
    const StoredStrings& strings_;
    bool utf16_;
    std::uint32_t ordinal_ = 0;  // place of the next string among the file's strings
    std::size_t next_ = 0;       // first kept string not passed yet
  };

 private:
  struct Kept {
    std::uint32_t ordinal;
    std::u16string text;
    Bytes bytes;
  };
  std::vector<Kept> kept_;  // in reading order
  std::uint32_t read_ = 0;  // strings read
};

}  // namespace renvola
