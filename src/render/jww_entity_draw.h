// Drawing of the single entities of a JWW drawing or JWS symbol onto a
// surface: each kind turned into the surface's world primitives, at the top
// level and, through a block tree entry's placement, inside placed blocks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "jww/jww_records.h"
#include "render/block_trans.h"
#include "render/graph1.h"

namespace renvola {

// The layer slot (group × 16 + layer) of an entity. A group or layer number
// above 15 (a damaged record) counts as 0, as the writer stores it.
int JwwLayerSlot(const TEntJwwAttr& att);

// Auxiliary entities are drawn in pen 9, lines and arcs also in line type 9.
bool IsJwwAuxiliary(const TEntJwwAttr& att, bool lineOrArc);

// A text beginning "^@BM" stands for a picture when it also holds a ",".
bool BeginsImageMark(const std::u16string& s);
bool IsImageText(const std::u16string& s);

class TJwwEntityDraw {
 public:
  // lgrp: the layer groups (for their scales; fewer than 16 give scale 1);
  // bindImageFolder: the work folder that "%temp%" in image texts stands for.
  TJwwEntityDraw(TGraph1& g, const std::vector<TEntJwwLayerGroup>& lgrp, const std::string& bindImageFolder);

  // The scale of the layer group; 1 without a group table.
  double GroupScale(int group) const;

  // dispmode: detailed display mode; dcol: override colour (ARGB, 0 none).
  void GLDrawImage(bool dispmode, std::uint32_t dcol, const TEntJwwMoji& e);
  void GLDrawSolid(bool dispmode, std::uint32_t dcol, const TEntJwwSolid& e);
  void GLDrawLine(bool dispmode, std::uint32_t dcol, const TEntJwwLine& e);
  void GLDrawEnko(bool dispmode, std::uint32_t dcol, const TEntJwwEnko& e);
  void GLDrawTen(bool dispmode, std::uint32_t dcol, const TEntJwwTen& e);
  void GLDrawMoji(bool dispmode, std::uint32_t dcol, const TEntJwwMoji& e);
  // hojof: leave out the auxiliary parts.
  void GLDrawSunpo(bool dispmode, bool hojof, std::uint32_t dcol, const TEntJwwSunpo& e);

  // Inside a placed block: bt is the placement of the block tree entry; lf
  // (bit 6 of the entry's line type) makes texts take the scale of their own
  // layer group instead of the entry's.
  void GLDrawImage2(bool dispmode, std::uint32_t dcol, const TEntJwwMoji& e, bool lf, const BlockTransform& bt);
  void GLDrawSolid2(bool dispmode, std::uint32_t dcol, const TEntJwwSolid& e, bool lf, const BlockTransform& bt);
  void GLDrawLine2(bool dispmode, std::uint32_t dcol, const TEntJwwLine& e, bool lf, const BlockTransform& bt);
  void GLDrawEnko2(bool dispmode, std::uint32_t dcol, const TEntJwwEnko& e, bool lf, const BlockTransform& bt);
  void GLDrawTen2(bool dispmode, std::uint32_t dcol, const TEntJwwTen& e, bool lf, const BlockTransform& bt);
  void GLDrawMoji2(bool dispmode, std::uint32_t dcol, const TEntJwwMoji& e, bool lf, const BlockTransform& bt);
  // GLDrawMoji2 for a dimension's recomputed value sm, centred again on the
  // dimension line, with sizes rounded to four decimals.
  void GLDrawMoji3(bool dispmode, std::uint32_t dcol, const TEntJwwMoji& e, bool lf, const BlockTransform& bt,
                   const std::u16string& sm);
  void GLDrawSunpo2(bool dispmode, bool hojof, std::uint32_t dcol, const TEntJwwSunpo& e, bool lf,
                    const BlockTransform& bt);

 private:
  // Pen colour and fill colour of a solid: its own colour for pen 10.
  void SolidPen(std::uint32_t dcol, const TEntJwwSolid& e);
  // Pen of a line or arc: its own width, or the pen's when it has none.
  void LinePen(std::uint32_t dcol, const TEntJwwAttr& att);
  // The picture file of an image text, "%temp%" standing for the work folder.
  std::u16string ImageFile(const std::u16string& name) const;
  enum class MojiSizes { Exact, Rounded };
  void DrawBlockMoji(const TEntJwwMoji& e, bool lf, const BlockTransform& bt, std::uint32_t dcol,
                     const std::u16string& text, MojiSizes sizes);

  TGraph1& g_;
  const std::vector<TEntJwwLayerGroup>& lgrp_;
  const std::string& bindImageFolder_;
};

}  // namespace renvola
