// Redraws that walk only what the index of the entities finds in the view
// against redraws that walk every entity: the bundled JWW and JWS samples,
// the real drawings and a generated drawing with what reaches furthest
// (long lines, large circles, big texts, vertical ones and ones whose
// characters step back, markers, a macro code, turned and stretched
// blocks), whole and zoomed into, in both display modes and at two
// pixel ratios, and a group's thumbnail: the very same pixels, while a view
// zoomed far in visits a part of the entities.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "app/core/document.h"
#include "app/core/document_draw.h"
#include "app/core/view_window.h"
#include "drawing_kit.h"
#include "golden/drawing_fixture.h"
#include "jww/document_values.h"
#include "render/display_attributes.h"
#include "render/entity_index.h"
#include "render/jww_draw.h"
#include "render/qt/qt_canvas.h"
#include "render/view_values.h"

namespace renvola {
namespace {

namespace fs = std::filesystem;
using namespace kit;

// A few thousand entities over 400 x 400 mm, with some that reach far.
void Generate(JwwDocument& d) {
  NewJwwTables(d, 700);
  for (int g = 0; g < 16; ++g) d.layerGroups[static_cast<std::size_t>(g)].adScale = (g % 4 + 1) * 50;
  for (int b = 0; b < 4; ++b) {
    JwwBlockDef& def = AddBlockDef(d, d.fileHeader.n2, Attr(b, 0), static_cast<std::uint32_t>(b), u"部品");
    auto a = DefArrays(def);
    for (int i = 0; i < 4; ++i) AddLine(a, Attr(b, 0, 1, 1 + i), i, 0, i, 5 + b);
    AddCircle(a, Attr(b, 0, 1, 2), 2.5, 2.5, 2 + 20 * (b == 3));
    AddText(a, Attr(b, 0, 1, 1), 0, -3, u"部品", TextStyle{});
    AddMarker(a, Attr(b, 0, 1, 5), 6, 6, 3, 0.5, 2);
  }
  std::mt19937 rng(34);
  std::uniform_real_distribution<double> coord(-200, 200), len(-20, 20), unit(0, 1);
  std::uniform_int_distribution<int> layerOf(0, 255), pen(1, 9), style(1, 9);
  const std::u16string texts[] = {u"壁芯", u"リビング", u"W=1800", u"天井高 CH=2400"};
  auto a = DrawingArrays(d);
  for (int i = 0; i < 4000; ++i) {
    const int slot = layerOf(rng), g = slot / 16, l = slot % 16;
    const double x = coord(rng), y = coord(rng), pick = unit(rng);
    if (pick < 0.5) {
      AddLine(a, Attr(g, l, style(rng), pen(rng)), x, y, x + len(rng), y + len(rng));
    } else if (pick < 0.65) {
      TextStyle big;
      big.sizeX = big.sizeY = i % 50 == 0 ? 30 : 3;
      big.vertical = i % 7 == 0;
      big.spacing = i % 11 == 0 ? -4 : i % 3 == 0 ? 1 : 0;
      AddText(a, Attr(g, l, 1, pen(rng)), x, y, texts[i % 4], big, (i % 4) * 90.0 + 10);
    } else if (pick < 0.75) {
      AddArc(a, Attr(g, l, style(rng), pen(rng)), x, y, 1 + 10 * unit(rng), unit(rng) * 6, unit(rng) * 6,
             i % 5 ? 1.0 : 0.4);
    } else if (pick < 0.8) {
      AddDimension(a, Attr(g, l, 1, 1), x, y, x + 5 + 20 * unit(rng), y, -5, 100, i % 7 == 0);
    } else if (pick < 0.85) {
      AddSolid(a, Attr(g, l, 1, i % 3 ? pen(rng) : 10), x, y, x + 4, y, x + 4, y + 3, x, y + 3, 0x808080);
    } else if (pick < 0.93) {
      if (i % 3 == 0)
        AddPoint(a, Attr(g, l, 1, pen(rng)), x, y, i % 2 == 0);
      else
        AddMarker(a, Attr(g, l, 1, pen(rng)), x, y, static_cast<std::uint32_t>(1 + i % 11), unit(rng),
                  1 + 4 * unit(rng));
    } else {
      AddInsert(a, Attr(g, l), x, y, static_cast<std::uint32_t>(i % 4), unit(rng) * 2 * std::numbers::pi,
                0.5 + 3 * unit(rng), 0.5 + unit(rng));
    }
  }
  // What reaches across the drawing, drawn among the rest.
  AddLine(a, Attr(1, 2, 1, 3), -300, -250, 310, 260);
  AddCircle(a, Attr(2, 3, 1, 4), 0, 0, 180);
  AddText(a, Attr(3, 4, 1, 2), -150, 150, u"%ff", TextStyle{});
  d.BuildBlockTree();
}

struct Drawing {
  std::string name;
  std::unique_ptr<Document> doc;
  DisplayAttributes att;
};

void SetUp(Drawing& d, bool detailed) {
  ResetViewValues();
  ResetDocValues();
  DocValues.CurFileName = u"/home/user/drawings/a folder with a long name/plan.jww";
  d.att = DisplayAttributes();
  d.att.SetShowAuxiliary(1);
  d.att.SetShowReferenceMarks(1);
  d.att.SetDetailedMode(detailed);
  SetUpDisplay(d.att, *d.doc);
  d.doc->IndexEntities(d.att);
  d.doc->Extents();
}

std::vector<Drawing> Drawings() {
  std::vector<Drawing> drawings;
  for (const fs::path& file : golden::SampleDrawings({"plan.jww", "door.jws"})) {
    Drawing d{file.filename().string(), std::make_unique<Document>(*FormatOfExtension(file.extension().string())), {}};
    EXPECT_TRUE(d.doc->ReadFile(file.string())) << file;
    drawings.push_back(std::move(d));
  }
  Drawing generated{"generated", std::make_unique<Document>(DocFormat::kJww), {}};
  Generate(std::get<JwwDocument>(generated.doc->data()));
  drawings.push_back(std::move(generated));
  return drawings;
}

// The picture of a pass over the drawing; index null walks every entity.
// group >= 0 draws that group's thumbnail selection.
QImage Draw(const Drawing& d, const EntityIndex* index, int group, double ratio) {
  QImage image(static_cast<int>(View.ViewWidth), static_cast<int>(View.ViewHeight), QImage::Format_RGB32);
  QtCanvas canvas(image);
  DrawingSurface g(canvas, d.att);
  g.pixelRatio = ratio;
  g.Begin();
  DrawPictureFrame(g);
  std::visit(
      [&](const auto& doc) {
        using Doc = std::decay_t<decltype(doc)>;
        if constexpr (std::is_same_v<Doc, JwwDocument> || std::is_same_v<Doc, JwsDocument>) {
          if (group < 0)
            DrawAll(g, doc, index);
          else
            DrawLayers(g, doc, LayerSelection{.group = group}, DrawOrder::AsStored, nullptr, index);
        }
      },
      d.doc->data());
  g.End();
  return image;
}

// Entity visits of a whole-drawing pass that draws nothing.
std::uint64_t Visits(const Drawing& d, const EntityIndex* index) {
  QImage image(8, 8, QImage::Format_RGB32);
  QtCanvas canvas(image);
  DrawingSurface g(canvas, d.att);
  g.steps = DrawSteps(0, 0);
  g.Begin();
  std::visit(
      [&](const auto& doc) {
        using Doc = std::decay_t<decltype(doc)>;
        if constexpr (std::is_same_v<Doc, JwwDocument> || std::is_same_v<Doc, JwsDocument>) DrawAll(g, doc, index);
      },
      d.doc->data());
  g.End();
  return g.steps.Counted();
}

class IndexedPicture : public golden::DrawingTest {};

TEST_P(IndexedPicture, EqualsThePictureOfAWalkOverEveryEntity) {
  const bool detailed = GetParam();
  struct ViewCase {
    double factor, px, py;  // zoom of the fitted view and offset of its centre, mm
  };
  const ViewCase views[] = {{1, 0, 0},       {0.5, 0, 0},      {3, 20, 10},      {10, 0, 0},
                            {10, -60, 45},   {40, 12, -7},     {100, -1.5, 2.5}, {100, 500, 500},
                            {300, 12.5, -7}, {300, -58, 44.5}, {1000, -1.5, 2.6}};
  for (Drawing& d : Drawings()) {
    renvola::SetUp(d, detailed);
    const EntityIndex* index = d.doc->Index();
    ASSERT_NE(index, nullptr) << d.name;
    for (const ViewCase& v : views) {
      for (const double ratio : {1.0, 2.0}) {
        ZoomState z{v.factor, v.px, v.py};
        ASSERT_TRUE(FitWindow(View, z, 320, 240));
        const std::string where = d.name + " at zoom " + std::to_string(v.factor) + " (" + std::to_string(v.px) + ", " +
                                  std::to_string(v.py) + "), ratio " + std::to_string(ratio);
        EXPECT_TRUE(Draw(d, nullptr, -1, ratio) == Draw(d, index, -1, ratio)) << where;
        EXPECT_TRUE(Draw(d, nullptr, 2, ratio) == Draw(d, index, 2, ratio)) << where << ", group 2";
      }
    }
    if (d.name == "generated") {
      ZoomState z{20, 10, 10};
      FitWindow(View, z, 320, 240);
      const std::uint64_t indexed = Visits(d, index), all = Visits(d, nullptr);
      // What reaches far is drawn whatever the view; most of the rest is left.
      EXPECT_LT(indexed * 2, all) << indexed << " of " << all << " visited zoomed far in";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DisplayModes, IndexedPicture, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "detailed" : "plain"; });

}  // namespace
}  // namespace renvola
