// renvola-bench: a large generated JWW drawing, the timing of reading,
// moving and writing one against a plain read of its bytes, and the timing of
// drawing one against reading it.
#pragma once

#include <string>

namespace renvola::bench {

enum class DrawingKind { kMixed, kLines };

// Writes a version 700 drawing of `entities` entities to `path`; 0 on success.
int Generate(long entities, const std::string& path, DrawingKind kind);

// Times the file and prints the figures, the last line machine-readable; 0 on success.
int Run(const std::string& path, int repeats);

// Times reading the drawing (any format), a full redraw and the 16 group
// thumbnails; the last line is "read_ms=R redraw_ms=D thumbs_ms=T". 0 on success.
int Render(const std::string& path, int repeats);

// Times the redraw zoomed in `zoom` times about the extents' centre, with the
// index, against the full redraw; 0 on success.
int Zoom(const std::string& path, double zoom, int repeats);

// Times a pan by the arrow keys: the moved view drawn whole against the last
// picture moved and the strips that came into view drawn. 0 on success.
int Pan(const std::string& path, int repeats);

}  // namespace renvola::bench
