// The group-code stream of an ASCII DXF file: every value is written as a
// group code line and a value line into a buffer of a megabyte, which goes
// to a ByteWriter that passes it on to the file, so a drawing of any size is
// never held twice.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "support/byte_io.h"

namespace renvola::dxf {

using Handle = std::uint64_t;

class DxfWriter {
 public:
  explicit DxfWriter(ByteWriter& out);
  ~DxfWriter() { Flush(); }
  DxfWriter(const DxfWriter&) = delete;
  DxfWriter& operator=(const DxfWriter&) = delete;

  void Str(int code, std::string_view value);
  void Int(int code, std::int64_t value);
  // Reals are written to the nearest billionth (a nanometre in millimetres):
  // far below anything a drawing can mean, and products such as 37 × 100 come
  // out as 3700, not 3700.0000000000005. Values of a billion and more keep 15
  // significant digits.
  void Real(int code, double value);
  // Handles and handle references are upper-case hexadecimal.
  void Hex(int code, Handle value);
  // A point of the drawing plane: code and code + 10 (z is left at its default 0).
  void Point(int code, double x, double y);
  // Passes what was written on to the ByteWriter.
  void Flush();

  // The next free handle; handles 1 to kFirstFreeHandle - 1 are the fixed
  // objects of the file skeleton.
  Handle NewHandle() { return next_++; }
  Handle HandlesUsed() const { return next_; }

  static constexpr Handle kFirstFreeHandle = 0x100;

 private:
  // Room for n more bytes at pos_; flushes when the buffer is full.
  char* Room(std::size_t n) {
    if (pos_ + n > end_) Flush();
    return pos_;
  }
  void Code(int code);
  void EndLine(char* end) {
    *end = '\n';
    pos_ = end + 1;
  }

  // The buffer goes to the ByteWriter in pieces of about this size, which it
  // passes on to the file without copying them again. Numbers, codes and
  // short texts are formatted straight into it; the slack beyond the size
  // holds the longest of them.
  static constexpr std::size_t kBufferSize = std::size_t{1} << 20;
  static constexpr std::size_t kSlack = 4096;
  std::unique_ptr<char[]> buffer_;
  char* pos_ = nullptr;
  char* end_ = nullptr;
  ByteWriter& out_;
  Handle next_ = kFirstFreeHandle;
};

}  // namespace renvola::dxf
