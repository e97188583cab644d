// Layout markers at the end of a text entity, which stretch or shrink the text
// without changing its characters:
// - a final half-width "･" is dropped and the spacing widened so that the text
//   keeps the length it had with the dot;
// - a final run of k "・" is dropped and the spacing widened so that the text
//   keeps the length of its k full-width dots;
// - a final "^N" (N from 1 to 9) is dropped and the cell width and spacing
//   scaled so that the text becomes N half-width cells narrower.
#pragma once

#include <string>

namespace renvola {

struct MarkedLayout {
  std::u16string text;
  double w = 0;
  double sp = 0;
};

MarkedLayout ApplyLayoutMarkers(const std::u16string& s, double w, double sp);

}  // namespace renvola
