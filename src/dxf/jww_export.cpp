// JWW drawings and JWS symbols as DXF.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <numbers>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "dxf/arc_shapes.h"
#include "dxf/drawing_styles.h"
#include "dxf/dxf_colors.h"
#include "dxf/dxf_export.h"
#include "dxf/dxf_strings.h"
#include "dxf/text_placement.h"
#include "jww/document_values.h"
#include "render/document_attributes.h"
#include "render/geometry.h"
#include "render/jww_entity_draw.h"
#include "render/picture_file.h"
#include "render/unplaced_texts.h"
#include "render/view_values.h"
#include "support/image_text.h"
#include "support/sjis.h"
#include "support/text_ops.h"
#include "text/extents.h"

namespace renvola::dxf {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadToDeg = 180 / kPi;
constexpr std::uint16_t kVerticalTextFlag = 32;  // bit 5 of an entity's flag word (sFlg)
constexpr std::uint16_t kOwnColorPen = 10;       // a solid with its own colour

// A Windows colour value (red in the low byte) as 0xRRGGBB.
std::uint32_t WindowsColorRgb(std::uint32_t c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

// The multiplier of a top-level entity: its layer group's scale, 1 for
// paper millimetres (and for a scale that is no positive number).
double GroupFactor(const std::vector<JwwLayerGroup>& lgrp, const JwwEntityAttributes& att, bool paper) {
  if (paper || lgrp.size() < 16) return 1;
  const double s = lgrp[att.nGLayer > 15 ? 0 : att.nGLayer].adScale;
  return std::isfinite(s) && s > 0 ? s : 1;
}

// The drawing program marks some block names with suffixes of its own after
// "@@" ("2lines@@SfigorgFlag@@4"); users know the block by the part before.
std::u16string ShownBlockName(const std::u16string& stored) {
  const std::size_t mark = stored.find(u"@@");
  return mark == std::u16string::npos || mark == 0 ? stored : stored.substr(0, mark);
}

// Block names: the definition's name as users know it, made legal, unique
// without regard to letter case (DXF compares names so), and never one of the
// reserved "*" names; the stored name goes beside it where they differ.
void NameBlocks(const JwwEntities& d, DrawingSetup& setup) {
  std::unordered_set<std::u16string> taken;
  const std::size_t n = std::min<std::size_t>(std::max(d.blockDefsN, 0), d.blockDefs.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::u16string& stored = d.blockDefs[i].strName;
    std::string base = TableName(ShownBlockName(stored));
    if (base.empty()) base = "BLOCK";
    if (base[0] == '*') base[0] = '_';
    std::string name = base;
    for (int k = 2; !taken.insert(UpperText(Utf8ToStr(name))).second; ++k) name = base + "_" + std::to_string(k);
    const std::string kept = ExtendedDataString(stored);
    setup.blockStoredNames.push_back(kept == name ? std::string() : kept);
    setup.blockNames.push_back(std::move(name));
  }
}

// Which nested inserts of each definition can be written: those whose
// definition exists and does not contain the definition they stand in,
// directly or through others (a DXF block may not contain itself).
std::vector<std::vector<bool>> AcyclicNesting(const JwwEntities& d, std::size_t defs) {
  std::vector<std::vector<bool>> allowed(defs);
  std::vector<int> state(defs, 0);  // 0 not seen, 1 on the current path, 2 done
  struct Frame {
    std::size_t def, next;
  };
  for (std::size_t root = 0; root < defs; ++root) {
    if (state[root] != 0) continue;
    std::vector<Frame> stack{{root, 0}};
    state[root] = 1;
    while (!stack.empty()) {
      Frame& f = stack.back();
      const JwwBlockDef& def = d.blockDefs[f.def];
      const std::size_t nested = std::min<std::size_t>(std::max(def.mBlockN, 0), def.mBlock.size());
      allowed[f.def].resize(nested, false);
      if (f.next >= nested) {
        state[f.def] = 2;
        stack.pop_back();
        continue;
      }
      const std::size_t k = f.next++;
      const int target = d.FindBlockDefIndex(def.mBlock[k].nNumber);
      if (target < 0 || static_cast<std::size_t>(target) >= defs || state[static_cast<std::size_t>(target)] == 1)
        continue;
      allowed[f.def][k] = true;
      if (state[static_cast<std::size_t>(target)] == 0) {
        state[static_cast<std::size_t>(target)] = 1;
        stack.push_back({static_cast<std::size_t>(target), 0});
      }
    }
  }
  return allowed;
}

class JwwConverter {
 public:
  JwwConverter(DxfDrawing& out, const JwwEntities& d, const std::vector<JwwLayerGroup>& lgrp, std::int32_t orderCount,
               const DrawingStyles& styles, const ExportOptions& options, CopiedPictures& pictures)
      : out_(out),
        d_(d),
        lgrp_(lgrp),
        orderCount_(orderCount),
        styles_(styles),
        options_(options),
        pictures_(pictures) {}

  void Run(std::size_t defs) {
    nesting_ = AcyclicNesting(d_, defs);
    out_.WriteHead();
    for (std::size_t i = 0; i < defs; ++i) {
      out_.BeginBlock(i);
      Entities(DefArrays(d_.blockDefs[i]), static_cast<int>(i));
      out_.EndBlock();
    }
    out_.BeginEntities();
    Entities(DrawingArrays(d_, orderCount_), -1);
    out_.Finish();
  }

 private:
  // Top-level entities are scaled by their group's scale; a block's contents
  // by the scale factors of their placement.
  double Factor(const JwwEntityAttributes& att) const {
    return inBlock_ ? 1 : GroupFactor(lgrp_, att, options_.paperUnits);
  }

  EntityProps Props(const JwwEntityAttributes& att, double factor, bool lineLike) const {
    EntityProps p;
    p.layer = &styles_.Layer(JwwLayerSlot(att));
    p.rgb = styles_.PenRgb(att.nPenColor);
    if (lineLike) {
      p.linetype = styles_.Linetype(att.nPenStyle);
      p.linetypeScale = factor;
    }
    p.lineweight = att.nPenWidth != 0 ? LineweightOfHundredths(att.nPenWidth) : styles_.PenLineweight(att.nPenColor);
    return p;
  }

  void Entities(const ConstEntityArrays& a, int def) {
    inBlock_ = def >= 0;
    for (std::size_t i = 0; i < a.orderSize(); ++i) {
      const JwwOrderEntry& e = a.order[i];
      if (!a.valid(e)) continue;
      const auto n = static_cast<std::size_t>(e.index);
      switch (e.kind) {
        case kJwwLine:
          Line(a.line[n], a.line[n].att);
          break;
        case kJwwArc:
          Enko(a.enko[n]);
          break;
        case kJwwPoint:
          Ten(a.ten[n], a.ten[n].att);
          break;
        case kJwwText:
          if (!IsUnplacedText(a.moji[n])) Moji(a.moji[n], a.moji[n].att);
          break;
        case kJwwDimension:
          Sunpo(a.sunpo[n]);
          break;
        case kJwwSolid:
          Solid(a.solid[n]);
          break;
        case kJwwBlockInsert:
          if (def < 0 || nesting_[static_cast<std::size_t>(def)][n]) Block(a.block[n]);
          break;
        default:
          break;
      }
    }
  }

  // layerAtt: the attribute whose layer the entity is written on (a
  // dimension's parts stand on the dimension's layer).
  void Line(const JwwLine& e, const JwwEntityAttributes& layerAtt) {
    const double f = Factor(layerAtt);
    EntityProps p = Props(e.att, f, true);
    p.layer = &styles_.Layer(JwwLayerSlot(layerAtt));
    out_.Line(p, e.start_x * f, e.start_y * f, e.end_x * f, e.end_y * f);
  }

  void Enko(const JwwArc& e) {
    const double f = Factor(e.att);
    const EllipticArc a{e.start_x,         e.start_y,       e.dHankei,     e.dHenpeiRitsu,
                        e.radKatamukiKaku, e.radKaishiKaku, e.radEnkoKaku, e.bZenEnFlg != 0};
    WriteArc(out_, Props(e.att, f, true), a.Scaled(f));
  }

  void Ten(const JwwPoint& e, const JwwEntityAttributes& layerAtt) {
    const double f = Factor(layerAtt);
    EntityProps p = Props(e.att, f, false);
    p.layer = &styles_.Layer(JwwLayerSlot(layerAtt));
    out_.Point(p, e.start_x * f, e.start_y * f);
  }

  void Moji(const JwwText& e, const JwwEntityAttributes& layerAtt) {
    const double f = Factor(layerAtt);
    EntityProps p = Props(e.att, f, false);
    p.layer = &styles_.Layer(JwwLayerSlot(layerAtt));
    if (IsImageText(e.str)) {
      Picture(p, e, f);
      return;
    }
    const bool vertical = (e.att.sFlg & kVerticalTextFlag) != 0;
    TextRun t{e.start_x, e.start_y, e.end_x, e.end_y, e.dSizeX, e.dSizeY, e.dKankaku, vertical};
    if (vertical) std::swap(t.width, t.height);
    DocValues.CurGLayScale = lgrp_.size() >= 16 ? lgrp_[e.att.nGLayer > 15 ? 0 : e.att.nGLayer].adScale : 1.0;
    WriteTextRun(out_, p, t, f, e.str);
  }

  // A dimension: its line, its text and, with its SXF parts, the two
  // auxiliary lines and end points, as one group in model space.
  void Sunpo(const JwwDimension& e) {
    if (!inBlock_) out_.BeginGroup();
    if (e.bSxfMode != 0) {
      Line(e.Ho1, e.att);
      Line(e.Ho2, e.att);
      Ten(e.Te1, e.att);
      Ten(e.Te2, e.att);
    }
    Line(e.Sen, e.att);
    Moji(e.Moji, e.att);
    if (!inBlock_) out_.EndGroup();
  }

  void Solid(const JwwSolid& e) {
    const double f = Factor(e.att);
    EntityProps p = Props(e.att, f, false);
    if (e.att.nPenColor == kOwnColorPen) p.rgb = WindowsColorRgb(e.Color);
    if (e.att.nPenStyle > 100) {
      // Arc-shaped: centre, radius, flattening, tilt, start, sweep and the
      // style's own value in the corner fields.
      const EllipticArc a{e.start_x, e.start_y, e.end_x, e.end_y, e.DPoint2_x, e.DPoint2_y, e.DPoint3_x, false};
      if (e.att.nPenStyle == 111) {
        EllipticArc outline = a;
        outline.whole = std::abs(e.DPoint3_y - 100) <= 1e-14;
        WriteArc(out_, p, outline.Scaled(f));
        return;
      }
      const std::vector<BoundaryVertex> boundary = ArcSolidBoundary(e.att.nPenStyle, a.Scaled(f), e.DPoint3_y, f);
      if (!boundary.empty()) out_.Hatch(p, boundary);
      return;
    }
    out_.Solid(p, {e.start_x * f, e.start_y * f, e.end_x * f, e.end_y * f, e.DPoint2_x * f, e.DPoint2_y * f,
                   e.DPoint3_x * f, e.DPoint3_y * f});
  }

  void Block(const JwwBlockInsert& e) {
    const int def = d_.FindBlockDefIndex(e.nNumber);
    if (def < 0 || static_cast<std::size_t>(def) >= nesting_.size()) return;
    const double f = Factor(e.att);
    out_.Insert(Props(e.att, f, false), static_cast<std::size_t>(def), e.DPKijunTen_x * f, e.DPKijunTen_y * f,
                e.dBairitsuX * f, e.dBairitsuY * f, e.radKaitenKaku * kRadToDeg);
  }

  // The picture an image text places: copied beside the DXF and placed as
  // IMAGE, or its outline when it cannot be found or decoded.
  void Picture(const EntityProps& p, const JwwText& e, double f) {
    const ImageText it = ParseImageText(e.str);
    const std::string file = PictureFile(it.fileName);
    std::optional<std::pair<int, int>> size;
    if (!file.empty() && options_.pictureSize) size = options_.pictureSize(file);
    const double x1 = e.start_x, y1 = e.start_y;
    if (size && size->first > 0 && size->second > 0) {
      const std::string copied = CopyPicture(file);
      if (!copied.empty()) {
        out_.Image(p, Placement(it, x1, y1, size->first, size->second, f, copied));
        return;
      }
    }
    // The outline: the rectangle from the start point, turned by field 6.
    const double a = it.dan * kPi / 180, c = std::cos(a), s = std::sin(a);
    std::vector<BoundaryVertex> corners;
    for (const auto& [u, v] : {std::pair{0.0, 0.0}, {it.width, 0.0}, {it.width, it.height}, {0.0, it.height}})
      corners.push_back({(x1 + u * c - v * s) * f, (y1 + u * s + v * c) * f, 0});
    out_.Polyline(p, corners, true);
  }

  static ImagePlacement Placement(const ImageText& it, double x1, double y1, int pw, int ph, double f,
                                  const std::string& name) {
    ImagePlacement im;
    im.fileName = name;
    im.widthPx = pw, im.heightPx = ph;
    const double width = std::abs(it.width);
    double left = std::min(x1, x1 + it.width), bottom = y1, pixel = 0, angle = 0;
    if (it.simpleForm) {
      // The whole picture; its height follows its width.
      pixel = width / pw;
      if (it.height < 0) bottom = y1 - ph * pixel;
      im.clipLeft = 0, im.clipBottom = 0, im.clipRight = pw, im.clipTop = ph;
    } else {
      // A part of the picture (left edge drx and bottom edge dry as fractions,
      // width drr of the picture's width) fills the rectangle, turned by dan.
      const double r = width > 0 ? std::abs(it.height) / width : 1;
      const double drx = it.drx <= 1e-14 ? 0 : it.drx, dry = it.dry <= 1e-14 ? 0 : it.dry;
      const double drr = it.drr <= 1e-14 ? 1 : it.drr;
      const double shownWidth = std::abs(pw * drr);
      pixel = shownWidth > 0 ? width / shownWidth : 1;
      bottom = std::min(y1, y1 + it.height);
      im.clipLeft = pw * drx, im.clipRight = im.clipLeft + shownWidth;
      im.clipBottom = ph * dry, im.clipTop = im.clipBottom + shownWidth * r;
      angle = it.dan * kPi / 180;
    }
    const double c = std::cos(angle), s = std::sin(angle);
    im.ux = pixel * c * f, im.uy = pixel * s * f;
    im.vx = -pixel * s * f, im.vy = pixel * c * f;
    // The whole picture's corner lies left of and below the shown part's.
    const double du = -im.clipLeft * pixel, dv = -im.clipBottom * pixel;
    im.x = (left + du * c - dv * s) * f;
    im.y = (bottom + du * s + dv * c) * f;
    return im;
  }

  // The file an image text names: a bound picture in the work folder, else
  // a file found as the program finds it for drawing.
  std::string PictureFile(const std::u16string& name) const {
    if (name.empty() || !IsPictureExtension(name)) return {};
    static const std::u16string kTemp = u"%temp%";
    if (name.size() > kTemp.size() && LowerText(name.substr(0, kTemp.size())) == kTemp) {
      const std::string path = d_.BoundImagePath(name.substr(kTemp.size()));
      return IsReadablePictureFile(path) ? path : std::string();
    }
    return FindPictureFile(name, options_.drawingFolder, d_.boundImageFolder);
  }

  // Copies the picture into the DXF's folder once; the name it has there,
  // empty when it could not be copied.
  std::string CopyPicture(const std::string& source) {
    namespace fs = std::filesystem;
    if (const auto found = copiedAs_.find(source); found != copiedAs_.end()) return found->second;
    std::string name = options_.picturePrefix + "_" + fs::path(source).filename().string();
    for (int k = 2; std::find(pictures_.begin(), pictures_.end(), options_.pictureFolder + name) != pictures_.end();
         ++k)
      name = options_.picturePrefix + "_" + std::to_string(k) + "_" + fs::path(source).filename().string();
    const std::string target = options_.pictureFolder + name;
    std::error_code ec;
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
    if (ec) return copiedAs_[source] = {};
    pictures_.push_back(target);
    return copiedAs_[source] = name;
  }

  DxfDrawing& out_;
  const JwwEntities& d_;
  const std::vector<JwwLayerGroup>& lgrp_;
  const std::int32_t orderCount_;
  const DrawingStyles& styles_;
  const ExportOptions& options_;
  CopiedPictures& pictures_;
  std::vector<std::vector<bool>> nesting_;
  std::unordered_map<std::string, std::string> copiedAs_;
  bool inBlock_ = false;
};

// The extents of model space, the box the pictures of the drawing fit at
// each group's scale (a symbol's always holds its base point, at the scale
// of group 0); and how many objects may follow.
void Measure(const JwwEntities& d, std::int32_t orderCount, const std::vector<JwwLayerGroup>& lgrp, bool paper,
             const WorldPoint* basePoint, DrawingSetup& setup) {
  const auto factor = [&](const JwwEntityAttributes& att) { return GroupFactor(lgrp, att, paper); };
  setup.extents = ScaledExtents(d, factor);
  if (basePoint != nullptr) {
    const double f = factor(JwwEntityAttributes{});
    setup.extents.Add(basePoint->X * f, basePoint->Y * f);
  }

  // A dimension is at most six entities and a group; a picture an image and two objects.
  std::uint64_t records = static_cast<std::uint64_t>(orderCount > 0 ? orderCount : 0);
  for (const JwwBlockDef& def : d.blockDefs) records += static_cast<std::uint64_t>(def.N > 0 ? def.N : 0);
  setup.objectBound = 8 * records + 16;
}

// The display attributes of a JWW drawing: its own pens and line types over
// the defaults of a white background, and its layer states. The colour table
// may switch the shared background number, which an export must not change.
DisplayAttributes JwwAttributes(const JwwDocument& doc) {
  DisplayAttributes att;
  PresetDefaults(att);
  {
    static std::mutex sharedViewValues;
    const std::lock_guard<std::mutex> lock(sharedViewValues);
    const int background = View.BkBlack;
    LoadFilePens(att, doc);
    View.BkBlack = background;
  }
  LoadFileLineTypes(att, doc);
  LoadLayerAttributes(att, doc);
  return att;
}

const WorldPoint* SymbolBasePoint(const JwwDocument&, WorldPoint&) { return nullptr; }
const WorldPoint* SymbolBasePoint(const JwsDocument& doc, WorldPoint& p) {
  p = {doc.fileHeader.BasePoint_x, doc.fileHeader.BasePoint_y};
  return &p;
}

template <class Doc>
bool WriteJwwFamily(ByteWriter& out, const Doc& doc, const DisplayAttributes& att,
                    const std::array<std::u16string, 256>& layerNames, const ExportOptions& options,
                    CopiedPictures& pictures) {
  const DrawingStyles styles(att, layerNames);
  DrawingSetup setup;
  setup.layers = styles.Layers();
  setup.linetypes = styles.Linetypes();
  NameBlocks(doc, setup);
  WorldPoint basePoint;
  Measure(doc, doc.fileHeader.n1, doc.layerGroups, options.paperUnits, SymbolBasePoint(doc, basePoint), setup);
  DxfWriter w(out);
  const std::size_t defs = setup.blockNames.size();
  DxfDrawing drawing(w, std::move(setup));
  JwwConverter(drawing, doc, doc.layerGroups, doc.fileHeader.n1, styles, options, pictures).Run(defs);
  return true;
}

}  // namespace

bool WriteDxf(ByteWriter& out, const JwwDocument& doc, const ExportOptions& options, CopiedPictures& pictures) {
  std::array<std::u16string, 256> names;
  for (std::size_t i = 0; i < names.size() && i < doc.layerTable.size(); ++i) names[i] = doc.layerTable[i].aStrLayName;
  return WriteJwwFamily(out, doc, JwwAttributes(doc), names, options, pictures);
}

bool WriteDxf(ByteWriter& out, const JwsDocument& doc, const ExportOptions& options, CopiedPictures& pictures) {
  DisplayAttributes att;
  PresetDefaults(att);
  LoadLayerAttributes(att, doc);
  return WriteJwwFamily(out, doc, att, {}, options, pictures);
}

}  // namespace renvola::dxf
