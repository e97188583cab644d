/*
 * Chooses the sheet to print on and how the drawing lies on it. ContentOf decides what is printed,
 * the drawing's paper or its extents; ChoosePaper then picks a sheet and a scale, and Centred
 * turns them into a PaperLayout. ChooseWindowPaper does the same for a window chosen by the
 * caller.
 */
#include "app/core/paper_choice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace renvola {

namespace {

struct NamedSheet {
  const char* name;
  PaperSize size;
};

// Listed lying, width before height, in millimetres; LyingAs turns them where needed. SheetNames
// repeats the names by hand and must change with this table.
constexpr std::array<NamedSheet, 9> kSheets = {{
    {"A0", {1189, 841}},
    {"A1", {841, 594}},
    {"A2", {594, 420}},
    {"A3", {420, 297}},
    {"A4", {297, 210}},
    {"A5", {210, 148}},
    {"B4", {364, 257}},
    {"B5", {257, 182}},
    {"Letter", {279.4, 215.9}},
}};

constexpr PaperSize kSymbolSheet = {297, 210};  // A4

bool SameName(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The content printed: the drawing's paper, or its extents when fitted.
struct Content {
  ExtentBox box;
  bool paper = false;
};

Content ContentOf(const Document& doc, const ExtentBox& extents, bool fitExtents) {
  const bool drawing = doc.format() == DocFormat::kJww || doc.format() == DocFormat::kJwc;
  if (drawing && !fitExtents) {
    // Without a paper rectangle the drawing falls through to its extents, like the other formats.
    if (const std::optional<ExtentBox> paper = PaperRect(doc)) return {*paper, true};
  }
  return {extents, false};
}

// The sheet turned to lie as the box does: landscape for a box at least as wide as high.
PaperSize LyingAs(PaperSize sheet, const ExtentBox& box) {
  // Only the box's proportions count: a box 100 wide and 200 high turns A4 to 210 x 297, and a
  // square one keeps it lying.
  const double longer = std::max(sheet.width, sheet.height), shorter = std::min(sheet.width, sheet.height);
  const bool landscape = std::abs(box.maxX - box.minX) >= std::abs(box.maxY - box.minY);
  return landscape ? PaperSize{longer, shorter} : PaperSize{shorter, longer};
}

// Puts the middle of the box in the middle of the sheet. For a box from 0 to 100 across, a sheet
// 420 wide and a scale of 4, the sheet shows 105 units, so worldLeft is 50 - 52.5 = -2.5. The
// scale is a divisor and must not be zero.
PaperLayout Centred(PaperSize sheet, const ExtentBox& box, double paperPerWorld) {
  PaperLayout layout;
  layout.pageWidth = sheet.width;
  layout.pageHeight = sheet.height;
  layout.paperPerWorld = paperPerWorld;
  layout.worldLeft = (box.minX + box.maxX) / 2 - sheet.width / paperPerWorld / 2;
  layout.worldBottom = (box.minY + box.maxY) / 2 - sheet.height / paperPerWorld / 2;
  return layout;
}

}  // namespace

std::optional<PaperSize> SheetOfName(std::string_view name) {
  for (const NamedSheet& s : kSheets)
    if (SameName(name, s.name)) return s.size;
  return std::nullopt;
}

const char* SheetNames() { return "A0, A1, A2, A3, A4, A5, B4, B5, Letter"; }

PaperSize DefaultSheet(const Document& doc, const ExtentBox& extents) {
  // Asks for the paper even when the caller prints fitted extents, so a drawing's own paper size
  // stays the default sheet.
  const Content content = ContentOf(doc, extents, false);
  if (content.paper) return {content.box.maxX - content.box.minX, content.box.maxY - content.box.minY};
  return LyingAs(kSymbolSheet, extents);
}

PaperLayout ChoosePaper(const Document& doc, const ExtentBox& extents, const PaperOptions& options) {
  const Content content = ContentOf(doc, extents, options.fitExtents);
  // The drawing's own paper lies as stored; a sheet named by the user lies as the content does.
  const PaperSize sheet = !options.sheet      ? DefaultSheet(doc, extents)
                          : options.turnSheet ? LyingAs(*options.sheet, content.box)
                                              : *options.sheet;
  if (content.paper) {
    const double w = content.box.maxX - content.box.minX, h = content.box.maxY - content.box.minY;
    // With no sheet named, the page is the drawing's paper itself, and paperPerWorld keeps the
    // default of PaperLayout.
    if (!options.sheet) {
      PaperLayout layout;
      layout.pageWidth = w;
      layout.pageHeight = h;
      layout.worldLeft = content.box.minX;
      layout.worldBottom = content.box.minY;
      return layout;
    }
    // The smaller ratio lets the whole paper fit: 420 x 297 onto 297 x 210 gives 0.70714 and
    // 0.70707, and the second is used.
    return Centred(sheet, content.box, std::min(sheet.width / w, sheet.height / h));
  }
  // Fitted as the full view fits the extents to a window.
  ViewValues fit;
  fit.ExtMinX = content.box.minX;
  fit.ExtMinY = content.box.minY;
  fit.ExtMaxX = content.box.maxX;
  fit.ExtMaxY = content.box.maxY;
  return Centred(sheet, content.box, FittedScale(fit, sheet.width, sheet.height));
}

PaperLayout ChooseWindowPaper(const Document& doc, const ExtentBox& extents, const ExtentBox& window,
                              const PaperOptions& options) {
  const PaperSize given = options.sheet ? *options.sheet : DefaultSheet(doc, extents);
  // The default sheet is turned here too, to suit the window, whereas ChoosePaper leaves it as it
  // lies.
  const PaperSize sheet = options.turnSheet ? LyingAs(given, window) : given;
  // The corners may come in either order, and the lower bound keeps the divisions below finite for
  // a window without width or height.
  const double w = std::max(std::abs(window.maxX - window.minX), 1e-14);
  const double h = std::max(std::abs(window.maxY - window.minY), 1e-14);
  return Centred(sheet, window, std::min(sheet.width / w, sheet.height / h));
}

}  // namespace renvola
