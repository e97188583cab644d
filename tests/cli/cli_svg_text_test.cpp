// The texts of an SVG page of renvola-cli render are text: its text
// elements, read with Qt's XML reader, hold every text the JWW reader found
// in the drawing (those the picture draws as text), each whole in one
// element, so that a browser selects and finds it; and each character
// stands in a span of its own place.
#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "cli/cli_fixtures.h"
#include "cli/cli_runner.h"
#include "jww/document_values.h"
#include "jww/jww_document.h"
#include "render/jww_entity_draw.h"
#include "render/unplaced_texts.h"
#include "text/shown_text.h"

namespace testing_support {
namespace {

struct SvgTexts {
  std::vector<std::u16string> elements;  // the characters of each text element
  int unplacedCharacters = 0;            // characters outside a span with a place
};

SvgTexts ReadSvgTexts(const std::string& path) {
  QFile file(QString::fromStdString(path));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  SvgTexts t;
  int depth = 0;  // inside a text element: 1, inside its span: 2
  bool placedSpan = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"text") {
      depth = 1;
      t.elements.emplace_back();
    } else if (xml.isStartElement() && xml.name() == u"tspan" && depth == 1) {
      depth = 2;
      placedSpan = xml.attributes().hasAttribute(QStringLiteral("x"));
    } else if (xml.isEndElement() && xml.name() == u"tspan") {
      depth = 1;
    } else if (xml.isEndElement() && xml.name() == u"text") {
      depth = 0;
    } else if (xml.isCharacters() && depth > 0) {
      const QString s = xml.text().toString();
      t.elements.back() += s.toStdU16String();
      if (depth != 2 || !placedSpan) t.unplacedCharacters += static_cast<int>(s.size());
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return t;
}

std::u16string WithoutBlanks(std::u16string s) {
  std::erase_if(s, [](char16_t c) { return c == u' ' || c == u'\u3000'; });
  return s;
}

// "drawing-v600-a" as "drawingv600a", a name a test may have.
std::string TestNameOf(const std::string& stem) {
  std::string name;
  for (const char c : stem)
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
}

// A drawing, drawn at true scale on its paper or fitted to it.
class SvgPageTexts : public ::testing::TestWithParam<std::tuple<const char*, bool>> {};

TEST_P(SvgPageTexts, HoldTheDrawingsTexts) {
  const auto& [file, fit] = GetParam();
  const std::string input = file;
  if (!std::filesystem::exists(input)) GTEST_SKIP() << input << " is not on this machine";
  JwwTempFolder dir("cli_svg_text");
  const std::string svg = dir.file("page.svg");
  std::vector<std::string> args = {"render", input, svg};
  if (fit) args.push_back("--fit");
  const CliRun run = RunCli(args);
  ASSERT_EQ(run.status, 0) << run.err;
  const SvgTexts page = ReadSvgTexts(svg);
  EXPECT_EQ(page.unplacedCharacters, 0);

  renvola::JwwDocument doc;
  ASSERT_TRUE(doc.ReadFile(input));
  int texts = 0;
  for (int i = 0; i < doc.textRecordsN; ++i) {
    const renvola::JwwText& m = doc.textRecords[static_cast<std::size_t>(i)];
    // Pictures, texts without a place, and texts with "^" codes, whose
    // pieces are texts of their own sizes, are left to other tests.
    if (renvola::IsImageText(m.str) || renvola::IsUnplacedText(m) || m.str.find(u'^') != std::u16string::npos) continue;
    renvola::DocValues.CurGLayScale = doc.layerGroups[m.att.nGLayer & 15].adScale;
    const std::u16string shown = WithoutBlanks(renvola::TextAsShown(m.str, m.dSizeX, m.dKankaku).text);
    if (shown.empty()) continue;
    ++texts;
    // A browser finds a text within one element only.
    EXPECT_TRUE(
        std::any_of(page.elements.begin(), page.elements.end(),
                    [&](const std::u16string& e) { return WithoutBlanks(e).find(shown) != std::u16string::npos; }))
        << "not one text on the page: " << QString::fromStdU16String(shown).toStdString();
  }
  EXPECT_GT(texts, 0);
}

INSTANTIATE_TEST_SUITE_P(Drawings, SvgPageTexts,
                         ::testing::Combine(::testing::Values(RENVOLA_SOURCE_DIR "/samples/plan.jww",
                                                              RENVOLA_REAL_SAMPLES "/drawing-v600-a.jww",
                                                              RENVOLA_REAL_SAMPLES "/drawing-v600-b.jww"),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return TestNameOf(std::filesystem::path(std::get<0>(info.param)).stem().string()) +
                                  (std::get<1>(info.param) ? "Fitted" : "TrueScale");
                         });

}  // namespace
}  // namespace testing_support
