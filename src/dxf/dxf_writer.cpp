#include "dxf/dxf_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace renvola::dxf {

namespace {

constexpr std::size_t kNumberRoom = 48;  // the longest number and its line end

// Every group code a file holds is below 1072; their lines are made once.
const std::array<std::string, 1072>& CodeLines() {
  static const std::array<std::string, 1072> lines = [] {
    std::array<std::string, 1072> l;
    for (std::size_t i = 0; i < l.size(); ++i) l[i] = std::to_string(i) + "\n";
    return l;
  }();
  return lines;
}

}  // namespace

DxfWriter::DxfWriter(ByteWriter& out) : buffer_(new char[kBufferSize + kSlack]), out_(out) {
  pos_ = buffer_.get();
  end_ = pos_ + kBufferSize + kSlack;
}

void DxfWriter::Flush() {
  out_.putRaw(buffer_.get(), static_cast<std::size_t>(pos_ - buffer_.get()));
  pos_ = buffer_.get();
}

void DxfWriter::Code(int code) {
  const std::string& line = CodeLines()[static_cast<std::size_t>(code)];
  std::memcpy(Room(line.size()), line.data(), line.size());
  pos_ += line.size();
}

void DxfWriter::Str(int code, std::string_view value) {
  Code(code);
  if (value.size() + 1 > kSlack) {  // a long text goes on by itself
    Flush();
    out_.putRaw(value.data(), value.size());
    out_.putRaw("\n", 1);
    return;
  }
  char* at = Room(value.size() + 1);
  std::memcpy(at, value.data(), value.size());
  EndLine(at + value.size());
}

void DxfWriter::Int(int code, std::int64_t value) {
  Code(code);
  char* at = Room(kNumberRoom);
  EndLine(std::to_chars(at, at + kNumberRoom, value).ptr);
}

void DxfWriter::Real(int code, double value) {
  Code(code);
  char* const at = Room(kNumberRoom);
  char* end = at;
  if (!std::isfinite(value)) value = 0;  // a damaged record never makes the file unreadable
  const double magnitude = std::abs(value);
  if (magnitude >= 1e9) {
    end = std::to_chars(at, at + kNumberRoom, value, std::chars_format::general, 15).ptr;
  } else {
    // Whole part and billionths as integers: much faster than a general
    // conversion, which matters for the hundreds of millions of numbers of a
    // big drawing.
    auto whole = static_cast<std::uint64_t>(magnitude);
    auto billionths = static_cast<std::uint64_t>((magnitude - static_cast<double>(whole)) * 1e9 + 0.5);
    if (billionths >= 1000000000) ++whole, billionths = 0;
    if (value < 0 && (whole != 0 || billionths != 0)) *end++ = '-';
    end = std::to_chars(end, at + kNumberRoom, whole).ptr;
    if (billionths != 0) {
      int used = 9;
      while (billionths % 10 == 0) billionths /= 10, --used;
      *end++ = '.';
      for (int i = used - 1; i >= 0; --i, billionths /= 10) end[i] = static_cast<char>('0' + billionths % 10);
      end += used;
    }
  }
  EndLine(end);
}

void DxfWriter::Hex(int code, Handle value) {
  Code(code);
  char* at = Room(kNumberRoom);
  char* end = std::to_chars(at, at + kNumberRoom, value, 16).ptr;
  for (char* c = at; c < end; ++c)
    if (*c >= 'a' && *c <= 'f') *c = static_cast<char>(*c - 'a' + 'A');
  EndLine(end);
}

void DxfWriter::Point(int code, double x, double y) {
  Real(code, x);
  Real(code + 10, y);
}

}  // namespace renvola::dxf
