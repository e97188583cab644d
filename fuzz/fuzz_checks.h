// What each fuzz target does with one input, shared by the libFuzzer targets
// (fuzz/, clang with sanitizers) and the replay of the regression files
// (tests/fuzz_regressions/, the normal build).
//
// A check reads the input as a file of its format, as the window program
// would open it; the round-trip checks then move a layer group or a layer,
// write the document with its own writer in the version read, and read the
// result again. Each returns an empty text when the input was handled soundly,
// else a one-line account of what went wrong. Crashes, leaks, undefined
// behaviour and runaway allocations are reported by the sanitizers and the
// fuzzer itself.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/core/jwc_move.h"
#include "app/core/jww_move.h"
#include "jwc/jwc_document.h"
#include "jwc/jwk_document.h"
#include "jww/element_count.h"
#include "jww/jws_document.h"
#include "jww/jww_document.h"
#include "support/file_io.h"

namespace renvola::fuzz {

using Check = std::string (*)(const std::uint8_t* data, std::size_t size);

// The older-generation documents read and write named files only: the input
// goes through files of this process in the temporary folder, removed at exit.
struct ScratchFolder {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("renvola-fuzz-" + std::to_string(getpid()));
  ScratchFolder() { std::filesystem::create_directories(dir); }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
};

inline std::string ScratchPath(const std::string& name) {
  static const ScratchFolder folder;
  return (folder.dir / name).string();
}

inline std::string ScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string path = ScratchPath(name);
  WriteFileBytes(path, Bytes(data, data + size));
  return path;
}

// A move request taken from the input's last three bytes, never onto itself:
// the group move S -> D, or the layer move (g1, l1) -> (g2, l2).
inline LayerMove MoveFromInput(const std::uint8_t* data, std::size_t size) {
  LayerMove m = LayerMove::Group(0, 1);
  if (size == 0) return m;
  const std::uint8_t last = data[size - 1];
  m.fromGroup = last >> 4;
  m.toGroup = last & 15;
  if (size >= 3 && (data[size - 2] & 0x80)) {  // a layer move
    m.fromLayer = data[size - 2] & 15;
    m.toLayer = data[size - 3] & 15;
    if (m.fromGroup == m.toGroup && m.fromLayer == m.toLayer) m.toLayer = (m.toLayer + 1) & 15;
  } else if (m.fromGroup == m.toGroup) {
    m.toGroup = (m.toGroup + 1) & 15;
  }
  return m;
}

// Drawing-order entries name existing records, and no count claims records
// the arrays do not hold.
inline std::string CheckOrder(ConstEntityArrays a, const char* where) {
  const struct {
    std::int32_t n;
    std::size_t size;
  } kinds[] = {{a.lineRecordsN, a.line.size()}, {a.enkoN, a.enko.size()},   {a.pointRecordsN, a.ten.size()},
               {a.textRecordsN, a.moji.size()}, {a.sunpoN, a.sunpo.size()}, {a.solidN, a.solid.size()},
               {a.blockN, a.block.size()}};
  for (std::size_t k = 0; k < std::size(kinds); ++k) {
    if (kinds[k].n < 0 || static_cast<std::size_t>(kinds[k].n) > kinds[k].size) {
      return std::string(where) + ": count of kind " + std::to_string(k + 1) + " exceeds its array";
    }
  }
  for (std::size_t i = 0; i < a.orderSize(); ++i) {
    if (a.order[i].kind != kJwwNone && !a.valid(a.order[i])) {
      return std::string(where) + ": drawing-order entry " + std::to_string(i) + " names no record";
    }
  }
  return {};
}

template <class Doc>
std::string CheckEntities(const Doc& d) {
  if (std::string e = CheckOrder(DrawingArrays(d), "drawing"); !e.empty()) return e;
  for (const JwwBlockDef& def : d.blockDefs) {
    if (std::string e = CheckOrder(DefArrays(def), "block definition"); !e.empty()) return e;
  }
  for (const JwwBlockTreeEntry& t : d.blockTree) {
    if (t.defno < -1 || t.defno >= static_cast<std::int32_t>(d.blockDefs.size())) {
      return "block tree entry names no definition";
    }
  }
  return {};
}

// Records held of the first n of an array.
template <class T>
std::uint64_t Held(const std::vector<T>& v, std::int32_t n) {
  return n <= 0 ? 0 : std::min<std::uint64_t>(static_cast<std::uint64_t>(n), v.size());
}

// The one-pass counts over all layer slots: the top-level counters of the
// whole drawing are the records held of each kind, and the 256 sums of group
// and layer, as the layer windows take them, never pass the whole.
inline std::string CheckJwwCounts(const JwwEntities& d) {
  const JwwLayerCounts t = CountJwwLayerElements(d);
  const JwwElementCounts all = t.Sum(-1, -1);
  const ConstEntityArrays a = DrawingArrays(d, std::int32_t{0});  // the drawing order is not needed
  const std::uint64_t points = Held(a.ten, a.countOf(kJwwPoint));
  if (all.lines != Held(a.line, a.countOf(kJwwLine)) || all.arcs != Held(a.enko, a.countOf(kJwwArc)) ||
      all.points + all.temporaryPoints != points || all.texts != Held(a.moji, a.countOf(kJwwText)) ||
      all.dimensions != Held(a.sunpo, a.countOf(kJwwDimension)) || all.solids != Held(a.solid, a.countOf(kJwwSolid)) ||
      all.blockInserts != Held(a.block, a.countOf(kJwwBlockInsert))) {
    return "the top-level counts of the whole drawing differ from the records held";
  }
  for (int g = 0; g < 16; ++g) {
    for (int l = -1; l < 16; ++l) {
      if (t.Sum(g, l).Elements() > all.Elements()) return "a layer counts more elements than the drawing";
    }
  }
  return {};
}

template <class Doc>
std::string CheckJwwDocument(const Doc& d) {
  if (std::string e = CheckEntities(d); !e.empty()) return e;
  return CheckJwwCounts(d);
}

inline std::string CheckJwwRead(const std::uint8_t* data, std::size_t size) {
  JwwDocument d;
  d.readImageSection = true;  // the image section is read, nothing is stored on disk
  d.ReadData(Bytes(data, data + size), "fuzz.jww");
  return CheckJwwDocument(d);
}

inline std::string CheckJwsRead(const std::uint8_t* data, std::size_t size) {
  JwsDocument d;
  d.ReadData(Bytes(data, data + size), "fuzz.jws");
  return CheckJwwDocument(d);
}

// No count claims records the arrays do not hold, and the one-pass counts of
// the whole drawing are the records of each kind.
template <class Doc>
std::string CheckOlderCounts(const Doc& d) {
  if (d.lineRecordsN < 0 || static_cast<std::size_t>(d.lineRecordsN) > d.lineRecords.size() || d.arcRecordsN < 0 ||
      static_cast<std::size_t>(d.arcRecordsN) > d.arcRecords.size() || d.textRecordsN < 0 ||
      static_cast<std::size_t>(d.textRecordsN) > d.textRecords.size() || d.pointRecordsN < 0 ||
      static_cast<std::size_t>(d.pointRecordsN) > d.pointRecords.size()) {
    return "a count of records held exceeds its array";
  }
  const JwcElementCounts all = d.CountElements().Sum(-1, -1);
  if (all.lines != static_cast<std::uint64_t>(d.lineRecordsN) ||
      all.arcs != static_cast<std::uint64_t>(d.arcRecordsN) ||
      all.points != static_cast<std::uint64_t>(d.pointRecordsN) ||
      all.texts != static_cast<std::uint64_t>(d.textRecordsN)) {
    return "the counts of the whole drawing differ from the records held";
  }
  return {};
}

inline std::string CheckJwcRead(const std::uint8_t* data, std::size_t size) {
  JwcDocument d;
  d.ReadFile(ScratchFile("in.jwc", data, size));
  return CheckOlderCounts(d);
}

inline std::string CheckJwkRead(const std::uint8_t* data, std::size_t size) {
  JwkDocument d;
  d.ReadFile(ScratchFile("in.jwk", data, size));
  return CheckOlderCounts(d);
}

// Position of the first byte in which two byte strings differ.
inline std::size_t FirstDifference(const Bytes& a, const Bytes& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return i;
}

// Drawing-order entries the writer writes: the valid ones.
inline std::int32_t WrittenEntries(ConstEntityArrays a) {
  std::int32_t n = 0;
  for (std::size_t i = 0; i < a.orderSize(); ++i) n += a.valid(a.order[i]) ? 1 : 0;
  return n;
}

// A JWW document written in the version it was read from, with UTF-16
// strings when the file had them, as Save As does.
inline bool SaveAs(JwwDocument& doc, Bytes& out) {
  doc.SetWriteOptions(doc.readUtf16Strings ? 32 : 0);
  return doc.WriteData(out, doc.fileHeader.jwVer);
}

// Read, Save As, read again: the written file must read completely and, being
// a file the writer takes as it stands, be written back byte for byte, also
// after a move and its inverse. The writer replaces some values of the input
// once (a print resolution of 0 is stored as 1, for instance); after that
// nothing may change. A move must keep the number of elements and empty its
// source; what it writes reads back with the same counts and is stable too.
inline std::string CheckJwwRoundTrip(const std::uint8_t* data, std::size_t size) {
  JwwDocument input;
  input.ReadData(Bytes(data, data + size), "fuzz.jww");
  if (input.layerGroups.size() != 16) return {};  // no header: nothing to save
  Bytes written;
  if (!SaveAs(input, written)) return {};  // e.g. a string too long for the file

  JwwDocument a;
  if (!a.ReadData(written, "fuzz-1.jww")) return "the written drawing does not read back completely";
  if (a.fileHeader.n1 != WrittenEntries(DrawingArrays(std::as_const(input)))) return "entity count changed by writing";
  if (a.blockDefsN != static_cast<std::int32_t>(input.blockDefs.size())) return "definition count changed by writing";
  if (std::string e = CheckJwwDocument(a); !e.empty()) return "after writing: " + e;
  Bytes again;
  if (!SaveAs(a, again)) return "the written drawing cannot be written again";
  if (again != written)
    return "a drawing read completely is written back changed at byte " +
           std::to_string(FirstDifference(written, again));

  const JwwElementCounts before = CountJwwLayerElements(a).Sum(-1, -1);
  const LayerMove m = MoveFromInput(data, size);
  MoveRecord record;
  MoveJwwLayers(a, m, &record);
  const JwwLayerCounts moved = CountJwwLayerElements(a);
  if (moved.Sum(-1, -1).Total() != before.Total()) return "the move changed the number of elements";
  if (moved.Sum(m.fromGroup, m.fromLayer).Elements() != 0) return "the move left top-level elements on its source";
  Bytes first;
  if (!SaveAs(a, first)) return "the moved drawing cannot be written";
  UndoJwwMove(a, record);
  Bytes undone;
  if (!SaveAs(a, undone)) return "the drawing with its move undone cannot be written";
  if (undone != written) return "a move taken back changes byte " + std::to_string(FirstDifference(written, undone));

  JwwDocument b;
  if (!b.ReadData(first, "fuzz-2.jww")) return "the moved drawing does not read back completely";
  if (CountJwwLayerElements(b).slot != moved.slot) return "writing the move changed a layer's counts";
  Bytes second;
  if (!SaveAs(b, second)) return "the moved drawing cannot be written again";
  if (second != first)
    return "the moved drawing written again changes byte " + std::to_string(FirstDifference(first, second));
  return {};
}

// Older-generation document written to a scratch file and read back; false
// when the write was refused (then no file may be left) or the file does not
// read back completely, with the reason in fault.
template <class Doc>
bool WriteAndRead(Doc& doc, Doc& back, const std::string& name, std::string& fault) {
  const std::string path = ScratchPath(name);
  if (!doc.WriteFile(path)) {
    if (std::filesystem::exists(path)) fault = "a failed write left its file behind";
    return false;
  }
  const bool complete = back.ReadFile(path);
  std::filesystem::remove(path);
  if (!complete) fault = "the written file does not read back completely";
  if (fault.empty()) fault = CheckOlderCounts(back);
  return fault.empty();
}

// The bytes an older-generation document writes; false when it refuses.
template <class Doc>
bool WrittenBytes(Doc& doc, const std::string& name, Bytes& out) {
  const std::string path = ScratchPath(name);
  const bool written = doc.WriteFile(path) && ReadFileBytes(path, out);
  std::filesystem::remove(path);
  return written;
}

// What the writer gives for the input is a file it takes as it stands: read
// completely and written again it comes back byte for byte, also after a
// move taken back. ext names the format (".jwc", ".jwk").
template <class Doc, class Move, class Undo>
std::string CheckOlderWriteBack(const std::uint8_t* data, std::size_t size, const std::string& ext, Move move,
                                Undo undo) {
  Doc input;
  input.ReadFile(ScratchFile("in" + ext, data, size));
  Bytes written;
  if (!WrittenBytes(input, "wb-1" + ext, written)) return {};
  Doc a;
  if (!a.ReadFile(ScratchFile("wb-in" + ext, written.data(), written.size())))
    return "the written file does not read back completely";
  Bytes again;
  if (!WrittenBytes(a, "wb-2" + ext, again)) return "the written file cannot be written again";
  if (again != written)
    return "a file read completely is written back changed at byte " + std::to_string(FirstDifference(written, again));
  MoveRecord record;
  move(a, MoveFromInput(data, size), &record);
  Bytes moved;
  if (!WrittenBytes(a, "wb-3" + ext, moved)) return "the moved file cannot be written";
  undo(a, record);
  Bytes undone;
  if (!WrittenBytes(a, "wb-4" + ext, undone)) return "the file with its move undone cannot be written";
  if (undone != written) return "a move taken back changes byte " + std::to_string(FirstDifference(written, undone));
  return {};
}

inline std::string CheckJwkRoundTrip(const std::uint8_t* data, std::size_t size) {
  return CheckOlderWriteBack<JwkDocument>(
      data, size, ".jwk", [](JwkDocument& d, const LayerMove& m, MoveRecord* r) { MoveJwkLayers(d, m, r); },
      [](JwkDocument& d, const MoveRecord& r) { UndoJwkMove(d, r); });
}

// Read, move, write, read again: the written file must read completely with
// the same records on the same layers. Texts and names that the file form
// cannot hold (bytes that are no Shift-JIS, names longer than their fields)
// are normalised by the first write; a second write must keep them.
inline std::string CheckJwcRoundTrip(const std::uint8_t* data, std::size_t size) {
  const std::string back = CheckOlderWriteBack<JwcDocument>(
      data, size, ".jwc", [](JwcDocument& d, const LayerMove& m, MoveRecord* r) { MoveJwcLayers(d, m, r); },
      [](JwcDocument& d, const MoveRecord& r) { UndoJwcMove(d, r); });
  if (!back.empty()) return back;
  JwcDocument a;
  a.ReadFile(ScratchFile("in.jwc", data, size));
  if (std::string e = CheckOlderCounts(a); !e.empty()) return e;
  const LayerMove m = MoveFromInput(data, size);
  MoveJwcLayers(a, m);
  JwcDocument b;
  std::string fault;
  if (!WriteAndRead(a, b, "out-1.jwc", fault)) return fault;
  if (a.lineRecordsN != b.lineRecordsN || a.arcRecordsN != b.arcRecordsN || a.textRecordsN != b.textRecordsN ||
      a.pointRecordsN != b.pointRecordsN) {
    return "record counts changed by writing";
  }
  const auto sameLayers = [](const auto& x, const auto& y, std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i) {
      if (x[i].lay != y[i].lay) return false;
    }
    return true;
  };
  if (!sameLayers(a.lineRecords, b.lineRecords, a.lineRecordsN) ||
      !sameLayers(a.arcRecords, b.arcRecords, a.arcRecordsN) ||
      !sameLayers(a.pointRecords, b.pointRecords, a.pointRecordsN) ||
      !sameLayers(a.textRecords, b.textRecords, a.textRecordsN)) {
    return "an element changed its layer by writing";
  }
  for (int v = 1; v <= a.VirtualPointsHeld(); ++v) {
    if (a.virtualPointRecords[v].lay != b.virtualPointRecords[v].lay)
      return "a virtual point changed its layer by writing";
  }

  JwcDocument c;
  if (!WriteAndRead(b, c, "out-2.jwc", fault))
    return fault.empty() ? "the written drawing cannot be written again" : fault;
  for (std::int32_t i = 0; i < b.textRecordsN; ++i) {
    if (b.textRecords[i].s != c.textRecords[i].s) return "text " + std::to_string(i) + " changed by writing it again";
  }
  for (std::size_t i = 0; i < b.layerTable.size(); ++i) {
    if (b.layerTable[i].name != c.layerTable[i].name)
      return "layer name " + std::to_string(i) + " changed by writing it again";
  }
  for (std::size_t g = 0; g < b.layerGroups.size(); ++g) {
    if (b.layerGroups[g].name != c.layerGroups[g].name)
      return "group name " + std::to_string(g) + " changed by writing it again";
  }
  return {};
}

struct Target {
  const char* name;
  Check check;
};

inline constexpr Target kTargets[] = {
    {"jww_read", CheckJwwRead},           {"jws_read", CheckJwsRead},           {"jwc_read", CheckJwcRead},
    {"jwk_read", CheckJwkRead},           {"jww_roundtrip", CheckJwwRoundTrip}, {"jwc_roundtrip", CheckJwcRoundTrip},
    {"jwk_roundtrip", CheckJwkRoundTrip},
};

}  // namespace renvola::fuzz
