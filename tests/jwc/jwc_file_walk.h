// A walk over the records of a .jwc or .jwk file by the byte layouts alone,
// independent of the program's readers: where every element's layer byte and
// the name fields lie.
#pragma once

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace renvola::jwc_test {

struct LayerBytesOfFile {
  std::vector<std::size_t> layBytes;           // every element's layer byte, in file order
  std::size_t layerNames = 0, groupNames = 0;  // where the name fields begin (drawings only)
};

// The comma-separated fields of header block `index` (0-3), up to its zero byte.
inline std::vector<std::string> BlockFields(const std::vector<std::uint8_t>& file, int index) {
  const char* block = reinterpret_cast<const char*>(file.data()) + index * 200;
  std::stringstream text(std::string(block, strnlen(block, 200)));
  std::vector<std::string> fields;
  for (std::string field; std::getline(text, field, ',');) fields.push_back(field);
  return fields;
}

// A segment address "SSSS:OOOO".
inline long SegmentAddress(const std::string& field) {
  return std::stol(field.substr(0, 4), nullptr, 16) * 16 + std::stol(field.substr(5, 4), nullptr, 16);
}

inline void AddLayBytes(LayerBytesOfFile& walk, std::size_t& at, long count, std::size_t recordSize,
                        std::size_t layAt) {
  for (long i = 0; i < count; ++i, at += recordSize) walk.layBytes.push_back(at + layAt);
}

inline LayerBytesOfFile WalkJwc(const std::vector<std::uint8_t>& file) {
  LayerBytesOfFile walk;
  const auto block2 = BlockFields(file, 1);
  const auto block4 = BlockFields(file, 3);
  const long lines = std::stol(block2[0]), arcs = std::stol(block2[1]), texts = std::stol(block2[2]),
             points = std::stol(block2[3]), virtualPoints = std::stol(block2[4]);
  const bool scalesAsSingles = file[22] == 'f';
  // Virtual points: 101 x, 101 y, then their layer bytes; slot 0 is no element.
  const std::size_t virtualLays = 800 + 101 * 8;
  for (long i = 1; i <= virtualPoints && i <= 100; ++i) walk.layBytes.push_back(virtualLays + i);
  std::size_t at = virtualLays + 101 + 11 * 2 * 4 + (scalesAsSingles ? 64 : 32) + 16 + 256 + 16 + 256 + 16;
  AddLayBytes(walk, at, lines, 22, 18);
  AddLayBytes(walk, at, arcs, 32, 28);
  AddLayBytes(walk, at, texts, 24, 21);
  at += SegmentAddress(block4[1]) - SegmentAddress(block4[0]);
  AddLayBytes(walk, at, points, 12, 8);
  walk.layerNames = at;
  walk.groupNames = at + 256 * 8;
  return walk;
}

inline LayerBytesOfFile WalkJwk(const std::vector<std::uint8_t>& file) {
  LayerBytesOfFile walk;
  const auto block2 = BlockFields(file, 1);
  std::size_t at = 400;
  AddLayBytes(walk, at, std::stol(block2[0]), 22, 18);
  AddLayBytes(walk, at, std::stol(block2[1]), 32, 28);
  AddLayBytes(walk, at, std::stol(block2[2]), 12, 8);
  AddLayBytes(walk, at, std::stol(block2[3]), 24, 21);
  return walk;
}

}  // namespace renvola::jwc_test
