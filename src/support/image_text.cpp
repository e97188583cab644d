/*
 * Splits a picture-placing text into its file name and numbers; without the marker or a comma
 * after the name, the defaults come back, with fileName empty.
 */
#include "support/image_text.h"

#include <vector>

#include "support/numbers.h"

namespace renvola {

ImageText ParseImageText(const std::u16string& text) {
  static constexpr std::u16string_view kMarker = u"^@BM";
  static constexpr std::size_t kMaxFields = 9;
  ImageText image;
  if (!text.starts_with(kMarker)) return image;
  const std::size_t nameEnd = text.find(u',', kMarker.size());
  if (nameEnd == std::u16string::npos) return image;
  image.fileName = text.substr(kMarker.size(), nameEnd - kMarker.size());

  std::vector<std::u16string> fields;
  std::size_t begin = nameEnd + 1;
  // An empty field still counts, so a comma right after the name gives one field; text after a
  // ninth field is dropped.
  while (fields.size() < kMaxFields) {
    const std::size_t end = text.find(u',', begin);
    fields.push_back(text.substr(begin, end == std::u16string::npos ? std::u16string::npos : end - begin));
    if (end == std::u16string::npos) break;
    begin = end + 1;
  }

  double* const numbers[] = {&image.width, &image.height, &image.drx, &image.dry, &image.drr, &image.dan};
  int* const flags[] = {&image.flag7, &image.flag8, &image.flag9};
  // Fields not given keep their defaults, but an empty or malformed one becomes 0, even drr, which
  // otherwise starts at 1.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i < 6) {
      *numbers[i] = StrToFloatZero(fields[i]);
    } else {
      *flags[i - 6] = StrToIntZero(fields[i]);
    }
  }
  // "^@BMa.bmp,50" gives 50 by 50.
  if (fields.size() == 1) image.height = image.width;
  if (fields.size() >= 7) {  // with field 7 given, missing flags 8 and 9 are 0
    if (fields.size() < 8) image.flag8 = 0;
    if (fields.size() < 9) image.flag9 = 0;
  }
  image.simpleForm = fields.size() <= 2;
  return image;
}

}  // namespace renvola
