/*
 * Words the outcome of the open check and the place where a read stopped. The functions keep no
 * state and answer with an empty text where there is nothing to say; StopDetailText relies on that
 * to leave a piece out of its phrase.
 */
#include "cli/refusal_text.h"

namespace renvola::cli {

namespace {

std::string PartText(FilePart part) {
  switch (part) {
    // StopDetailText already names a numbered definition or image by its section, so these parts
    // add no word of their own.
    case FilePart::kNone:
    case FilePart::kDefinitionHead:
    case FilePart::kImage:
      break;
    case FilePart::kVersion:
      return "signature and version";
    case FilePart::kMemo:
      return "memo";
    case FilePart::kLayerGroup:
      return "layer group";
    case FilePart::kSettings:
      return "settings";
    case FilePart::kLayerNames:
      return "layer names";
    case FilePart::kGroupNames:
      return "group names";
    case FilePart::kPens:
      return "pens";
    case FilePart::kLineTypes:
      return "line types";
    case FilePart::kExtraPens:
      return "SXF pens";
    case FilePart::kExtraLineTypes:
      return "SXF line types";
    case FilePart::kTextKinds:
      return "text kinds";
    case FilePart::kHeaderBlock:
      return "header block";
    case FilePart::kVirtualPoints:
      return "virtual points";
    case FilePart::kGroupScales:
      return "group scales";
    case FilePart::kLayerFlags:
      return "group and layer flags";
    case FilePart::kClassTag:
      return "class tag";
    case FilePart::kLine:
      return "line";
    case FilePart::kArc:
      return "arc";
    case FilePart::kPoint:
      return "point";
    case FilePart::kText:
      return "text";
    case FilePart::kDimension:
      return "dimension";
    case FilePart::kSolid:
      return "solid";
    case FilePart::kBlockInsert:
      return "block insert";
  }
  return "";
}

}  // namespace

std::string RefusalText(const OpenCheck& check) {
  // The texts below dereference check.format, so a missing one has to return here.
  if (!check.format) return "unknown extension; expected .jww, .jws, .jwc or .jwk";
  const std::string kind = std::string("not a ") + FormatDescription(*check.format);
  switch (check.file.refusal) {
    // An accepted file gets an empty text, so OpenDocument asks Accepted() before it calls this.
    case FileRefusal::kNone:
      break;
    case FileRefusal::kMissing:
      return "no such file";
    case FileRefusal::kNotReadable:
      return "cannot be opened for reading";
    case FileRefusal::kNotRegular:
      return "not a regular file";
    case FileRefusal::kEmpty:
      return "empty file";
    case FileRefusal::kWrongSignature:
      return kind + ": wrong signature";
    case FileRefusal::kUnsupportedVersion:
      // A file of version 9 where 2 to 8 are known ends in "of version 9; versions 2 to 8 can be
      // read".
      return std::string(FormatDescription(*check.format)) + " of version " + std::to_string(check.file.version) +
             "; versions " + std::to_string(check.file.lowestVersion) + " to " +
             std::to_string(check.file.highestVersion) + " can be read";
  }
  return "";
}

std::string SectionText(FileSection section) {
  switch (section) {
    case FileSection::kNone:
      break;
    case FileSection::kHeader:
      return "header";
    case FileSection::kEntities:
      return "entities";
    case FileSection::kBlockDefinitions:
      return "block definitions";
    case FileSection::kBoundImages:
      return "bound images";
    case FileSection::kLines:
      return "lines";
    case FileSection::kArcs:
      return "arcs";
    case FileSection::kTexts:
      return "texts";
    case FileSection::kStringArea:
      return "string area";
    case FileSection::kPoints:
      return "points";
    case FileSection::kNames:
      return "names";
  }
  return "";
}

// Goes from the outside in: section kBlockDefinitions with number 3, record 5 and part kArc gives
// "definition 3, record 5 (arc)".
std::string StopDetailText(const ReadStop& stop) {
  std::string detail;
  // Puts the comma before each piece but the first, so no stray comma appears whichever pieces are
  // absent.
  const auto add = [&detail](const std::string& text) { detail += (detail.empty() ? "" : ", ") + text; };
  if (stop.section == FileSection::kBlockDefinitions && stop.number != 0)
    add("definition " + std::to_string(stop.number));
  // The meaning of number depends on section and part: a definition, an image, a layer group or a
  // header block. For a definition or an image, 0 means that none is known.
  if (stop.section == FileSection::kBoundImages && stop.number != 0) add("image " + std::to_string(stop.number));
  const std::string part = PartText(stop.part);
  if (stop.part == FilePart::kLayerGroup) {
    // Shown as a hexadecimal digit like the groups in plan texts: 10 gives "layer group A". The
    // remainder keeps the index within the sixteen digits.
    add(part + " " + "0123456789ABCDEF"[stop.number % 16]);
  } else if (stop.part == FilePart::kHeaderBlock) {
    // Here 0 is printed too, unlike for a definition or an image.
    add(part + " " + std::to_string(stop.number));
  } else if (stop.record != 0) {
    // Record 0 stands for no record. A part without a word leaves "record 12" alone, without empty
    // brackets.
    add("record " + std::to_string(stop.record) + (part.empty() ? "" : " (" + part + ")"));
  } else if (!part.empty()) {
    add(part);
  }
  return detail;
}

}  // namespace renvola::cli
