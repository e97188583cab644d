// Drawing of the single entities of a JWW drawing or JWS symbol onto a
// surface: each kind turned into the surface's world primitives, at the top
// level and, through a block tree entry's placement, inside placed blocks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "jww/jww_records.h"
#include "render/block_transform.h"
#include "render/surface.h"

namespace renvola {

// The layer slot (group × 16 + layer) of an entity. A group or layer number
// above 15 (a damaged record) counts as 0, as the writer stores it.
inline int JwwLayerSlot(const JwwEntityAttributes& att) {
  const int group = att.nGLayer > 15 ? 0 : att.nGLayer;
  const int layer = att.nLayer > 15 ? 0 : att.nLayer;
  return group * 16 + layer;
}

// Auxiliary entities are drawn in pen 9, lines and arcs also in line type 9.
bool IsJwwAuxiliary(const JwwEntityAttributes& att, bool lineOrArc);

// A text beginning "^@BM" stands for a picture when it also holds a ",".
bool BeginsImageMark(const std::u16string& s);
bool IsImageText(const std::u16string& s);

class JwwEntityDrawer {
 public:
  // lgrp: the layer groups (for their scales; fewer than 16 give scale 1);
  // bindImageFolder: the work folder that "%temp%" in image texts stands for.
  JwwEntityDrawer(DrawingSurface& g, const std::vector<JwwLayerGroup>& lgrp, const std::string& bindImageFolder);

  // The scale of the layer group; 1 without a group table.
  double GroupScale(int group) const;

  // detailed: detailed display mode; overrideColor: override colour (ARGB, 0 none).
  void DrawPicture(bool detailed, std::uint32_t overrideColor, const JwwText& e);
  void DrawSolid(bool detailed, std::uint32_t overrideColor, const JwwSolid& e);
  void DrawLine(bool detailed, std::uint32_t overrideColor, const JwwLine& e);
  void DrawArc(bool detailed, std::uint32_t overrideColor, const JwwArc& e);
  void DrawPoint(bool detailed, std::uint32_t overrideColor, const JwwPoint& e);
  void DrawText(bool detailed, std::uint32_t overrideColor, const JwwText& e);
  // skipAuxiliary: leave out the auxiliary parts.
  void DrawDimension(bool detailed, bool skipAuxiliary, std::uint32_t overrideColor, const JwwDimension& e);

  // Inside a placed block: bt is the placement of the block tree entry; ownGroupScale
  // (bit 6 of the entry's line type) makes texts take the scale of their own
  // layer group instead of the entry's.
  void DrawPictureInBlock(bool detailed, std::uint32_t overrideColor, const JwwText& e, bool ownGroupScale,
                          const BlockTransform& bt);
  void DrawSolidInBlock(bool detailed, std::uint32_t overrideColor, const JwwSolid& e, bool ownGroupScale,
                        const BlockTransform& bt);
  void DrawLineInBlock(bool detailed, std::uint32_t overrideColor, const JwwLine& e, bool ownGroupScale,
                       const BlockTransform& bt);
  void DrawArcInBlock(bool detailed, std::uint32_t overrideColor, const JwwArc& e, bool ownGroupScale,
                      const BlockTransform& bt);
  void DrawPointInBlock(bool detailed, std::uint32_t overrideColor, const JwwPoint& e, bool ownGroupScale,
                        const BlockTransform& bt);
  void DrawTextInBlock(bool detailed, std::uint32_t overrideColor, const JwwText& e, bool ownGroupScale,
                       const BlockTransform& bt);
  // DrawTextInBlock for a dimension's recomputed value sm, centred again on the
  // dimension line, with sizes rounded to four decimals.
  void DrawDimensionValueInBlock(bool detailed, std::uint32_t overrideColor, const JwwText& e, bool ownGroupScale,
                                 const BlockTransform& bt, const std::u16string& sm);
  void DrawDimensionInBlock(bool detailed, bool skipAuxiliary, std::uint32_t overrideColor, const JwwDimension& e,
                            bool ownGroupScale, const BlockTransform& bt);

 private:
  // Pen colour and fill colour of a solid: its own colour for pen 10.
  void SolidPen(std::uint32_t overrideColor, const JwwSolid& e);
  // Pen of a line or arc: its own width, or the pen's when it has none.
  void LinePen(std::uint32_t overrideColor, const JwwEntityAttributes& att);
  // The picture file of an image text, "%temp%" standing for the work folder.
  std::u16string ImageFile(const std::u16string& name) const;
  enum class TextSizes { Exact, Rounded };
  void DrawBlockText(const JwwText& e, bool ownGroupScale, const BlockTransform& bt, std::uint32_t overrideColor,
                     const std::u16string& text, TextSizes sizes);

  DrawingSurface& g_;
  const std::vector<JwwLayerGroup>& lgrp_;
  const std::string& bindImageFolder_;
};

}  // namespace renvola
