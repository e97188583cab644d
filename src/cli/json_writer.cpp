/*
 * Appends JSON text piece by piece to one string. Each value and key first passes through
 * BeforeValue, which decides on the comma from a stack with one flag per open container. Begin and
 * End calls must pair up, since every End pops that stack unchecked.
 */
#include "cli/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "support/sjis.h"

namespace renvola::cli {

std::string JsonQuote(const std::u16string& text) {
  std::string out = "\"";
  std::u16string run;  // characters passed on as UTF-8
  // Ordinary characters are converted as whole runs, so the two halves of a surrogate pair reach
  // the UTF-8 conversion together.
  const auto flush = [&] {
    out += StrToUtf8Bytes(run);
    run.clear();
  };
  for (char16_t c : text) {
    if (c < 0x20 || c == 0x7F) {
      flush();
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
      out += escaped;
    } else if (c == u'"' || c == u'\\') {
      flush();
      out += '\\';
      out += static_cast<char>(c);
    } else {
      run += c;
    }
  }
  flush();
  out += '"';
  return out;
}

// For {"a":1,"b":2}: the key a finds the flag true and clears it, the value 1 follows a key and
// gets no comma, and the key b finds the flag false and writes one.
void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!first_.empty()) {
    if (!first_.back()) out_ += ',';
    first_.back() = false;
  }
}

JsonWriter& JsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  first_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  out_ += '}';
  first_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  first_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  out_ += ']';
  first_.pop_back();
  return *this;
}

// The name is copied unescaped, so it must hold no quote, backslash or control character.
JsonWriter& JsonWriter::Key(std::string_view name) {
  BeforeValue();
  out_ += '"';
  out_ += name;
  out_ += "\":";
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(const std::u16string& text) {
  BeforeValue();
  out_ += JsonQuote(text);
  return *this;
}

JsonWriter& JsonWriter::Int(std::int64_t value) {
  BeforeValue();
  out_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Count(std::uint64_t value) {
  BeforeValue();
  out_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Number(double value) {
  // Decided before BeforeValue, because Null calls it too; calling it twice would add a stray
  // comma after a key.
  if (!std::isfinite(value)) return Null();
  BeforeValue();
  // The shortest form of a double needs at most 24 characters, so to_chars cannot run out of room.
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  out_.append(text, result.ptr);
  return *this;
}

JsonWriter& JsonWriter::Number(const std::optional<double>& value) { return value ? Number(*value) : Null(); }

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
  return *this;
}

}  // namespace renvola::cli
