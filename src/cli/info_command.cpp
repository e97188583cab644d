/*
 * Reads one drawing and prints its summary as a single JSON object. RunInfo opens the file,
 * InfoJson builds the whole text in memory through one JsonWriter, and only then does anything
 * reach stdout. Messages go to stderr, so stdout stays parseable even for a damaged file. The
 * helpers all append to the same writer, so the order of the calls is the order of the members.
 */
#include "cli/info_command.h"

#include <cstdio>
#include <utility>

#include "cli/cli_status.h"
#include "cli/json_writer.h"
#include "cli/open_document.h"
#include "cli/refusal_text.h"
#include "jww/document_values.h"
#include "support/sjis.h"

namespace renvola::cli {

namespace {

void WriteCounts(JsonWriter& j, const EntityCounts& c) {
  j.BeginObject();
  j.Key("lines").Count(c.lines);
  j.Key("arcs").Count(c.arcs);
  j.Key("points").Count(c.points);
  j.Key("temporary_points").Count(c.temporaryPoints);
  j.Key("texts").Count(c.texts);
  j.Key("unplaced_texts").Count(c.unplacedTexts);
  j.Key("dimensions").Count(c.dimensions);
  j.Key("solids").Count(c.solids);
  j.Key("block_inserts").Count(c.blockInserts);
  j.Key("block_definitions").Count(c.blockDefinitions);
  j.Key("virtual_points").Count(c.virtualPoints);
  j.EndObject();
}

// Adds members only, without opening or closing an object; the caller must have one open, as the
// loops over groups and layers do.
void WriteSums(JsonWriter& j, const LayerSums& s) {
  j.Key("elements").Count(s.elements);
  j.Key("block_elements").Count(s.blockElements);
}

void WriteGroups(JsonWriter& j, const Document& doc, const LayerSlots<LayerSums, 17>& sums) {
  j.BeginArray();
  // All 16 groups and their 16 layers are written, empty ones too, so a reader can rely on an
  // entry's index being its place in the array.
  for (int g = 0; g < 16; ++g) {
    j.BeginObject();
    j.Key("index").Int(g);
    j.Key("name").String(doc.GroupName(g));
    // The scale is optional and comes out as null when the group has none.
    j.Key("scale").Number(doc.GroupScale(g));
    // The layer argument -1 asks for the sum of the whole group.
    WriteSums(j, sums.Sum(g, -1));
    j.Key("layers").BeginArray();
    for (int l = 0; l < 16; ++l) {
      j.BeginObject();
      j.Key("index").Int(l);
      j.Key("name").String(doc.LayerName(g, l));
      WriteSums(j, sums.Sum(g, l));
      j.EndObject();
    }
    j.EndArray();
    j.EndObject();
  }
  j.EndArray();
}

}  // namespace

std::string InfoJson(Document& doc, bool complete) {
  JsonWriter j;
  j.BeginObject();
  j.Key("format").String(Utf8ToStr(FormatName(doc.format())));
  if (const std::optional<int> v = doc.Version()) {
    j.Key("version").Int(*v);
  } else {
    j.Key("version").Null();
  }
  j.Key("complete").Bool(complete);
  // The damage member appears only when the read was incomplete and the stop counts as damage.
  // Readers must therefore accept "complete": false without it.
  if (const ReadStop& stop = doc.ReadStopped(); !complete && stop.damaged()) {
    j.Key("damage").BeginObject();
    j.Key("offset").Count(stop.offset);
    j.Key("section").String(Utf8ToStr(SectionText(stop.section)));
    j.Key("detail").String(Utf8ToStr(StopDetailText(stop)));
    j.EndObject();
  }
  const DocumentCounts counts = doc.Counts();
  j.Key("counts");
  WriteCounts(j, counts.kinds);
  j.Key("groups");
  WriteGroups(j, doc, counts.sums);
  const ExtentBox box = doc.Extents();
  j.Key("extents").BeginObject();
  j.Key("min_x").Number(box.minX);
  j.Key("min_y").Number(box.minY);
  j.Key("max_x").Number(box.maxX);
  j.Key("max_y").Number(box.maxY);
  j.EndObject();
  // The memo comes from the global DocValues, not from doc, so it is right only while those values
  // still belong to this document.
  j.Key("memo").String(DocValues.CurMemo);
  j.Key("bound_images").BeginArray();
  for (const std::u16string& name : doc.BoundImageNames()) j.String(name);
  j.EndArray();
  j.EndObject();
  return j.str();
}

int RunInfo(const std::string& file) {
  OpenedDocument opened = OpenDocument(file, false);
  if (!opened.doc) return opened.failure;
  const std::string json = InfoJson(*opened.doc, opened.complete);
  std::fwrite(json.data(), 1, json.size(), stdout);
  std::fputc('\n', stdout);
  // Only the document is handed over; opened.complete stays valid for the check below.
  KeepUntilExit(std::move(opened.doc));
  if (!opened.complete) {
    ReportFile(file, "read only in part: the file is damaged or cut short; the summary shows what was read");
    return kExitPartial;
  }
  return kExitOk;
}

}  // namespace renvola::cli
