// A PDF page written in parts on several threads, in process: Esc stops it
// as it stops a page written in one pass (nothing written, an existing file
// left as it was), and the calling thread's view is left as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/core/document.h"
#include "app/core/paper_choice.h"
#include "app/core/paper_draw.h"
#include "common/jww_temp_folder.h"
#include "golden/drawing_fixture.h"
#include "render/display_attributes.h"
#include "render/qt/paper_output.h"
#include "render/surface.h"
#include "render/view_values.h"

namespace renvola {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class PaperInParts : public golden::DrawingTest {
 protected:
  void SetUp() override {
    golden::DrawingTest::SetUp();
    setenv("RENVOLA_PDF_PARTS_FROM", "0", 1);
    ASSERT_TRUE(doc_.ReadFile((fs::path(RENVOLA_SOURCE_DIR) / "samples" / "plan.jww").string()));
  }
  void TearDown() override {
    unsetenv("RENVOLA_PDF_PARTS_FROM");
    SetStopPredicate(nullptr);
    golden::DrawingTest::TearDown();
  }
  PaperWrite Write(const std::string& pdf) {
    return WritePaperFile(pdf, PaperFormat::kPdf, u"plan", ChoosePaper(doc_, doc_.Extents(), {}), att_,
                          [this](DrawingSurface& g) { DrawPaperPicture(g, doc_, -1, -1); });
  }

  Document doc_{DocFormat::kJww};
  DisplayAttributes att_;
};

TEST_F(PaperInParts, EscStopsThePageAndLeavesTheFileAsItWas) {
  testing_support::JwwTempFolder dir("paper_parts_stop");
  const std::string pdf = dir.file("plan.pdf");
  { std::ofstream(pdf) << "before"; }
  View.ViewScale = 3;
  SetStopPredicate([] { return true; });
  EXPECT_EQ(Write(pdf), PaperWrite::kStopped);
  EXPECT_EQ(Bytes(pdf), "before");
  EXPECT_EQ(View.ViewScale, 3);

  SetStopPredicate(nullptr);
  EXPECT_EQ(Write(pdf), PaperWrite::kWritten);
  EXPECT_EQ(View.ViewScale, 3);
  const std::string page = Bytes(pdf);
  EXPECT_TRUE(page.starts_with("%PDF-1.4"));
  EXPECT_NE(page.find("/Subtype /Form"), std::string::npos);
}

}  // namespace
}  // namespace renvola
