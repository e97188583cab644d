// Where the entities of a JWW drawing or JWS symbol lie, so that a redraw of
// part of the drawing visits what can reach its view instead of every entity.
// The index holds the drawing-order entries (block inserts left out: they are
// drawn through the block tree) and the entries of the flattened block tree,
// each by its reach (render/entity_reach.h), in a grid of several levels: an
// entry goes to the level whose cells are at least as large as its reach, in
// the cell of its reach's centre, so that a cell's entries reach at most half
// a cell beyond it, with its box in 16-bit steps of the cell. What can reach
// anywhere (a picture, a text that may be a macro code, a value that is not a
// number or lies past a thousand kilometres) is in a list that every view
// takes whole.
//
// A lookup gives a superset of what can draw in the view: the drawing still
// asks each entity its own reach, so the picture is the one a walk over every
// entity draws. The index holds only positions in the drawing order and the
// tree and their boxes, about 14 bytes an entity; a layer move changes no coordinate and
// leaves it right. Point markers are sized by the pens of the display
// attributes it was built with (Fits).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "jww/jww_entities.h"
#include "render/clip.h"
#include "render/display_attributes.h"

namespace renvola {

class EntityIndex {
 public:
  // The entries of the drawing order and of the block tree that can reach a
  // window, each in its own order.
  struct Found {
    std::vector<std::uint32_t> entries;  // positions in the drawing order
    std::vector<std::uint32_t> blocks;   // positions in the block tree
  };

  // Builds the index of the drawing's entries and block tree on `threads`
  // threads (0: one for every core).
  EntityIndex(const JwwEntities& ents, const ConstEntityArrays& drawing, const DisplayAttributes& att, int threads = 0);

  // True when the index describes a drawing of these many entries and tree
  // entries, with markers sized as att sizes them.
  bool Fits(std::size_t orderEntries, std::size_t treeEntries, const DisplayAttributes& att) const;

  // What can reach the window (world millimetres, grown by the caller by what
  // is sized in pixels); null when the window holds everything the index
  // holds or what it finds is more than half of it, so that a walk over every
  // entry costs no more. The last answer is
  // kept: the chunks of a parallel redraw all ask for the same window.
  std::shared_ptr<const Found> Find(const ClipWindow& window) const;

  // Bytes the index keeps.
  std::size_t MemoryBytes() const;

 private:
  struct Level {
    double cell = 0;  // side of a cell, mm
    int columns = 1, rows = 1;
    std::uint32_t firstCell = 0;  // of this level in cellStart_
  };

  // An item's box in 16-bit steps of its cell's frame (entity_index.cpp).
  struct CellBox {
    std::uint16_t minx = 0, miny = 0, maxx = 0, maxy = 0;
  };

  std::shared_ptr<const Found> Look(const ClipWindow& window) const;

  std::size_t orderEntries_ = 0, treeEntries_ = 0;
  std::vector<double> markerPens_;                    // width and point radius of every pen, as built with
  double minx_ = 0, miny_ = 0, maxx_ = 0, maxy_ = 0;  // what the boxes reach together
  std::vector<Level> levels_;                         // the last is one cell over everything
  std::vector<std::uint32_t> cellStart_;              // entries of cell c: items_[cellStart_[c] .. cellStart_[c + 1])
  std::vector<std::uint32_t> items_;                  // order positions, then tree positions + orderEntries_
  std::vector<CellBox> boxes_;                        // of items_, one for one
  std::vector<std::uint32_t> always_;                 // the items that can reach anywhere, in order

  mutable std::mutex lastMutex_;
  mutable bool haveLast_ = false;
  mutable ClipWindow lastWindow_;
  mutable std::shared_ptr<const Found> lastFound_;
};

}  // namespace renvola
