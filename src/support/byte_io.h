// Bounds-checked little-endian reading from a byte buffer and appending to one.
// Every byte of a drawing file passes through ByteReader: a read that would
// pass the end of the buffer fails, reads nothing and leaves the position alone.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

static_assert(std::endian::native == std::endian::little,
              "the file records are copied in one piece and need a little-endian host");

namespace renvola {

class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size), end_(size) {}
  explicit ByteReader(const std::vector<std::uint8_t>& bytes) : ByteReader(bytes.data(), bytes.size()) {}
  // Reads an open file of `size` bytes from its start through a window of
  // about a megabyte that moves on with the position, so that a big drawing
  // is never held whole beside the document read from it. A file that ends
  // early reads as if its bytes ended there.
  ByteReader(std::FILE* source, std::size_t size) : size_(size), source_(source) {}
  ByteReader(const ByteReader&) = delete;
  ByteReader& operator=(const ByteReader&) = delete;

  std::size_t position() const { return pos_; }
  std::size_t size() const { return size_; }
  std::size_t remaining() const { return size_ - pos_; }
  bool atEnd() const { return pos_ >= size_; }

  // Copies sizeof(T) bytes into a trivially copyable value (scalar or packed record).
  template <typename T>
  bool read(T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    return readRaw(&value, sizeof(T));
  }

  bool readRaw(void* out, std::size_t n) {
    if (!have(n)) return false;
    if (n) std::memcpy(out, data_ + (pos_ - base_), n);
    pos_ += n;
    return true;
  }

  // Pointer to the next n bytes, advancing past them; null when fewer remain.
  // With a file source the pointer is good until the next read.
  const std::uint8_t* take(std::size_t n) {
    if (!have(n)) return nullptr;
    const std::uint8_t* p = data_ + (pos_ - base_);
    pos_ += n;
    return p;
  }

  bool skip(std::size_t n) { return take(n) != nullptr; }

  // Moves to an absolute position within the buffer or file.
  bool seek(std::size_t pos) {
    if (pos > size_) return false;
    if (pos < base_ || pos > end_) base_ = end_ = pos;  // outside the window: read there afresh
    pos_ = pos;
    return true;
  }

 private:
  // Whether n bytes from the position are at hand, moving the window on
  // when they are in the file but not yet read.
  bool have(std::size_t n) { return n <= end_ - pos_ || (source_ != nullptr && n <= remaining() && refill(n)); }
  bool refill(std::size_t n);

  const std::uint8_t* data_ = nullptr;
  std::size_t size_;
  std::size_t pos_ = 0;
  // The bytes at hand are those from base_ up to end_ (positions in the
  // file), base_ <= pos_ <= end_; data_ holds the byte at base_.
  std::size_t base_ = 0;
  std::size_t end_ = 0;
  std::FILE* source_ = nullptr;
  std::size_t sourceAt_ = 0;  // where the next read from the source starts
  std::vector<std::uint8_t> window_;
};

// Bytes appended in order. Without a sink they gather in memory (bytes());
// with one, every megabyte gathered is passed on to that open file, so a
// whole drawing is never held twice, and Finish writes the rest.
class ByteWriter {
 public:
  ByteWriter() = default;
  explicit ByteWriter(std::FILE* sink) : sink_(sink) { bytes_.reserve(kFlushSize); }

  template <typename T>
  void put(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    putRaw(&value, sizeof(T));
  }

  void putRaw(const void* data, std::size_t n) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    if (sink_ != nullptr && n >= kFlushSize) {  // a piece this big goes to the file without a copy
      flush();
      if (ok_) ok_ = std::fwrite(p, 1, n, sink_) == n;
      passedOn_ += n;
      return;
    }
    bytes_.insert(bytes_.end(), p, p + n);
    passOn();
  }

  void putBytes(const std::vector<std::uint8_t>& b) {
    bytes_.insert(bytes_.end(), b.begin(), b.end());
    passOn();
  }
  void fill(std::uint8_t value, std::size_t n) {
    bytes_.insert(bytes_.end(), n, value);
    passOn();
  }

  // Bytes appended so far, passed on or not.
  std::size_t size() const { return passedOn_ + bytes_.size(); }
  // The bytes gathered (without a sink: all of them).
  std::vector<std::uint8_t>& bytes() { return bytes_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  // Passes the remaining bytes on to the sink; false when any could not be written.
  bool Finish() {
    if (sink_ != nullptr) flush();
    return ok_;
  }

 private:
  static constexpr std::size_t kFlushSize = std::size_t{1} << 20;

  void passOn() {
    if (sink_ != nullptr && bytes_.size() >= kFlushSize) flush();
  }
  void flush() {
    if (ok_ && !bytes_.empty()) ok_ = std::fwrite(bytes_.data(), 1, bytes_.size(), sink_) == bytes_.size();
    passedOn_ += bytes_.size();
    bytes_.clear();
  }

  std::vector<std::uint8_t> bytes_;
  std::FILE* sink_ = nullptr;
  std::size_t passedOn_ = 0;
  bool ok_ = true;
};

}  // namespace renvola
