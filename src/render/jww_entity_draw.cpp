/*
 * Turns single drawing records into calls on the drawing surface, either at their stored
 * coordinates or through the placement of a block. Lines, arcs, solids and texts first set the
 * surface's pen and then send out their shape, so a primitive moved ahead of its pen would take
 * the previous entity's colour. Dimensions are split into lines, points and a text, which run
 * through the same methods as free-standing ones. The methods share the surface's pen, dash
 * position and point list, read the window in View to skip what cannot be seen, and leave the
 * scale for texts in DocValues.CurGLayScale.
 */
#include "render/jww_entity_draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "jww/document_values.h"
#include "render/clip.h"
#include "render/color.h"
#include "render/entity_reach.h"
#include "render/view_values.h"
#include "support/dimension_value.h"
#include "support/image_text.h"
#include "support/sjis.h"

namespace renvola {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kDeg = std::numbers::pi / 180;
constexpr std::uint16_t kVerticalText = 32;  // sFlg bit of a text written top to bottom

// The style bits of a text from its text kind: 1 bold, 2 italic.
int MojiStyle(std::uint32_t nMojiShu) {
  // The thresholds are tested from the highest down, so each range is caught by its own line:
  // 12003 gives 2 (italic), 20005 gives 1 (bold), and 30000 or more gives 3, both bits.
  if (nMojiShu >= 30000) return 3;
  if (nMojiShu >= 20000) return 1;
  if (nMojiShu >= 10000) return 2;
  return 0;
}

// Cell height, cell width and font of a text; a vertical text swaps the cell
// and uses the face's vertical form ("@" before its name).
struct TextCell {
  double h, w;
  std::u16string font;
};

TextCell CellOf(const JwwText& e) {
  // Signs are dropped here, so negative stored sizes give the same cell as positive ones. A
  // vertical text stored with X 3 and Y 5 ends with height 3 and width 5.
  TextCell c{std::fabs(e.dSizeY), std::fabs(e.dSizeX), e.strFontName};
  if (e.att.sFlg & kVerticalText) {
    std::swap(c.h, c.w);
    c.font.insert(c.font.begin(), u'@');
  }
  return c;
}

// Only the matrix is compared, so a block that is merely moved counts as identity whatever its dx
// and dy.
bool IsIdentity(const BlockTransform& bt) {
  return std::fabs(bt.m11 - 1) <= 1e-14 && std::fabs(bt.m12) <= 1e-14 && std::fabs(bt.m21) <= 1e-14 &&
         std::fabs(bt.m22 - 1) <= 1e-14;
}

// A solid whose last three corners coincide is a line from its start to its end.
bool IsSolidLine(const JwwSolid& e) {
  // Corners 2 and 3 are each compared with the end point; the start point may lie anywhere.
  return SamePoint(e.end_x, e.end_y, e.DPoint2_x, e.DPoint2_y) && SamePoint(e.end_x, e.end_y, e.DPoint3_x, e.DPoint3_y);
}

// True when no point of the ellipse, placed by bt when given, can reach the
// window: an ellipse lies within its radius (times its flattening when that
// is larger) of its centre, and a placement stretches that by at most the
// size of its matrix.
bool EllipseOffView(const JwwArc& e, const BlockTransform* bt) {
  // Radius 10 with flattening 0.5 reaches 10, with flattening 2 it reaches 20. The tilt and the
  // arc's angles are left out, so the test covers the whole ellipse and may keep an arc that is
  // itself outside the window.
  double reach = std::fabs(e.dHankei) * std::max(1.0, std::fabs(e.dHenpeiRitsu));
  WorldPoint c{e.start_x, e.start_y};
  if (bt) {
    c = TransformPoint(c.X, c.Y, *bt);
    // The root of the summed squares is an upper bound of the matrix's stretch. For a plain
    // doubling it is √8, about 2.83 instead of 2, so the test errs towards drawing.
    reach *= std::sqrt(bt->m11 * bt->m11 + bt->m12 * bt->m12 + bt->m21 * bt->m21 + bt->m22 * bt->m22) /
             std::fabs(bt->divisor);
  }
  const ClipWindow w = View.Window();
  return c.X + reach < w.minx || c.X - reach > w.maxx || c.Y + reach < w.miny || c.Y - reach > w.maxy;
}

// The test takes the segment's bounding box, so a diagonal that passes just outside a window
// corner is still drawn.
bool SegmentOffView(double x1, double y1, double x2, double y2) {
  return BoxOffWindow(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), View.Window());
}

// Line types above 100 are arc-shaped solids.
bool IsArcSolid(const JwwSolid& e) { return e.att.nPenStyle > 100; }

}  // namespace

bool IsJwwAuxiliary(const JwwEntityAttributes& att, bool lineOrArc) {
  // Line type 9 counts only when the caller passes lineOrArc; points and texts are judged by their
  // pen alone.
  return att.nPenColor == 9 || (lineOrArc && att.nPenStyle == 9);
}

bool BeginsImageMark(const std::u16string& s) { return s.starts_with(u"^@BM"); }

// The mark itself holds no comma, so one that is found comes after it. A text with the mark but no
// comma stays ordinary text and is drawn by DrawText.
bool IsImageText(const std::u16string& s) { return BeginsImageMark(s) && s.find(u',') != std::u16string::npos; }

// The surface, the group table and the folder string are kept as references, so all three must
// outlive the drawer; a temporary string passed as the folder would dangle.
JwwEntityDrawer::JwwEntityDrawer(DrawingSurface& g, const std::vector<JwwLayerGroup>& lgrp,
                                 const std::string& bindImageFolder)
    : g_(g), lgrp_(lgrp), bindImageFolder_(bindImageFolder) {}

double JwwEntityDrawer::GroupScale(int group) const {
  // An impossible group number falls back to group 0, as in JwwLayerSlot, and keeps the index
  // within the table.
  if (group < 0 || group > 15) group = 0;
  return lgrp_.size() >= 16 ? lgrp_[group].adScale : 1.0;
}

std::u16string JwwEntityDrawer::ImageFile(const std::u16string& name) const {
  if (!name.starts_with(u"%temp%")) return name;
  // 6 is the length of "%temp%". No separator is added: with the folder "/w/", "%temp%a.bmp"
  // becomes "/w/a.bmp". The placeholder is recognised only at the start and in lower case.
  return Utf8ToStr(bindImageFolder_) + name.substr(6);
}

void JwwEntityDrawer::LinePen(std::uint32_t overrideColor, const JwwEntityAttributes& att) {
  // An entity's own width is stored in hundredths, so 25 means 0.25; 0 selects the width set for
  // its pen colour.
  const double w = att.nPenWidth != 0 ? att.nPenWidth * 0.01 : g_.attributes.PenWidth(att.nPenColor);
  g_.SetEntityPen(JwwLayerSlot(att), att.nPenColor, att.nPenStyle, w, overrideColor);
}

void JwwEntityDrawer::SolidPen(std::uint32_t overrideColor, const JwwSolid& e) {
  const int slot = JwwLayerSlot(e.att);
  // Only pen 10 carries a colour of its own; other pens take the same route as lines, with line
  // type 1 and width 0.
  if (e.att.nPenColor != 10) {
    g_.SetEntityPen(slot, e.att.nPenColor, 1, 0, overrideColor);
    return;
  }
  std::uint32_t color;
  // The colour is settled in rising priority: the layer state first, then single colour mode, then
  // the override, each replacing what came before. Changing the order would let a grey layer show
  // through an override.
  switch (g_.attributes.LayerState(slot)) {
    case 2:
      color = g_.attributes.GrayColor();
      break;
    case 3:
      color = g_.attributes.BackgroundColor();
      break;
    default:
      color = ColorRefToARGB(e.Color);
      break;
  }
  if (g_.attributes.SingleColorMode()) color = g_.attributes.SingleColor();
  if (overrideColor != 0) color = overrideColor;
  g_.SetPixelPen(ARGBToColorRef(color), 0, 1);
}

void JwwEntityDrawer::DrawPicture(bool detailed, std::uint32_t overrideColor, const JwwText& e) {
  const ImageText it = ParseImageText(e.str);
  // An image text that yields no file name draws nothing, not even its box.
  if (it.fileName.empty()) return;
  const std::u16string fn = ImageFile(it.fileName);
  const double x1 = e.start_x, y1 = e.start_y, x2 = x1 + it.width, y2 = y1 + it.height;
  // Outside detailed mode only the outline is drawn. The turn is stored in degrees: the box takes
  // radians, so 90 is passed as about 1.571, while DrawTrimmedPicture gets the degrees unchanged.
  if (!detailed) {
    g_.SetEntityPen(JwwLayerSlot(e.att), e.att.nPenColor, 1, 0, overrideColor);
    g_.DrawWorldTurnedBox(x1, y1, x2, y2, it.dan * kDeg);
  } else if (it.simpleForm) {
    g_.DrawWorldPicture(x1, y1, x2, y2, 1, fn);
  } else {
    g_.DrawTrimmedPicture(x1, y1, x2, y2, it.drx, it.dry, it.drr, it.dan, fn);
  }
}

void JwwEntityDrawer::DrawSolid(bool, std::uint32_t overrideColor, const JwwSolid& e) {
  if (SolidOffView(e, g_.attributes)) return;
  SolidPen(overrideColor, e);
  // The arc test comes before the line test, so the points of an arc-shaped solid are not compared
  // as corners.
  if (IsArcSolid(e)) {
    g_.DrawArcSolid(e.att.nPenStyle, e.start_x, e.start_y, e.end_x, e.end_y, e.DPoint2_x, e.DPoint2_y, e.DPoint3_x,
                    e.DPoint3_y);
  } else if (IsSolidLine(e)) {
    g_.DrawWorldLine(e.start_x, e.start_y, e.end_x, e.end_y);
  } else {
    // The point list belongs to the surface and is shared. It is emptied before use so that
    // leftover points cannot join this polygon, and again afterwards for the next user.
    g_.ClearWorldPoints();
    g_.AddWorldPoint(e.start_x, e.start_y);
    g_.AddWorldPoint(e.end_x, e.end_y);
    g_.AddWorldPoint(e.DPoint2_x, e.DPoint2_y);
    g_.AddWorldPoint(e.DPoint3_x, e.DPoint3_y);
    g_.FillWorldPolygon();
    g_.ClearWorldPoints();
  }
}

void JwwEntityDrawer::DrawLine(bool detailed, std::uint32_t overrideColor, const JwwLine& e) {
  if (SegmentOffView(e.start_x, e.start_y, e.end_x, e.end_y)) return;
  // The dash position is kept by the surface between calls; without the restart a line would begin
  // its pattern where the previous one stopped.
  if (detailed) g_.RestartDashing();
  LinePen(overrideColor, e.att);
  if (detailed)
    g_.DrawDashedLine(JwwLayerSlot(e.att), e.att.nPenStyle, e.start_x, e.start_y, e.end_x, e.end_y);
  else
    g_.DrawWorldLine(e.start_x, e.start_y, e.end_x, e.end_y);
}

void JwwEntityDrawer::DrawArc(bool detailed, std::uint32_t overrideColor, const JwwArc& e) {
  if (EllipseOffView(e, nullptr)) return;
  if (detailed) g_.RestartDashing();
  LinePen(overrideColor, e.att);
  const bool whole = e.bZenEnFlg != 0;
  // A whole ellipse ignores its stored angles and uses 0 and 2π, so whatever the record holds
  // there has no effect.
  const double sa = whole ? 0 : e.radKaishiKaku, da = whole ? kTwoPi : e.radEnkoKaku;
  if (detailed)
    g_.DrawDashedEllipseArc(JwwLayerSlot(e.att), e.att.nPenStyle, e.start_x, e.start_y, e.dHankei, e.dHenpeiRitsu,
                            e.radKatamukiKaku, sa, da);
  else if (whole)
    g_.DrawWorldEllipse(e.start_x, e.start_y, e.dHankei, e.dHenpeiRitsu, e.radKatamukiKaku);
  else
    g_.DrawWorldEllipseArc(e.start_x, e.start_y, e.dHankei, e.dHenpeiRitsu, e.radKatamukiKaku, sa, da);
}

void JwwEntityDrawer::DrawPoint(bool, std::uint32_t overrideColor, const JwwPoint& e) {
  // Code, angle and scale are used only with line type 100; any other point passes the neutral
  // values 0, 0 and 1.
  const bool marker = e.att.nPenStyle == 100;
  g_.DrawPointMarker(e.start_x, e.start_y, static_cast<int>(e.bKariten),
                     marker ? static_cast<std::int32_t>(e.nCode) : 0, marker ? e.radKaitenKaku : 0,
                     marker ? e.dBairitsu : 1.0, JwwLayerSlot(e.att), e.att.nPenColor, e.att.nPenWidth, overrideColor);
}

void JwwEntityDrawer::DrawText(bool, std::uint32_t overrideColor, const JwwText& e) {
  // Picture texts are left to DrawPicture; without this return their raw "^@BM" string would
  // appear as text.
  if (IsImageText(e.str)) return;
  // The shared scale is set before the text is tested and drawn, and it is not restored, so it
  // remains in force until the next write.
  DocValues.CurGLayScale = GroupScale(e.att.nGLayer);
  if (TextOffView(e.start_x, e.start_y, e.end_x, e.end_y, e.str, e.dSizeX, e.dSizeY, e.dKankaku)) return;
  g_.SetEntityPen(JwwLayerSlot(e.att), e.att.nPenColor, 1, 0, overrideColor);
  const TextCell c = CellOf(e);
  g_.DrawTextEntity(e.start_x, e.start_y, e.end_x, e.end_y, c.h, c.w, e.dKankaku, MojiStyle(e.nMojiShu), c.font, e.str);
}

void JwwEntityDrawer::DrawDimension(bool detailed, bool skipAuxiliary, std::uint32_t overrideColor,
                                    const JwwDimension& e) {
  // Without the SXF mode flag the two extra lines and two points are passed over, and the
  // dimension is just its line and its value. Each part is judged by its own attributes, so an
  // auxiliary line can drop out while the value stays.
  if (e.bSxfMode != 0) {
    for (const JwwLine* ho : {&e.Ho1, &e.Ho2})
      if (!skipAuxiliary || !IsJwwAuxiliary(ho->att, true)) DrawLine(detailed, overrideColor, *ho);
    for (const JwwPoint* te : {&e.Te1, &e.Te2})
      if (!skipAuxiliary || !IsJwwAuxiliary(te->att, false)) DrawPoint(detailed, overrideColor, *te);
  }
  if (!skipAuxiliary || !IsJwwAuxiliary(e.Sen.att, true)) DrawLine(detailed, overrideColor, e.Sen);
  if (!skipAuxiliary || !IsJwwAuxiliary(e.Moji.att, false)) DrawText(detailed, overrideColor, e.Moji);
}

void JwwEntityDrawer::DrawPictureInBlock(bool detailed, std::uint32_t overrideColor, const JwwText& e, bool,
                                         const BlockTransform& bt) {
  const ImageText it = ParseImageText(e.str);
  if (it.fileName.empty()) return;
  const std::u16string fn = ImageFile(it.fileName);
  // The placed picture's sides and turn, measured along the text's base line
  // after the block's placement.
  const WorldPoint p = TransformPoint(e.start_x, e.start_y, bt);
  const double theta = VecAngle(e.end_x - e.start_x, e.end_y - e.start_y);
  // The sides are measured along the base line and at right angles to it, so the height vector is
  // (-sin, cos) times the height. Width 10 in a block that doubles sizes gives W = 20.
  const double c = std::cos(theta), s = std::sin(theta);
  const WorldPoint along = TransformPoint(e.start_x + it.width * c, e.start_y + it.width * s, bt);
  const WorldPoint across = TransformPoint(e.start_x - it.height * s, e.start_y + it.height * c, bt);
  // Distances carry no sign and no skew, so a mirrored or sheared block still yields an
  // upright-sided rectangle that is then turned.
  const double W = Dist2P(p.X, p.Y, along.X, along.Y), H = Dist2P(p.X, p.Y, across.X, across.Y);
  const double phi = it.dan * kDeg;
  // The turn is found by placing a point at the picture's own angle and reading the direction to
  // it from the placed corner: a picture turned by 30 degrees in a block turned by 45 comes out at
  // 75.
  const WorldPoint turned =
      TransformPoint(e.start_x + it.width * std::cos(phi), e.start_y + it.width * std::sin(phi), bt);
  double angle = VecAngle(turned.X - p.X, turned.Y - p.Y) / kDeg;
  if (angle >= 360) angle -= 360;
  if (detailed) {
    // Unlike DrawPicture, this branch makes no exception for the simple form: once the block may
    // turn the picture, the angle has to be passed on.
    g_.DrawTrimmedPicture(p.X, p.Y, p.X + W, p.Y + H, it.drx, it.dry, it.drr, angle, fn);
  } else {
    g_.SetEntityPen(JwwLayerSlot(e.att), e.att.nPenColor, 1, 0, overrideColor);
    g_.DrawWorldTurnedBox(p.X, p.Y, p.X + W, p.Y + H, angle * kDeg);
  }
}

void JwwEntityDrawer::DrawSolidInBlock(bool, std::uint32_t overrideColor, const JwwSolid& e, bool,
                                       const BlockTransform& bt) {
  SolidPen(overrideColor, e);
  if (IsArcSolid(e)) {
    // The stored points go out together with bt, since their meaning depends on the solid's line
    // type; transforming them here as well would place the solid twice.
    g_.DrawPlacedArcSolid(e.att.nPenStyle, e.start_x, e.start_y, e.end_x, e.end_y, e.DPoint2_x, e.DPoint2_y,
                          e.DPoint3_x, e.DPoint3_y, bt);
    return;
  }
  const WorldPoint p0 = TransformPoint(e.start_x, e.start_y, bt), p1 = TransformPoint(e.end_x, e.end_y, bt);
  // The test uses the stored corners, so rounding in the placement cannot turn a line into a thin
  // polygon.
  if (IsSolidLine(e)) {
    g_.DrawWorldLine(p0.X, p0.Y, p1.X, p1.Y);
    return;
  }
  g_.ClearWorldPoints();
  g_.AddWorldPoint(p0);
  g_.AddWorldPoint(p1);
  g_.AddWorldPoint(TransformPoint(e.DPoint2_x, e.DPoint2_y, bt));
  g_.AddWorldPoint(TransformPoint(e.DPoint3_x, e.DPoint3_y, bt));
  g_.FillWorldPolygon();
  g_.ClearWorldPoints();
}

void JwwEntityDrawer::DrawLineInBlock(bool detailed, std::uint32_t overrideColor, const JwwLine& e, bool,
                                      const BlockTransform& bt) {
  double x1 = e.start_x, y1 = e.start_y, x2 = e.end_x, y2 = e.end_y;
  // The four coordinates are replaced by the placed ones. This must precede the window test,
  // because the stored values are in the block's own coordinates.
  TransformLine(x1, y1, x2, y2, bt);
  if (SegmentOffView(x1, y1, x2, y2)) return;
  if (detailed) g_.RestartDashing();
  LinePen(overrideColor, e.att);
  if (detailed)
    g_.DrawDashedLine(JwwLayerSlot(e.att), e.att.nPenStyle, x1, y1, x2, y2);
  else
    g_.DrawWorldLine(x1, y1, x2, y2);
}

void JwwEntityDrawer::DrawArcInBlock(bool detailed, std::uint32_t overrideColor, const JwwArc& e, bool,
                                     const BlockTransform& bt) {
  if (EllipseOffView(e, &bt)) return;
  if (detailed) g_.RestartDashing();
  LinePen(overrideColor, e.att);
  const bool whole = e.bZenEnFlg != 0;
  const double sa = whole ? 0 : e.radKaishiKaku, da = whole ? kTwoPi : e.radEnkoKaku;
  // The ellipse is passed unplaced with bt, because a block with unequal scales turns a circle
  // into an ellipse and changes radius, flattening and tilt together.
  if (detailed)
    g_.DrawPlacedDashedEllipseArc(JwwLayerSlot(e.att), e.att.nPenStyle, e.start_x, e.start_y, e.dHankei, e.dHenpeiRitsu,
                                  e.radKatamukiKaku, sa, da, bt);
  else if (whole)
    g_.DrawPlacedEllipse(e.start_x, e.start_y, e.dHankei, e.dHenpeiRitsu, e.radKatamukiKaku, bt);
  else
    g_.DrawPlacedEllipseArc(e.start_x, e.start_y, e.dHankei, e.dHenpeiRitsu, e.radKatamukiKaku, sa, da, bt);
}

void JwwEntityDrawer::DrawPointInBlock(bool, std::uint32_t overrideColor, const JwwPoint& e, bool,
                                       const BlockTransform& bt) {
  const PointPlacement local{e.start_x, e.start_y, static_cast<std::int32_t>(e.nCode), e.radKaitenKaku, e.dBairitsu};
  // This overload also takes the line type and returns code, angle and scale with the position, so
  // the marker values come from its result and not from a test as in DrawPoint.
  const PointPlacement t = TransformPoint(e.att.nPenStyle, local, bt);
  g_.DrawPointMarker(t.x, t.y, static_cast<int>(e.bKariten), t.code, t.angle, t.scale, JwwLayerSlot(e.att),
                     e.att.nPenColor, e.att.nPenWidth, overrideColor);
}

void JwwEntityDrawer::DrawBlockText(const JwwText& e, bool ownGroupScale, const BlockTransform& bt,
                                    std::uint32_t overrideColor, const std::u16string& text, TextSizes sizes) {
  // The test looks at the stored string even when another text is passed in to be drawn.
  if (IsImageText(e.str)) return;
  // Without ownGroupScale the value already in CurGLayScale stays in force, so the caller must
  // have set it for the block.
  if (ownGroupScale) DocValues.CurGLayScale = GroupScale(e.att.nGLayer);
  g_.SetEntityPen(JwwLayerSlot(e.att), e.att.nPenColor, 1, 0, overrideColor);
  const TextCell c = CellOf(e);
  // CellOf has already swapped the sizes of a vertical text. Width comes before height here,
  // whereas DrawTextEntity takes height first.
  const TextPlacementInBlock local{e.start_x, e.start_y, e.end_x, e.end_y, e.nMojiShu, c.w, c.h, e.dKankaku};
  BlockTransform placement = bt;
  // Only the copy is changed: with divisor 1 the entry's scale no longer divides the text, while
  // the caller's placement stays intact for its other parts.
  if (ownGroupScale) placement.divisor = 1.0;
  if (sizes == TextSizes::Exact) {
    const TextPlacementInBlock m = TransformText(local, placement).exact;
    g_.DrawTextEntity(m.x1, m.y1, m.x2, m.y2, m.sizeY, m.sizeX, m.spacing, MojiStyle(e.nMojiShu), c.font, text);
  } else {
    // The position is taken unrounded; only cell size and spacing use the rounded values.
    const PlacedText m = TransformDimensionText(local, text, placement);
    g_.DrawTextEntity(m.exact.x1, m.exact.y1, m.exact.x2, m.exact.y2, m.roundedSizeY, m.roundedSizeX, m.roundedSpacing,
                      MojiStyle(e.nMojiShu), c.font, text);
  }
}

void JwwEntityDrawer::DrawTextInBlock(bool, std::uint32_t overrideColor, const JwwText& e, bool ownGroupScale,
                                      const BlockTransform& bt) {
  DrawBlockText(e, ownGroupScale, bt, overrideColor, e.str, TextSizes::Exact);
}

void JwwEntityDrawer::DrawDimensionValueInBlock(bool, std::uint32_t overrideColor, const JwwText& e, bool ownGroupScale,
                                                const BlockTransform& bt, const std::u16string& sm) {
  DrawBlockText(e, ownGroupScale, bt, overrideColor, sm, TextSizes::Rounded);
}

void JwwEntityDrawer::DrawDimensionInBlock(bool detailed, bool skipAuxiliary, std::uint32_t overrideColor,
                                           const JwwDimension& e, bool ownGroupScale, const BlockTransform& bt) {
  if (e.bSxfMode != 0) {
    for (const JwwLine* ho : {&e.Ho1, &e.Ho2})
      if (!skipAuxiliary || !IsJwwAuxiliary(ho->att, true))
        DrawLineInBlock(detailed, overrideColor, *ho, ownGroupScale, bt);
    for (const JwwPoint* te : {&e.Te1, &e.Te2})
      if (!skipAuxiliary || !IsJwwAuxiliary(te->att, false))
        DrawPointInBlock(detailed, overrideColor, *te, ownGroupScale, bt);
  }
  if (!skipAuxiliary || !IsJwwAuxiliary(e.Sen.att, true))
    DrawLineInBlock(detailed, overrideColor, e.Sen, ownGroupScale, bt);
  // The lines and points are already drawn by now, so an auxiliary value disappears alone.
  if (skipAuxiliary && IsJwwAuxiliary(e.Moji.att, false)) return;
  // A measured value follows the block's scaling: it is measured again on the
  // placed dimension line. A block that is only moved keeps the stored text.
  const bool measured = (e.Moji.att.nPenWidth & 2) != 0;
  // For a dimension's text the pen width field holds flags, and bit 2 marks a measured value.
  // Without it the stored string is kept even in a scaled block.
  if (IsIdentity(bt) || !measured) {
    DrawTextInBlock(detailed, overrideColor, e.Moji, ownGroupScale, bt);
    return;
  }
  // The stored ends of the dimension line are passed with the placement beside them, so they must
  // not be transformed first. The scale is that of the line's layer group, not the text's.
  const std::u16string value =
      DimensionValueText(e.Moji.att.nPenWidth, e.Moji.att.sFlg, e.Sen.start_x, e.Sen.start_y, e.Sen.end_x, e.Sen.end_y,
                         GroupScale(e.Sen.att.nGLayer), bt.divisor, bt.dx, bt.dy, bt.m11, bt.m12, bt.m21, bt.m22);
  DrawDimensionValueInBlock(detailed, overrideColor, e.Moji, ownGroupScale, bt, value);
}

}  // namespace renvola
