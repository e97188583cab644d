// Pictures drawn in bands of rows, every worker drawing all the entities
// into the one picture clipped to its own rows, against the same pictures
// drawn in one pass: the bundled samples, the real drawings and a generated
// drawing with big texts, whole and zoomed in until their characters are
// hundreds of pixels tall and filled as outlines, in both display modes, at
// two picture sizes (one of odd rows, cut into bands of unequal height) and
// two pixel ratios: the very same pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/core/document.h"
#include "app/core/document_draw.h"
#include "app/core/view_window.h"
#include "golden/drawing_fixture.h"
#include "golden/reaching_drawing.h"
#include "jww/document_values.h"
#include "render/display_attributes.h"
#include "render/qt/parallel_drawing.h"
#include "render/view_values.h"

namespace renvola {
namespace {

namespace fs = std::filesystem;

struct Opened {
  std::string name;
  std::unique_ptr<Document> doc;
  DisplayAttributes att;
};

void SetUp(Opened& o, bool detailed) {
  ResetViewValues();
  ResetDocValues();
  DocValues.CurFileName = u"/home/user/drawings/plan.jww";
  o.att = DisplayAttributes();
  o.att.SetShowAuxiliary(1);
  o.att.SetShowReferenceMarks(1);
  o.att.SetDetailedMode(detailed);
  SetUpDisplay(o.att, *o.doc);
  o.doc->IndexEntities(o.att);
  o.doc->Extents();
}

std::vector<Opened> Drawings(bool detailed) {
  std::vector<Opened> drawings;
  for (const fs::path& file : golden::SampleDrawings({"plan.jww", "door.jws", "site.jwc", "arrow.jwk"})) {
    Opened o{file.filename().string(),
             std::make_unique<Document>(FormatOfExtension(file.extension().string()).value_or(DocFormat::kJww)),
             {}};
    if (detailed) o.doc->KeepBoundImages();
    EXPECT_TRUE(o.doc->ReadFile(file.string())) << file;
    drawings.push_back(std::move(o));
  }
  Opened generated{"generated", std::make_unique<Document>(DocFormat::kJww), {}};
  golden::GenerateReachingDrawing(std::get<JwwDocument>(generated.doc->data()));
  drawings.push_back(std::move(generated));
  return drawings;
}

// The picture DrawPictureInParallel draws with these options.
QImage Draw(const Opened& o, int width, int height, double ratio, const ParallelOptions& options) {
  QImage picture(width, height, QImage::Format_RGB32);
  const auto background = [&](DrawingSurface& g) {
    g.pixelRatio = ratio;
    DrawPictureFrame(g);
  };
  const auto entities = [&](DrawingSurface& g) {
    g.pixelRatio = ratio;
    DrawAll(g, *o.doc);
  };
  EXPECT_TRUE(DrawPictureInParallel(picture, o.att, background, entities, options));
  EXPECT_FALSE(View.DrawInterrupted);
  return picture;
}

class BandedPicture : public golden::DrawingTest {};

TEST_P(BandedPicture, EqualsThePictureOfOnePass) {
  const bool detailed = GetParam();
  ParallelOptions onePass;
  onePass.threads = 1;
  // Three workers, six bands, whatever the drawing's visits and weight.
  ParallelOptions bands;
  bands.threads = 3;
  bands.minVisits = 0;
  bands.bandVisits = std::numeric_limits<std::uint64_t>::max();
  struct ViewCase {
    double factor, px, py;  // zoom of the fitted view and offset of its centre, mm
  };
  const ViewCase views[] = {{1, 0, 0},        {4, 20, 10},     {30, -60, 45},
                            {100, -1.5, 2.5}, {300, 12.5, -7}, {1000, -1.5, 2.6}};
  struct Size {
    int width, height;
  };
  for (Opened& o : Drawings(detailed)) {
    renvola::SetUp(o, detailed);
    for (const ViewCase& v : views)
      for (const Size size : {Size{525, 457}, Size{1280, 960}})
        for (const double ratio : {1.0, 2.0}) {
          ZoomState z{v.factor, v.px, v.py};
          ASSERT_TRUE(FitWindow(View, z, size.width, size.height));
          const std::string where = o.name + " at zoom " + std::to_string(v.factor) + " (" + std::to_string(v.px) +
                                    ", " + std::to_string(v.py) + "), " + std::to_string(size.width) + " x " +
                                    std::to_string(size.height) + ", ratio " + std::to_string(ratio);
          EXPECT_TRUE(Draw(o, size.width, size.height, ratio, onePass) ==
                      Draw(o, size.width, size.height, ratio, bands))
              << where;
        }
  }
}

INSTANTIATE_TEST_SUITE_P(DisplayModes, BandedPicture, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "detailed" : "plain"; });

}  // namespace
}  // namespace renvola
