/*
 * Writes one page by settling the extents first, then the layout, and then the file, into which a
 * callback draws the selection.
 */
#include "cli/paper_render.h"

#include "app/core/paper_choice.h"
#include "app/core/paper_draw.h"
#include "app/core/selection_extents.h"
#include "render/qt/paper_output.h"
#include "support/file_helpers.h"
#include "support/sjis.h"

namespace renvola::cli {

bool WritePaperPage(Document& doc, const DisplayAttributes& att, const RenderOptions& options, const std::string& file,
                    const std::string& out) {
  // --fit with --group fits what the page shows: the group's (or layer's) own extents.
  ExtentBox extents = doc.Extents();
  // When the selection yields no extents, those of the whole document stay in use.
  if (options.fit && options.group >= 0)
    extents = SelectionExtents(doc, options.group, options.layer).value_or(extents);
  const PaperOptions paper{options.sheet, options.fit};
  const PaperLayout layout =
      options.view ? ChooseWindowPaper(doc, extents, *options.view, paper) : ChoosePaper(doc, extents, paper);
  // Whatever is not kSvg becomes a PDF here, so the caller must have dealt with kPng before.
  const PaperFormat format = options.output == RenderOutput::kSvg ? PaperFormat::kSvg : PaperFormat::kPdf;
  return WritePaperFile(out, format, Utf8ToStr(ExtractName(file)), layout, att, [&](DrawingSurface& g) {
           DrawPaperPicture(g, doc, options.group, options.layer);
         }) == PaperWrite::kWritten;
}

}  // namespace renvola::cli
