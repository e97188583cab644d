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
#include <string>
#include <variant>
#include <vector>

#include "app/core/document.h"
#include "app/core/document_draw.h"
#include "app/core/view_window.h"
#include "golden/drawing_fixture.h"
#include "golden/reaching_drawing.h"
#include "jww/document_values.h"
#include "render/display_attributes.h"
#include "render/entity_index.h"
#include "render/jww_draw.h"
#include "render/qt/qt_canvas.h"
#include "render/view_values.h"

namespace renvola {
namespace {

namespace fs = std::filesystem;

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
  golden::GenerateReachingDrawing(std::get<JwwDocument>(generated.doc->data()));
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
