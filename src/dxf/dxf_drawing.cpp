/*
 * Streams a DXF file through one writer as pairs of group code and value, so whatever is written
 * early cannot be corrected later. The calls must come in file order: WriteHead, the block
 * definitions, BeginEntities, the model-space entities, Finish. Every entity method starts with
 * Begin, which writes the shared properties and names owner_, the block record being filled, as
 * the owner. Groups and pictures leave their handles in lists along the way, and WriteObjects
 * turns these into objects at the end.
 */
#include "dxf/dxf_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "dxf/dxf_colors.h"

namespace renvola::dxf {

namespace {

// Handles of the fixed objects of the skeleton.
constexpr Handle kBlockRecordTable = 0x1, kLayerTable = 0x2, kStyleTable = 0x3, kLinetypeTable = 0x5, kViewTable = 0x6,
                 kUcsTable = 0x7, kVportTable = 0x8, kAppidTable = 0x9, kDimstyleTable = 0xA, kRootDictionary = 0xC,
                 kGroupDictionary = 0xD, kImageDictionary = 0xE;

// Texts use one style whose name is also the name of a font with Japanese
// glyphs in readers that take the style's name as their font (LibreCAD's
// "Unicode"), and whose font file is IPA Gothic for those that load it.
constexpr char kTextStyle[] = "Unicode";
constexpr char kTextFont[] = "ipag.ttf";

constexpr double kDegree = std::numbers::pi / 180;

// The application name of the extended data that keeps a block's stored name.
constexpr char kAppName[] = "RENVOLA";

}  // namespace

// The writer is held by reference and must outlive the drawing; the setup is moved in and owned
// here.
DxfDrawing::DxfDrawing(DxfWriter& w, DrawingSetup setup) : w_(w), setup_(std::move(setup)) {}

// WriteTables has to run before the blocks because it creates the record handles they name. The
// BLOCKS section stays open on return, so that BeginBlock can add definitions; BeginEntities
// closes it.
void DxfDrawing::WriteHead() {
  WriteHeader();
  WriteClasses();
  WriteTables();
  w_.Str(0, "SECTION");
  w_.Str(2, "BLOCKS");
  BlockBegin(modelRecord_, "*Model_Space");
  BlockEnd(modelRecord_);
  BlockBegin(paperRecord_, "*Paper_Space");
  BlockEnd(paperRecord_);
}

void DxfDrawing::WriteHeader() {
  const auto var = [&](const char* name) { w_.Str(9, name); };
  w_.Str(0, "SECTION");
  w_.Str(2, "HEADER");
  var("$ACADVER");
  w_.Str(1, "AC1021");
  var("$DWGCODEPAGE");
  w_.Str(3, "ANSI_1252");
  var("$HANDSEED");
  // The seed must lie above every handle in the file but is written before they are handed out, so
  // it is an upper bound. 256 layers, 10 line types, 4 blocks and an objectBound of 1000 give 64 +
  // 798 + 12 + 1000 = 1874 above the first free handle. A block really takes three: its record,
  // BLOCK and ENDBLK. objectBound has to cover groups and the three handles of each picture as
  // well.
  w_.Hex(5, DxfWriter::kFirstFreeHandle + 64 + 3 * (setup_.layers.size() + setup_.linetypes.size()) +
                3 * setup_.blockNames.size() + setup_.objectBound);
  var("$INSUNITS");
  w_.Int(70, 4);  // millimetres
  var("$MEASUREMENT");
  w_.Int(70, 1);  // metric
  var("$LUNITS");
  w_.Int(70, 2);
  var("$EXTMIN");
  w_.Point(10, setup_.extents.minX, setup_.extents.minY);
  var("$EXTMAX");
  w_.Point(10, setup_.extents.maxX, setup_.extents.maxY);
  var("$LTSCALE");
  w_.Real(40, 1);
  var("$TEXTSTYLE");
  w_.Str(7, kTextStyle);
  var("$CLAYER");
  w_.Str(8, "0");
  w_.Str(0, "ENDSEC");
}

// The picture types are declared even for a drawing without pictures, because at this point no
// entity has been streamed and it is not known whether one will come.
void DxfDrawing::WriteClasses() {
  struct ClassDef {
    const char *name, *cpp;
    int proxyFlags, isEntity;
  };
  static constexpr ClassDef kClasses[] = {{"IMAGE", "AcDbRasterImage", 2175, 1},
                                          {"IMAGEDEF", "AcDbRasterImageDef", 0, 0},
                                          {"IMAGEDEF_REACTOR", "AcDbRasterImageDefReactor", 1, 0}};
  w_.Str(0, "SECTION");
  w_.Str(2, "CLASSES");
  for (const ClassDef& c : kClasses) {
    w_.Str(0, "CLASS");
    w_.Str(1, c.name);
    w_.Str(2, c.cpp);
    w_.Str(3, "ISM");
    w_.Int(90, c.proxyFlags);
    w_.Int(91, 0);
    w_.Int(280, 0);
    w_.Int(281, c.isEntity);
  }
  w_.Str(0, "ENDSEC");
}

// Writes only the head of a table; the caller adds the records and ENDTAB. The count comes before
// the records, so callers include the built-in ones, such as the three standard line types or
// layer "0".
void DxfDrawing::Table(const char* name, Handle handle, std::size_t entries) {
  w_.Str(0, "TABLE");
  w_.Str(2, name);
  w_.Hex(5, handle);
  w_.Hex(330, 0);
  w_.Str(100, "AcDbSymbolTable");
  w_.Int(70, static_cast<std::int64_t>(entries));
}

void DxfDrawing::TableEntry(const char* type, Handle table, const char* subclass) {
  w_.Str(0, type);
  // DIMSTYLE is the exception among the records: its handle goes under code 105 instead of 5.
  w_.Hex(std::string_view(type) == "DIMSTYLE" ? 105 : 5, w_.NewHandle());
  w_.Hex(330, table);
  w_.Str(100, "AcDbSymbolTableRecord");
  w_.Str(100, subclass);
}

void DxfDrawing::WriteLinetype(Handle table, const LinetypeDef& lt) {
  TableEntry("LTYPE", table, "AcDbLinetypeTableRecord");
  w_.Str(2, lt.name);
  w_.Int(70, 0);
  w_.Str(3, lt.description);
  w_.Int(72, 65);
  w_.Int(73, static_cast<std::int64_t>(lt.pattern.size()));
  double total = 0;
  // Gaps are negative, so the pattern length sums absolute values: 3, -1, 0.5, -1 gives 5.5. An
  // empty pattern gives length 0 and no elements, which is a continuous line.
  for (const double d : lt.pattern) total += std::abs(d);
  w_.Real(40, total);
  for (const double d : lt.pattern) {
    w_.Real(49, d);
    w_.Int(74, 0);
  }
}

void DxfDrawing::WriteTables() {
  w_.Str(0, "SECTION");
  w_.Str(2, "TABLES");

  Table("VPORT", kVportTable, 1);
  TableEntry("VPORT", kVportTable, "AcDbViewportTableRecord");
  w_.Str(2, "*Active");
  w_.Int(70, 0);
  // The lower limit of 1 keeps the view height above zero and the division below defined when the
  // extents are a point or a flat line. A drawing of 400 x 200 gets a view height of 220, a tenth
  // more than needed, and an aspect of 2.
  const double width = std::max(setup_.extents.maxX - setup_.extents.minX, 1.0),
               height = std::max(setup_.extents.maxY - setup_.extents.minY, 1.0);
  w_.Point(10, 0, 0);
  w_.Point(11, 1, 1);
  w_.Real(12, (setup_.extents.minX + setup_.extents.maxX) / 2);
  w_.Real(22, (setup_.extents.minY + setup_.extents.maxY) / 2);
  w_.Real(40, height * 1.1);
  w_.Real(41, width / height);
  w_.Str(0, "ENDTAB");

  Table("LTYPE", kLinetypeTable, setup_.linetypes.size() + 3);
  for (const char* name : {"ByBlock", "ByLayer", "Continuous"}) WriteLinetype(kLinetypeTable, {name, "", {}});
  for (const LinetypeDef& lt : setup_.linetypes) WriteLinetype(kLinetypeTable, lt);
  w_.Str(0, "ENDTAB");

  Table("LAYER", kLayerTable, setup_.layers.size() + 1);
  // The colour here hardly matters, as Begin gives each entity its own. Line type and lineweight
  // do: entities that leave them out take them from the layer.
  const auto layer = [&](const std::string& name, int flags) {
    TableEntry("LAYER", kLayerTable, "AcDbLayerTableRecord");
    w_.Str(2, name);
    w_.Int(70, flags);
    w_.Int(62, 7);
    w_.Str(6, "Continuous");
    w_.Int(370, -3);
  };
  layer("0", 0);
  for (const LayerDef& l : setup_.layers) layer(l.name, (l.frozen ? 1 : 0) | (l.locked ? 4 : 0));
  w_.Str(0, "ENDTAB");

  Table("STYLE", kStyleTable, 2);
  for (const auto& [name, font] : {std::pair{"Standard", "txt"}, std::pair{kTextStyle, kTextFont}}) {
    TableEntry("STYLE", kStyleTable, "AcDbTextStyleTableRecord");
    w_.Str(2, name);
    w_.Int(70, 0);
    // Height 0 means the style fixes no size, so each text entity's own height applies.
    w_.Real(40, 0);
    w_.Real(41, 1);
    w_.Real(50, 0);
    w_.Int(71, 0);
    w_.Real(42, 2.5);
    w_.Str(3, font);
    w_.Str(4, "");
  }
  w_.Str(0, "ENDTAB");

  Table("VIEW", kViewTable, 0);
  w_.Str(0, "ENDTAB");
  Table("UCS", kUcsTable, 0);
  w_.Str(0, "ENDTAB");

  Table("APPID", kAppidTable, 2);
  // BlockBegin writes extended data under kAppName, and an application name has to be registered
  // in this table before extended data may use it.
  for (const char* app : {"ACAD", kAppName}) {
    TableEntry("APPID", kAppidTable, "AcDbRegAppTableRecord");
    w_.Str(2, app);
    w_.Int(70, 0);
  }
  w_.Str(0, "ENDTAB");

  Table("DIMSTYLE", kDimstyleTable, 1);
  w_.Str(100, "AcDbDimStyleTable");
  w_.Int(71, 1);
  TableEntry("DIMSTYLE", kDimstyleTable, "AcDbDimStyleTableRecord");
  w_.Str(2, "Standard");
  w_.Int(70, 0);
  w_.Str(0, "ENDTAB");

  Table("BLOCK_RECORD", kBlockRecordTable, setup_.blockNames.size() + 2);
  // Does the work of TableEntry by hand because the handle is needed afterwards: BLOCK, ENDBLK and
  // the entities inside name the record as their owner.
  const auto record = [&](const std::string& name) {
    const Handle h = w_.NewHandle();
    w_.Str(0, "BLOCK_RECORD");
    w_.Hex(5, h);
    w_.Hex(330, kBlockRecordTable);
    w_.Str(100, "AcDbSymbolTableRecord");
    w_.Str(100, "AcDbBlockTableRecord");
    w_.Str(2, name);
    w_.Hex(340, 0);
    return h;
  };
  modelRecord_ = record("*Model_Space");
  paperRecord_ = record("*Paper_Space");
  // Filled in the order of blockNames, so one index serves both lists in BeginBlock.
  for (const std::string& name : setup_.blockNames) blockRecords_.push_back(record(name));
  w_.Str(0, "ENDTAB");

  w_.Str(0, "ENDSEC");
}

void DxfDrawing::BlockBegin(Handle record, const std::string& name, const std::string& storedName) {
  w_.Str(0, "BLOCK");
  w_.Hex(5, w_.NewHandle());
  w_.Hex(330, record);
  w_.Str(100, "AcDbEntity");
  w_.Str(8, "0");
  w_.Str(100, "AcDbBlockBegin");
  w_.Str(2, name);
  w_.Int(70, 0);
  w_.Point(10, 0, 0);
  w_.Str(3, name);
  w_.Str(1, "");
  // Extended data must close the entity, so it follows all the ordinary codes; 1001 names the
  // application and 1000 carries the text.
  if (!storedName.empty()) {
    w_.Str(1001, kAppName);
    w_.Str(1000, storedName);
  }
  // Entities written from here on belong to this block.
  owner_ = record;
}

void DxfDrawing::BlockEnd(Handle record) {
  w_.Str(0, "ENDBLK");
  w_.Hex(5, w_.NewHandle());
  w_.Hex(330, record);
  w_.Str(100, "AcDbEntity");
  w_.Str(8, "0");
  w_.Str(100, "AcDbBlockEnd");
}

void DxfDrawing::BeginBlock(std::size_t index) {
  // The list of stored names may be shorter than blockNames; a missing entry counts as empty and
  // writes no extended data. The conditional makes a temporary string, which the const reference
  // keeps alive until the function ends. index itself must be valid for blockNames.
  const std::string& stored = index < setup_.blockStoredNames.size() ? setup_.blockStoredNames[index] : std::string();
  BlockBegin(blockRecords_[index], setup_.blockNames[index], stored);
}

// owner_ still holds the record set by BeginBlock, which works because block definitions do not
// nest.
void DxfDrawing::EndBlock() { BlockEnd(owner_); }

// The first ENDSEC closes the BLOCKS section left open by WriteHead. Entities after this call are
// owned by model space.
void DxfDrawing::BeginEntities() {
  w_.Str(0, "ENDSEC");
  w_.Str(0, "SECTION");
  w_.Str(2, "ENTITIES");
  owner_ = modelRecord_;
}

void DxfDrawing::Finish() {
  w_.Str(0, "ENDSEC");
  WriteObjects();
  w_.Str(0, "EOF");
}

// Entities have already referred to the groups and picture definitions by handle; here the objects
// behind those handles are written, under the same numbers.
void DxfDrawing::WriteObjects() {
  w_.Str(0, "SECTION");
  w_.Str(2, "OBJECTS");
  // Writes only the head. The pairs of name (3) and handle (350) that follow become entries of
  // this dictionary until the next code 0 starts another object.
  const auto dictionary = [&](Handle h, Handle owner) {
    w_.Str(0, "DICTIONARY");
    w_.Hex(5, h);
    w_.Hex(330, owner);
    w_.Str(100, "AcDbDictionary");
    w_.Int(281, 1);
  };
  dictionary(kRootDictionary, 0);
  w_.Str(3, "ACAD_GROUP");
  w_.Hex(350, kGroupDictionary);
  // The same test guards the dictionary itself further down, so the root does not point to an
  // object that is absent.
  if (!images_.empty()) {
    w_.Str(3, "ACAD_IMAGE_DICT");
    w_.Hex(350, kImageDictionary);
  }

  dictionary(kGroupDictionary, kRootDictionary);
  for (std::size_t i = 0; i < groupHandles_.size(); ++i) {
    // The names *A1, *A2 and so on come from the position, and the leading asterisk marks a group
    // as unnamed.
    w_.Str(3, "*A" + std::to_string(i + 1));
    w_.Hex(350, groupHandles_[i]);
  }
  for (std::size_t i = 0; i < groupHandles_.size(); ++i) {
    w_.Str(0, "GROUP");
    w_.Hex(5, groupHandles_[i]);
    w_.Str(102, "{ACAD_REACTORS");
    w_.Hex(330, kGroupDictionary);
    w_.Str(102, "}");
    w_.Hex(330, kGroupDictionary);
    w_.Str(100, "AcDbGroup");
    w_.Str(300, "");
    w_.Int(70, 1);  // unnamed
    w_.Int(71, 1);  // selectable
    for (const Handle member : groups_[i]) w_.Hex(340, member);
  }

  if (!images_.empty()) {
    dictionary(kImageDictionary, kRootDictionary);
    for (std::size_t i = 0; i < images_.size(); ++i) {
      // Keys are numbered by placement and not taken from the file name, so a picture placed twice
      // gets two definitions with distinct keys.
      w_.Str(3, "IMAGE" + std::to_string(i + 1));
      w_.Hex(350, images_[i].definition);
    }
    for (const ImageObjects& im : images_) {
      w_.Str(0, "IMAGEDEF");
      w_.Hex(5, im.definition);
      w_.Str(102, "{ACAD_REACTORS");
      w_.Hex(330, kImageDictionary);
      // The links run both ways: the definition lists its reactor, and the reactor names the IMAGE
      // entity that uses the definition.
      w_.Hex(330, im.reactor);
      w_.Str(102, "}");
      w_.Hex(330, kImageDictionary);
      w_.Str(100, "AcDbRasterImageDef");
      w_.Int(90, 0);
      w_.Str(1, im.fileName);
      w_.Real(10, im.widthPx);
      w_.Real(20, im.heightPx);
      w_.Real(11, 1);
      w_.Real(21, 1);
      w_.Int(280, 1);
      w_.Int(281, 0);
      w_.Str(0, "IMAGEDEF_REACTOR");
      w_.Hex(5, im.reactor);
      w_.Hex(330, im.image);
      w_.Str(100, "AcDbRasterImageDefReactor");
      w_.Int(90, 2);
      w_.Hex(330, im.image);
    }
  }
  w_.Str(0, "ENDSEC");
}

// The handle is taken before any member exists, since each member names its group. groupHandles_
// and groups_ grow together, so the same index fits both; a group that receives no entity is still
// written, without members.
void DxfDrawing::BeginGroup() {
  group_ = w_.NewHandle();
  groupHandles_.push_back(group_);
  groups_.emplace_back();
}

void DxfDrawing::EndGroup() { group_ = 0; }

// Writes what all entities share and stops after the subclass marker, so the caller must write the
// geometry codes next. p.layer is dereferenced and must not be null; linetype may be.
Handle DxfDrawing::Begin(const char* type, const EntityProps& p, const char* subclass) {
  const Handle h = w_.NewHandle();
  w_.Str(0, type);
  w_.Hex(5, h);
  if (group_ != 0) {
    w_.Str(102, "{ACAD_REACTORS");
    w_.Hex(330, group_);
    w_.Str(102, "}");
    // The group needs its members listed too, besides the link from the entity, and can write them
    // only in the objects section.
    groups_.back().push_back(h);
  }
  w_.Hex(330, owner_);
  w_.Str(100, "AcDbEntity");
  w_.Str(8, *p.layer);
  if (p.linetype != nullptr) w_.Str(6, *p.linetype);
  const std::uint32_t rgb = p.rgb & 0xFFFFFF;
  auto aci = aciOf_.find(rgb);
  // Each colour is matched once and then taken from the map, as a drawing repeats few colours over
  // many entities.
  if (aci == aciOf_.end()) aci = aciOf_.emplace(rgb, NearestAci(rgb)).first;
  w_.Int(62, aci->second);
  // Black and white go out as the index alone, so readers can show them in the foreground colour
  // of their background; a true colour would pin them. Any other value, even 0x010000, gets both
  // codes.
  if (rgb != 0 && rgb != 0xFFFFFF) w_.Int(420, rgb);
  if (p.lineweight >= 0) w_.Int(370, p.lineweight);
  if (p.linetype != nullptr && p.linetypeScale != 1) w_.Real(48, p.linetypeScale);
  w_.Str(100, subclass);
  return h;
}

void DxfDrawing::Line(const EntityProps& p, double x1, double y1, double x2, double y2) {
  Begin("LINE", p, "AcDbLine");
  w_.Point(10, x1, y1);
  w_.Point(11, x2, y2);
}

void DxfDrawing::Circle(const EntityProps& p, double cx, double cy, double r) {
  Begin("CIRCLE", p, "AcDbCircle");
  w_.Point(10, cx, cy);
  w_.Real(40, r);
}

void DxfDrawing::Arc(const EntityProps& p, double cx, double cy, double r, double startDeg, double endDeg) {
  Begin("ARC", p, "AcDbCircle");
  w_.Point(10, cx, cy);
  w_.Real(40, r);
  // The subclass marker divides the codes: centre and radius belong to the circle part, the angles
  // to the arc part, so they must follow it.
  w_.Str(100, "AcDbArc");
  w_.Real(50, startDeg);
  w_.Real(51, endDeg);
}

void DxfDrawing::Ellipse(const EntityProps& p, double cx, double cy, double mx, double my, double ratio,
                         double startParam, double endParam) {
  Begin("ELLIPSE", p, "AcDbEllipse");
  w_.Point(10, cx, cy);
  w_.Point(11, mx, my);
  w_.Real(40, ratio);
  w_.Real(41, startParam);
  w_.Real(42, endParam);
}

void DxfDrawing::Point(const EntityProps& p, double x, double y) {
  Begin("POINT", p, "AcDbPoint");
  w_.Point(10, x, y);
}

void DxfDrawing::Text(const EntityProps& p, double x, double y, double height, double widthFactor, double angleDeg,
                      const std::string& value) {
  Begin("TEXT", p, "AcDbText");
  w_.Point(10, x, y);
  w_.Real(40, height);
  w_.Str(1, value);
  if (angleDeg != 0) w_.Real(50, angleDeg);
  if (widthFactor != 1) w_.Real(41, widthFactor);
  w_.Str(7, kTextStyle);
  // A TEXT entity carries this marker twice, with the vertical alignment after the second one.
  // None is given, so the text starts at the left end of its base line.
  w_.Str(100, "AcDbText");
}

void DxfDrawing::VerticalText(const EntityProps& p, double x, double y, double height, double angleDeg,
                              double lineSpacing, const std::string& value) {
  Begin("MTEXT", p, "AcDbMText");
  w_.Point(10, x, y);
  w_.Real(40, height);
  w_.Int(71, 1);  // attached at the top left
  w_.Int(72, 1);  // left to right, each line below the last
  w_.Str(1, value);
  w_.Str(7, kTextStyle);
  // The direction of the lines as a vector, in step with the angle below: 90 degrees gives about
  // (0, 1).
  w_.Point(11, std::cos(angleDeg * kDegree), std::sin(angleDeg * kDegree));
  w_.Real(50, angleDeg);
  w_.Int(73, 2);  // exactly the spacing given
  w_.Real(44, lineSpacing);
}

void DxfDrawing::Solid(const EntityProps& p, const std::array<double, 8>& c) {
  Begin("SOLID", p, "AcDbTrace");
  w_.Point(10, c[0], c[1]);
  w_.Point(11, c[2], c[3]);
  // The last two corners change places. A square (0,0), (1,0), (1,1), (0,1) is written as (0,0),
  // (1,0), (0,1), (1,1); in drawing order it would be filled as a bow tie.
  w_.Point(12, c[6], c[7]);
  w_.Point(13, c[4], c[5]);
}

void DxfDrawing::Hatch(const EntityProps& p, const std::vector<BoundaryVertex>& boundary) {
  Begin("HATCH", p, "AcDbHatch");
  w_.Point(10, 0, 0);
  w_.Real(210, 0);
  w_.Real(220, 0);
  w_.Real(230, 1);
  w_.Str(2, "SOLID");
  w_.Int(70, 1);  // solid fill
  w_.Int(71, 0);  // not associative
  w_.Int(91, 1);  // one boundary path
  // Whether vertices carry bulges is declared once for the whole path, ahead of them. One curved
  // edge therefore makes every vertex write code 42, the straight ones with 0.
  bool bulged = false;
  for (const BoundaryVertex& v : boundary) bulged = bulged || v.bulge != 0;
  w_.Int(92, 3);  // external polyline
  w_.Int(72, bulged ? 1 : 0);
  w_.Int(73, 1);  // closed
  w_.Int(93, static_cast<std::int64_t>(boundary.size()));
  for (const BoundaryVertex& v : boundary) {
    w_.Real(10, v.x);
    w_.Real(20, v.y);
    if (bulged) w_.Real(42, v.bulge);
  }
  w_.Int(97, 0);
  w_.Int(75, 0);  // normal hatch style
  w_.Int(76, 1);  // predefined pattern
  w_.Int(98, 0);
}

void DxfDrawing::Polyline(const EntityProps& p, const std::vector<BoundaryVertex>& vertices, bool closed) {
  Begin("LWPOLYLINE", p, "AcDbPolyline");
  w_.Int(90, static_cast<std::int64_t>(vertices.size()));
  w_.Int(70, closed ? 1 : 0);
  for (const BoundaryVertex& v : vertices) {
    w_.Real(10, v.x);
    w_.Real(20, v.y);
    // Unlike in a hatch path, the bulge is optional for each vertex here, and a missing one means
    // a straight edge.
    if (v.bulge != 0) w_.Real(42, v.bulge);
  }
}

// block is the same index that BeginBlock takes and must be within blockNames; the reference
// itself goes by name.
void DxfDrawing::Insert(const EntityProps& p, std::size_t block, double x, double y, double sx, double sy,
                        double angleDeg) {
  Begin("INSERT", p, "AcDbBlockReference");
  w_.Str(2, setup_.blockNames[block]);
  w_.Point(10, x, y);
  w_.Real(41, sx);
  w_.Real(42, sy);
  w_.Real(43, 1);
  w_.Real(50, angleDeg);
}

void DxfDrawing::Image(const EntityProps& p, const ImagePlacement& im) {
  // Begin runs inside this initialiser, so the entity's head is written before the other two
  // handles are taken. Those are only reserved here, for the definition and reactor written by
  // WriteObjects.
  ImageObjects objects{Begin("IMAGE", p, "AcDbRasterImage"), 0, 0, im.fileName, im.widthPx, im.heightPx};
  objects.definition = w_.NewHandle();
  objects.reactor = w_.NewHandle();
  w_.Int(90, 0);
  w_.Point(10, im.x, im.y);
  w_.Point(11, im.ux, im.uy);
  w_.Point(12, im.vx, im.vy);
  w_.Real(13, im.widthPx);
  w_.Real(23, im.heightPx);
  w_.Hex(340, objects.definition);
  w_.Int(70, 7);  // shown, also when not aligned with the screen, clipped
  w_.Int(280, 1);
  w_.Int(281, 50);
  w_.Int(282, 50);
  w_.Int(283, 0);
  w_.Hex(360, objects.reactor);
  w_.Int(71, 1);  // rectangular clip
  w_.Int(91, 2);
  // Clip corners in the picture's pixel coordinates, whose origin is the
  // centre of the top-left pixel with y downwards.
  w_.Real(14, im.clipLeft - 0.5);
  // The clip is measured from the bottom but written from the top. For a whole picture of 200 x
  // 100 pixels, clipTop 100 becomes -0.5 and clipBottom 0 becomes 99.5, so the corners are (-0.5,
  // -0.5) and (199.5, 99.5).
  w_.Real(24, im.heightPx - im.clipTop - 0.5);
  w_.Real(14, im.clipRight - 0.5);
  w_.Real(24, im.heightPx - im.clipBottom - 0.5);
  images_.push_back(std::move(objects));
}

}  // namespace renvola::dxf
