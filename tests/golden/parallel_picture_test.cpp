// The pictures drawn on every core against the same pictures drawn in one
// pass: the bundled samples and the real drawings, whole and zoomed into, in
// both display modes, and their sixteen group thumbnails (walking only their
// group's entries), the very same pixels. The chunks are made small, so that
// each sample is cut into many, and a whole drawing is drawn once more by
// four workers that may hold only two chunks' pictures at once.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/core/document.h"
#include "app/core/document_draw.h"
#include "app/core/view_window.h"
#include "golden/drawing_fixture.h"
#include "jww/document_values.h"
#include "render/display_attributes.h"
#include "render/qt/parallel_drawing.h"
#include "render/qt/qt_canvas.h"
#include "render/view_values.h"

namespace renvola {
namespace {

namespace fs = std::filesystem;

using golden::EnsureGuiApp;

std::vector<fs::path> Drawings() { return golden::SampleDrawings({"plan.jww", "door.jws", "site.jwc", "arrow.jwk"}); }

// Many chunks of a few entity visits each, on two workers whatever the machine.
ParallelOptions ManyChunks() {
  ParallelOptions options;
  options.threads = 2;
  options.minVisits = 0;
  options.chunkVisits = 7;
  return options;
}

// Pixels that are not the background colour of the picture's corner inside its frame.
int Inked(const QImage& image) {
  const QRgb background = image.pixel(1, 1);
  int n = 0;
  for (int y = 1; y < image.height() - 1; ++y)
    for (int x = 1; x < image.width() - 1; ++x) n += image.pixel(x, y) != background ? 1 : 0;
  return n;
}

struct Opened {
  std::unique_ptr<Document> doc;
  DisplayAttributes att;
};

Opened Open(const fs::path& file, bool detailed) {
  Opened o;
  const std::optional<DocFormat> format = FormatOfExtension(file.extension().string());
  EXPECT_TRUE(format.has_value()) << file;
  o.doc = std::make_unique<Document>(format.value_or(DocFormat::kJww));
  if (detailed) o.doc->KeepBoundImages();
  EXPECT_TRUE(o.doc->ReadFile(file.string())) << file;
  ResetViewValues();
  ResetDocValues();
  DocValues.CurFileName = file.u16string();
  o.att.SetShowAuxiliary(1);
  o.att.SetShowReferenceMarks(1);
  o.att.SetDetailedMode(detailed);
  SetUpDisplay(o.att, *o.doc);
  o.doc->IndexEntities(o.att);
  o.doc->Extents();
  return o;
}

class ParallelPicture : public golden::DrawingTest {};

TEST_P(ParallelPicture, EqualsThePictureOfOnePass) {
  const bool detailed = GetParam();
  for (const fs::path& file : Drawings()) {
    Opened o = Open(file, detailed);
    // The whole drawing, then zoomed into its middle and into a corner.
    for (const ZoomState zoom : {ZoomState{1, 0, 0}, ZoomState{4, 0, 0}, ZoomState{8, 30, -20}}) {
      ZoomState z = zoom;
      FitWindow(View, z, 640, 480);
      QImage once(640, 480, QImage::Format_RGB32), parallel(640, 480, QImage::Format_RGB32);
      {
        QtCanvas canvas(once);
        DrawingSurface g(canvas, o.att);
        DrawAllPicture(g, *o.doc);
      }
      // Also on four workers that may hold only two chunks' pictures at once.
      ParallelOptions twoHeld = ManyChunks();
      twoHeld.threads = 4;
      twoHeld.layerBytes = 1;
      for (const ParallelOptions& options : {ManyChunks(), twoHeld}) {
        ASSERT_TRUE(DrawPictureInParallel(
            parallel, o.att, DrawPictureFrame, [&](DrawingSurface& g) { DrawAll(g, *o.doc); }, options));
        EXPECT_FALSE(View.DrawInterrupted);
        EXPECT_TRUE(once == parallel) << file.filename() << " at zoom " << zoom.factor << " on " << options.threads
                                      << " workers";
      }
      if (zoom.factor == 1) {
        EXPECT_GT(Inked(once), 500) << file.filename();
      }
    }
  }
}

TEST_P(ParallelPicture, ThumbnailsEqualThoseOfOnePass) {
  const bool detailed = GetParam();
  for (const fs::path& file : Drawings()) {
    Opened o = Open(file, detailed);
    ZoomState full;
    FitWindow(View, full, 155, 97);
    // In parallel, each walks only its own group's entries.
    const std::optional<GroupEntries> entries = GroupEntriesOf(*o.doc);
    std::vector<QImage> once(16), parallel(16);
    std::vector<PictureJob> jobs;
    for (int group = 0; group < 16; ++group) {
      once[group] = QImage(155, 97, QImage::Format_RGB32);
      parallel[group] = QImage(155, 97, QImage::Format_RGB32);
      QtCanvas canvas(once[group]);
      DrawingSurface g(canvas, o.att);
      DrawThumbnailPicture(g, *o.doc, group, -1);
      jobs.push_back({&parallel[group], &o.att, [&doc = *o.doc, &entries, group](DrawingSurface& g) {
                        DrawThumbnailPicture(g, doc, group, -1, entries ? &*entries : nullptr);
                      }});
    }
    std::vector<bool> done(16, false);
    ASSERT_TRUE(DrawPicturesInParallel(
        jobs, [&](std::size_t k) { done[k] = true; }, ManyChunks()));
    for (int group = 0; group < 16; ++group) {
      EXPECT_TRUE(done[group]) << group;
      EXPECT_TRUE(once[group] == parallel[group]) << file.filename() << " group " << group;
    }
  }
}

// While the chunks are drawn, the calling thread is shown the picture so far
// and asks the stop predicate; a stop ends every chunk and says so.
TEST(ParallelDrawing, ShowsThePictureSoFarAndStopsAtOnce) {
  EnsureGuiApp();
  Opened o = Open(fs::path(RENVOLA_SOURCE_DIR) / "samples" / "plan.jww", false);
  ZoomState full;
  FitWindow(View, full, 640, 480);
  ParallelOptions options = ManyChunks();
  options.chunkVisits = 2;
  options.progressMs = 0;
  const std::thread::id caller = std::this_thread::get_id();
  int shown = 0;
  bool elsewhere = false;
  options.progress = [&](const QImage& soFar) {
    ++shown;
    elsewhere = elsewhere || std::this_thread::get_id() != caller || soFar.size() != QSize(640, 480);
  };
  QImage picture(640, 480, QImage::Format_RGB32);
  // Each chunk takes a while, so that the drawing outlasts a few looks.
  const auto draw = [&](DrawingSurface& g) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    DrawAll(g, *o.doc);
  };
  EXPECT_TRUE(DrawPictureInParallel(picture, o.att, DrawPictureFrame, draw, options));
  EXPECT_GT(shown, 0);
  EXPECT_FALSE(elsewhere);

  int asked = 0;
  SetStopPredicate([&] { return ++asked > 1; });
  EXPECT_FALSE(DrawPictureInParallel(picture, o.att, DrawPictureFrame, draw, options));
  SetStopPredicate(nullptr);
  EXPECT_TRUE(View.DrawInterrupted);
  EXPECT_EQ(asked, 2) << "asked on the calling thread only, until it said stop";
}

INSTANTIATE_TEST_SUITE_P(DisplayModes, ParallelPicture, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "detailed" : "plain"); });

}  // namespace
}  // namespace renvola
