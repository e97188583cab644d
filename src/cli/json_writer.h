// A small JSON writer for renvola-cli's output: compact, UTF-8, with
// control characters escaped as \uXXXX and numbers that read back exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace renvola::cli {

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // The name of the next member of the open object (ASCII names only).
  JsonWriter& Key(std::string_view name);

  JsonWriter& String(const std::u16string& text);
  JsonWriter& Int(std::int64_t value);
  // An element count, 0 to 2^64 - 1.
  JsonWriter& Count(std::uint64_t value);
  // The shortest text that reads back as the same double; null when not finite.
  JsonWriter& Number(double value);
  JsonWriter& Number(const std::optional<double>& value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();

  const std::string& str() const { return out_; }

 private:
  void BeforeValue();
  std::string out_;
  std::vector<bool> first_;  // per open container: nothing written in it yet
  bool afterKey_ = false;
};

// The text as a JSON string literal, quotes included.
std::string JsonQuote(const std::u16string& text);

}  // namespace renvola::cli
