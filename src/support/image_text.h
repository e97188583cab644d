// The image text: a JWW/JWS text entity whose text is "^@BM" + file name +
// up to nine comma-separated fields stands for a placed picture.
#pragma once

#include <string>

namespace renvola {

struct ImageText {
  std::u16string fileName;  // empty when the text is no image text; "%temp%..." for a bound picture
  double width = 0;         // field 1, world units
  double height = 0;        // field 2; field 1 when only field 1 is given
  double drx = 0;           // field 3, trimming origin x
  double dry = 0;           // field 4, trimming origin y
  double drr = 1.0;         // field 5, trimming ratio
  double dan = 0;           // field 6, rotation in degrees
  int flag7 = -1;           // fields 7 to 9: integer flags; 8 and 9 are 0
  int flag8 = -1;           // when 7 is given without them
  int flag9 = -1;
  bool simpleForm = true;   // at most two fields: the height follows the picture's aspect
};

ImageText ParseImageText(const std::u16string& text);

}  // namespace renvola
