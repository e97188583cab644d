// Images bound into version 700 files: written into the work folder by the
// reader, unpacked, embedded again by the writer when still referenced,
// deleted on release; names from a file never reach outside the work folder.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "common/jww_builder.h"
#include "common/jww_temp_folder.h"
#include "jww/jww_document.h"
#include "jww_fixtures.h"
#include "support/file_io.h"

namespace renvola {
namespace {

using namespace jww_test;
using testing_support::JwwTempFolder;
namespace fs = std::filesystem;

// Packs in a single deflate call, which reaches Z_STREAM_END only if the output buffer is large
// enough; hence deflateBound with some room on top. Adding 16 to the window bits selects the gzip
// wrapper in place of the zlib one.
Bytes Gzip(const Bytes& plain) {
  z_stream zs{};
  EXPECT_EQ(deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  Bytes out(deflateBound(&zs, plain.size()) + 32);
  zs.next_in = const_cast<Bytef*>(plain.data());
  zs.avail_in = static_cast<uInt>(plain.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

// A gzip bomb: `n` zero bytes packed (about a thousandth of their size),
// deflated a megabyte at a time so that the zeros are never held at once.
// The trailer claims `claimed` bytes instead of n when given.
Bytes GzipOfZeros(std::uint64_t n, std::optional<std::uint32_t> claimed = std::nullopt) {
  z_stream zs{};
  EXPECT_EQ(deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_RLE), Z_OK);
  const Bytes zeros(1 << 20, 0);
  Bytes out;
  std::uint8_t chunk[1 << 16];
  // Z_FINISH goes with the last piece only, since it closes the stream. With n = 0 the loop still
  // runs once and yields a valid empty stream.
  for (std::uint64_t left = n;;) {
    const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(left, zeros.size()));
    left -= take;
    zs.next_in = const_cast<Bytef*>(zeros.data());
    zs.avail_in = static_cast<uInt>(take);
    const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    // A completely filled chunk means that deflate may hold more output, so it is called again
    // until some room is left.
    do {
      zs.next_out = chunk;
      zs.avail_out = sizeof chunk;
      deflate(&zs, flush);
      out.insert(out.end(), chunk, chunk + (sizeof chunk - zs.avail_out));
    } while (zs.avail_out == 0);
    if (left == 0) break;
  }
  deflateEnd(&zs);
  if (claimed) {
    // The last four bytes of a gzip stream give the unpacked size, low byte first: a claim of 10
    // is stored as 0A 00 00 00.
    for (int i = 0; i < 4; ++i) out[out.size() - 4 + i] = static_cast<std::uint8_t>(*claimed >> (8 * i));
  }
  return out;
}

// Repeatable content that differs by seed: seed 1 gives 1, 8, 15 and so on, wrapping at 256. A
// mix-up of two images or a shifted read therefore shows in a comparison.
Bytes Picture(std::size_t n, std::uint8_t seed) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(seed + i * 7);
  return b;
}

Bytes FileContent(const std::string& path) {
  Bytes b;
  EXPECT_TRUE(ReadFileBytes(path, b)) << path;
  return b;
}

using ImageList = std::vector<std::pair<std::u16string, Bytes>>;

// A version 700 drawing with the given texts and bound images.
Bytes DrawingWithImages(const std::vector<std::u16string>& texts, const ImageList& images) {
  JwwFileBuilder b(700);
  b.header().count(static_cast<std::uint32_t>(texts.size()));
  for (const std::u16string& t : texts) {
    JwwTextSpec image;
    image.text = t;
    b.text(image);
  }
  // A second, empty list has to stand between the texts and the image section.
  b.count(0).images(images);
  return b.bytes();
}

// Gives each test a fresh work folder and a document that stores bound images there. The folder is
// declared first, so it is destroyed after the document that points to it.
class BoundImages : public ::testing::Test {
 protected:
  JwwTempFolder work{"work"};
  JwwDocument doc;
  void SetUp() override {
    doc.boundImageFolder = work.path();
    // readImageSection makes the reader list the images; unpackBoundImages makes it also store
    // their bytes in the folder.
    doc.unpackBoundImages = doc.readImageSection = true;
  }
  bool InWork(const std::string& name) const { return fs::exists(work.file(name)); }
};

TEST_F(BoundImages, ReadUnpackEmbedRelease) {
  const Bytes plainA = Picture(5000, 1), b = Picture(300, 2);
  const Bytes packedA = Gzip(plainA);
  const Bytes file =
      DrawingWithImages({u"^@BM%temp%a.bmp,100,50", u"plain text"}, {{u"a.bmp.gz", packedA}, {u"b.png", b}});
  ASSERT_TRUE(doc.ReadData(file, "x.jww"));
  ASSERT_EQ(doc.boundImagesN, 2);
  EXPECT_EQ(doc.boundImages[0].Fname, u"a.bmp.gz");
  EXPECT_EQ(doc.boundImages[0].Fsize, static_cast<std::int32_t>(packedA.size()));
  EXPECT_EQ(FileContent(work.file("a.bmp.gz")), packedA);
  EXPECT_EQ(FileContent(work.file("b.png")), b);

  // Unpacking writes a file named without the .gz ending and leaves the packed one in place. b.png
  // isn't packed, so no file called b may appear.
  doc.UnpackBoundImages();
  EXPECT_EQ(FileContent(work.file("a.bmp")), plainA);
  EXPECT_FALSE(InWork("b"));

  // Both images are embedded again, also the one no image text refers to.
  Bytes out;
  // Has to come before the deletions below: the writer embeds only images whose files are still in
  // the work folder.
  ASSERT_TRUE(doc.WriteData(out, 700));
  EXPECT_TRUE(doc.boundImages[0].exf);
  EXPECT_TRUE(doc.boundImages[1].exf);
  JwwTempFolder other{"other"};
  JwwDocument back;
  back.boundImageFolder = other.path();
  back.unpackBoundImages = back.readImageSection = true;
  ASSERT_TRUE(back.ReadData(out, "y.jww"));
  ASSERT_EQ(back.boundImagesN, 2);
  EXPECT_EQ(back.boundImages[0].Fname, u"a.bmp.gz");
  EXPECT_EQ(FileContent(other.file("a.bmp.gz")), packedA);

  // The two deletions are separate steps: the first takes the packed file and leaves its unpacked
  // copy, which goes with the second. After both the folder must be empty.
  doc.DeletePackedBoundImages();
  EXPECT_FALSE(InWork("a.bmp.gz"));
  EXPECT_TRUE(InWork("a.bmp"));
  doc.DeleteUnpackedBoundImages();
  EXPECT_FALSE(InWork("a.bmp"));
  EXPECT_FALSE(InWork("b.png"));
  EXPECT_TRUE(fs::is_empty(work.dir()));
}

TEST_F(BoundImages, ReferenceIsMatchedWithoutRegardToCase) {
  // The text differs from the bound name in case and lacks the .gz ending.
  const Bytes file = DrawingWithImages({u"^@BM%temp%pic.bmp,10,10"}, {{u"PIC.BMP.GZ", Gzip(Picture(10, 3))}});
  ASSERT_TRUE(doc.ReadData(file, "x.jww"));
  Bytes out;
  ASSERT_TRUE(doc.WriteData(out, 700));
  EXPECT_TRUE(doc.boundImages[0].exf);
}

TEST_F(BoundImages, MissingOrSwitchedOffImagesAreNotEmbedded) {
  const ImageList images = {{u"a.png", Picture(10, 1)}, {u"b.png", Picture(10, 2)}, {u"c.png", Picture(10, 3)}};
  // a.png: referenced without "%temp%"; b.png: referenced but deleted; c.png: not referenced.
  const Bytes file = DrawingWithImages({u"^@BMa.png,1,1", u"^@BM%temp%b.png,1,1"}, images);
  ASSERT_TRUE(doc.ReadData(file, "x.jww"));
  // With its file gone, b.png can't be embedded although a text refers to it; the other two keep
  // their order in the saved file.
  fs::remove(work.file("b.png"));
  Bytes out;
  ASSERT_TRUE(doc.WriteData(out, 700));
  // exf is set by the write and tells which images went into the output.
  EXPECT_TRUE(doc.boundImages[0].exf);
  EXPECT_FALSE(doc.boundImages[1].exf);
  EXPECT_TRUE(doc.boundImages[2].exf);

  JwwDocument back;
  back.readImageSection = true;
  ASSERT_TRUE(back.ReadData(out, "y.jww"));  // what is counted is what is written
  ASSERT_EQ(back.boundImagesN, 2);
  EXPECT_EQ(back.boundImages[1].Fname, u"c.png");

  const Bytes referenced = DrawingWithImages({u"^@BM%temp%c.png,1,1"}, images);
  ASSERT_TRUE(doc.ReadData(referenced, "x.jww"));
  doc.unpackBoundImages = doc.readImageSection = false;
  ASSERT_TRUE(doc.WriteData(out, 700));
  // With both switches off the section shrinks to its 32-bit count of 0, even for an image that a
  // text refers to.
  EXPECT_EQ((Bytes(out.end() - 4, out.end())), (Bytes{0, 0, 0, 0}));
}

TEST_F(BoundImages, WithoutExpTheImagesAreListedButNotStored) {
  doc.unpackBoundImages = false;
  const Bytes file = DrawingWithImages({}, {{u"a.png", Picture(10, 1)}, {u"b.png", Picture(20, 1)}});
  ASSERT_TRUE(doc.ReadData(file, "x.jww"));
  EXPECT_EQ(doc.boundImagesN, 2);
  EXPECT_EQ(doc.boundImages[1].Fsize, 20);
  EXPECT_TRUE(fs::is_empty(work.dir()));
}

TEST_F(BoundImages, HostileNamesNeverLeaveTheWorkFolder) {
  const fs::path parent = work.dir().parent_path();
  const std::string outside = (parent / "renvola_victim.bin").string();
  // Stands where unpacking ../renvola_victim.bin.gz would put its result, so overwriting or
  // deleting by that name would show.
  ASSERT_TRUE(WriteFileBytes(outside, Picture(4, 9)));
  const Bytes packed = Gzip(Picture(4, 1));
  const ImageList images = {{u"../renvola_evil.bin", Picture(8, 1)},
                            {u"..\\renvola_evil2.bin", Picture(8, 1)},
                            {u"sub/x.png", Picture(8, 1)},
                            {u"C:x.png", Picture(8, 1)},
                            {u"..", Picture(8, 1)},
                            {u".", Picture(8, 1)},
                            {u"../renvola_victim.bin.gz", packed},
                            {u"", Picture(8, 1)},
                            {u"good.png", Picture(16, 5)}};
  ASSERT_TRUE(doc.ReadData(DrawingWithImages({u"^@BM%temp%../renvola_victim.bin,1,1"}, images), "x.jww"));
  // Refused entries are still listed, so the list matches the file; only their content isn't
  // stored.
  EXPECT_EQ(doc.boundImagesN, 9);
  EXPECT_FALSE(fs::exists(parent / "renvola_evil.bin"));
  EXPECT_FALSE(fs::exists(parent / "renvola_evil2.bin"));
  EXPECT_FALSE(fs::exists(parent / "renvola_victim.bin.gz"));
  // The bytes of a refused image are skipped: the next one is intact.
  EXPECT_EQ(FileContent(work.file("good.png")), Picture(16, 5));
  // Exactly one file, good.png: sub/x.png and C:x.png have created nothing either.
  EXPECT_EQ(std::distance(fs::directory_iterator(work.dir()), fs::directory_iterator()), 1);

  doc.UnpackBoundImages();
  Bytes out;
  ASSERT_TRUE(doc.WriteData(out, 700));
  // Only what could be kept is embedded again: the good image and the entry without a name.
  for (const JwwBoundImage& i : doc.boundImages)
    EXPECT_EQ(i.exf, i.Fname == u"good.png" || i.Fname.empty()) << StrToUtf8Bytes(i.Fname);
  doc.DeletePackedBoundImages();
  doc.DeleteUnpackedBoundImages();
  EXPECT_EQ(FileContent(outside), Picture(4, 9));  // untouched
  fs::remove(outside);
  EXPECT_TRUE(IsPlainImageName(u"ok.bmp.gz"));
  for (const char16_t* bad : {u"", u".", u"..", u"a/b", u"a\\b", u"c:d"}) EXPECT_FALSE(IsPlainImageName(bad));
}

TEST_F(BoundImages, NoWorkFolderNoFiles) {
  doc.boundImageFolder.clear();
  const std::string here = std::filesystem::current_path() / "a.png";
  // Without a folder, a bare name would resolve against the current directory. The file must be
  // absent beforehand, or the check after reading would prove nothing.
  ASSERT_FALSE(fs::exists(here));
  ASSERT_TRUE(doc.ReadData(DrawingWithImages({u"^@BM%temp%a.png,1,1"}, {{u"a.png", Picture(10, 1)}}), "x.jww"));
  EXPECT_EQ(doc.boundImagesN, 1);
  EXPECT_FALSE(fs::exists(here));
  EXPECT_EQ(doc.BoundImagePath(u"a.png"), "");
}

TEST_F(BoundImages, SectionCutShortStillReads) {
  const Bytes file = DrawingWithImages({}, {{u"a.png", Picture(100, 1)}, {u"b.png", Picture(100, 2)}});
  // The last image's content ends the file, so cutting 40 of its 100 bytes leaves the 60 checked
  // below.
  const Bytes cut(file.begin(), file.end() - 40);  // inside the content of b.png
  ASSERT_TRUE(doc.ReadData(cut, "x.jww"));
  ASSERT_EQ(doc.boundImagesN, 2);
  EXPECT_EQ(FileContent(work.file("a.png")), Picture(100, 1));
  EXPECT_EQ(FileContent(work.file("b.png")).size(), 60u);
}

// Reading ends where the data ends, so one image with its ten real bytes remains. Memory must not
// be reserved by the claimed numbers, which would ask for gigabytes.
TEST_F(BoundImages, ClaimedSizesAndCountsAreNotTrusted) {
  JwwFileBuilder b(700);
  b.header().count(0).count(0);
  b.raw().u32(0xFFFFFFFFu);  // four billion images
  b.str(u"big.png");
  b.raw().i32(0x7FFFFFFF).fill(0xAB, 10);  // two gigabytes claimed, ten bytes present
  ASSERT_TRUE(doc.ReadData(b.bytes(), "x.jww"));
  EXPECT_EQ(doc.boundImagesN, 1);
  EXPECT_EQ(FileContent(work.file("big.png")), Bytes(10, 0xAB));
}

// Unlike a section that is cut short, a negative size makes ReadData fail. The line read before it
// is kept, and the damaged entry isn't listed.
TEST_F(BoundImages, NegativeSizeIsDamage) {
  JwwFileBuilder b(700);
  b.header().count(1).line(JwwLineSpec{attributes(1, 1, 0, 0)}).count(0);
  b.raw().u32(2);
  b.str(u"a.png");
  b.raw().i32(-5).fill(1, 20);
  EXPECT_FALSE(doc.ReadData(b.bytes(), "x.jww"));
  EXPECT_EQ(doc.lineRecordsN, 1);
  EXPECT_EQ(doc.boundImagesN, 0);
}

TEST_F(BoundImages, BrokenPackedImageIsIgnoredWhenUnpacking) {
  // One stream breaks off halfway, the other is no gzip data at all; clean-up has to remove
  // whatever either of them leaves.
  Bytes broken = Gzip(Picture(3000, 4));
  broken.resize(broken.size() / 2);
  const Bytes file = DrawingWithImages({}, {{u"x.bmp.gz", broken}, {u"y.bmp.gz", Bytes{1, 2, 3}}});
  ASSERT_TRUE(doc.ReadData(file, "x.jww"));
  doc.UnpackBoundImages();  // partial or empty outputs may remain; nothing fails
  doc.DeletePackedBoundImages();
  doc.DeleteUnpackedBoundImages();
  EXPECT_TRUE(fs::is_empty(work.dir()));
}

// The images as a saved copy of the drawing binds them again.
ImageList SavedImages(JwwDocument& doc) {
  // Writes the drawing and reads it back into a folder of its own, so the contents returned come
  // from the saved bytes and not from files the first document left. The order is that of the
  // file, which lets callers compare the list with the one they started from.
  Bytes out;
  EXPECT_TRUE(doc.WriteData(out, 700));
  JwwTempFolder other{"saved"};
  JwwDocument back;
  back.boundImageFolder = other.path();
  back.unpackBoundImages = back.readImageSection = true;
  EXPECT_TRUE(back.ReadData(out, "y.jww"));
  ImageList images;
  for (const JwwBoundImage& i : back.boundImages) {
    images.emplace_back(i.Fname, FileContent(other.file(StrToUtf8Bytes(i.Fname))));
  }
  return images;
}

TEST_F(BoundImages, GzipBombIsNotUnpackedAndIsSavedAsRead) {
  // Tests the default limit, which the image exceeds by a single byte. Its packed form stays below
  // 1 MB, as the next line makes sure.
  const Bytes bomb = GzipOfZeros((std::uint64_t{256} << 20) + 1);  // one byte past 256 MB
  ASSERT_LT(bomb.size(), std::size_t{1} << 20);
  const Bytes small = Gzip(Picture(100, 1));
  const ImageList images = {{u"bomb.bmp.gz", bomb}, {u"small.bmp.gz", small}};
  ASSERT_TRUE(
      doc.ReadData(DrawingWithImages({u"^@BM%temp%bomb.bmp,1,1", u"^@BM%temp%small.bmp,1,1"}, images), "x.jww"));
  doc.UnpackBoundImages();
  EXPECT_FALSE(InWork("bomb.bmp"));
  // A refused image doesn't stop the ones after it from being unpacked.
  EXPECT_EQ(FileContent(work.file("small.bmp")), Picture(100, 1));
  EXPECT_EQ(SavedImages(doc), images);
}

TEST_F(BoundImages, UnpackingStopsAtTheLimitWhateverTheTrailerClaims) {
  doc.maxUnpackedImageBytes = 1 << 20;
  // 3 MB of zeros against a limit of 1 MB. A check of the trailer alone would let them through, so
  // the bytes have to be counted as they come out.
  const Bytes lying = GzipOfZeros(3 << 20, 10);  // claims 10 bytes
  // Exactly 1 MB: the limit itself is still allowed.
  const Bytes exact = GzipOfZeros(1 << 20);
  const ImageList images = {{u"lying.bmp.gz", lying}, {u"exact.bmp.gz", exact}};
  ASSERT_TRUE(
      doc.ReadData(DrawingWithImages({u"^@BM%temp%lying.bmp,1,1", u"^@BM%temp%exact.bmp,1,1"}, images), "x.jww"));
  doc.UnpackBoundImages();
  EXPECT_FALSE(InWork("lying.bmp"));  // nothing of it left behind
  EXPECT_EQ(fs::file_size(work.file("exact.bmp")), std::uintmax_t{1} << 20);
  EXPECT_EQ(SavedImages(doc), images);
}

TEST_F(BoundImages, ImagesPastTheDrawingsTotalStayPacked) {
  doc.maxUnpackedImageBytes = 1 << 20;
  // 2.5 MB for the whole drawing. a and b use 2 MB of it; c is within the limit for one image but
  // would bring the sum to 3 MB.
  doc.maxUnpackedImagesTotal = (5 << 20) / 2;
  const Bytes packed = GzipOfZeros(1 << 20);
  const ImageList images = {{u"a.bmp.gz", packed}, {u"b.bmp.gz", packed}, {u"c.bmp.gz", packed}};
  ASSERT_TRUE(doc.ReadData(
      DrawingWithImages({u"^@BM%temp%a.bmp,1,1", u"^@BM%temp%b.bmp,1,1", u"^@BM%temp%c.bmp,1,1"}, images), "x.jww"));
  doc.UnpackBoundImages();
  EXPECT_TRUE(InWork("a.bmp"));
  EXPECT_TRUE(InWork("b.bmp"));
  EXPECT_FALSE(InWork("c.bmp"));
  EXPECT_EQ(SavedImages(doc), images);
}

TEST_F(BoundImages, UnpackingNeverReplacesAnotherBoundImage) {
  const Bytes plain = Picture(50, 7);
  // Unpacking the second image would produce a.bmp, the name of the first. The first keeps its
  // content and the second stays packed, so both are saved as they were read.
  const ImageList images = {{u"a.bmp", plain}, {u"a.bmp.gz", Gzip(Picture(80, 1))}};
  ASSERT_TRUE(doc.ReadData(DrawingWithImages({u"^@BM%temp%a.bmp,1,1", u"^@BM%temp%a.bmp.gz,1,1"}, images), "x.jww"));
  doc.UnpackBoundImages();
  EXPECT_EQ(FileContent(work.file("a.bmp")), plain);
  EXPECT_EQ(SavedImages(doc), images);
}

}  // namespace
}  // namespace renvola
