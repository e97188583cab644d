// The life of the one open document of the window program: opening a file by
// its extension, the display set-up that follows, moves, Save As and closing.
// It owns the display attributes displayAttributes that every drawing of the run uses. The
// window asks the user and shows the texts; this class decides and acts.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/core/document.h"
#include "app/core/layer_move.h"
#include "app/core/move_history.h"
#include "render/display_attributes.h"
#include "support/local_date_time.h"

namespace renvola {

enum class OpenResult {
  kIgnored,     // a file CheckOpen refuses: nothing changed
  kOpened,      // read completely
  kPartial,     // read in part: what was read is open and can be moved and saved
  kUnreadable,  // rejected by the reader before it took the name: no document is open any more
};

class DocumentSession {
 public:
  // workFolder: where images bound into JWW files are unpacked (ending with a separator).
  explicit DocumentSession(std::string workFolder);
  ~DocumentSession();
  DocumentSession(const DocumentSession&) = delete;
  DocumentSession& operator=(const DocumentSession&) = delete;

  // The display attributes of the run.
  DisplayAttributes displayAttributes;

  // The background and display mode of the settings, with the pens of that background.
  void ApplySettings(int bkCol, bool detailed);

  // The file would replace the open document: CheckOpen accepts it.
  bool WouldReplace(const std::string& path) const;
  OpenResult Open(const std::string& path);
  // Where the last Open's read stopped in a damaged file (section kNone after
  // a complete read or none).
  const ReadStop& LastReadStop() const { return lastReadStop_; }
  // Empties the document and deletes its unpacked images.
  void Close();

  bool IsOpen() const { return doc_ != nullptr; }
  Document* document() { return doc_.get(); }
  const Document* document() const { return doc_.get(); }
  // CurFileName in UTF-8, empty while none is open.
  std::string FileName() const;

  void MoveLayers(const LayerMove& move, const MoveOptions& options = {});
  // A new name (checked with CheckName) for a group or layer, one undo step.
  void Rename(NameSlot slot, const std::u16string& name);
  // The plan of a rules file made for the open document, one undo step.
  void ApplyRules(const RulePlan& plan);
  // The last step made or undone, taken back or made again; none when there
  // was nothing to undo or redo. The steps go with the document.
  std::optional<TakenStep> Undo();
  std::optional<TakenStep> Redo();
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  // The document differs from the file it was opened from or last saved as
  // by moves (not when the moves since were all undone).
  bool HasUnsavedMoves() const { return !history_.AtSavedState(); }
  const MoveHistory& history() const { return history_; }
  // Writes the open document to the target in its own format, keeping a
  // replaced file as its "_" backup; false on failure, nothing changed then.
  bool SaveAs(const std::string& target);

 private:
  std::string workFolder_;
  std::unique_ptr<Document> doc_;
  MoveHistory history_;
  ReadStop lastReadStop_;
};

// The last-write time of the file in local time with the seconds made even,
// as the old file systems kept it; any date is kept, also one they could not
// hold. The current time when the file cannot be examined.
LocalDateTime FileDateOf(const std::string& path);

}  // namespace renvola
