#include "render/qt/glyph_masks.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "render/qt/painter_ops.h"
#include "render/qt/qt_text_fonts.h"

namespace renvola {

namespace {

// Cells taller or wider than this are drawn through the painter: Qt draws
// taller glyphs as outlines with anti-aliasing, and they are few on any screen.
constexpr int kMaxMaskedCell = 64;
// The masks of all threads together, in bytes, before they start afresh.
constexpr std::size_t kMaxSharedBytes = std::size_t{64} << 20;
// The characters one thread keeps at hand before it starts afresh.
constexpr std::size_t kMaxLocalGlyphs = 1 << 16;

// What PaintText draws a character with, apart from the character and its
// angle: the angle goes with the character (CellKey), so that the texts of a
// drawing turned to many angles share the few tables of their fonts.
struct FontKey {
  std::u16string face;
  int height = 0, width = 0, weight = 0;
  bool italic = false;

  explicit FontKey(const LogicalFont& lf)
      : face(lf.faceName), height(lf.height), width(lf.width), weight(lf.weight), italic(lf.italic) {}
  bool Matches(const LogicalFont& lf) const {
    return height == lf.height && width == lf.width && weight == lf.weight && italic == lf.italic &&
           face == lf.faceName;
  }
  bool operator==(const FontKey&) const = default;
};

struct FontKeyHash {
  std::size_t operator()(const FontKey& k) const {
    std::size_t h = std::hash<std::u16string>()(k.face);
    for (const int v : {k.height, k.width, k.weight, k.italic ? 1 : 0}) h = h * 1000003u ^ static_cast<std::size_t>(v);
    return h;
  }
};

// A character at an angle as one number: the character in the low half (a
// UTF-16 unit, or a surrogate pair's two units), the escapement in the high.
std::uint64_t CellKey(std::u16string_view text, int escapement) {
  const std::uint32_t code = text.size() == 1 ? text[0] : text[0] | (static_cast<std::uint32_t>(text[1]) << 16);
  return code | (std::uint64_t{static_cast<std::uint32_t>(escapement)} << 32);
}

using Mask = std::shared_ptr<const GlyphMask>;  // null: drawn through the painter
using SharedTable = std::unordered_map<std::uint64_t, Mask>;

// One thread's masks of one font by cell key: open addressing over a
// power-of-two array, a character found in a probe or two.
class GlyphTable {
 public:
  // True when the key has an entry; its mask (null: drawn through the painter) in mask.
  bool Find(std::uint64_t key, const GlyphMask*& mask) const {
    if (slots_.empty()) return false;
    for (std::size_t i = Hash(key);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& s = slots_[i];
      if (s.key == key) {
        mask = s.mask;
        return true;
      }
      if (s.key == kEmpty) return false;
    }
  }

  void Insert(std::uint64_t key, Mask mask) {
    if (2 * (owned_.size() + 1) > slots_.size()) Grow();
    for (std::size_t i = Hash(key);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i].key != kEmpty) continue;
      slots_[i] = {key, mask.get()};
      owned_.push_back(std::move(mask));
      return;
    }
  }

 private:
  // No cell has this key: a lone unit's high half is 0, a pair's low half a high surrogate.
  static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
  struct Slot {
    std::uint64_t key = kEmpty;
    const GlyphMask* mask = nullptr;
  };
  // The high bits of the product, which every bit of the key reaches.
  std::size_t Hash(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 32) & (slots_.size() - 1);
  }
  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<std::size_t>(16, old.size() * 2), Slot{});
    for (const Slot& s : old) {
      if (s.key == kEmpty) continue;
      std::size_t i = Hash(s.key);
      while (slots_[i].key != kEmpty) i = (i + 1) & (slots_.size() - 1);
      slots_[i] = s;
    }
  }

  std::vector<Slot> slots_;
  std::vector<Mask> owned_;  // keeps the masks the slots point to
};

// A picture on which a thread draws its characters one after another, kept
// with its painter: a picture and painter made afresh for every character
// would cost more than the character.
class Scratch {
 public:
  // The painter over a cleared picture of at least w × h pixels.
  QPainter& Clear(int w, int h) {
    if (picture_.width() < w || picture_.height() < h) {
      if (painter_.isActive()) painter_.end();
      picture_ =
          QImage(std::max(w, picture_.width()), std::max(h, picture_.height()), QImage::Format_ARGB32_Premultiplied);
      picture_.fill(0);
    }
    if (!painter_.isActive()) {
      painter_.begin(&picture_);
      painter_.setRenderHint(QPainter::Antialiasing, false);
    }
    painter_.resetTransform();
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.fillRect(0, 0, w, h, Qt::transparent);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    return painter_;
  }
  const QImage& Picture() const { return picture_; }

 private:
  QImage picture_;
  QPainter painter_;
};

// The character drawn by PaintText into a picture of its own; null when its
// pixels are not all or nothing or reach the picture's edge.
Mask DrawMask(const LogicalFont& lf, std::u16string_view text) {
  const std::u16string s(text);
  const TextCellFont made = TextCellFontFor(lf);
  // The glyph's box as the font gives it, in the cell's frame, turned and
  // stretched; a margin of a quarter of the cell more takes in what the box
  // leaves out (a fallback face's glyph, hinting).
  QTransform shape;
  made.ShapeCell(shape);
  const QFontMetricsF metrics(made.font->font);
  QRectF ink = text.size() == 1 ? metrics.boundingRect(QChar(text[0])) : metrics.boundingRect(ToQString(s));
  ink.translate(0, made.font->ascent);
  const int margin = 2 + (std::abs(lf.height) + std::abs(lf.width)) / 4;
  const QRect box = shape.mapRect(ink).toAlignedRect().adjusted(-margin, -margin, margin, margin);
  if (box.isEmpty() || box.width() > 4 * kMaxMaskedCell || box.height() > 4 * kMaxMaskedCell) return nullptr;

  // The glyph straight from the font: for one character the very pixels of
  // a laid-out line of text, a few times faster.
  thread_local Scratch scratch;
  PaintText(scratch.Clear(box.width(), box.height()), -box.left(), -box.top(), s, lf, 0xFFFFFF, TextGlyphs::kDirect);
  const QImage& picture = scratch.Picture();
  const int width = box.width(), height = box.height();
  auto mask = std::make_shared<GlyphMask>();
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < width;) {
      const int alpha = qAlpha(row[x]);
      if (alpha == 0) {
        ++x;
        continue;
      }
      if (alpha != 255 || x == 0 || y == 0 || y == height - 1) return nullptr;
      const int x0 = x;
      while (x < width && qAlpha(row[x]) == 255) ++x;
      if (x == width || qAlpha(row[x]) != 0) return nullptr;
      mask->runs.push_back({static_cast<std::int16_t>(y + box.top()), static_cast<std::int16_t>(x0 + box.left()),
                            static_cast<std::int16_t>(x + box.left())});
    }
  }
  return mask;
}

// The masks of every thread, so that a thread that starts drawing finds the
// characters another has drawn before.
class SharedMasks {
 public:
  bool Find(const FontKey& font, std::uint64_t key, Mask& mask) {
    std::lock_guard lock(mutex_);
    const auto f = fonts_.find(font);
    if (f == fonts_.end()) return false;
    const auto g = f->second.find(key);
    if (g == f->second.end()) return false;
    mask = g->second;
    return true;
  }

  void Keep(const FontKey& font, std::uint64_t key, const Mask& mask) {
    const std::size_t bytes = 64 + (mask ? mask->runs.size() * sizeof(GlyphMask::Run) : 0);
    std::lock_guard lock(mutex_);
    if (bytes_ + bytes > kMaxSharedBytes) {
      fonts_.clear();
      bytes_ = 0;
    }
    if (fonts_[font].emplace(key, mask).second) bytes_ += bytes;
  }

 private:
  std::mutex mutex_;
  std::unordered_map<FontKey, SharedTable, FontKeyHash> fonts_;
  std::size_t bytes_ = 0;
};

SharedMasks& Shared() {
  static SharedMasks shared;
  return shared;
}

// One thread's masks; the tables of the last few fonts used are at hand,
// since a text's characters come one after another in one or two fonts (its
// half-width characters have a width of their own).
struct LocalMasks {
  static constexpr std::size_t kRecent = 8;
  std::unordered_map<FontKey, GlyphTable, FontKeyHash> fonts;
  std::array<std::pair<const FontKey*, GlyphTable*>, kRecent> recent{};
  std::size_t nextRecent = 0, lastUsed = 0;
  std::size_t glyphs = 0;

  GlyphTable& TableFor(const LogicalFont& lf) {
    if (const auto& [key, table] = recent[lastUsed]; key && key->Matches(lf)) return *table;
    for (std::size_t i = 0; i < kRecent; ++i) {
      if (const auto& [key, table] = recent[i]; key && key->Matches(lf)) {
        lastUsed = i;
        return *table;
      }
    }
    const auto it = fonts.try_emplace(FontKey(lf)).first;
    lastUsed = nextRecent;
    recent[nextRecent] = {&it->first, &it->second};
    nextRecent = (nextRecent + 1) % kRecent;
    return it->second;
  }

  void Clear() {
    fonts.clear();
    recent = {};
    nextRecent = lastUsed = 0;
    glyphs = 0;
  }
};

}  // namespace

const GlyphMask* GlyphMaskFor(const LogicalFont& lf, std::u16string_view text) {
  const bool oneCharacter = text.size() == 1 || (text.size() == 2 && text[0] >= 0xD800 && text[0] <= 0xDBFF &&
                                                 text[1] >= 0xDC00 && text[1] <= 0xDFFF);
  if (!oneCharacter || lf.underline || lf.strikeOut) return nullptr;
  if (std::abs(lf.height) > kMaxMaskedCell || std::abs(lf.width) > kMaxMaskedCell) return nullptr;
  thread_local LocalMasks local;
  const std::uint64_t key = CellKey(text, lf.escapement);
  const GlyphMask* found = nullptr;
  if (local.TableFor(lf).Find(key, found)) return found;
  if (local.glyphs >= kMaxLocalGlyphs) local.Clear();
  const FontKey font(lf);
  Mask mask;
  if (!Shared().Find(font, key, mask)) {
    mask = DrawMask(lf, text);
    Shared().Keep(font, key, mask);
  }
  ++local.glyphs;
  found = mask.get();
  local.TableFor(lf).Insert(key, std::move(mask));
  return found;
}

}  // namespace renvola
