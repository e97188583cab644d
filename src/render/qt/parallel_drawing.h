// Drawing on every core. A redraw splits the entity visits of its drawing,
// in drawing order (render/draw_steps.h), into chunks that worker threads
// draw into transparent pictures of their own, which are laid over the
// picture in their order as they come in; a bounded number of them is held
// at once. The drawing's pens are opaque and
// nothing is anti-aliased, so the result is the picture one pass would draw,
// pixel for pixel. Thumbnails, pictures of their own, are simply shared out.
//
// The calling thread draws nothing itself: it lays the chunks over the
// picture, shows the picture so far when asked, and asks the stop predicate
// (Esc in the window program) about every 30 ms; when that says stop, a flag
// stops every worker at its next stop check. Each worker draws with copies of
// the calling thread's view values and document values, on a surface of its
// own: what a drawing needs set on its surface (the pixel ratio of a screen
// that scales) the callbacks set. The worker threads are made once and kept
// for the run, so that each keeps the fonts it loaded.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <functional>
#include <span>

#include "render/display_attributes.h"
#include "render/surface.h"

namespace renvola {

struct ParallelOptions {
  int threads = 0;  // workers; 0: one for every core
  // A drawing of fewer entity visits is drawn in one pass on the calling
  // thread; a character filled as an outline (a cell of hundreds of pixels
  // in a view zoomed far in) counts as a few hundred visits.
  std::uint64_t minVisits = 20000;
  // Entity visits of one chunk; 0 chooses from the drawing's size.
  std::uint64_t chunkVisits = 0;
  // The chunks' pictures held at once (drawn, being drawn, or waiting for the
  // chunks before them to be laid over) take at most this many bytes, or two
  // pictures where one is larger: the memory of a redraw follows the
  // picture, not the number of cores or chunks.
  std::uint64_t layerBytes = std::uint64_t{40} << 20;
  // Called on the calling thread with the picture drawn so far, about every
  // progressMs while a drawing that runs longer goes on.
  std::function<void(const QImage&)> progress;
  int progressMs = 200;
};

// Draws a picture: `background` (what lies under every entity: clear, frame)
// on the calling thread, then `entities` in chunks on the workers. Both draw
// on a surface that Begin has opened; `entities` draws the whole drawing's
// entities, and the surface's steps choose the part each chunk draws. False
// when the stop predicate stopped it; View.DrawInterrupted is then set, as
// after a pass that Esc stopped.
bool DrawPictureInParallel(QImage& picture, const DisplayAttributes& att,
                           const std::function<void(DrawingSurface&)>& background,
                           const std::function<void(DrawingSurface&)>& entities, const ParallelOptions& options = {});

// The entity visits of a drawing (a pass of `draw` over a canvas that draws
// nothing), in the view values of the calling thread.
std::uint64_t CountDrawVisits(const DisplayAttributes& att, const std::function<void(DrawingSurface&)>& draw);

// Draws the part `region` (pixels) of the view into `picture`, the view's
// picture, on every core as DrawPictureInParallel does: the callbacks draw
// the whole view on its pixel grid (render/view_grid.h, which View must have)
// but the index is asked only about the region's window, so that the cost
// follows what the region shows. False when stopped; View.DrawInterrupted is
// then set.
bool DrawRegionInParallel(QImage& picture, const QRect& region, const DisplayAttributes& att,
                          const std::function<void(DrawingSurface&)>& background,
                          const std::function<void(DrawingSurface&)>& entities, const ParallelOptions& options = {});

// The entity visits DrawRegionInParallel makes for the region: what the index
// finds in its window (the whole view's region: a whole redraw's visits).
std::uint64_t RegionVisits(const QRect& region, const DisplayAttributes& att,
                           const std::function<void(DrawingSurface&)>& entities);

// One picture of several drawn at once: `draw` draws the whole picture on a
// surface over it (opened and closed by `draw` itself).
struct PictureJob {
  QImage* picture = nullptr;
  const DisplayAttributes* attributes = nullptr;
  std::function<void(DrawingSurface&)> draw;
};

// Draws the pictures on every core (all in turn on the calling thread when
// they visit fewer entities than options.minVisits together); `done` is
// called on the calling thread with the index of each picture drawn whole,
// as it comes in. False when the stop predicate stopped them.
bool DrawPicturesInParallel(std::span<const PictureJob> jobs, const std::function<void(std::size_t)>& done = {},
                            const ParallelOptions& options = {});

}  // namespace renvola
