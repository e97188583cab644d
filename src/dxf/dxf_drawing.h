// One DXF drawing of version R2007 (AC1021) as it is written, front to back:
// the header, the tables (line types, layers, text styles, block records),
// the block definitions, the entities of model space and the objects (the
// groups and picture definitions collected on the way). Callers describe
// the tables first, then stream the entities; nothing of the drawing is
// held apart from the handles the objects section needs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "dxf/dxf_writer.h"
#include "text/extents.h"

namespace renvola::dxf {

struct LayerDef {
  std::string name;
  bool frozen = false;  // hidden in the source drawing
  bool locked = false;  // shown for reference only in the source drawing
};

struct LinetypeDef {
  std::string name;
  std::string description;
  std::vector<double> pattern;  // dash lengths (+), gaps (-), in drawing units
};

struct DrawingSetup {
  std::vector<LayerDef> layers;         // besides "0"
  std::vector<LinetypeDef> linetypes;   // besides ByBlock, ByLayer and Continuous
  std::vector<std::string> blockNames;  // block definitions, unique names
  // The name each definition has in the drawing, where it differs (else
  // empty), kept in the block's extended data for the way back.
  std::vector<std::string> blockStoredNames;
  ScaledBox extents;              // of model space; empty: the origin
  std::uint64_t objectBound = 0;  // at most this many entities and objects follow
};

// What every entity carries besides its geometry.
struct EntityProps {
  const std::string* layer = nullptr;
  std::uint32_t rgb = 0;                  // 0xRRGGBB; black and white are written as ACI 7 alone
  const std::string* linetype = nullptr;  // none: continuous (by layer)
  double linetypeScale = 1;
  int lineweight = -1;  // hundredths of a mm, -1 by layer
};

// One vertex of a closed hatch boundary: the bulge (tan of a quarter of the
// arc's sweep, + counter-clockwise) bends the edge to the next vertex.
struct BoundaryVertex {
  double x = 0, y = 0, bulge = 0;
};

struct ImagePlacement {
  std::string fileName;                                             // as the picture definition names it
  int widthPx = 0, heightPx = 0;                                    // the whole picture
  double x = 0, y = 0;                                              // lower-left corner of the whole picture
  double ux = 0, uy = 0, vx = 0, vy = 0;                            // one pixel along the picture's width and height
  double clipLeft = 0, clipBottom = 0, clipRight = 0, clipTop = 0;  // shown part, in pixels from the bottom left
};

class DxfDrawing {
 public:
  DxfDrawing(DxfWriter& w, DrawingSetup setup);

  // HEADER, CLASSES, TABLES, then the BLOCKS section up to the first block definition.
  void WriteHead();
  void BeginBlock(std::size_t index);
  void EndBlock();
  // Ends the BLOCKS section and starts model space.
  void BeginEntities();
  // Ends model space, writes the OBJECTS section and the end of file.
  void Finish();

  // Entities written between these two form one unnamed group.
  void BeginGroup();
  void EndGroup();

  void Line(const EntityProps& p, double x1, double y1, double x2, double y2);
  void Circle(const EntityProps& p, double cx, double cy, double r);
  // Counter-clockwise from start to end, degrees.
  void Arc(const EntityProps& p, double cx, double cy, double r, double startDeg, double endDeg);
  // Major axis (mx, my) from the centre, ratio minor / major at most 1,
  // parameters in radians counter-clockwise.
  void Ellipse(const EntityProps& p, double cx, double cy, double mx, double my, double ratio, double startParam,
               double endParam);
  void Point(const EntityProps& p, double x, double y);
  // Left end of the base line, cell height, width factor, angle of the base line.
  void Text(const EntityProps& p, double x, double y, double height, double widthFactor, double angleDeg,
            const std::string& value);
  // MTEXT from its top-left corner, its lines along angleDeg, spaced exactly
  // lineSpacing (the MTEXT factor) apart; value holds its "\P" line breaks.
  void VerticalText(const EntityProps& p, double x, double y, double height, double angleDeg, double lineSpacing,
                    const std::string& value);
  // Corners in drawing order (the DXF order 1, 2, 4, 3 is made here).
  void Solid(const EntityProps& p, const std::array<double, 8>& corners);
  void Hatch(const EntityProps& p, const std::vector<BoundaryVertex>& boundary);
  void Polyline(const EntityProps& p, const std::vector<BoundaryVertex>& vertices, bool closed);
  void Insert(const EntityProps& p, std::size_t block, double x, double y, double sx, double sy, double angleDeg);
  void Image(const EntityProps& p, const ImagePlacement& image);

  const DrawingSetup& setup() const { return setup_; }

 private:
  Handle Begin(const char* type, const EntityProps& p, const char* subclass);
  void Table(const char* name, Handle handle, std::size_t entries);
  void TableEntry(const char* type, Handle table, const char* subclass);
  void WriteHeader();
  void WriteClasses();
  void WriteTables();
  void WriteLinetype(Handle table, const LinetypeDef& lt);
  void BlockBegin(Handle record, const std::string& name, const std::string& storedName = {});
  void BlockEnd(Handle record);
  void WriteObjects();

  struct ImageObjects {
    Handle image, definition, reactor;
    std::string fileName;
    int widthPx, heightPx;
  };

  DxfWriter& w_;
  DrawingSetup setup_;
  Handle modelRecord_ = 0, paperRecord_ = 0, owner_ = 0;
  std::vector<Handle> blockRecords_;
  Handle group_ = 0;                         // the group being written, 0 when none
  std::vector<std::vector<Handle>> groups_;  // members of each group
  std::vector<Handle> groupHandles_;
  std::vector<ImageObjects> images_;
  std::unordered_map<std::uint32_t, int> aciOf_;  // NearestAci of the colours met so far
};

}  // namespace renvola::dxf
