// JWC drawings and JWK symbols as DXF. Both hold single-precision elements
// with one packed layer byte (group in the high four bits); a JWC drawing
// has a scale per layer group, a JWK symbol one scale by which its stored
// coordinates are divided to give paper millimetres.
#include <cmath>
#include <numbers>
#include <span>

#include "dxf/arc_shapes.h"
#include "dxf/drawing_styles.h"
#include "dxf/dxf_export.h"
#include "dxf/text_placement.h"
#include "jww/document_values.h"
#include "render/document_attributes.h"
#include "support/numbers.h"
#include "text/extents.h"

namespace renvola::dxf {

namespace {

constexpr double kDegToRad = std::numbers::pi / 180;
constexpr std::uint8_t kVerticalTextFlag = 32;  // bit 5 of a text record's first flag byte (flg1)
constexpr int kVirtualPointPen = 2;

struct OlderDrawing {
  std::span<const JwcLine> lines;
  std::span<const JwcArc> arcs;
  std::span<const JwcText> texts;
  std::span<const JwcPoint> points;
  std::span<const JwcVirtualPoint> virtualPoints;
  std::span<const JwcTextType> textTypes;
  // Multipliers of the stored coordinates and of the text sizes (paper mm),
  // per layer group.
  std::array<double, 16> position{}, size{};
  std::array<double, 16> groupScale{};  // what a scale macro of a text shows
};

class OlderConverter {
 public:
  OlderConverter(DxfDrawing& out, const OlderDrawing& d, const DrawingStyles& styles)
      : out_(out), d_(d), styles_(styles) {}

  void Run() {
    out_.WriteHead();
    out_.BeginEntities();
    for (const JwcLine& e : d_.lines) {
      const double f = Position(e.lay);
      out_.Line(Props(e.lay, e.col, e.typ), e.x1 * f, e.y1 * f, e.x2 * f, e.y2 * f);
    }
    for (const JwcArc& e : d_.arcs) Arc(e);
    for (const JwcText& e : d_.texts) Text(e);
    for (const JwcPoint& e : d_.points) {
      const double f = Position(e.lay);
      out_.Point(Props(e.lay, e.col, 0), e.x * f, e.y * f);
    }
    for (const JwcVirtualPoint& e : d_.virtualPoints) {
      const double f = Position(e.lay);
      out_.Point(Props(e.lay, kVirtualPointPen, 0), e.x * f, e.y * f);
    }
    out_.Finish();
  }

 private:
  double Position(std::uint8_t lay) const { return d_.position[lay >> 4]; }

  // typ 0: not a line (no line type).
  EntityProps Props(std::uint8_t lay, int pen, std::uint8_t typ) const {
    EntityProps p;
    p.layer = &styles_.Layer(lay);
    p.rgb = styles_.PenRgb(pen);
    if (typ != 0) {
      p.linetype = styles_.Linetype(typ);
      p.linetypeScale = d_.size[lay >> 4];
    }
    p.lineweight = styles_.PenLineweight(pen);
    return p;
  }

  void Arc(const JwcArc& e) {
    double sweep = std::fmod(static_cast<double>(e.et) - e.st, 360.0);
    if (!std::isfinite(sweep)) return;
    if (sweep < 0) sweep += 360;
    const bool whole = std::abs(sweep) <= 1e-14 || std::abs(sweep - 360) <= 1e-14;
    const EllipticArc a{e.x, e.y, e.r, e.h, e.tt * kDegToRad, e.st * kDegToRad, sweep * kDegToRad, whole};
    WriteArc(out_, Props(e.lay, e.col, e.typ), a.Scaled(Position(e.lay)));
  }

  void Text(const JwcText& e) {
    const JwcTextType type = e.no < d_.textTypes.size() ? d_.textTypes[e.no] : JwcTextType{};
    const double size = d_.size[e.lay >> 4], toSize = Position(e.lay) / size;
    TextRun t{e.x1 * toSize,    e.y1 * toSize,     e.x2 * toSize,   e.y2 * toSize,
              type.width * 0.1, type.height * 0.1, type.dist * 0.1, (e.flg1 & kVerticalTextFlag) != 0};
    if (t.vertical) std::swap(t.width, t.height);
    DocValues.CurGLayScale = d_.groupScale[e.lay >> 4];
    WriteTextRun(out_, Props(e.lay, type.penNo, 0), t, size, e.s);
  }

  DxfDrawing& out_;
  const OlderDrawing& d_;
  const DrawingStyles& styles_;
};

// A scale as its decimal value (a single holding 0.1 is 0.1), 1 when it is no positive number.
double UsableScale(float single) {
  const double s = SingleAsDecimal(single);
  return std::isfinite(s) && s > 1e-14 ? s : 1.0;
}

// box: the extents of model space (ScaledExtents at the groups' factors).
bool WriteOlder(ByteWriter& out, const OlderDrawing& d, const ScaledBox& box, const DisplayAttributes& att,
                const std::array<std::u16string, 256>& layerNames) {
  const DrawingStyles styles(att, layerNames);
  DrawingSetup setup;
  setup.layers = styles.Layers();
  setup.linetypes = styles.Linetypes();
  setup.extents = box;
  setup.objectBound = d.lines.size() + d.arcs.size() + d.texts.size() + d.points.size() + d.virtualPoints.size() + 16;
  DxfWriter w(out);
  DxfDrawing drawing(w, std::move(setup));
  OlderConverter(drawing, d, styles).Run();
  return true;
}

}  // namespace

bool WriteDxf(ByteWriter& out, const JwcDocument& doc, const ExportOptions& options) {
  OlderDrawing d;
  d.lines = HeldRecords(doc.lineRecords, doc.lineRecordsN);
  d.arcs = HeldRecords(doc.arcRecords, doc.arcRecordsN);
  d.texts = HeldRecords(doc.textRecords, doc.textRecordsN);
  d.points = HeldRecords(doc.pointRecords, doc.pointRecordsN);
  d.virtualPoints = std::span(doc.virtualPointRecords).subspan(1, static_cast<std::size_t>(doc.VirtualPointsHeld()));
  d.textTypes = doc.textTypeTable;
  for (std::size_t g = 0; g < 16; ++g) {
    d.position[g] = d.size[g] = options.paperUnits ? 1.0 : UsableScale(doc.layerGroups[g].scale);
    d.groupScale[g] = doc.layerGroups[g].scale;
  }
  DisplayAttributes att;
  PresetDefaults(att);
  LoadLayerAttributes(att, doc);
  std::array<std::u16string, 256> names;
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = doc.layerTable[i].name;
  const ScaledBox box = ScaledExtents(doc, [&d](std::uint8_t lay) { return d.position[lay >> 4]; });
  return WriteOlder(out, d, box, att, names);
}

bool WriteDxf(ByteWriter& out, const JwkDocument& doc, const ExportOptions& options) {
  OlderDrawing d;
  d.lines = HeldRecords(doc.lineRecords, doc.lineRecordsN);
  d.arcs = HeldRecords(doc.arcRecords, doc.arcRecordsN);
  d.texts = HeldRecords(doc.textRecords, doc.textRecordsN);
  d.points = HeldRecords(doc.pointRecords, doc.pointRecordsN);
  d.textTypes = doc.textTypeTable;
  // The stored coordinates are real-world sizes: divided by the symbol's
  // scale they are paper millimetres, the unit of its text sizes.
  const double scale = UsableScale(doc.fileHeader.scale);
  d.position.fill(options.paperUnits ? 1 / scale : 1.0);
  d.size.fill(options.paperUnits ? 1.0 : scale);
  d.groupScale.fill(1.0);
  DisplayAttributes att;
  PresetDefaults(att);
  LoadLayerAttributes(att, doc);
  ScaledBox box = ScaledExtents(doc, [&d](std::uint8_t lay) { return d.position[lay >> 4]; });
  box.Add(0, 0);  // a symbol's box always holds its origin
  return WriteOlder(out, d, box, att, {});
}

}  // namespace renvola::dxf
