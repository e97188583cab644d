#include "app/core/document_draw.h"

#include <type_traits>
#include <variant>

#include "render/color.h"
#include "render/document_attributes.h"
#include "render/jwc_draw.h"
#include "render/jww_draw.h"
#include "render/view_values.h"

namespace renvola {

namespace {

constexpr WinColor kBlue = 0xFF0000;  // Windows colour value: blue in the high byte

// The frame along the picture's edge and the background under everything.
void StartPicture(TGraph1& g) {
  g.G_Start();
  g.GCls(ARGBToColorRef(g.Att.GetBackColor()));
  g.GPenSet(kBlue, 0, 0);
  g.GBox(0, 0, View.ViewWidth - 1, View.ViewHeight - 1);
}

}  // namespace

void SetUpDisplay(TgraAttribute& att, Document& doc) {
  std::visit(
      [&att](auto& d) {
        using Doc = std::decay_t<decltype(d)>;
        if constexpr (std::is_same_v<Doc, TJwwData>) {
          d.BindImageExplode();
          FileColorSet(att, d);
          FileLtypeSet(att, d);
        } else {
          PresetDefaults(att);
        }
        SetGAttLayer(att, d);
      },
      doc.data());
  for (int n = 0; n < kLayerSlots; ++n) att.SetAttrLayer(n, 1);
}

void GLDrawALL(TGraph1& g, const Document& doc) {
  std::visit([&g](const auto& d) { GLDrawALL(g, d); }, doc.data());
}

void GLDrawALL1(TGraph1& g, const Document& doc, int dsporder, int lay1, int lay2, bool flg1, bool flg2, bool flg3) {
  std::visit([&](const auto& d) { GLDrawALL1(g, d, dsporder, lay1, lay2, flg1, flg2, flg3); }, doc.data());
}

void DrawAllPicture(TGraph1& g, const Document& doc) {
  StartPicture(g);
  GLDrawALL(g, doc);
  g.G_End();
}

void DrawThumbnailPicture(TGraph1& g, const Document& doc, int lay1, int lay2) {
  StartPicture(g);
  GLDrawALL1(g, doc, 0, lay1, lay2, false, false, true);
  g.G_End();
}

}  // namespace renvola
