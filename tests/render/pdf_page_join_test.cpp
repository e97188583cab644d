// Joining one-page PDF files into one page: parts built here object by
// object in the layout QPdfWriter writes (the xref table's offsets worked
// out from the bytes), joined, and read back as a part again; a part laid out
// otherwise, or damaged, is refused, so that the page is written in one pass.
#include "render/qt/pdf_page_join.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// A part's objects by number: the text between "N 0 obj" and "endobj".
struct PartObjects {
  std::map<int, std::string> objects;
  // Size is the highest object number plus one, as entry 0 of the xref table counts too. The text
  // is fixed: a case that adds objects has to change it itself.
  std::string trailer = "<<\n/Size 12 \n/Info 1 0 R\n/Root 2 0 R\n>>";
};

std::string Stream(const std::string& dictionary, const std::string& data) {
  // The line break before endstream is not part of the data, so the length kept in object 6 is
  // that of the content alone, 15 for "0 0 m 10 10 l S".
  return dictionary + "\nstream\n" + data + "\nendstream";
}

// The catalog 2 leads to the page tree 3 and on to the page 4, which refers to its content 5
// (length in 6), its resources 7 and an empty list of annotations 9. The resources lead to the
// graphics state 8 and the font 10 with its descriptor 11. The title's object and the font also
// hold strings that look like references, to catch a renumbering that doesn't skip strings.
PartObjects Part(const std::string& content) {
  PartObjects p;
  p.objects[1] = "<<\n/Title (part)\n/Creator (Renvola \\(3 0 R\\))\n>>";
  p.objects[2] = "<<\n/Type /Catalog\n/Pages 3 0 R\n>>";
  p.objects[3] = "<<\n/Type /Pages\n/Kids \n[\n4 0 R\n]\n/Count 1\n/ProcSet [/PDF /Text]\n>>";
  p.objects[4] =
      "<<\n/Type /Page\n/Parent 3 0 R\n/Contents 5 0 R\n/Resources 7 0 R\n/Annots 9 0 R\n/MediaBox [0 0 "
      "595.000000 842.000000]\n>>";
  p.objects[5] = Stream("<<\n/Length 6 0 R\n>>", content);
  p.objects[6] = std::to_string(content.size());
  p.objects[7] = "<<\n/ExtGState <<\n/GSa 8 0 R\n>>\n/Font <<\n/F10 10 0 R\n>>\n>>";
  p.objects[8] = "<<\n/Type /ExtGState\n/CA 1.0\n>>";
  p.objects[9] = "[ ]";
  p.objects[10] =
      "<< /Type /Font /Subtype /TrueType /BaseFont /IPAGothic /FontDescriptor 11 0 R /Note (not 8 0 R) /Widths <8 0 "
      "52> >>";
  p.objects[11] = "<< /Type /FontDescriptor\n/FontName /QTAAAA+IPAGothic\n/Flags 4 >>";
  return p;
}

QByteArray Bytes(const PartObjects& p) {
  std::string s = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
  std::map<int, std::size_t> offsets;
  for (const auto& [number, text] : p.objects) {
    // Taken before the object is appended, so it is the position of the object's number, which is
    // what an xref entry has to give.
    offsets[number] = s.size();
    s += std::to_string(number) + " 0 obj\n" + text + "\nendobj\n";
  }
  // The table runs from 0 to the highest number present; a number without an object gets a free
  // entry in the loop below.
  const int size = offsets.empty() ? 1 : offsets.rbegin()->first + 1;
  const std::size_t xref = s.size();
  s += "xref\n0 " + std::to_string(size) + "\n0000000000 65535 f \n";
  for (int n = 1; n < size; ++n) {
    char entry[32];
    // Ten digits, five digits, a letter and the blanks make exactly 20 bytes with the line break,
    // the fixed length PDF demands of an entry.
    std::snprintf(entry, sizeof entry, "%010zu 00000 %c \n", offsets.contains(n) ? offsets[n] : 0,
                  offsets.contains(n) ? 'n' : 'f');
    s += entry;
  }
  s += "trailer\n" + p.trailer + "\nstartxref\n" + std::to_string(xref) + " \n%%EOF\n";
  return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

std::size_t Count(const QByteArray& bytes, const char* what) { return static_cast<std::size_t>(bytes.count(what)); }

TEST(PdfPageJoin, PartsBecomeFormsDrawnInTheirOrder) {
  const std::vector<QByteArray> parts = {Bytes(Part("0 0 m 10 10 l S")), Bytes(Part("BT /F10 12 Tf (a) Tj ET")),
                                         Bytes(Part("1 0 0 RG 5 5 m 50 5 l S"))};
  const auto joined = renvola::JoinPdfPages(parts);
  ASSERT_TRUE(joined);
  EXPECT_TRUE(joined->startsWith("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n"));
  EXPECT_TRUE(joined->contains("/C0 Do\n/C1 Do\n/C2 Do\n"));
  EXPECT_EQ(Count(*joined, "/Subtype /Form"), 3u);
  // The line break in the searched text keeps "/Type /Pages" from being counted.
  EXPECT_EQ(Count(*joined, "/Type /Page\n"), 1u);
  // Each part's content as it stands, clipped to the page's box grown by its size.
  for (const char* content : {"\n0 0 m 10 10 l S\n", "\nBT /F10 12 Tf (a) Tj ET\n", "\n1 0 0 RG 5 5 m 50 5 l S\n"})
    EXPECT_EQ(Count(*joined, content), 1u) << content;
  // The page is 595 × 842, so the box runs from -595 to 595 + 595 = 1190 across and from -842 to
  // 842 + 842 = 1684 upwards.
  EXPECT_EQ(Count(*joined, "/BBox [-595.000000 -842.000000 1190.000000 1684.000000]"), 3u);
  EXPECT_TRUE(joined->contains("/MediaBox [0 0 595.000000 842.000000]"));
  // Each part's subset of a font has a tag of its own.
  for (const char* name : {"/FontName /AAAAAA+IPAGothic", "/FontName /AAAAAB+IPAGothic", "/FontName /AAAAAC+IPAGothic"})
    EXPECT_EQ(Count(*joined, name), 1u) << name;
  // Strings keep what only looks like a reference; the first part's information stays.
  EXPECT_EQ(Count(*joined, "/Note (not 8 0 R) /Widths <8 0 52>"), 3u);
  // The three parts each carry this entry, so a count of one shows that the other two were
  // dropped.
  EXPECT_EQ(Count(*joined, "/Creator (Renvola \\(3 0 R\\))"), 1u);
  // Every reference leads to an object where the xref table says: the page
  // read back as a part joins again.
  const auto again = renvola::JoinPdfPages(std::vector<QByteArray>{*joined});
  ASSERT_TRUE(again);
  // The three forms of the first join are kept inside the page, which itself becomes a fourth,
  // even as the only part.
  EXPECT_EQ(Count(*again, "/Subtype /Form"), 4u);
}

// A case spoils the part at one of two moments. A change is made to the objects before Bytes works
// out the offsets, so the file stays consistent and only the layout is unusual; damage is done to
// the finished bytes, so offsets may no longer fit. A function left empty is skipped.
struct RefusedCase {
  const char* name;
  std::function<void(PartObjects&)> change;  // of the objects
  std::function<void(QByteArray&)> damage;   // of the bytes
};

// GoogleTest finds this overload by the argument's type and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class PdfPageJoinRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(PdfPageJoinRefuses, PartNotLaidOutAsExpected) {
  PartObjects second = Part("0 0 m 1 1 l S");
  if (GetParam().change) GetParam().change(second);
  QByteArray bytes = Bytes(second);
  if (GetParam().damage) GetParam().damage(bytes);
  // The good part comes first, so one bad part later in the list must refuse the whole join rather
  // than give a page with a piece missing.
  const std::vector<QByteArray> parts = {Bytes(Part("0 0 m 10 10 l S")), bytes};
  EXPECT_FALSE(renvola::JoinPdfPages(parts));
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  // A text that isn't found fails the test here; otherwise the part would stay valid and the case
  // would no longer test what its name says.
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// The cases up to CropBoxByReference alter objects or trailer, the rest the bytes. Some numbers
// depend on Part: 12 is the first number without an object, 99 is not the 13 bytes of the content,
// and 99999999999 doesn't fit in 32 bits. Object 4 is the page itself, so resources that refer to
// it would pull the page into its own form.
INSTANTIATE_TEST_SUITE_P(
    Cases, PdfPageJoinRefuses,
    ::testing::Values(
        RefusedCase{"TwoPages",
                    [](PartObjects& p) { Replace(p.objects[3], "4 0 R\n]\n/Count 1", "4 0 R 4 0 R\n]\n/Count 2"); },
                    {}},
        RefusedCase{"ContentsInAnArray",
                    [](PartObjects& p) { Replace(p.objects[4], "/Contents 5 0 R", "/Contents [5 0 R]"); },
                    {}},
        RefusedCase{"Annotations", [](PartObjects& p) { p.objects[9] = "[ 8 0 R ]"; }, {}},
        RefusedCase{
            "UnknownPageEntry", [](PartObjects& p) { Replace(p.objects[4], "/Annots", "/Rotate 90\n/Annots"); }, {}},
        RefusedCase{"CatalogWithOutlines",
                    [](PartObjects& p) { Replace(p.objects[2], "/Pages 3 0 R", "/Pages 3 0 R\n/Outlines 8 0 R"); },
                    {}},
        RefusedCase{"ContentWithADecodeParameter",
                    [](PartObjects& p) { Replace(p.objects[5], "/Length 6 0 R", "/Length 6 0 R /DecodeParms 8 0 R"); },
                    {}},
        RefusedCase{"ReferenceOfGeneration1", [](PartObjects& p) { Replace(p.objects[7], "8 0 R", "8 1 R"); }, {}},
        RefusedCase{"ReferenceToNoObject", [](PartObjects& p) { Replace(p.objects[7], "8 0 R", "12 0 R"); }, {}},
        RefusedCase{"ResourcesReachThePage",
                    [](PartObjects& p) { Replace(p.objects[7], "/GSa 8 0 R", "/GSa 8 0 R /GSb 4 0 R"); },
                    {}},
        RefusedCase{"UnendedString", [](PartObjects& p) { p.objects[8] = "<<\n/Type /ExtGState\n/N (open\n>>"; }, {}},
        RefusedCase{"StreamLengthWrong", [](PartObjects& p) { p.objects[6] = "99"; }, {}},
        RefusedCase{"OtherPageBox",
                    [](PartObjects& p) { Replace(p.objects[4], "595.000000 842.000000", "842.000000 595.000000"); },
                    {}},
        RefusedCase{
            "EarlierXrefTable", [](PartObjects& p) { Replace(p.trailer, "/Root 2 0 R", "/Root 2 0 R\n/Prev 9"); }, {}},
        RefusedCase{
            "Encrypted", [](PartObjects& p) { Replace(p.trailer, "/Root 2 0 R", "/Root 2 0 R\n/Encrypt 8 0 R"); }, {}},
        RefusedCase{"CatalogWithoutType", [](PartObjects& p) { Replace(p.objects[2], "/Type /Catalog\n", ""); }, {}},
        RefusedCase{
            "ReferenceBeyondTheTable", [](PartObjects& p) { Replace(p.objects[7], "8 0 R", "99999999999 0 R"); }, {}},
        RefusedCase{"LengthIsTheStreamItself",
                    [](PartObjects& p) { Replace(p.objects[5], "/Length 6 0 R", "/Length 5 0 R"); },
                    {}},
        RefusedCase{"CropBoxByReference",
                    [](PartObjects& p) { Replace(p.objects[4], "/MediaBox", "/CropBox 9 0 R\n/MediaBox"); },
                    {}},
        RefusedCase{"Cut", {}, [](QByteArray& b) { b.truncate(b.size() / 2); }},
        RefusedCase{"XrefOffsetOff",
                    {},
                    [](QByteArray& b) {
                      const qsizetype at = b.lastIndexOf("startxref\n") + 10;
                      // Changes the second digit of the xref table's offset and keeps the file's
                      // length: 1234 would become 1334, and a 9 becomes an 8 so that it stays a
                      // digit.
                      b[at + 1] = b[at + 1] == '9' ? '8' : static_cast<char>(b[at + 1] + 1);
                    }},
        RefusedCase{"ObjectMoved",
                    {},
                    [](QByteArray& b) {
                      const qsizetype at = b.indexOf("8 0 obj");
                      // One more byte shifts object 8 and everything after it, so their xref
                      // entries and the startxref value are each one too small.
                      b.insert(at, ' ');
                    }},
        RefusedCase{"NotAPdf", {}, [](QByteArray& b) { b = "not a pdf"; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
