// Names of parameterised test cases: GoogleTest allows only letters, digits
// and underscores, so "plan.jww" is named plan_jww.
#pragma once

#include <cctype>
#include <string>

namespace testing_support {

template <class Text>
std::string TestNameOf(const Text& text) {
  std::string name;
  for (const auto c : text) {
    const bool ascii = static_cast<unsigned>(c) < 128;
    name += ascii && std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(c) : '_';
  }
  return name;
}
inline std::string TestNameOf(const char* text) { return TestNameOf(std::string(text)); }
inline std::string TestNameOf(const char16_t* text) { return TestNameOf(std::u16string(text)); }

// The name generator of a table whose rows carry a `name`.
struct RowName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return TestNameOf(info.param.name);
  }
};

}  // namespace testing_support
