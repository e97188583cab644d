/*
 * Keeps an edit as a list of changes in the order they were made. Moves and renames are each
 * carried out and appended to the caller's list together; undoing walks that list from its end and
 * redoing from its start. Redoing also refills the move records, so it needs a writable list.
 */
#include "app/core/document_changes.h"

namespace renvola {

namespace {

// Capacity, not length, because the reserved room is what takes memory.
std::size_t TextBytes(const std::u16string& s) { return s.capacity() * sizeof(char16_t); }

std::size_t RecordBytes(const MoveRecord& r) {
  std::size_t bytes = r.changed.Bytes() + TextBytes(r.sourceName) + TextBytes(r.targetName);
  for (const auto* names : {&r.sourceLayerNames, &r.targetLayerNames}) {
    bytes += names->capacity() * sizeof(std::u16string);
    for (const std::u16string& name : *names) bytes += TextBytes(name);
  }
  return bytes;
}

}  // namespace

void MoveRecorded(Document& doc, const LayerMove& move, const MoveOptions& options,
                  std::vector<DocumentChange>& changes) {
  // Appended first and filled in place; the reference holds only until the list grows again.
  MoveRecord& record = std::get<MoveRecord>(changes.emplace_back(std::in_place_type<MoveRecord>));
  doc.MoveLayers(move, options, &record);
}

void RenameRecorded(Document& doc, NameSlot slot, const std::u16string& name, std::vector<DocumentChange>& changes) {
  // The old name is read before SetName overwrites it.
  changes.emplace_back(NameChange{slot, NameOf(doc, slot), name});
  SetName(doc, slot, name);
}

void UndoChanges(Document& doc, const std::vector<DocumentChange>& changes) {
  // After A to B and B to C, only the reverse order ends at A again.
  for (auto c = changes.rbegin(); c != changes.rend(); ++c) {
    if (const auto* move = std::get_if<MoveRecord>(&*c)) {
      doc.UndoMove(*move);
    } else {
      const NameChange& name = std::get<NameChange>(*c);
      SetName(doc, name.slot, name.before);
    }
  }
}

void RedoChanges(Document& doc, std::vector<DocumentChange>& changes) {
  for (DocumentChange& c : changes) {
    if (auto* move = std::get_if<MoveRecord>(&c)) {
      // The move and options are copied because the record they sit in is refilled during the
      // call.
      doc.MoveLayers(LayerMove(move->move), MoveOptions(move->options), move);
    } else {
      const NameChange& name = std::get<NameChange>(c);
      SetName(doc, name.slot, name.after);
    }
  }
}

std::size_t ChangeBytes(const std::vector<DocumentChange>& changes) {
  std::size_t bytes = changes.capacity() * sizeof(DocumentChange);
  for (const DocumentChange& c : changes) {
    if (const auto* move = std::get_if<MoveRecord>(&c)) {
      bytes += RecordBytes(*move);
    } else {
      const NameChange& name = std::get<NameChange>(c);
      bytes += TextBytes(name.before) + TextBytes(name.after);
    }
  }
  return bytes;
}

}  // namespace renvola
