#include "app/core/recent_files.h"

#include <gtest/gtest.h>

namespace renvola {
namespace {

using Paths = std::vector<std::string>;

TEST(RecentFiles, NewestFirstWithoutRepeatsAtMostEight) {
  RecentFiles files;
  for (int i = 1; i <= 10; ++i) files.Add("/d/" + std::to_string(i) + ".jww");
  files.Add("/d/5.jww");  // opened again: to the front, not twice
  EXPECT_EQ(files.paths(),
            (Paths{"/d/5.jww", "/d/10.jww", "/d/9.jww", "/d/8.jww", "/d/7.jww", "/d/6.jww", "/d/4.jww", "/d/3.jww"}));
  EXPECT_EQ(files.LastFolder(), "/d/");
  files.Remove("/d/10.jww");
  EXPECT_EQ(files.paths().size(), 7u);
  EXPECT_EQ(files.paths()[1], "/d/9.jww");
}

TEST(RecentFiles, PathsTheFileCannotHoldAreNotKept) {
  RecentFiles files;
  for (const char* path : {"", "relative.jww", "/a\nb.jww", "/a\rb.jww"}) files.Add(path);
  EXPECT_TRUE(files.paths().empty());
  EXPECT_EQ(files.LastFolder(), "");
}

// The file's text comes from disk: damaged lines, CR LF ends, repeats and
// more than eight lines are read as far as they make sense.
TEST(RecentFiles, ReadsBackWhatItWritesAndSkipsDamage) {
  RecentFiles files;
  files.Add("/home/a/図面 1.jww");
  files.Add("/home/a/b.jwc");
  EXPECT_EQ(RecentFiles::Parse(files.Format()).paths(), files.paths());

  const RecentFiles read = RecentFiles::Parse(
      "/x/1.jww\r\n\nnot a path\n/x/1.jww\n/x/2.jww\n/x/3.jww\n/x/4.jww\n/x/5.jww\n/x/6.jww\n/x/7.jww\n/x/8.jww\n"
      "/x/9.jww\n");
  EXPECT_EQ(read.paths(),
            (Paths{"/x/1.jww", "/x/2.jww", "/x/3.jww", "/x/4.jww", "/x/5.jww", "/x/6.jww", "/x/7.jww", "/x/8.jww"}));
}

}  // namespace
}  // namespace renvola
