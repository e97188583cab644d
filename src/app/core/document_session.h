// The life of the one open document of the window program: opening a file by
// its extension, the display set-up that follows, moves, Save As and closing.
// It owns the display attributes displayAttributes that every drawing of the run uses. The
// window asks the user and shows the texts; this class decides and acts.
#pragma once

#include <functional>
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
  kUnreadable,  // its header could not be read: the open document stays as it was
  kStopped,     // the reading was stopped (the program is closing): the open document stays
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
  // The file is read into a document of its own, which replaces the open one
  // (its moves and undo steps with it) only when its whole header could be
  // read; a document cut inside its header holds nothing to show or save.
  // stopped, when given, is asked after the reading: true drops what was read.
  OpenResult Open(const std::string& path, const std::function<bool()>& stopped = {});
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
  // A folder of its own in the work folder for the images of each document
  // read, so that a document read beside the open one never touches its
  // images; empty when the program has no work folder.
  std::string NewImageFolder();
  void DropDocument(std::unique_ptr<Document>& doc, std::string& imageFolder);

  std::string workFolder_;
  int foldersMade_ = 0;
  std::unique_ptr<Document> doc_;
  std::string imageFolder_;  // of doc_
  MoveHistory history_;
  ReadStop lastReadStop_;
};

// The last-write time of the file in local time with the seconds made even,
// as the old file systems kept it; any date is kept, also one they could not
// hold. The current time when the file cannot be examined.
LocalDateTime FileDateOf(const std::string& path);

}  // namespace renvola
