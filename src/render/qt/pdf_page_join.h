// One PDF page made of the pages of several: QPdfWriter compresses a page's
// content on one thread, so a big page is written as parts on several
// threads, each a one-page PDF of the same page holding a consecutive run of
// the drawing, and joined here. The joined page draws each part's content,
// still compressed as the part wrote it, as a form of its own (a Form
// XObject with the part's resources: fonts, graphics states, images), in the
// parts' order; a form keeps the graphics state it changes to itself, so the
// page shows what one page drawn in one pass shows.
#pragma once

#include <QByteArray>
#include <optional>
#include <span>

namespace renvola {

// The parts' pages drawn one over the other in their order, as one PDF with
// the first part's document information and page box. Nothing when a part
// is not laid out as QPdfWriter writes a one-page file (one classic xref
// table, a catalog, one page with its content in one stream, references of
// generation 0) or the parts' page boxes differ: the caller then writes the
// page in one pass.
std::optional<QByteArray> JoinPdfPages(std::span<const QByteArray> parts);

}  // namespace renvola
