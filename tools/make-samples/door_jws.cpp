// samples/door.jws: a single swing door of 800 mm at 1:50, its hinge on the
// base point; a door knob as a block placed on the leaf.
#include <numbers>

#include "drawing_kit.h"
#include "jww/jws_document.h"
#include "samples.h"

namespace renvola::samples {

bool WriteDoorJws(const std::string& path) {
  using namespace kit;
  constexpr double kPi = std::numbers::pi;
  JwsDocument d;
  d.fileHeader.jwID = u"JwsData";
  d.fileHeader.jwVer = 700;
  d.fileHeader.Mx1 = -2, d.fileHeader.My1 = -2, d.fileHeader.Mx2 = 18, d.fileHeader.My2 = 18;
  d.layerGroups.assign(16, JwwLayerGroup{});
  for (std::size_t g = 0; g < 16; ++g) d.layerGroups[g].anGLay = 2, d.layerGroups[g].adScale = g == 0 ? 50 : 100;

  JwwBlockDef& knob = AddBlockDef(d, d.fileHeader.n2, Attr(0, 1), 0, u"ドアノブ");
  AddCircle(DefArrays(knob), Attr(0, 1, 1, 1), 0, 0, 0.5);
  AddLine(DefArrays(knob), Attr(0, 1, 1, 1), 0, 0, 0, -1.5);

  auto a = DrawingArrays(d);
  // Frame jambs, the leaf standing open at 90 degrees and its swing.
  AddLine(a, Attr(0, 0, 1, 1, 35), -1, -0.75, -1, 0.75);
  AddLine(a, Attr(0, 0, 1, 1, 35), 17, -0.75, 17, 0.75);
  AddLine(a, Attr(0, 0, 1, 2, 25), 0, 0, 0, 16);
  AddArc(a, Attr(0, 0, 2, 3), 0, 0, 16, 0, kPi / 2);
  AddInsert(a, Attr(0, 1), 0.8, 14.5, 0, kPi / 2);
  AddMarker(a, Attr(0, 0, 1, 2), 0, 0, 3, 0, 0.6);
  TextStyle note;
  note.kind = 2;
  note.sizeX = note.sizeY = 2.5;
  note.spacing = 0.3;
  AddText(a, Attr(0, 2, 1, 1), 3, 2, u"片開き戸 W800", note);
  d.BuildBlockTree();
  return d.WriteFile(path, 700);
}

}  // namespace renvola::samples
