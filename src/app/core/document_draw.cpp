/*
 * Passes the open document to the drawing of its format by visiting the variant it holds.
 * SetUpDisplay fills the display attributes first; the picture functions then bracket their work
 * with Begin and End and draw the frame before the elements. Thumbnails and the whole drawing
 * share the same surface and view.
 */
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

}  // namespace

void DrawPictureFrame(DrawingSurface& g) {
  g.ClearTo(ARGBToColorRef(g.attributes.BackgroundColor()));
  g.SetPixelPen(kBlue, 0, 0);
  // The box ends on the last pixel: a view 800 wide has columns 0 to 799.
  g.DrawPixelBox(0, 0, View.ViewWidth - 1, View.ViewHeight - 1);
}

void DrawThumbnailElements(DrawingSurface& g, const Document& doc, int group, int layer, const GroupEntries* entries) {
  DrawLayers(g, doc, LayerSelection{.group = group, .layer = layer}, DrawOrder::AsStored, entries);
}

void SetUpDisplay(DisplayAttributes& att, Document& doc) {
  std::visit(
      [&att](auto& d) {
        using Doc = std::decay_t<decltype(d)>;
        // The branch not taken is discarded at compile time for each format, so UnpackBoundImages
        // need exist only in JwwDocument.
        if constexpr (std::is_same_v<Doc, JwwDocument>) {
          d.UnpackBoundImages();
          LoadFilePens(att, d);
          LoadFileLineTypes(att, d);
        } else {
          PresetDefaults(att);
        }
        LoadLayerAttributes(att, d);
      },
      doc.data());
  // Comes after LoadLayerAttributes so that the states set here are the ones that stay.
  for (int n = 0; n < kLayerSlots; ++n) att.SetLayerDisplay(n, 1);
}

void DrawAll(DrawingSurface& g, const Document& doc) {
  std::visit(
      [&](const auto& d) {
        using Doc = std::decay_t<decltype(d)>;
        // d is the concrete format here, so the call goes to that format's own drawing and not
        // back to this function. Only these two formats take the document's index.
        if constexpr (std::is_same_v<Doc, JwwDocument> || std::is_same_v<Doc, JwsDocument>)
          DrawAll(g, d, doc.Index());
        else
          DrawAll(g, d);
      },
      doc.data());
}

void DrawLayers(DrawingSurface& g, const Document& doc, const LayerSelection& layers, DrawOrder order,
                const GroupEntries* entries) {
  // The older formats get neither the entries nor the index; entries passed for them are ignored.
  std::visit(
      [&](const auto& d) {
        using Doc = std::decay_t<decltype(d)>;
        if constexpr (std::is_same_v<Doc, JwwDocument> || std::is_same_v<Doc, JwsDocument>)
          DrawLayers(g, d, layers, order, entries, doc.Index());
        else
          DrawLayers(g, d, layers, order);
      },
      doc.data());
}

std::optional<GroupEntries> GroupEntriesOf(const Document& doc) {
  return std::visit(
      [](const auto& d) -> std::optional<GroupEntries> {
        using Doc = std::decay_t<decltype(d)>;
        if constexpr (std::is_same_v<Doc, JwwDocument> || std::is_same_v<Doc, JwsDocument>)
          return GroupEntries(d, DrawingArrays(d));
        else
          return std::nullopt;
      },
      doc.data());
}

void DrawAllPicture(DrawingSurface& g, const Document& doc) {
  g.Begin();
  // The frame goes first because it clears the whole surface.
  DrawPictureFrame(g);
  DrawAll(g, doc);
  g.End();
}

void DrawThumbnailPicture(DrawingSurface& g, const Document& doc, int group, int layer, const GroupEntries* entries) {
  g.Begin();
  DrawPictureFrame(g);
  DrawThumbnailElements(g, doc, group, layer, entries);
  g.End();
}

}  // namespace renvola
