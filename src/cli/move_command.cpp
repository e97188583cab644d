/*
 * Applies layer moves to one drawing and writes the result to another file. RunMove passes the
 * command line on to MoveFile with notes switched on; the many-file command calls MoveFile with
 * them off. The moves change only the document in memory, and the output is written once, after
 * the last of them.
 */
#include "cli/move_command.h"

#include <string>

#include "app/core/group_move_consequences.h"
#include "app/core/save_file.h"
#include "cli/cli_status.h"
#include "cli/open_document.h"
#include "cli/output_target.h"
#include "support/file_helpers.h"
#include "support/sjis.h"

namespace renvola::cli {

// force matters only to the last check: it can allow replacing an existing file, but never writing
// onto the input or changing the extension, such as .jww to .jws.
bool TargetAccepted(const std::string& file, const std::string& out, bool force) {
  if (SameFile(file, out)) {
    ReportFile(out, "is the file being read (letter case ignored); choose another name");
    return false;
  }
  const std::string ext = ExtractExtLower(file);
  if (ExtractExtLower(out) != ext) {
    ReportFile(out, "must keep the extension " + ext + ": a file is written only in its own format");
    return false;
  }
  return OutputTargetFree(out, force);
}

namespace {

// The group must have a scale, as the optional is read unchecked; the caller asks only after
// scalesDiffer was found true.
std::string Utf8Scale(const Document& doc, int group) { return StrToUtf8Bytes(ScaleText(*doc.GroupScale(group), {})); }

// What a group move without its options leaves as it was, said before it is made.
void NoteGroupMove(const std::string& file, const Document& doc, const LayerMove& move, const MoveOptions& options) {
  // Moves of single layers get no note.
  if (!move.IsGroupMove()) return;
  const GroupMoveConsequences c = DescribeGroupMove(doc, move.fromGroup, move.toGroup, {});
  const std::string from = "group " + StrToUtf8Bytes(HexNumber(move.fromGroup));
  const std::string to = "group " + StrToUtf8Bytes(HexNumber(move.toGroup));
  // Each note is dropped when its option is set, because the move then carries that value along.
  if (c.scalesDiffer && !options.withScale) {
    ReportFile(file, "note: " + from + " (" + Utf8Scale(doc, move.fromGroup) + ") onto " + to + " (" +
                         Utf8Scale(doc, move.toGroup) +
                         "): the elements keep their size on the paper, so their real size changes; "
                         "--with-scale carries the scale along");
  }
  if (c.sourceLayersNamed && !options.withLayerNames) {
    ReportFile(file, "note: the layer names of " + from + " stay behind on it; --with-layer-names carries them along");
  }
}

}  // namespace

int RunMove(const CliArgs& args) {
  return MoveFile(args.file, args.out, args.moves, args.moveOptions, args.force, true);
}

int MoveFile(const std::string& file, const std::string& out, const std::vector<LayerMove>& moves,
             const MoveOptions& options, bool force, bool notes) {
  if (!FormatOfExtension(ExtractExtLower(file))) {
    ReportFile(file, "unknown extension; expected .jww, .jws, .jwc or .jwk");
    return kExitRefused;
  }
  // Refusals come before the reading, so a bad target is reported without loading the drawing.
  if (!TargetAccepted(file, out, force)) return kExitRefused;
  OpenedDocument opened = OpenDocument(file, true);
  if (!opened.doc) return opened.failure;
  if (!HeaderReadOrReported(file, *opened.doc, out)) return kExitRefused;
  // Each move works on the document as the earlier ones left it, so the order matters. The note
  // must come before its own move, while the scales and names it describes are still in place; for
  // a second move it already reflects the first.
  for (const LayerMove& m : moves) {
    if (notes) NoteGroupMove(file, *opened.doc, m, options);
    opened.doc->MoveLayers(m, options);
  }
  if (!WriteReplacing(*opened.doc, out)) {
    ReportFile(out, "could not be written; no file was left behind");
    return kExitWriteFailed;
  }
  // Checked last, so status 1 means that OUT exists and holds the moved part that could be read.
  if (!opened.complete) {
    ReportFile(file, "read only in part: the file is damaged or cut short; " + out +
                         " holds what was read, with the moves applied");
    return kExitPartial;
  }
  return kExitOk;
}

}  // namespace renvola::cli
