// samples/door.jws: a single swing door of 800 mm at 1:50, its hinge on the
// base point; a door knob as a block placed on the leaf.
#include <numbers>

#include "drawing_kit.h"
#include "jww/jws_data.h"
#include "samples.h"

namespace renvola::samples {

bool WriteDoorJws(const std::string& path) {
  using namespace kit;
  constexpr double kPi = std::numbers::pi;
  TJwsData d;
  d.Enthd.jwID = u"JwsData";
  d.Enthd.jwVer = 700;
  d.Enthd.Mx1 = -2, d.Enthd.My1 = -2, d.Enthd.Mx2 = 18, d.Enthd.My2 = 18;
  d.EntLgrp.assign(16, TEntJwwLayerGroup{});
  for (std::size_t g = 0; g < 16; ++g) d.EntLgrp[g].anGLay = 2, d.EntLgrp[g].adScale = g == 0 ? 50 : 100;

  TEntJwwBlockDef& knob = AddBlockDef(d, d.Enthd.n2, Attr(0, 1), 0, u"ドアノブ");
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
  d.MakeBlockTree();
  return d.FileOut(path, 700);
}

}  // namespace renvola::samples
