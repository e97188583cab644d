// Test-side walk over the bytes of a JWW drawing or JWS symbol, written from
// the byte layouts and independent of the program's reader: where every
// entity attribute's layer and group fields lie, and where the layer and
// group names lie. From it a test works out, byte for byte, what a move must
// change in a file and nothing else.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

struct ByteSpan {
  std::size_t at = 0, size = 0;
};

struct JwwFileLayout {
  int version = 0;
  bool utf16 = false;                    // some string in the UTF-16 form
  std::vector<std::size_t> layerFields;  // offset of each attribute's nLayer; nGLayer follows it
  std::vector<ByteSpan> layerNames;      // 256 of a drawing (group × 16 + layer), none in a symbol
  std::vector<ByteSpan> groupNames;      // 16 of a drawing
  std::size_t end = 0;                   // where the walk ended: the file's size for a whole file
};

class JwwWalker {
 public:
  explicit JwwWalker(const std::vector<std::uint8_t>& file) : f_(file) {}

  JwwFileLayout walk() {
    const bool symbol = f_.size() >= 7 && std::memcmp(f_.data(), "JwsData", 7) == 0;
    if (symbol) {
      skip(7 + 193);
      l_.version = static_cast<int>(u32());
      skip(16 + 16 * 8 + 6 * 4 + 10 * 8);
    } else {
      skip(8);
      l_.version = static_cast<int>(u32());
      header();
    }
    entityList(count());
    const std::uint32_t defs = count();
    for (std::uint32_t i = 0; i < defs; ++i) {
      tag();
      attribute();
      skip(8);
      const std::uint32_t dtime = u32at(pos_);
      skip(4 + ((dtime & 0x80000000u) ? 8 : 0));
      str();
      const std::uint32_t n = count();
      ++mapIndex_;
      entityList(n);
    }
    if (!symbol && l_.version >= 700) {
      const std::uint32_t images = u32();
      for (std::uint32_t i = 0; i < images; ++i) {
        const ByteSpan name = str();
        const std::int32_t size = static_cast<std::int32_t>(u32());
        if (name.size > (l_.utf16 ? 4u : 1u) && size > 0) skip(static_cast<std::size_t>(size));
      }
    }
    l_.end = pos_;
    return l_;
  }

 private:
  void need(std::size_t n) const {
    if (n > f_.size() - pos_) throw std::runtime_error("file ends at " + std::to_string(pos_));
  }
  void skip(std::size_t n) {
    need(n);
    pos_ += n;
  }
  std::uint32_t u32at(std::size_t p) const {
    return f_[p] | f_[p + 1] << 8 | f_[p + 2] << 16 | std::uint32_t{f_[p + 3]} << 24;
  }
  std::uint16_t u16() {
    need(2);
    const std::uint16_t v = static_cast<std::uint16_t>(f_[pos_] | f_[pos_ + 1] << 8);
    pos_ += 2;
    return v;
  }
  std::uint32_t u32() {
    need(4);
    const std::uint32_t v = u32at(pos_);
    pos_ += 4;
    return v;
  }
  std::uint32_t count() {
    const std::uint16_t n = u16();
    return n == 0xFFFF ? u32() : n;
  }

  // An archive string: its whole span, length field included.
  ByteSpan str() {
    const std::size_t at = pos_;
    need(1);
    std::size_t n = f_[pos_++];
    bool utf16 = false;
    if (n == 255) {
      n = u16();
      if (n == 0xFFFE) {
        utf16 = l_.utf16 = true;
        need(1);
        n = f_[pos_++];
        if (n == 255) n = u16();
      }
    }
    skip(utf16 ? 2 * n : n);
    return {at, pos_ - at};
  }

  std::size_t attrSize() const { return l_.version >= 351 ? 15 : 13; }
  // lGroup (4), nPenStyle (1), nPenColor (2), nPenWidth (2, from 351), nLayer, nGLayer, sFlg.
  void attribute() {
    need(attrSize());
    l_.layerFields.push_back(pos_ + (l_.version >= 351 ? 9 : 7));
    skip(attrSize());
  }
  std::uint8_t penStyleAhead() const { return f_[pos_ + 4]; }
  std::uint16_t penColorAhead() const { return static_cast<std::uint16_t>(f_[pos_ + 5] | f_[pos_ + 6] << 8); }

  void header() {
    const int v = l_.version;
    str();  // memo
    skip(8 + 16 * (20 + 16 * 8) + 56 + 20 + 4 + 4 + 24 + 8 + 40);
    for (int i = 0; i < 256; ++i) l_.layerNames.push_back(str());
    for (int g = 0; g < 16; ++g) l_.groupNames.push_back(str());
    skip(28 + (v >= 300 ? 16 : 0) + 4 + 48);
    skip(v >= 300 ? 8 * 28 + 56 : 4 * 24);
    skip(88 + 10 * 8 + 10 * 16 + 8 * 16 + 5 * 20 + 4 * 16 + 40 + 4);
    if (v >= 223) skip(60);
    if (v >= 225) skip(32);
    if (v >= 230) skip(8);
    if (v >= 420) {
      skip(257 * 8);
      for (int i = 0; i <= 256; ++i) str(), skip(16);
      skip(33 * 16);
      for (int i = 0; i <= 32; ++i) str(), skip(4 + 80);
    }
    skip(10 * 28 + 24 + 8 + 20 + 48);
  }

  // Returns the kind code of the class the tag names.
  int tag() {
    static const std::map<std::string, int> kinds = {{"CDataSen", 1},   {"CDataEnko", 2},   {"CDataTen", 3},
                                                     {"CDataMoji", 4},  {"CDataSunpou", 5}, {"CDataSolid", 6},
                                                     {"CDataBlock", 7}, {"CDataList", 8}};
    const std::uint16_t w = u16();
    std::uint32_t index = 0;
    if (w == 0xFFFF) {
      u16();  // schema
      const std::uint16_t len = u16();
      need(len);
      const std::string name(reinterpret_cast<const char*>(f_.data() + pos_), len);
      pos_ += len;
      const int kind = kinds.at(name);
      classes_[mapIndex_++] = kind;
      return kind;
    }
    index = w == 0x7FFF ? (u32() & 0x7FFFFFFF) : (w & 0x7FFF);
    return classes_.at(index);
  }

  void line() { attribute(), skip(32); }
  void point() {
    const bool coded = penStyleAhead() == 100;
    attribute(), skip(20 + (coded ? 20 : 0));
  }
  void text() { attribute(), skip(68), str(), str(); }

  void entityList(std::uint32_t n) {
    for (std::uint32_t k = 0; k < n; ++k) {
      switch (tag()) {
        case 1:
          line();
          break;
        case 2:
          attribute(), skip(60);
          break;
        case 3:
          point();
          break;
        case 4:
          text();
          break;
        case 5:
          attribute(), line(), text();
          if (l_.version >= 420) {
            skip(2);
            line(), line();
            for (int i = 0; i < 4; ++i) point();
          }
          break;
        case 6: {
          const bool ownColour = penColorAhead() == 10;
          attribute(), skip(64 + (ownColour ? 4 : 0));
          break;
        }
        case 7:
          attribute(), skip(44);
          break;
        default:
          throw std::runtime_error("unexpected class at " + std::to_string(pos_));
      }
      ++mapIndex_;
    }
  }

  const std::vector<std::uint8_t>& f_;
  std::size_t pos_ = 0;
  std::uint32_t mapIndex_ = 1;
  std::map<std::uint32_t, int> classes_;  // class index -> kind
  JwwFileLayout l_;
};

inline JwwFileLayout WalkJwwFile(const std::vector<std::uint8_t>& file) { return JwwWalker(file).walk(); }

// The bytes a group move (fromLayer and toLayer -1) or a layer move must give:
// the file with every attribute on the source rewritten to the target, the
// source's name empty and the target holding the source's name as stored.
inline std::vector<std::uint8_t> MovedJwwBytes(const std::vector<std::uint8_t>& file, int fromGroup, int fromLayer,
                                               int toGroup, int toLayer) {
  const JwwFileLayout l = WalkJwwFile(file);
  std::vector<std::uint8_t> out = file;
  for (std::size_t at : l.layerFields) {
    const int layer = out[at] | out[at + 1] << 8, group = out[at + 2] | out[at + 3] << 8;
    if (group != fromGroup || (fromLayer >= 0 && layer != fromLayer)) continue;
    if (toLayer >= 0) out[at] = static_cast<std::uint8_t>(toLayer), out[at + 1] = 0;
    out[at + 2] = static_cast<std::uint8_t>(toGroup), out[at + 3] = 0;
  }
  if (l.groupNames.empty()) return out;  // a symbol keeps no names
  const ByteSpan source = fromLayer < 0 ? l.groupNames[fromGroup] : l.layerNames[fromGroup * 16 + fromLayer];
  const ByteSpan target = fromLayer < 0 ? l.groupNames[toGroup] : l.layerNames[toGroup * 16 + toLayer];
  const std::vector<std::uint8_t> name(file.begin() + source.at, file.begin() + source.at + source.size);
  const std::vector<std::uint8_t> empty =
      l.utf16 ? std::vector<std::uint8_t>{0xFF, 0xFE, 0xFF, 0} : std::vector<std::uint8_t>{0};
  // The later span first, so that the earlier one keeps its offset.
  const auto replace = [&out](const ByteSpan& s, const std::vector<std::uint8_t>& with) {
    out.erase(out.begin() + s.at, out.begin() + s.at + s.size);
    out.insert(out.begin() + s.at, with.begin(), with.end());
  };
  if (source.at > target.at) {
    replace(source, empty), replace(target, name);
  } else {
    replace(target, name), replace(source, empty);
  }
  return out;
}

}  // namespace testing_support
