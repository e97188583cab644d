// Test-side builder of file bytes, written from the byte layouts independently
// of the program's writers, so that reader and writer cannot share a mistake.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace testing_support {

class ByteBuilder {
 public:
  ByteBuilder& u8(std::uint8_t v) { b_.push_back(v); return *this; }
  ByteBuilder& u16(std::uint16_t v) { return u8(v & 0xFF).u8(v >> 8); }
  ByteBuilder& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
  ByteBuilder& i32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
  ByteBuilder& i16(std::int16_t v) { return u16(static_cast<std::uint16_t>(v)); }
  ByteBuilder& f32(float v) { std::uint32_t u; std::memcpy(&u, &v, 4); return u32(u); }
  ByteBuilder& f64(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    return u32(static_cast<std::uint32_t>(u)).u32(static_cast<std::uint32_t>(u >> 32));
  }
  ByteBuilder& raw(const std::vector<std::uint8_t>& v) { b_.insert(b_.end(), v.begin(), v.end()); return *this; }
  // Bytes of a narrow literal as they stand (ASCII, or Shift-JIS written as "\x82\xa0").
  ByteBuilder& raw(const std::string& s) { b_.insert(b_.end(), s.begin(), s.end()); return *this; }
  ByteBuilder& fill(std::uint8_t v, std::size_t n) { b_.insert(b_.end(), n, v); return *this; }

  std::size_t size() const { return b_.size(); }
  const std::vector<std::uint8_t>& bytes() const { return b_; }
  std::vector<std::uint8_t>& bytes() { return b_; }

 private:
  std::vector<std::uint8_t> b_;
};

}  // namespace testing_support
