/*
 * Paints a document between one Begin and End of a surface, and derives attributes suited to white
 * paper from those shown.
 */
#include "app/core/paper_draw.h"

#include "app/core/document_draw.h"
#include "render/color.h"

namespace renvola {

void DrawPaperPicture(DrawingSurface& g, const Document& doc, int group, int layer) {
  g.Begin();
  g.ClearTo(ARGBToColorRef(g.attributes.BackgroundColor()));
  if (group < 0)
    DrawAll(g, doc);
  else
    DrawLayers(g, doc, LayerSelection{.group = group, .layer = layer});
  g.End();
}

DisplayAttributes PaperAttributes(const DisplayAttributes& shown) {
  DisplayAttributes paper = shown;
  // Background number 0 passes through untouched, pen colours included.
  if (paper.BackgroundNumber() != 0) {
    paper.SetBackgroundNumber(0);
    paper.ResetPenColors();
  }
  return paper;
}

}  // namespace renvola
