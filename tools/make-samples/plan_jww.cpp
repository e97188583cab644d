// samples/plan.jww: a small house on A3 paper. Group 0 holds the ground-floor
// plan at 1:100, group 1 the site plan at 1:200, group 2 a wall detail at
// 1:20 and group 3 the drawing frame at 1:1 with a bound logo picture and a
// legend of symbols: every point marker, solids, texts with escapes and macros.
// Coordinates are millimetres on the paper, the origin at its centre.
#include <cmath>
#include <numbers>
#include <string>

#include "drawing_kit.h"
#include "samples.h"
#include "support/file_io.h"

namespace renvola::samples {

namespace {

using namespace kit;
constexpr double kPi = std::numbers::pi;

// Block numbers, in definition order (the writer numbers definitions by position).
enum Block : std::uint32_t { kWindow, kTap, kBasin, kTree, kPlanting, kNorth, kBeam };

void NameGroup(JwwDocument& d, int g, const std::u16string& name, double scale,
               std::initializer_list<std::u16string> layers) {
  d.layerGroups[static_cast<std::size_t>(g)].aStrGLayName = name;
  d.layerGroups[static_cast<std::size_t>(g)].adScale = scale;
  int l = 0;
  for (const std::u16string& layer : layers) d.layerTable[static_cast<std::size_t>(g * 16 + l++)].aStrLayName = layer;
}

void Rect(EntityArrays a, const JwwEntityAttributes& att, double x1, double y1, double x2, double y2) {
  AddLine(a, att, x1, y1, x2, y1);
  AddLine(a, att, x2, y1, x2, y2);
  AddLine(a, att, x2, y2, x1, y2);
  AddLine(a, att, x1, y2, x1, y1);
}

void DefineBlocks(JwwDocument& d) {
  // A window 18 mm wide in a wall 1.5 mm thick: frame, sashes and glass.
  {
    JwwBlockDef& w = AddBlockDef(d, d.fileHeader.n2, Attr(0, 2), kWindow, u"窓W1800");
    auto a = DefArrays(w);
    AddLine(a, Attr(0, 2, 1, 1), 0, -0.75, 0, 0.75);
    AddLine(a, Attr(0, 2, 1, 1), 18, -0.75, 18, 0.75);
    AddLine(a, Attr(0, 2, 1, 1), 0, -0.2, 18, -0.2);
    AddLine(a, Attr(0, 2, 1, 1), 0, 0.2, 18, 0.2);
    AddLine(a, Attr(0, 2, 1, 4), 0, 0, 18, 0);
  }
  // A tap: a small circle with a cross.
  {
    JwwBlockDef& t = AddBlockDef(d, d.fileHeader.n2, Attr(0, 5), kTap, u"水栓");
    auto a = DefArrays(t);
    AddCircle(a, Attr(0, 5, 1, 5), 0, 0, 0.6);
    AddLine(a, Attr(0, 5, 1, 5), -0.8, 0, 0.8, 0);
    AddLine(a, Attr(0, 5, 1, 5), 0, -0.8, 0, 0.8);
  }
  // A wash basin: counter, an elliptic bowl and a nested tap.
  {
    JwwBlockDef& b = AddBlockDef(d, d.fileHeader.n2, Attr(0, 5), kBasin, u"洗面台");
    auto a = DefArrays(b);
    Rect(a, Attr(0, 5, 1, 3), 0, 0, 7.5, 5.5);
    AddArc(a, Attr(0, 5, 1, 3), 3.75, 2.5, 2.5, 0, 0, 0.7, 0, true);
    AddInsert(a, Attr(0, 5), 3.75, 4.6, kTap, 0, 0.8, 0.8);
  }
  // A tree of the site plan: crown, trunk mark and a light solid shadow.
  {
    JwwBlockDef& t = AddBlockDef(d, d.fileHeader.n2, Attr(1, 2), kTree, u"樹木");
    auto a = DefArrays(t);
    AddSolid(a, Attr(1, 2, 1, 10), -1, -1, 1, -1, 1, 1, -1, 1, 0xB0E0B0);
    AddCircle(a, Attr(1, 2, 1, 3), 0, 0, 3);
    AddArc(a, Attr(1, 2, 2, 3), 0, 0, 2.2, kPi / 6, kPi);
    AddMarker(a, Attr(1, 2, 1, 3), 0, 0, 7, 0, 0.4);
  }
  // A planting strip: three trees, placed through this definition.
  {
    JwwBlockDef& p = AddBlockDef(d, d.fileHeader.n2, Attr(1, 2), kPlanting, u"植栽帯");
    auto a = DefArrays(p);
    AddLine(a, Attr(1, 2, 11, 3), -2, -4, 30, -4);
    for (int i = 0; i < 3; ++i) AddInsert(a, Attr(1, 2), 4 + 12.0 * i, 0, kTree, 0, 1.0 - 0.15 * i, 1.0 - 0.15 * i);
  }
  // The north arrow.
  {
    JwwBlockDef& n = AddBlockDef(d, d.fileHeader.n2, Attr(1, 3), kNorth, u"方位記号");
    auto a = DefArrays(n);
    AddCircle(a, Attr(1, 3, 1, 1), 0, 0, 6);
    AddSolid(a, Attr(1, 3, 1, 2), 0, 7.5, -2.5, -4, 0, -2, 2.5, -4);
    TextStyle style;
    style.sizeX = style.sizeY = 3;
    AddText(a, Attr(1, 3, 1, 1), -1.5, 8.5, u"N", style);
  }
  // A beam with its length dimensioned: the value is measured, so a scaled insert shows its own length.
  {
    JwwBlockDef& b = AddBlockDef(d, d.fileHeader.n2, Attr(3, 2), kBeam, u"梁");
    auto a = DefArrays(b);
    Rect(a, Attr(3, 2, 1, 2), 0, 0, 20, 4);
    AddDimension(a, Attr(3, 2, 1, 1), 0, 0, 20, 0, -4, 1);
  }
}

void DrawPlan(JwwDocument& d) {
  auto a = DrawingArrays(d);
  const double xs[] = {-175, -135, -95, -55}, ys[] = {-45, -5, 35};
  // Grid lines (chain, pen 2) with their labels in circles.
  const std::u16string xLabels[] = {u"X1", u"X2", u"X3", u"X4"}, yLabels[] = {u"Y1", u"Y2", u"Y3"};
  TextStyle label;
  label.kind = 1;
  label.sizeX = label.sizeY = 2;
  for (int i = 0; i < 4; ++i) {
    AddLine(a, Attr(0, 0, 6, 2), xs[i], -58, xs[i], 47);
    AddCircle(a, Attr(0, 0, 1, 2), xs[i], 50, 3);
    AddText(a, Attr(0, 0, 1, 2), xs[i] - 2, 49, xLabels[i], label);
  }
  for (int j = 0; j < 3; ++j) {
    AddLine(a, Attr(0, 0, 6, 2), -190, ys[j], -45, ys[j]);
    AddCircle(a, Attr(0, 0, 1, 2), -193, ys[j], 3);
    AddText(a, Attr(0, 0, 1, 2), -195, ys[j] - 1, yLabels[j], label);
  }
  // Outer walls as double lines 1.5 mm apart, 0.5 mm pen width; one inner wall.
  const JwwEntityAttributes wall = Attr(0, 1, 1, 1, 50);
  Rect(a, wall, -175.75, -45.75, -54.25, 35.75);
  Rect(a, wall, -174.25, -44.25, -55.75, 34.25);
  AddLine(a, wall, -95.75, -44.25, -95.75, 34.25);
  AddLine(a, wall, -94.25, -44.25, -94.25, 34.25);
  AddLine(a, Attr(0, 1, 3, 8, 25), -174.25, -5, -95.75, -5);  // a partition in a dashed line
  // Columns at the grid crossings: solids of their own colour.
  for (double x : xs) {
    for (double y : ys)
      AddSolid(a, Attr(0, 1, 1, 10), x - 1.5, y - 1.5, x + 1.5, y - 1.5, x + 1.5, y + 1.5, x - 1.5, y + 1.5, 0x505050);
  }
  // Windows on the outer walls and a door with its swing.
  AddInsert(a, Attr(0, 2), -165, -45, kWindow);
  AddInsert(a, Attr(0, 2), -125, -45, kWindow);
  AddInsert(a, Attr(0, 2), -85, 35, kWindow);
  AddInsert(a, Attr(0, 2), -55, -30, kWindow, kPi / 2);
  AddLine(a, Attr(0, 2, 1, 3), -80, -45, -80, -36);
  AddArc(a, Attr(0, 2, 2, 3), -80, -45, 9, 0, kPi / 2);
  // Bath: an elliptic tub, and the wash basin (with its nested tap).
  AddArc(a, Attr(0, 5, 1, 4), -70, 20, 7, 0, 0, 0.55, 0, true);
  AddArc(a, Attr(0, 5, 1, 4), -70, 20, 8, kPi / 2, kPi, 0.6, 0);
  AddInsert(a, Attr(0, 5), -93.5, 25, kBasin);
  // Outlets, lights and a switch as point markers; one temporary point.
  AddMarker(a, Attr(0, 5, 1, 6), -160, 20, 3, 0, 1);
  AddMarker(a, Attr(0, 5, 1, 6), -120, 20, 4, 0, 1);
  AddMarker(a, Attr(0, 5, 1, 6), -150, -30, 5, kPi / 4, 0.8);
  AddMarker(a, Attr(0, 5, 1, 6), -110, -30, 1, kPi, 1.2);
  AddMarker(a, Attr(0, 5, 1, 6), -60, -20, 10, 0, 1);
  AddMarker(a, Attr(0, 5, 1, 6), -60, -25, static_cast<std::uint32_t>(-1), 0, 1);
  AddPoint(a, Attr(0, 5, 1, 1), -135, -5);
  AddPoint(a, Attr(0, 5, 1, 9), -115, 0, true);
  // Dimensions below the plan and on its left side; the overall one keeps its SXF parts.
  for (int i = 0; i < 3; ++i) AddDimension(a, Attr(0, 3, 1, 1), xs[i], -45, xs[i + 1], -45, -10, 100);
  AddDimension(a, Attr(0, 3, 1, 1), -175, -45, -55, -45, -17, 100, true);
  AddDimension(a, Attr(0, 3, 1, 1), -175, 35, -175, -45, -10, 100);
  // Room names and the plan title.
  TextStyle room;
  room.kind = 4;
  room.sizeX = room.sizeY = 4;
  room.spacing = 0.5;
  AddText(a, Attr(0, 4, 1, 1), -165, 12, u"リビング・ダイニング", room);
  AddText(a, Attr(0, 4, 1, 1), -160, -28, u"寝室", room);
  AddText(a, Attr(0, 4, 1, 1), -126, -28, u"書斎", room);
  AddText(a, Attr(0, 4, 1, 1), -82, 8, u"浴室", room);
  TextStyle title;
  title.kind = 6;
  title.sizeX = title.sizeY = 6;
  title.spacing = 1;
  title.font = u"ＭＳ 明朝";
  AddText(a, Attr(0, 4, 1, 1), -165, -72, u"1階平面図　S=1/100", title);
}

void DrawSite(JwwDocument& d) {
  auto a = DrawingArrays(d);
  // Site boundary (dash-dot, extended pen), the road and the house.
  const double site[][2] = {{30, 30}, {185, 30}, {185, 125}, {60, 125}, {30, 100}};
  for (int i = 0; i < 5; ++i) {
    AddLine(a, Attr(1, 0, 33, 104, 35), site[i][0], site[i][1], site[(i + 1) % 5][0], site[(i + 1) % 5][1]);
  }
  AddLine(a, Attr(1, 0, 1, 8), 20, 22, 195, 22);
  AddLine(a, Attr(1, 0, 1, 8), 20, 14, 195, 14);
  Rect(a, Attr(1, 1, 1, 1, 35), 80, 55, 140, 95);
  AddSolid(a, Attr(1, 1, 1, 120), 80, 55, 140, 55, 140, 95, 80, 95);
  AddArc(a, Attr(1, 0, 1, 6), 60, 100, 40, kPi / 2, kPi / 4);  // the rounded corner of the site
  // Trees, a planting strip of three more and the north arrow.
  AddInsert(a, Attr(1, 2), 45, 45, kTree);
  AddInsert(a, Attr(1, 2), 165, 110, kTree, 0, 1.4, 1.4);
  AddInsert(a, Attr(1, 2), 170, 45, kTree, 0, 0.8, 0.8);
  AddInsert(a, Attr(1, 2), 70, 38, kPlanting);
  AddInsert(a, Attr(1, 2), 175, 60, kPlanting, kPi / 2);
  AddInsert(a, Attr(1, 3), 45, 112, kNorth, -kPi / 12);
  TextStyle note;
  note.kind = 3;
  note.sizeX = note.sizeY = 3;
  note.spacing = 0.5;
  AddText(a, Attr(1, 4, 1, 1), 90, 16, u"前面道路　幅員6.0m", note);
  AddText(a, Attr(1, 4, 1, 1), 88, 72, u"計画建物", note);
  AddText(a, Attr(1, 4, 1, 1), 140, 130, u"配置図　S=1/200", note);
  AddDimension(a, Attr(1, 4, 1, 1), 30, 30, 185, 30, 6, 200);
}

void DrawDetail(JwwDocument& d) {
  auto a = DrawingArrays(d);
  // A wall section: structure, insulation as a random line, finishes, and notes.
  Rect(a, Attr(2, 0, 1, 1, 50), 40, -100, 52, -10);
  AddSolid(a, Attr(2, 0, 1, 8), 40, -100, 52, -100, 52, -10, 40, -10);
  AddLine(a, Attr(2, 1, 13, 5), 55, -98, 55, -12);
  AddLine(a, Attr(2, 1, 1, 3), 58, -100, 58, -10);
  AddLine(a, Attr(2, 1, 1, 3), 36, -100, 36, -10);
  AddLine(a, Attr(2, 1, 2, 7), 30, -100, 70, -100);
  // A tilted elliptic arc: the profile of an eaves gutter.
  AddArc(a, Attr(2, 1, 1, 4), 64, -14, 6, kPi, kPi, 0.5, kPi / 12);
  TextStyle vertical;
  vertical.kind = 3;
  vertical.sizeX = vertical.sizeY = 3;
  vertical.spacing = 0.3;
  vertical.vertical = true;
  AddText(a, Attr(2, 2, 1, 1), 63, -30, u"外壁　ガルバリウム鋼板", vertical);
  TextStyle note;
  note.kind = 2;
  note.sizeX = note.sizeY = 2.5;
  note.spacing = 0.3;
  AddText(a, Attr(2, 2, 1, 1), 72, -60, u"断熱材 t=100", note, 45);
  AddText(a, Attr(2, 2, 1, 1), 72, -88, u"Wall section A-A (1:20)", note);
  AddLine(a, Attr(2, 2, 1, 1), 55, -55, 72, -60);
  AddMarker(a, Attr(2, 2, 1, 1), 55, -55, 6, std::atan2(5, -17), 1);
}

void DrawFrame(JwwDocument& d) {
  auto a = DrawingArrays(d);
  Rect(a, Attr(3, 0, 1, 5, 70), -200, -138, 200, 138);
  Rect(a, Attr(3, 0, 1, 5, 35), 110, -138, 200, -108);
  AddLine(a, Attr(3, 0, 1, 5, 18), 135, -138, 135, -108);
  AddLine(a, Attr(3, 0, 1, 5, 18), 135, -123, 200, -123);
  TextStyle title;
  title.kind = 7;
  title.sizeX = title.sizeY = 5;
  title.spacing = 0.5;
  title.font = u"ＭＳ 明朝";
  AddText(a, Attr(3, 1, 1, 1), 138, -119, u"サンプル住宅 計画図", title);
  TextStyle small;
  small.kind = 1;
  small.sizeX = small.sizeY = 2.5;
  AddText(a, Attr(3, 1, 1, 1), 138, -133, u"縮尺 1:100 / 1:200 / 1:20", small);
  // The logo: a picture bound into the file, referred to through the work folder.
  JwwText logo = MakeText(Attr(3, 1, 1, 1), 113, -135, u"^@BM%temp%logo.png,20,20", small);
  logo.end_x = 133, logo.end_y = -135;
  AddText(a, logo);
}

void DrawLegend(JwwDocument& d) {
  auto a = DrawingArrays(d);
  TextStyle caption;
  caption.kind = 2;
  caption.sizeX = caption.sizeY = 2.5;
  // Every marker code of a point, in two rows, the first turned to point up;
  // the unknown code 99 shows as a filled circle.
  AddText(a, Attr(3, 2, 1, 1), 85, -20, u"点マーカー", caption);
  for (int i = 0; i < 11; ++i)
    AddMarker(a, Attr(3, 2, 1, 6), 95 + 9 * i, -22, static_cast<std::uint32_t>(i + 1), kPi / 2, 1);
  const int codes[] = {-1, -2, -3, -4, -5, -6, -7, 0, 99};
  for (int i = 0; i < 9; ++i)
    AddMarker(a, Attr(3, 2, 1, 6), 95 + 9 * i, -34, static_cast<std::uint32_t>(codes[i]), 0, 1);
  // A line listed before the solid it crosses still shows on top of it.
  AddLine(a, Attr(3, 2, 1, 2, 35), 85, -45, 125, -45);
  AddSolid(a, Attr(3, 2, 1, 10), 88, -50, 122, -50, 122, -40, 88, -40, 0xF0C080);
  // Arc-shaped solids: a sector, a whole ellipse, a ring sector, a segment and
  // an arc closed at the meeting point of its end tangents.
  AddSolid(a, Attr(3, 2, 101, 10), 132, -50, 7, 1, 0, 0, kPi / 2, 0, 0x4080F0);
  AddSolid(a, Attr(3, 2, 101, 3), 152, -45, 6, 0.6, kPi / 8, 0, 0, 100);
  AddSolid(a, Attr(3, 2, 105, 10), 164, -50, 8, 1, 0, 0, kPi, 5, 0x40A040);
  AddSolid(a, Attr(3, 2, 101, 5), 182, -48, 6, 1, 0, kPi / 6, 2 * kPi / 3, 5);
  AddSolid(a, Attr(3, 2, 101, 10), 192, -50, 5, 1, 0, kPi / 4, kPi / 2, 1, 0x8040C0);
  // The beam turned and enlarged: its dimension shows the measured 30, not the stored 20.
  AddInsert(a, Attr(3, 2), 90, -78, kBeam, kPi / 9, 1.5, 1.5);
  // Texts with inline escapes and a date macro.
  TextStyle note;
  note.kind = 3;
  note.sizeX = note.sizeY = 3.5;
  note.spacing = 0.3;
  AddText(a, Attr(3, 2, 1, 1), 130, -62, u"^$2色付き^%文字 面積m^u2 H^d2O", note);
  AddText(a, Attr(3, 2, 1, 1), 130, -70, u"$J", note);
  // The bound logo again, trimmed to its middle and turned.
  JwwText logo = MakeText(Attr(3, 1, 1, 1), 172, -100, u"^@BM%temp%logo.png,16,10,0.25,0.3,0.5,15", caption);
  logo.end_x = 188, logo.end_y = -100;
  AddText(a, logo);
}

}  // namespace

bool WritePlanJww(const std::string& path, const std::string& workFolder) {
  JwwDocument d;
  NewJwwTables(d, 700);
  d.fileHeader.strMemo = u"サンプル住宅 計画図\r\nRenvola 付属サンプル";
  d.fileHeader.lnDrawTime = 2 * 3600 + 5 * 60;
  NameGroup(d, 0, u"1階平面図", 100, {u"通り芯", u"壁", u"建具", u"寸法", u"室名", u"設備"});
  NameGroup(d, 1, u"配置図", 200, {u"敷地", u"建物", u"植栽", u"方位", u"注記"});
  NameGroup(d, 2, u"詳細図", 20, {u"躯体", u"仕上", u"注記"});
  NameGroup(d, 3, u"図枠", 1, {u"枠", u"表題", u"凡例"});
  for (int g = 4; g < 16; ++g) d.layerGroups[static_cast<std::size_t>(g)].adScale = 100;

  DefineBlocks(d);
  DrawPlan(d);
  DrawSite(d);
  DrawDetail(d);
  DrawFrame(d);
  DrawLegend(d);
  d.BuildBlockTree();

  // The packed picture waits in the work folder, where the writer takes it from.
  d.boundImageFolder = workFolder;
  d.readImageSection = true;
  d.boundImages.push_back({u"logo.png.gz", 0, false});
  d.boundImagesN = 1;
  const Bytes packed = Gzip(LogoPng());
  d.boundImages[0].Fsize = static_cast<std::int32_t>(packed.size());
  return WriteFileBytes(workFolder + "logo.png.gz", packed) && d.WriteFile(path, 700);
}

}  // namespace renvola::samples
