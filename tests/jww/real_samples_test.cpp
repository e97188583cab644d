// The real drawings in the shared samples folder: they read completely, and
// written back in their version they read back as the same document except
// for what the writer normalises.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/jww_compare.h"
#include "common/jww_normalise.h"
#include "common/test_names.h"
#include "jww/jww_document.h"
#include "support/file_io.h"

namespace renvola {
namespace {

// The expected counts are those stored in the sample: entities is compared with the header's n1,
// which leaves out the contents of definitions.
struct Sample {
  const char* file;
  int version;
  int entities;
  int definitions;
};

class RealSampleTest : public ::testing::TestWithParam<Sample> {
 protected:
  std::string path() const { return std::string(RENVOLA_REAL_SAMPLES) + "/" + GetParam().file; }
  // Skipping in SetUp keeps the test body from running, so a checkout without the samples reports
  // skipped tests and not failures.
  void SetUp() override {
    if (!std::filesystem::exists(path())) GTEST_SKIP() << "real samples not present";
  }
};

TEST_P(RealSampleTest, ReadsCompletely) {
  JwwDocument doc;
  ASSERT_TRUE(doc.ReadFile(path()));
  EXPECT_EQ(doc.fileHeader.jwVer, GetParam().version);
  EXPECT_EQ(doc.fileHeader.n1, GetParam().entities);
  EXPECT_EQ(doc.blockDefsN, GetParam().definitions);
  // Each place in the drawing order must have been given an entity kind.
  for (const JwwOrderEntry& e : doc.drawOrder) EXPECT_NE(e.kind, kJwwNone);
}

TEST_P(RealSampleTest, WrittenBackReadsAsTheSameDocument) {
  JwwDocument in;
  ASSERT_TRUE(in.ReadFile(path()));
  in.SetWriteOptions(in.readUtf16Strings ? 32 : 0);
  Bytes written;
  ASSERT_TRUE(in.WriteData(written, in.fileHeader.jwVer));
  JwwDocument back;
  ASSERT_TRUE(back.ReadData(written, "back.jww"));
  // Normalised only after writing, so the writer worked on the values as read. Stray insert
  // numbers are not adjusted here, so a sample with such an insert would fail the comparison.
  testing_support::ApplyWriterNormalisations(in, in.fileHeader.jwVer);
  testing_support::ExpectSameJww(in, back);
}

// File names contain dashes and dots, which gtest does not allow in test names, so they are
// converted first.
INSTANTIATE_TEST_SUITE_P(Samples, RealSampleTest,
                         ::testing::Values(Sample{"drawing-v600-a.jww", 600, 1686, 0},
                                           Sample{"drawing-v600-b.jww", 600, 199, 0},
                                           Sample{"nested-blocks-v700.jww", 700, 8, 1}),
                         [](const auto& info) { return testing_support::TestNameOf(info.param.file); });

}  // namespace
}  // namespace renvola
