#include "cli/info_command.h"

#include <cstdio>

#include "cli/cli_status.h"
#include "cli/json_writer.h"
#include "cli/open_document.h"
#include "jww/doc_values.h"
#include "support/sjis.h"

namespace renvola::cli {

namespace {

void WriteCounts(JsonWriter& j, const EntityCounts& c) {
  j.BeginObject();
  j.Key("lines").Int(c.lines);
  j.Key("arcs").Int(c.arcs);
  j.Key("points").Int(c.points);
  j.Key("temporary_points").Int(c.temporaryPoints);
  j.Key("texts").Int(c.texts);
  j.Key("dimensions").Int(c.dimensions);
  j.Key("solids").Int(c.solids);
  j.Key("block_inserts").Int(c.blockInserts);
  j.Key("block_definitions").Int(c.blockDefinitions);
  j.Key("virtual_points").Int(c.virtualPoints);
  j.EndObject();
}

void WriteSums(JsonWriter& j, const LayerSums& s) {
  j.Key("elements").Int(s.elements);
  j.Key("block_elements").Int(s.blockElements);
}

void WriteGroups(JsonWriter& j, const Document& doc) {
  j.BeginArray();
  for (int g = 0; g < 16; ++g) {
    j.BeginObject();
    j.Key("index").Int(g);
    j.Key("name").String(doc.GroupName(g));
    j.Key("scale").Number(doc.GroupScale(g));
    WriteSums(j, doc.Sums(g, -1));
    j.Key("layers").BeginArray();
    for (int l = 0; l < 16; ++l) {
      j.BeginObject();
      j.Key("index").Int(l);
      j.Key("name").String(doc.LayerName(g, l));
      WriteSums(j, doc.Sums(g, l));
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
  j.Key("counts");
  WriteCounts(j, doc.Counts());
  j.Key("groups");
  WriteGroups(j, doc);
  const ExtentBox box = doc.Extents();
  j.Key("extents").BeginObject();
  j.Key("min_x").Number(box.minX);
  j.Key("min_y").Number(box.minY);
  j.Key("max_x").Number(box.maxX);
  j.Key("max_y").Number(box.maxY);
  j.EndObject();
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
  if (!opened.complete) {
    ReportFile(file, "read only in part: the file is damaged or cut short; the summary shows what was read");
    return kExitPartial;
  }
  return kExitOk;
}

}  // namespace renvola::cli
