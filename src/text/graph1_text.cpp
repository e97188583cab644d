// Placeholder text operations of TGraph1: draw nothing yet.
#include "render/graph1.h"

namespace renvola {

int TGraph1::GLAText1(double, double, double, double, double, int, const std::u16string&) { return 2; }
int TGraph1::GLAText2(double, double, double, double, double, double, int, const std::u16string&,
                      const std::u16string&) {
  return 2;
}
int TGraph1::GLAText3(double, double, double, double, double, double, double, int, const std::u16string&,
                      const std::u16string&) {
  return 2;
}

}  // namespace renvola
