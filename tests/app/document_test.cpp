#include "app/core/document.h"

#include <gtest/gtest.h>

#include "render/view_values.h"

namespace renvola {
namespace {

// The window program keeps its window in the shared view values while it
// measures a document; only the four extents may change.
TEST(Document, ExtentsLeaveTheViewWindowAlone) {
  ResetViewValues();
  View.ViewMinX = -7, View.ViewMaxY = 9, View.ViewScale = 3, View.ViewWidth = 640, View.BkBlack = 1;
  View.ExtMinX = 500, View.ExtMaxX = 600;
  Document doc(DocFormat::kJwk);
  const ExtentBox box = doc.Extents();
  EXPECT_EQ(View.ViewMinX, -7);
  EXPECT_EQ(View.ViewMaxY, 9);
  EXPECT_EQ(View.ViewScale, 3);
  EXPECT_EQ(View.ViewWidth, 640);
  EXPECT_EQ(View.BkBlack, 1);
  // An empty symbol's box is its origin widened by 10, not the previous box.
  EXPECT_EQ(box.minX, -10);
  EXPECT_EQ(box.maxX, 10);
  EXPECT_EQ(View.ExtMaxX, 10);
  ResetViewValues();
}

}  // namespace
}  // namespace renvola
